/*
 * Builds the pieces of a bench job: its name, the values and image for each unit, where a
 * project's unit list lives, and reading, copying aside and saving that list. openBenchJob reads
 * the project into the plan, and the units are added afterwards, for example from loadUnitList.
 * valuesFor lays one unit's identity over a copy of the plan, and imageFor encodes that copy.
 * keepReplacedUnitList copies the current list aside under a timestamped name, and saveUnitList
 * writes a list of units to a path.
 */
#include "core/bench/bench_job.h"

#include "core/image/image_codec.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/bounded_file_read.h"
#include "core/project/project_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mzc {

QString BenchJob::name() const {
    // A jobName of only whitespace counts as empty; for example "fleet.v2.DAT" gives "fleet.v2",
    // because completeBaseName drops only the last suffix.
    return jobName.trimmed().isEmpty() ? QFileInfo(projectPath).completeBaseName() : jobName.trimmed();
}

StateSnapshot BenchJob::valuesFor(int unitIndex) const {
    StateSnapshot values = plan;
    if (hasUnit(unitIndex)) {
        // Only the SettingRecords part is replaced, and the rest of the snapshot stays the plan's;
        // an index outside units returns the plan unchanged.
        static_cast<SettingRecords&>(values) = withUnit(plan, units.at(unitIndex));
    }
    return values;
}

CodeplugImage BenchJob::imageFor(int unitIndex) const {
    return encodeImage(valuesFor(unitIndex));
}

QString unitListPathFor(const QString& projectPath) {
    // The path as given, its last suffix replaced.
    const QString suffix = QFileInfo(projectPath).suffix();
    // For example, "jobs/fleet.DAT" gives "jobs/fleet.job.csv", and "fleet" with no suffix gives
    // "fleet.job.csv".
    const QString stem = suffix.isEmpty() ? projectPath : projectPath.chopped(suffix.size() + 1);
    return stem + QStringLiteral(".job.csv");
}

std::variant<BenchJob, QString> openBenchJob(const QString& projectPath) {
    BenchJob job;
    job.projectPath = projectPath;
    const ProjectFile::ReadResult read = ProjectFile::open(projectPath, job.plan);
    if (read.error != ProjectFile::ReadError::None) {
        // On a failed read, the partly filled job is dropped and the caller gets the text naming
        // the file.
        return ProjectFile::readFailureText(projectPath, read);
    }
    return job;
}

UnitListReadResult loadUnitList(const QString& path) {
    const BoundedFileRead read = readFileWithin(path, unitListMaxBytes);
    // A file that cannot be read gives a result holding only the error.
    if (read.failed()) {
        UnitListReadResult result;
        result.error = QCoreApplication::translate("mzc::BenchJob", "无法读取单元列表“%1”：%2")
                           .arg(QDir::toNativeSeparators(path), read.error);
        return result;
    }
    // The path is passed in native form so that readUnitList's messages name the file as the user
    // sees it.
    return readUnitList(read.bytes, QDir::toNativeSeparators(path));
}

QStringList unitListRefusalLines(const QList<UnitListRefusal>& refused) {
    QStringList lines;
    for (const UnitListRefusal& refusal : refused) {
        lines << QCoreApplication::translate("mzc::BenchJob", "第 %1 行：%2")
                     .arg(refusal.line)
                     .arg(refusal.reason);
    }
    return lines;
}

UnitListBackup keepReplacedUnitList(const QString& path, const QDateTime& now) {
    UnitListBackup backup;
    const BoundedFileRead read = readFileWithin(path, unitListMaxBytes);
    // Every failure names the list and returns the backup with an empty path.
    const auto failed = [&](const QString& cause) {
        backup.error = QCoreApplication::translate("mzc::BenchJob", "无法保留单元列表“%1”的副本：%2")
                           .arg(QDir::toNativeSeparators(path), cause);
        return backup;
    };
    if (read.failed()) {
        return failed(read.error);
    }
    const QFileInfo list(path);
    QString stem = list.fileName();
    // For example, "units.CSV" becomes the stem "units.replaced-<stamp>"; a name without ".csv"
    // keeps its whole file name as the stem.
    if (stem.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
        stem.chop(4);
    }
    stem += QStringLiteral(".replaced-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The writer starts at the first candidate name; commitAsNew below decides the name that is
    // finally kept.
    AtomicFileWriter writer(list.dir().filePath(stem + QStringLiteral(".csv")));
    if (auto error = writer.open(); error) {
        return failed(*error);
    }
    if (auto error = writer.write(read.bytes); error) {
        return failed(*error);
    }
    // Up to 100 names are tried: stem.csv, then stem-2.csv up to stem-100.csv. A name that is
    // taken gives neither a kept file nor an error, so the next one is tried; a real error ends
    // the loop at once.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString name = attempt == 1 ? stem + QStringLiteral(".csv")
                                          : QStringLiteral("%1-%2.csv").arg(stem).arg(attempt);
        const QString candidate = list.dir().filePath(name);
        const AtomicFileWriter::NewFile kept = writer.commitAsNew(candidate);
        if (kept.kept()) {
            backup.path = candidate;
            return backup;
        }
        if (kept.error) {
            return failed(*kept.error);
        }
    }
    // Reached only when all 100 names were taken.
    return failed(QCoreApplication::translate("mzc::BenchJob", "同名的副本太多"));
}

std::optional<QString> saveUnitList(const QString& path, const QList<UnitValues>& units) {
    return writeFileAtomically(path, writeUnitList(units));
}

} // namespace mzc
