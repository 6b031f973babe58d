#pragma once

// What shared_files_writer writes, so that the tests tell every writer's file
// from every other's.

#include "core/image/codeplug_image.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/backup_store.h"
#include "core/project/recent_file_list.h"

#include <QByteArray>
#include <QDateTime>

namespace mzc::test::ConcurrentWrites {

// The n-th backup of writer id: no two alike.
inline CodeplugImage backupImage(int id, int n) {
    CodeplugImage image;
    for (int k = 0; k < CodeplugImage::size; ++k) {
        image.set(k, static_cast<quint8>(k + 7 * n));
    }
    image.set(0, static_cast<quint8>(id));
    image.set(1, static_cast<quint8>(n));
    return image;
}

// Every backup of every writer ends in the same second.
inline QDateTime backupTime() {
    return QDateTime(QDate(2026, 12, 13), QTime(12, 0, 5), Qt::UTC);
}

// The content writer id gives its file: large enough to take several writes of
// the system.
inline QByteArray fileContent(int id) {
    QByteArray bytes(64 * 1024 + id, '\0');
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        bytes[k] = static_cast<char>((k + id * 13) % 251);
    }
    return bytes;
}

} // namespace mzc::test::ConcurrentWrites
