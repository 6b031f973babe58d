#pragma once

#include "core/link/port_write.h"
#include "core/link/session_outcome.h"
#include "core/link/write_band_check.h"
#include "core/link/write_verify.h"
#include "core/log/log_entry.h"

#include <QString>
#include <QStringList>

namespace mzc::LinkTexts {

// The messages and status texts of the transfers with the radio, in the current
// interface language (through the catalogues): the desktop program and the command-line tool
// word the link's typed results with them.

// Asked to start a session while no port is open.
QString portNotOpen();
// Status text while a session runs.
QString communicating();
QString readSuccess();
QString writeSuccess();
// Asked when the radio's band differs from the chosen band before a write.
QString bandQuestion();
// A session that got no accepted answer in time.
QString communicationError();
// A session the user cancelled before anything was written to the radio.
QString transferCancelled();
// A write cancelled after its first block: the radio holds part of the new image.
QString writeCancelledPartially();
// The device behind the port went away during a session; port is its name.
QString deviceLost(const QString& port);

// Write and verify: the radio holds exactly what was sent.
QString writeVerified();
// Cancelled after the write had ended, while the radio was woken or read back.
QString verifyCancelled();
// The radio did not answer the wake-up string after the write.
QString verifyNoAnswer();
// The write had ended (the radio holds the whole new image), then the device
// of the port went away before the radio was read back; port is its name.
QString verifyDeviceLost(const QString& port);
// The write had ended, then the radio stopped answering while it was read back.
QString verifyReadTimedOut();
// The radio holds something else than was sent; count is the number of lines below.
QString verifyMismatch(int count);
// One field that differs: its name, the value sent and the value the radio holds.
QString verifyFieldLine(const QString& field, const QString& sent, const QString& held);
// One byte no field shows: its radio address and the two byte values, in hex.
QString verifyByteLine(int address, int sent, int held);

// Two ports of one write to several radios lead to the same device (a link and
// its target); nothing was written.
QString samePortDevice(const QString& first, const QString& second);

// A write refused before its first block because frequencies lie outside the
// band the radio reported: the band's list text, then the first
// outOfBandListedLimit entries one a line ("channel 3: RX 520.00000") and a
// line that counts the others ("and 20 more").
QString outOfBandWrite(const QString& radioBand, const QStringList& entries);
// The status line after that refusal.
QString outOfBandWriteStatus();
// The entries of outOfBandWrite. The number is the channel or test pair 1..16.
QString channelReceiveEntry(int number, const QString& frequency);
QString channelTransmitEntry(int number, const QString& frequency);
QString testReceiveEntry(int number, const QString& frequency);
QString testTransmitEntry(int number, const QString& frequency);

// Typed results in words.

// One frequency of a refused write ("channel 3: RX 520.00000"); a frequency text
// longer than twelve characters is cut with "…".
QString outOfBandEntry(const OutOfBandFrequency& frequency);
// The refusal of a write for frequencies outside the band (a position of the band list).
QString outOfBandWrite(int band, const QList<OutOfBandFrequency>& outside);
// What a failed session says: its message, and its status text after a
// cancel, a refusal or a lost device.
QString sessionFailureMessage(const SessionFailure& failure);
// One line per difference of a write and verify that found the radio holding something else.
QStringList verifyDifferenceLines(const QList<VerifyDifference>& differences);
// The one-line verdict of a write and verify.
QString writeVerifyMessage(const WriteVerifyResult& result);
// The result of one port's write: the success text or why it did not succeed.
QString portWriteMessage(const PortWrite::Result& result, bool verifyRequested);

// The detail of a programming log record in the current interface language:
// its code (core/bench/log_detail.h) worded, the differences of a mismatch one
// a line; a record without a code this program knows (one kept before codes)
// shows the words it was kept with.
QString logDetailText(const LogEntry& entry);

} // namespace mzc::LinkTexts
