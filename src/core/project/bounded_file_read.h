#pragma once

#include <QByteArray>
#include <QString>

namespace mzc {

// The bytes of a file read up to a bound, for input that may be anything: a
// device, a pipe, a folder, a huge file. Only a regular file is read
// (openRegularFileForReading), and at most limit + 1 bytes, so a larger file is
// told apart without reading it all.
struct BoundedFileRead {
    QByteArray bytes;
    QString error;         // why nothing was read, in the interface language; empty on success
    bool tooLarge = false; // the file holds more than the limit (bytes is then empty)

    bool failed() const { return !error.isEmpty(); }
};

BoundedFileRead readFileWithin(const QString& path, qsizetype limit);

} // namespace mzc
