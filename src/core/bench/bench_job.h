#pragma once

#include "core/image/codeplug_image.h"
#include "core/project/unit_list.h"
#include "core/records/radio_identity.h"
#include "core/records/state_snapshot.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace mzc {

// A dealer's job: one project (channels and settings) for a fleet of radios,
// each radio a unit with its own identity, for a customer.
struct BenchJob {
    QString projectPath; // the project file the plan came from
    StateSnapshot plan;  // its values
    QList<UnitValues> units;
    QString customer;
    QString jobName; // empty: the project's base name

    // The job's name: jobName, else the project file's base name.
    QString name() const;
    bool hasUnit(int unitIndex) const { return unitIndex >= 0 && unitIndex < units.size(); }
    // The values one radio gets: the plan with the unit's identity.
    StateSnapshot valuesFor(int unitIndex) const;
    // The image one radio gets; the unit's values go only into its own image.
    CodeplugImage imageFor(int unitIndex) const;
};

// Where a project's unit list is kept: NAME.job.csv beside NAME.DAT.
QString unitListPathFor(const QString& projectPath);

// A job for a project file, without units yet; on failure the reason (naming
// the file) in the interface language.
std::variant<BenchJob, QString> openBenchJob(const QString& projectPath);

// Reads a unit list file (bounded to unitListMaxBytes) as readUnitList reads
// it, UTF-8 or GBK; a file that cannot be read is the result's error, and every
// error about the whole file names it (unitListEncodingNote says when it was
// read as GBK).
UnitListReadResult loadUnitList(const QString& path);

// The refused rows as lines, each naming its line number and the reason, in
// the interface language.
QStringList unitListRefusalLines(const QList<UnitListRefusal>& refused);

// A copy kept of a unit list before it was replaced: its path, or why none
// could be kept (in the interface language, naming the list).
struct UnitListBackup {
    QString path;
    QString error;
};
// Copies the unit list at path beside it as NAME.replaced-YYYYMMDD-HHMMSS.csv
// (local time; a new file, never over another: "-2", "-3"… when the name is
// taken), so that a list replaced by a load or a numbering stays at hand.
UnitListBackup keepReplacedUnitList(const QString& path, const QDateTime& now);

// Keeps the units as the list at path (atomically); on failure the cause.
std::optional<QString> saveUnitList(const QString& path, const QList<UnitValues>& units);

} // namespace mzc
