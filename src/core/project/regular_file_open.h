#pragma once

#include <QString>
#include <optional>

class QFile;

namespace mzc {

// Why path cannot be read as a user's file, in the interface language: it does not
// exist, it is a loop of symbolic links, or it is not a regular file (a pipe, a
// device, a folder, a socket). Nothing for a regular file, also one reached through
// links. The cause alone: the caller names the file.
std::optional<QString> refusedReadSource(const QString& path);

// Opens file for reading path, and only when path is a regular file. Every read of
// a user's file goes through here: what is not a regular file is refused before it
// is opened for reading (a pipe that nobody writes to would hold the program in the
// open call for good, a device may never end). The open itself cannot wait either,
// and what it opened is checked once more, in case the path was replaced in
// between. Returns the cause on failure (file is then closed).
std::optional<QString> openRegularFileForReading(QFile& file, const QString& path);

} // namespace mzc
