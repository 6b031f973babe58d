#include "core/project/parameter_file.h"

#include "core/project/atomic_file_writer.h"
#include "core/project/regular_file_open.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace mzc::ParameterFile {

namespace {
// The longest port name kept; anything longer is not a port name written by this program.
constexpr qsizetype maxPortNameBytes = 255;
}

QString defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QString::fromLatin1(fileName));
}

Parameters read(const QString& path) {
    Parameters p;
    QFile file;
    if (openRegularFileForReading(file, path)) {
        return p;
    }
    const QByteArray bytes = file.read(3 + maxPortNameBytes + 1);
    const auto byteAt = [&bytes](qsizetype i) { return i < bytes.size() ? static_cast<quint8>(bytes.at(i)) : quint8{0}; };
    p.lock = byteAt(0);
    p.port = byteAt(1);
    p.language = byteAt(2);
    if (bytes.size() > 3 && bytes.size() <= 3 + maxPortNameBytes) {
        QByteArray name = bytes.mid(3);
        // A name ends at the first line break or NUL.
        for (const char end : {'\n', '\r', '\0'}) {
            if (const qsizetype at = name.indexOf(end); at >= 0) {
                name.truncate(at);
            }
        }
        // Bytes that are not UTF-8 are no name this program wrote: they are dropped
        // rather than read as a name that would be written back differently.
        const QString text = QString::fromUtf8(name);
        if (text.toUtf8() == name) {
            p.portName = text;
        }
    }
    return p;
}

std::optional<QString> write(const QString& path, const Parameters& parameters) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        return QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
    }
    QByteArray bytes;
    bytes.append(static_cast<char>(parameters.lock));
    bytes.append(static_cast<char>(parameters.port));
    bytes.append(static_cast<char>(parameters.language));
    // A name too long to keep is left out: cut short, it would name another port.
    if (const QByteArray name = parameters.portName.toUtf8(); name.size() <= maxPortNameBytes) {
        bytes.append(name);
    }
    return writeFileAtomically(path, bytes);
}

} // namespace mzc::ParameterFile
