#include "core/project/atomic_file_writer.h"

#include "core/i18n/ui_language.h"

#include <QFileInfo>

namespace mzc {

std::optional<QString> refusedWriteTarget(const QString& path) {
    const QFileInfo target(path); // follows symbolic links
    if (!target.exists() || target.isFile()) {
        return std::nullopt;
    }
    return localText(
        QStringLiteral("它已存在，且不是普通文件（而是设备、文件夹或管道等），不能被替换；请另选一个文件名"),
        QStringLiteral("it exists and is not a regular file (it is a device, folder, pipe or the "
                       "like), so it is not replaced; choose another file name"));
}

AtomicFileWriter::AtomicFileWriter(const QString& path)
    : path_(path)
    , file_(path) {}

std::optional<QString> AtomicFileWriter::open() {
    if (auto refused = refusedWriteTarget(path_)) {
        return refused;
    }
    if (!file_.open(QIODevice::WriteOnly)) {
        return file_.errorString();
    }
    return std::nullopt;
}

std::optional<QString> AtomicFileWriter::write(QByteArrayView bytes) {
    if (file_.write(bytes.data(), bytes.size()) != bytes.size() || !file_.flush()) {
        const QString cause = file_.errorString();
        file_.cancelWriting();
        return cause;
    }
    return std::nullopt;
}

std::optional<QString> AtomicFileWriter::commit() {
    if (auto refused = refusedWriteTarget(path_)) {
        file_.cancelWriting();
        file_.commit(); // removes the temporary file
        return refused;
    }
    if (!file_.commit()) {
        return file_.errorString();
    }
    return std::nullopt;
}

std::optional<QString> writeFileAtomically(const QString& path, QByteArrayView bytes) {
    AtomicFileWriter writer(path);
    if (auto error = writer.open()) {
        return error;
    }
    if (auto error = writer.write(bytes)) {
        return error;
    }
    return writer.commit();
}

} // namespace mzc
