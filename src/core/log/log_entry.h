#pragma once

#include "core/records/radio_identity.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace mzc {

// What was done with a radio.
enum class LogAction : quint8 { Read, Write, Verify, Bench, Update };
// How it ended.
enum class LogOutcome : quint8 { Success, Failed, Cancelled, Refused };

// One record of the programming log: what was done with which radio, through
// which port and cable, with which image, and how it ended.
struct LogEntry {
    qint64 id = 0; // given by the log when the entry is kept
    QDateTime at;  // UTC, to the millisecond
    QString programVersion;
    LogAction action = LogAction::Write;
    QString port;            // the device name, "/dev/ttyUSB0"
    QString cableSerial;     // the cable's serial number, when it tells one
    QString cableStablePath; // its name under /dev/serial/by-id
    int band = -1;           // the band's list position; -1 when unknown
    UnitValues unitValues;
    QByteArray imageSha256; // 32 bytes of the image written or read; empty when none
    LogOutcome outcome = LogOutcome::Success;
    std::optional<bool> verified; // a write's read-back agreed; nothing when not verified
    QString projectFile;
    QString customer;
    QString job;
    // The words of a failure as shown to the user when it was kept; records
    // before detail codes have only these.
    QString detail;
    // The failure as a stable code with its values (core/bench/log_detail.h),
    // worded in the interface language wherever the record is shown; empty
    // when the record has none (success, or a record kept before codes).
    QString detailCode;

    friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

// The stable names the log keeps actions and outcomes under ("write", "failed").
const char* logActionKey(LogAction action);
std::optional<LogAction> logActionFromKey(QStringView key);
const char* logOutcomeKey(LogOutcome outcome);
std::optional<LogOutcome> logOutcomeFromKey(QStringView key);

} // namespace mzc
