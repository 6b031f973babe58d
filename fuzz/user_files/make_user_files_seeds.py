#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_user_files into corpus/ beside this script:
parameter files (the three bytes alone, with a port name, damaged) and recent
lists (good, with CR LF, with lines that are not absolute paths, too long),
remembered cables and
backups (a line naming the file, then a project file of the test fixtures)."""
from pathlib import Path

seeds = {
    "parameter-empty": b"",
    "parameter-short": b"\x01",
    "parameter-three-bytes": b"\x01\x02\x01",
    "parameter-usb-port": b"\x00\x00\x01/dev/ttyUSB0",
    "parameter-sim-newline": b"\x00\x00\x02sim\n",
    "parameter-name-255": b"\x00\x00\x00" + b"/dev/" + b"x" * 250,
    "parameter-name-256": b"\x00\x00\x00" + b"/dev/" + b"x" * 251,
    "parameter-not-utf8": b"\x01\x09\x07\xff\xfe/dev/\xc3\x28\xed\xa0\x80",
    "recent-two": b"/home/user/radios/a.DAT\n/home/user/radios/b.DAT\n",
    "recent-crlf": b"/radios/a.DAT\r\n/radios/b.DAT\r\n",
    "recent-mixed": b"relative.DAT\n\n/radios/./x/../a.DAT\n/radios/a.DAT\nC:\\radio.DAT\n/radios/\xe4\xb8\xad.DAT\n",
    "recent-nine": b"".join(b"/radios/p%d.DAT\n" % n for n in range(9)),
    "recent-resource-path": b":adio./..//radios/a.DAT\n:/b.DAT\n/c.DAT\n",
    "recent-nul-cr": b"/radios/a\x00b.DAT\n/radios/c.DAT\r\r\n/radios/d\re.DAT\n",
    "cable-both": b"serial=FT4ZK9Q1\nby-id=/dev/serial/by-id/usb-FTDI_FT232R_FT4ZK9Q1-if00-port0\n",
    "cable-serial-crlf": b"serial=0001\r\nby-id=\r\n",
    "cable-repeated": b"serial=A\nserial=B\nby-id=x\nby-id\n=serial=C\n",
    "cable-by-id-byte-order-mark": b"serial=001\r\nby-id=\r\xef\xbb\xbf\n",
}
fixtures = Path(__file__).resolve().parents[2] / "tests" / "data"
seeds["backup-rich"] = b"20261213-054112-000-400-500MHz.DAT\n" + (fixtures / "rich.DAT").read_bytes()
seeds["backup-other-band"] = b"20261301-250000-007-136-174MHz.DAT\n" + (fixtures / "startup.DAT").read_bytes()
seeds["backup-short"] = b"20261213-054112-001-400-500MHz.DAT\n" + (fixtures / "short.DAT").read_bytes()
corpus = Path(__file__).resolve().parent / "corpus"
corpus.mkdir(exist_ok=True)
for name, data in seeds.items():
    (corpus / name).write_bytes(data)
