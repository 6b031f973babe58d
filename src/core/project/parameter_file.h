#pragma once

#include <QString>
#include <optional>

namespace mzc {

// The small per-user settings file "parameter": byte 1 the editing lock (1 locked,
// 0 unlocked, anything else leaves the lock as designed, unlocked), byte 2 the
// serial port number 0..8 (0 none), byte 3 the interface language (0 Simplified,
// 1 English, 2 Traditional, anything else behaves as English and is kept). A
// port chosen by name (a USB cable, the virtual radio) follows the three bytes
// as its UTF-8 name.
struct Parameters {
    quint8 lock = 0;
    quint8 port = 0;
    quint8 language = 0;
    QString portName;

    friend bool operator==(const Parameters&, const Parameters&) = default;
};

namespace ParameterFile {

inline constexpr char fileName[] = "parameter";

// The file in the per-user configuration folder.
QString defaultPath();

// A missing, unreadable or short file reads as zeros where its bytes are missing;
// so does anything that is not a regular file, which is never opened for reading
// (openRegularFileForReading).
Parameters read(const QString& path);

// Writes the file atomically and only over a regular file (creating its folder,
// AtomicFileWriter); on failure returns the cause.
std::optional<QString> write(const QString& path, const Parameters& parameters);

} // namespace ParameterFile

} // namespace mzc
