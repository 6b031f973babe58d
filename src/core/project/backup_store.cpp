#include "core/project/backup_store.h"

#include "core/records/band_list.h"
#include "core/image/image_codec.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/bounded_file_read.h"
#include "core/project/project_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace mzc {

namespace {

constexpr int sequenceLimit = 1000; // backups within one second
const QString timeFormat = QStringLiteral("yyyyMMdd-HHmmss");

// A backup's name: date and time, number, band.
const QString nameForm = QStringLiteral("(\\d{8}-\\d{6})-(\\d{3})-(\\d{2,3}-\\d{3}MHz)\\.DAT");

const QRegularExpression& namePattern() {
    static const QRegularExpression pattern(u'^' + nameForm + u'$');
    return pattern;
}

// The target a save's writer is made for: its temporary file is named after it
// until the content is given the backup's own name. Never a backup's name itself.
const QString newBackupName = QStringLiteral("new-backup.DAT");

std::optional<int> bandForText(const QString& text) {
    for (int i = 0; i < bandCount; ++i) {
        if (bandText(i) == text) {
            return i;
        }
    }
    return std::nullopt;
}

// What a backup's name says: when the read ended and the radio's band. Nothing for
// a name that is not a backup's.
struct BackupName {
    QDateTime time;
    int band = 0;
};

std::optional<BackupName> parseName(const QString& name) {
    const auto match = namePattern().match(name);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const auto band = bandForText(match.captured(3));
    QDateTime time = QDateTime::fromString(match.captured(1), timeFormat);
    time.setTimeSpec(Qt::UTC);
    if (!band || !time.isValid()) {
        return std::nullopt;
    }
    return BackupName{time, *band};
}

// The image of a backup file, read only up to the size of a project file; nothing
// when the file is no whole project file.
std::optional<CodeplugImage> backupImage(const QString& path) {
    const BoundedFileRead file = readFileWithin(path, ProjectFile::fileSize);
    if (file.failed() || file.tooLarge) {
        return std::nullopt;
    }
    const ProjectFile::ReadResult project = ProjectFile::parse(file.bytes);
    if (project.error != ProjectFile::ReadError::None) {
        return std::nullopt;
    }
    return project.image;
}

} // namespace

QString BackupStore::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("backups"));
}

BackupStore::BackupStore(QString folder)
    : folder_(std::move(folder)) {}

BackupStore::SaveResult BackupStore::save(const CodeplugImage& image, int band, const QDateTime& time) const {
    const int position = std::clamp(band, 0, bandCount - 1);
    const QDir dir(folder_);
    if (!dir.mkpath(QStringLiteral("."))) {
        return {{},
                QCoreApplication::translate("mzc::BackupStore", "无法创建文件夹“%1”")
                    .arg(QDir::toNativeSeparators(folder_))};
    }
    const auto cannotWrite = [](const QString& path, const QString& cause) {
        return QCoreApplication::translate("mzc::BackupStore", "无法写入“%1”：%2")
            .arg(QDir::toNativeSeparators(path), cause);
    };
    // The whole file is written first; then it takes the first free number of its
    // second in one step that never replaces a file, so that two programs keeping a
    // read at once (two windows, the window and the command-line tool) each keep
    // their own.
    AtomicFileWriter writer(dir.filePath(newBackupName));
    if (const auto cause = writer.open()) {
        return {{}, cannotWrite(folder_, *cause)};
    }
    if (const auto cause = writer.write(ProjectFile::build(image))) {
        return {{}, cannotWrite(folder_, *cause)};
    }
    const QString stamp = time.toUTC().toString(timeFormat);
    QString path;
    for (int sequence = 0; sequence < sequenceLimit && path.isEmpty(); ++sequence) {
        const QString prefix = QStringLiteral("%1-%2-").arg(stamp).arg(sequence, 3, 10, QLatin1Char('0'));
        // The number counts every backup of the second, whatever its band, so the
        // names of one second sort in the order they were kept.
        if (!dir.entryList({prefix + QLatin1Char('*')}, QDir::AllEntries | QDir::System | QDir::Hidden)
                 .isEmpty()) {
            continue;
        }
        const QString candidate = dir.filePath(prefix + bandText(position) + QStringLiteral(".DAT"));
        const AtomicFileWriter::NewFile kept = writer.commitAsNew(candidate);
        if (kept.error) {
            return {{}, cannotWrite(candidate, *kept.error)};
        }
        if (!kept.nameTaken) {
            path = candidate;
        }
    }
    if (path.isEmpty()) {
        return {{},
                QCoreApplication::translate("mzc::BackupStore", "同一秒内的备份过多（%1）")
                    .arg(QDir::toNativeSeparators(folder_))};
    }
    // What saves cut short left (their programs have ended) goes.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isTemporaryName(name) && AtomicFileWriter::isAbandoned(dir.filePath(name))) {
            QFile::remove(dir.filePath(name));
        }
    }
    removeOldest(QFileInfo(path).fileName(), time);
    return {path, {}};
}

void BackupStore::removeOldest(const QString& kept, const QDateTime& now) const {
    // Counted: the program's own backups, readable and not dated after now. A name
    // dated in the future (a clock once wrong) or a file of a backup's name that is
    // no project file neither pushes real backups out nor is removed.
    const QDir dir(folder_);
    QStringList counted;
    for (const QString& name : backupNames()) {
        const auto parsed = parseName(name);
        if (name == kept || (parsed && parsed->time <= now && backupImage(dir.filePath(name)))) {
            counted << name;
        }
    }
    counted.removeAll(kept); // the backup just kept is never removed
    for (qsizetype excess = counted.size() + 1 - keepLimit; excess > 0 && !counted.isEmpty(); --excess) {
        QFile::remove(dir.filePath(counted.takeFirst()));
    }
}

bool BackupStore::isTemporaryName(const QString& name) {
    static const QRegularExpression earlierForm(QStringLiteral("^\\.(") + nameForm + u')');
    const auto match = earlierForm.match(name);
    return AtomicFileWriter::isLeftoverOf(name, newBackupName) ||
           (match.hasMatch() && AtomicFileWriter::isLeftoverOf(name, match.captured(1)));
}

QStringList BackupStore::backupNames() const {
    QStringList names = QDir(folder_).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    names.removeIf([](const QString& name) { return !namePattern().match(name).hasMatch(); });
    return names;
}

QList<BackupEntry> BackupStore::list() const {
    QList<BackupEntry> entries;
    const QStringList names = backupNames();
    const QDir dir(folder_);
    for (auto name = names.crbegin(); name != names.crend() && entries.size() < keepLimit; ++name) {
        const auto parsed = parseName(*name);
        const QString path = dir.filePath(*name);
        const auto image = parsed ? backupImage(path) : std::nullopt;
        if (!image) {
            continue;
        }
        const ChannelRows rows = decodeImage(*image).channels;
        const int inUse = static_cast<int>(std::count_if(
            rows.cbegin(), rows.cend(), [](const ChannelRow& row) { return row.isProgrammed(); }));
        entries.append({path, parsed->time, parsed->band, inUse});
    }
    return entries;
}

} // namespace mzc
