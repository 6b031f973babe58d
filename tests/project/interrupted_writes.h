#pragma once

// The files that interrupted_writer saves over and over, and the two contents it
// alternates between. The kill test reads the same definitions to tell a whole old
// or whole new file from a torn one.

#include "core/image/codeplug_image.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/backup_store.h"
#include "core/project/parameter_file.h"
#include "core/project/project_file.h"
#include "core/project/recent_file_list.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <optional>

namespace mzc::test::InterruptedWrites {

// The file names in the folder, one per writer.
inline const QStringList& fileNames() {
    static const QStringList names{QStringLiteral("project.DAT"), QStringLiteral("parameter"),
                                   QStringLiteral("recent-files"), QStringLiteral("export.bin")};
    return names;
}

// Two images that differ in every byte.
inline CodeplugImage image(int version) {
    CodeplugImage image;
    for (int k = 0; k < CodeplugImage::size; ++k) {
        image.set(k, static_cast<quint8>(k * 3 + version * 101));
    }
    return image;
}

inline Parameters parameters(int version) {
    return version == 0 ? Parameters{0, 1, 0, QStringLiteral("/dev/ttyUSB0")}
                        : Parameters{1, 0, 2, QStringLiteral("sim")};
}

inline RecentFileList recentFiles(int version) {
    RecentFileList list;
    for (int n = 0; n < 3 + 5 * version; ++n) {
        list.add(QStringLiteral("/radios/site%1/channels-%2.DAT").arg(version).arg(n));
    }
    return list;
}

// A file large enough to take several writes of the system (an export): the two
// versions differ in size and in every byte.
inline QByteArray plainBytes(int version) {
    QByteArray bytes((version + 1) * 192 * 1024, '\0');
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        bytes[k] = static_cast<char>((k + version * 7) % 251);
    }
    return bytes;
}

// The folder beside them where each round also keeps a backup of image(version),
// a new file every time.
inline QString backupFolderName() {
    return QStringLiteral("backups");
}

// The time of the backups a writer keeps in its round: the rounds in turn (the
// kill test's writers go up to a few hundred thousand), and a save long after all
// of them, which removes what saves cut short left.
inline QDateTime backupTime(long round) {
    return QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(round);
}
inline QDateTime backupTimeAfterAll() {
    return backupTime(0).addDays(30);
}

// Writes version 0 or 1 of every file into folder with the library's writers and
// keeps a backup of the time given; the first failure's cause.
inline std::optional<QString> writeAll(const QDir& folder, int version, const QDateTime& time) {
    const QStringList& names = fileNames();
    if (auto error = ProjectFile::write(folder.filePath(names[0]), image(version))) {
        return error;
    }
    if (auto error = ParameterFile::write(folder.filePath(names[1]), parameters(version))) {
        return error;
    }
    if (auto error = recentFiles(version).write(folder.filePath(names[2]))) {
        return error;
    }
    if (auto error = writeFileAtomically(folder.filePath(names[3]), plainBytes(version))) {
        return error;
    }
    const auto backup = BackupStore(folder.filePath(backupFolderName())).save(image(version), 0, time);
    return backup.error.isEmpty() ? std::nullopt : std::optional<QString>(backup.error);
}

} // namespace mzc::test::InterruptedWrites
