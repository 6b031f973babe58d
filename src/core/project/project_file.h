#pragma once

#include "core/image/codeplug_image.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace mzc {

class EditingState;

// A project file: the 5-byte header "KPL48" and the 848-byte image, 853 bytes.
namespace ProjectFile {
inline constexpr int headerSize = 5;
inline constexpr int fileSize = headerSize + CodeplugImage::size;
inline constexpr char header[] = "KPL48";

enum class ReadError { None, CannotOpen, WrongType };

struct ReadResult {
    ReadError error = ReadError::None;
    QString detail; // the system's reason when the file could not be read
    CodeplugImage image;
};

// The bytes Save writes for an image.
QByteArray build(const CodeplugImage& image);
// Reads a project file; a file shorter than 853 bytes or with another header is WrongType.
ReadResult read(const QString& path);
// The same check on bytes already read (bytes beyond 853 are ignored); the detail
// of WrongType says which check failed.
ReadResult parse(QByteArrayView bytes);
// Writes the file atomically, and only over a regular file (AtomicFileWriter); on
// failure returns "cannot write FILE: cause".
std::optional<QString> write(const QString& path, const CodeplugImage& image);
// Reads and decodes a project file into the state; the state is untouched on error.
ReadResult open(const QString& path, EditingState& state);
} // namespace ProjectFile

} // namespace mzc
