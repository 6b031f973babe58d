#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace mzc {

// One step of the connection doctor's report: which check ran, its result code
// (stable, for scripts: "ok", "device-missing", "permission-denied", ...),
// whether it passed, what it found in plain words and what to do about it.
struct DoctorCheck {
    QString port;  // the port checked, as the user named it
    QString check; // "device", "usb-identity", "permission", "holder", "brltty", "modem-manager", "wake-up"
    QString code;
    bool ok = true;
    QString words;
    QString fix; // empty when nothing needs doing

    friend bool operator==(const DoctorCheck&, const DoctorCheck&) = default;
};

using DoctorReport = QList<DoctorCheck>;

// The check's name in the interface language ("Device", "Permission" ...).
QString doctorCheckTitle(const QString& check);

namespace DoctorReportFormat {

// Whether every check passed.
bool allPassed(const DoctorReport& report);
// A JSON array of {port, check, code, ok, words, fix}, indented.
QByteArray toJson(const DoctorReport& report);
// Readable text: a line naming each port checked, then one paragraph per check:
// "[ok]", "[!!]" or "[--]" (not checked), its title and words, the fix indented below.
QString toText(const DoctorReport& report);

} // namespace DoctorReportFormat

} // namespace mzc
