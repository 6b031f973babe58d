/*
 * Builds, checks and reads project files. build puts the header bytes before the image. parse
 * sorts bytes into empty, foreign, cut short or whole, and decodes the image from the bytes after
 * the header. read opens only a regular file, reads at most fileSize bytes and hands them to
 * parse. readFailureText turns a ReadResult into a window message, and open decodes a successful
 * result over the caller's values.
 */
#include "core/project/project_file.h"

#include "core/image/image_codec.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/regular_file_open.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>

namespace mzc::ProjectFile {

QByteArray build(const CodeplugImage& image) {
    QByteArray out;
    out.reserve(fileSize);
    // header also holds a terminating NUL, and only its first headerSize bytes are written.
    out.append(header, headerSize);
    out.append(image.toByteArray());
    return out;
}

ReadResult parse(QByteArrayView bytes) {
    ReadResult result;
    // length is set before any check, so readFailureText can tell an empty file (0) from a foreign
    // one and report how short a damaged one is.
    result.length = std::min<qsizetype>(bytes.size(), fileSize);
    if (bytes.isEmpty()) {
        result.error = ReadError::WrongType;
        result.detail = QStringLiteral("the file is empty");
        return result;
    }
    if (bytes.size() < headerSize || std::memcmp(bytes.data(), header, headerSize) != 0) {
        result.error = ReadError::WrongType;
        result.detail = QStringLiteral("the header is not KPL48");
        return result;
    }
    // A project file cut short is refused rather than half decoded.
    if (bytes.size() < fileSize) {
        result.error = ReadError::Damaged;
        result.detail = QStringLiteral("%1 bytes, a project file has %2").arg(bytes.size()).arg(fileSize);
        return result;
    }
    // The slice takes exactly CodeplugImage::size bytes after the header, and any bytes past
    // fileSize are left out.
    result.image = CodeplugImage::fromBytes(bytes.sliced(headerSize, CodeplugImage::size));
    return result;
}

ReadResult read(const QString& path) {
    QFile file;
    if (const auto refused = openRegularFileForReading(file, path)) {
        ReadResult result;
        result.error = ReadError::CannotOpen;
        result.detail = *refused;
        return result;
    }
    // Bytes beyond 853 are ignored.
    const QByteArray bytes = file.read(fileSize);
    // A read failure is reported as CannotOpen rather than passing the partial bytes to parse,
    // which would call them damaged or foreign.
    if (file.error() != QFileDevice::NoError) {
        ReadResult result;
        result.error = ReadError::CannotOpen;
        result.detail = file.errorString();
        return result;
    }
    return parse(bytes);
}

std::optional<QString> write(const QString& path, const CodeplugImage& image) {
    if (const auto cause = writeFileAtomically(path, build(image))) {
        return QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), *cause);
    }
    return std::nullopt;
}

QString readFailureText(const QString& path, const ReadResult& result) {
    const QString name = QDir::toNativeSeparators(path);
    switch (result.error) {
    // None has no message and falls through to the empty text below.
    case ReadError::None:
        break;
    case ReadError::CannotOpen:
        return QCoreApplication::translate("mzc::ProjectFile", "无法打开文件“%1”：%2")
            .arg(name, result.detail);
    case ReadError::WrongType:
        return (result.length == 0
                    ? QCoreApplication::translate("mzc::ProjectFile",
                                                  "文件“%1”是空的，不是本程序的工程文件，无法打开。")
                    : QCoreApplication::translate("mzc::ProjectFile",
                                                  "文件“%1”不是本程序的工程文件（开头不是 "
                                                  "KPL48），无法打开。请选择本程序保存的 .DAT 文件。"))
            .arg(name);
    case ReadError::Damaged:
        return QCoreApplication::translate(
                   "mzc::ProjectFile",
                   "文件“%1”是本程序的工程文件，但已损坏：它只有 %2 字节，完整的工程文件有 %3 "
                   "字节（文件被截断）。请打开完整的副本或读频备份。")
            .arg(name)
            .arg(result.length)
            .arg(fileSize);
    }
    return {};
}

ReadResult open(const QString& path, StateSnapshot& values) {
    ReadResult result = read(path);
    if (result.error == ReadError::None) {
        // values are moved into decodeImage and the result is assigned back. On an error they are
        // left as passed.
        values = decodeImage(result.image, std::move(values));
    }
    return result;
}

} // namespace mzc::ProjectFile
