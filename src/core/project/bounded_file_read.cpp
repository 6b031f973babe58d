/*
 * Reads a regular file through openRegularFileForReading, keeping at most limit + 1 bytes, so a
 * file larger than the bound is recognised without being loaded whole.
 */
#include "core/project/bounded_file_read.h"

#include "core/project/regular_file_open.h"

#include <QCoreApplication>
#include <QFile>

namespace mzc {

BoundedFileRead readFileWithin(const QString& path, qsizetype limit) {
    BoundedFileRead result;
    QFile file;
    if (const auto refused = openRegularFileForReading(file, path)) {
        result.error = *refused;
        return result;
    }
    // A file may grow while it is read: read at most one byte beyond the bound.
    while (result.bytes.size() <= limit) {
        // Asks only for what is left up to limit + 1: with limit 10 and 4 bytes already read it
        // asks for 7, so bytes never holds more than 11.
        const QByteArray chunk = file.read(limit + 1 - result.bytes.size());
        if (chunk.isEmpty()) {
            break;
        }
        result.bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        result.bytes.clear();
    } else if (result.bytes.size() > limit) {
        result.tooLarge = true;
        result.error = QCoreApplication::translate("mzc::BoundedFileRead", "文件大于 %1 字节").arg(limit);
        result.bytes.clear();
    }
    return result;
}

} // namespace mzc
