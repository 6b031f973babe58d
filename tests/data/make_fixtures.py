#!/usr/bin/env python3
"""Writes the hand-made project files of tests/data, byte by byte from the image and
project-file layout tables (independently of the C++ codec), and the state
document that rich.DAT must dump to. Run it from anywhere; the files are committed."""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def startup_image():
    b = bytearray([0xFF] * 848)

    def put(offset, values):
        b[offset:offset + len(values)] = bytes(values)

    for n in range(16):
        put(16 * n + 12, [0xF8, 0xF0, 0xFC, 0xFF])
    put(256, [0x00, 0x01, 0x0A, 0x01, 0x01, 0x01, 0x00, 0x00])
    put(269, [0x0A, 0x06])
    put(287, [0x01, 0x02, 0x01, 0x01, 0x00] + [0x01] * 9 + [0xFF] * 3)
    put(304, [0x31])
    put(320, [0x32])
    put(336, [0x00, 0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00])
    put(366, [0x00, 0x00])
    put(371, [208])
    put(376, [92])
    put(424, list(b"KPL48") + [0x33, 0xF8, 0xFF])
    for k in range(8):
        put(496 + 16 * k, [0x31 + k])
    put(816, list(b"KPLR480"))
    put(828, [0x33])
    put(832, list(b"41736058"))
    put(840, [0x88] * 8)
    return b


def rich_image():
    b = startup_image()

    def put(offset, values):
        b[offset:offset + len(values)] = bytes(values)

    def text(offset, width, data):
        put(offset, list(data) + [0xFF] * (width - len(data)))

    H = bytes.fromhex
    # Channel 1: 435.12500 both, 88.5 / D023N, High, forbid Off, Wide (scan Have below).
    put(0, H("00255143" "00255143" "7503" "1328" "F0F0FCFF"))
    # Channel 2: 136.00625 both, Off / D754I, Low, Carrier, Narrow (scan No).
    put(16, H("25066013" "25066013" "FFFF" "ECA9" "F8C0FCFF"))
    # Channel 3: RX FFFFFFFF with other bytes set: an empty channel.
    put(32, H("FFFFFFFF" "11223344" "5566" "7788" "00000000"))
    # Channel 4: odd digits, no TX frequency, D005I from a word with bit 11 clear, CTCSS .5.
    put(48, H("ABCDEF12" "FFFFFFFF" "05A6" "0500" "F0E0FCFF"))
    # Channel 5: 446.00625, no TX, 67.0 / FFFF, forbid Off, Low, Narrow; bytes 14, 15 not read.
    put(64, H("25066044" "FFFFFFFF" "9E02" "FFFF" "00001234"))
    # DTMF: rate 3, first digit time 0, delay 0C (off the grid: kept), star/hash 2,
    # D key 16, side tone 0, group call "4", auto reset 15; fillers with junk.
    put(256, [3, 0, 0x0C, 2, 16, 0, 0x34, 15, 1, 2, 3, 4, 5])
    put(269, [0x0C, 0x0B, 0x00])  # PF1 12 ignored, PF2 11
    text(272, 10, b"12*#\xffA")
    put(282, [0, 1, 2, 3, 4])
    put(287, [2, 0x00, 10, 2, 0x55, 9, 0, 0, 0, 0, 0, 10, 5, 0, 0x00, 0x02, 0x00])
    text(304, 16, b"ABCD0123456789*#")
    text(320, 16, "中文".encode("gbk"))
    put(336, [2, 0x10, 0xFF, 0x5B, 3, 0x2C, 0x01, 0x2D, 0x01])
    put(345, list(range(21)))
    put(366, [0x0D, 0xFF])
    put(371, [0xFF])
    put(376, [0x00])
    put(429, [0x01])
    for k, memory in enumerate([b"1:2:", b"", b"*#ABCD", b"0", b"1234567:90123456", b"9", b"\xff7\xff7", b"8"]):
        text(496 + 16 * k, 16, memory)
    put(624, H("00255143" "25060044" "FFFFFFFF" "00000040" "12345678" "FFFFFFFF"))
    text(752, 32, "MZ-C216 中文 ".encode("gbk") + b"\x80")
    text(784, 32, b"A\xffB\xd6")
    put(823, [1, 2, 3, 4, 5])
    put(828, [0x73])
    return b


def rich_document():
    def channel(rx, tx, rxt, txt, power, forbid, bandwidth, scan):
        return {"rxFrequency": rx, "txFrequency": tx, "rxQtDqt": rxt, "txQtDqt": txt,
                "power": power, "forbid": forbid, "bandwidth": bandwidth, "scan": scan}

    empty = channel("", "", "", "", None, None, None, None)
    channels = [
        channel("435.12500", "435.12500", "88.5", "D023N", 1, 0, 1, 1),
        channel("136.00625", "136.00625", "Off", "D754I", 0, 1, 0, 0),
        empty,
        channel("12E.FCDAB", "", "D005I", ".5", 1, 0, 0, 1),
        channel("446.00625", "", "67.0", "", 0, 0, 0, 0),
    ] + [empty] * 11
    pairs = [{"rxFrequency": "435.12500", "txFrequency": "440.00625"},
             {"rxFrequency": "", "txFrequency": "400.00000"},
             {"rxFrequency": "785.63412", "txFrequency": ""}] + [{"rxFrequency": "", "txFrequency": ""}] * 13
    return {
        "format": "mzc216-state",
        "version": 1,
        "channels": channels,
        "functionSettings": {"model": 5, "language": 2, "timeOut": None, "timeOutWarn": 10,
                             "squelchGrade": 9, "batterySave": 0, "beep": 0},
        "optionalFunctions": {
            "voxFunction": 0, "voxGbin": 10, "voxDelayTime": 5, "voxVolumeControl": 0,
            "cancelOperation": 0, "receivedBannedVox": 0,
            "priority": 2, "preferredChannel": 1, "retraceTimeA": 0, "retraceTimeB": 91,
            "returnChannel": 3, "scanReceiveDelayTime": "300", "scanLaunchDelayTime": "",
            "dtmfRate": 3, "firstDigitTime": 0, "firstDigitDelay": 0, "starHashTone": 2,
            "dKeySetting": 16, "dtmfSideTone": 0, "groupCallCode": 4, "autoResetTimer": 15,
            "autoDialMemory": ["1020", "", "*#ABCD", "0", "1234567090123456", "9", "77", "8"],
            "pttId": 2, "startupBeep": 0,
            "launchStartCode": "ABCD0123456789*#", "launchEndCode": "中文", "idCode": "12*#A"
        },
        "keySettings": {"pf1": 10, "pf2": 11},
        "embeddedInfo": {"infoLine1": "MZ-C216 中文 €", "infoLine2": "AB"},
        "testFrequencies": pairs,
        "powerCalibration": {"txHightPower": 255, "txLowPower": 0},
    }


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def main():
    startup = b"KPL48" + bytes(startup_image())
    rich = b"KPL48" + bytes(rich_image())
    assert len(startup) == 853 and len(rich) == 853
    write("startup.DAT", startup)
    write("rich.DAT", rich)
    write("long.DAT", rich + bytes(range(100)))
    write("wrong_header.DAT", b"KPL49" + bytes(startup_image()))
    write("short.DAT", startup[:852])
    write("empty.DAT", b"")
    write("rich.json", (json.dumps(rich_document(), indent=2, ensure_ascii=False) + "\n").encode("utf-8"))


if __name__ == "__main__":
    main()
