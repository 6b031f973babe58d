#pragma once

#include <QString>
#include <QStringList>

namespace mzc::LinkTexts {

// The messages and status texts of the radio link, in the current interface
// language (localText).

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

// Why a port could not be opened. The label is the port number 1..8 or the
// name of any other port; the device is the system device tried (shown beside a
// label that differs from it).
// The device is not there (unplugged, a pseudo-terminal closed) or no device
// answers behind it.
QString portNotFound(const QString& portLabel, const QString& device);
// Another program holds the port (its lock or the device itself); holder names
// it ("mzc216-cli, process 1234") when it is known.
QString portInUse(const QString& portLabel, const QString& device, const QString& holder);
// The user may not open the device. group and owner own the device file (empty
// when unknown); the advice to join the group is given only for a group other
// than root, otherwise the message says who owns the device.
QString portPermissionDenied(const QString& portLabel, const QString& device, const QString& group,
                             const QString& owner = {});
// Any other failure, with the system's own words.
QString portOpenFailed(const QString& portLabel, const QString& device, const QString& detail);
// The status line at start-up when the port remembered from the last run is not there.
QString savedPortMissing(const QString& portLabel, const QString& device);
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

} // namespace mzc::LinkTexts
