#include "core/project/backup_store.h"

#include "core/editor/band_list.h"
#include "core/editor/editing_state.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/bounded_file_read.h"
#include "core/project/project_file.h"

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

// A save cut short (the program killed, the power lost) leaves the temporary file
// of a backup that no later save writes again, since every backup has a name of
// its own: each save removes those of earlier seconds. Those of its own second may
// belong to another instance's save that is still running.
void removeInterruptedSaves(const QDir& dir, const QString& stamp) {
    static const QRegularExpression leftover(QStringLiteral("^\\.(") + nameForm + u')');
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const auto match = leftover.match(name);
        if (match.hasMatch() && match.captured(2) < stamp &&
            AtomicFileWriter::isLeftoverOf(name, match.captured(1))) {
            AtomicFileWriter::removeLeftovers(dir.filePath(match.captured(1)));
        }
    }
}

std::optional<int> bandForText(const QString& text) {
    for (int i = 0; i < bandCount; ++i) {
        if (bandText(i) == text) {
            return i;
        }
    }
    return std::nullopt;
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
                localText(QStringLiteral("无法创建文件夹“%1”"), QStringLiteral("cannot create the folder %1"))
                    .arg(QDir::toNativeSeparators(folder_))};
    }
    const QString stamp = time.toUTC().toString(timeFormat);
    // The number counts every backup of the second, whatever its band, so the
    // names of one second sort in the order they were kept.
    QString path;
    for (int sequence = 0; sequence < sequenceLimit && path.isEmpty(); ++sequence) {
        const QString prefix = QStringLiteral("%1-%2-").arg(stamp).arg(sequence, 3, 10, QLatin1Char('0'));
        if (dir.entryList({prefix + QLatin1Char('*')}, QDir::AllEntries | QDir::System | QDir::Hidden)
                .isEmpty()) {
            path = dir.filePath(prefix + bandText(position) + QStringLiteral(".DAT"));
        }
    }
    if (path.isEmpty()) {
        return {{},
                localText(QStringLiteral("同一秒内的备份过多（%1）"),
                          QStringLiteral("too many backups within one second in %1"))
                    .arg(QDir::toNativeSeparators(folder_))};
    }
    if (const auto cause = writeFileAtomically(path, ProjectFile::build(image))) {
        return {{},
                localText(QStringLiteral("无法写入“%1”：%2"), QStringLiteral("cannot write %1: %2"))
                    .arg(QDir::toNativeSeparators(path), *cause)};
    }
    removeInterruptedSaves(dir, stamp);
    QStringList names = backupNames();
    for (qsizetype excess = names.size() - keepLimit; excess > 0; --excess) {
        QFile::remove(dir.filePath(names.takeFirst()));
    }
    return {path, {}};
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
        const auto match = namePattern().match(*name);
        const auto band = bandForText(match.captured(3));
        QDateTime time = QDateTime::fromString(match.captured(1), timeFormat);
        time.setTimeSpec(Qt::UTC);
        if (!band || !time.isValid()) {
            continue;
        }
        const QString path = dir.filePath(*name);
        const BoundedFileRead file = readFileWithin(path, ProjectFile::fileSize);
        if (file.failed() || file.tooLarge) {
            continue;
        }
        const ProjectFile::ReadResult project = ProjectFile::parse(file.bytes);
        if (project.error != ProjectFile::ReadError::None) {
            continue;
        }
        EditingState state;
        decodeImage(project.image, state);
        const auto& rows = state.channels.rows();
        const int inUse = static_cast<int>(std::count_if(
            rows.cbegin(), rows.cend(), [](const ChannelRow& row) { return row.isProgrammed(); }));
        entries.append({path, time, *band, inUse});
    }
    return entries;
}

} // namespace mzc
