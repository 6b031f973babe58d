#pragma once

#include "core/image/codeplug_image.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace mzc {

struct StateSnapshot;

// A project file: the 5-byte header "KPL48" and the 848-byte image, 853 bytes.
namespace ProjectFile {
inline constexpr int headerSize = 5;
inline constexpr int fileSize = headerSize + CodeplugImage::size;
inline constexpr char header[] = "KPL48";

// Why a file did not open: it cannot be read (missing, not a regular file, the
// system refused), it is another kind of file (its first five bytes are not the
// header, or it is empty), or it is a project file that was cut short (the header,
// then fewer than 848 bytes).
enum class ReadError { None, CannotOpen, WrongType, Damaged };

struct ReadResult {
    ReadError error = ReadError::None;
    // Why the file could not be read (CannotOpen, in the interface language), or in
    // English which check failed (for the command-line tool's messages).
    QString detail;
    qsizetype length = 0; // the bytes the file holds, counted up to fileSize
    CodeplugImage image;
};

// The bytes Save writes for an image.
QByteArray build(const CodeplugImage& image);
// Reads a project file (only a regular file: openRegularFileForReading); a file with
// another header is WrongType, one with the header but shorter than 853 bytes Damaged.
ReadResult read(const QString& path);
// The same checks on bytes already read (bytes beyond 853 are ignored).
ReadResult parse(QByteArrayView bytes);
// Why the file at path did not open, naming it, in the interface language: for a
// message of the window.
QString readFailureText(const QString& path, const ReadResult& result);
// Writes the file atomically, and only over a regular file (AtomicFileWriter); on
// failure returns "cannot write FILE: cause".
std::optional<QString> write(const QString& path, const CodeplugImage& image);
// Reads a project file and decodes it over the values; they are untouched on error.
ReadResult open(const QString& path, StateSnapshot& values);
} // namespace ProjectFile

} // namespace mzc
