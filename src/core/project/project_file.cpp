#include "core/project/project_file.h"

#include "core/image/image_codec.h"
#include "core/project/atomic_file_writer.h"

#include <QDir>
#include <QFile>
#include <cstring>

namespace mzc::ProjectFile {

QByteArray build(const CodeplugImage& image) {
    QByteArray out;
    out.reserve(fileSize);
    out.append(header, headerSize);
    out.append(image.toByteArray());
    return out;
}

ReadResult parse(QByteArrayView bytes) {
    ReadResult result;
    // A file shorter than 853 bytes is refused as a wrong file type (rather than being
    // half decoded).
    if (bytes.size() < fileSize) {
        result.error = ReadError::WrongType;
        result.detail = QStringLiteral("%1 bytes, a project file has %2").arg(bytes.size()).arg(fileSize);
        return result;
    }
    if (std::memcmp(bytes.data(), header, headerSize) != 0) {
        result.error = ReadError::WrongType;
        result.detail = QStringLiteral("the header is not KPL48");
        return result;
    }
    result.image = CodeplugImage::fromBytes(bytes.sliced(headerSize, CodeplugImage::size));
    return result;
}

ReadResult read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReadResult result;
        result.error = ReadError::CannotOpen;
        result.detail = file.errorString();
        return result;
    }
    // Bytes beyond 853 are ignored.
    const QByteArray bytes = file.read(fileSize);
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

ReadResult open(const QString& path, EditingState& state) {
    ReadResult result = read(path);
    if (result.error == ReadError::None) {
        decodeImage(result.image, state);
    }
    return result;
}

} // namespace mzc::ProjectFile
