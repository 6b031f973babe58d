#include "core/link/remembered_cable.h"

#include "core/project/atomic_file_writer.h"
#include "core/project/bounded_file_read.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace mzc::RememberedCable {

namespace {

// Two short lines; anything larger is not a file this program wrote.
constexpr qsizetype fileLimit = 2048;
const QByteArray serialKey = QByteArrayLiteral("serial=");
const QByteArray stablePathKey = QByteArrayLiteral("by-id=");

// The device a name leads to after every link; the name itself when it leads nowhere.
QString deviceBehind(const QString& name) {
    const QString target = QFileInfo(name).canonicalFilePath();
    return target.isEmpty() ? name : target;
}

// A value must read back as written: UTF-8 without line breaks.
bool storable(const QString& value) {
    return !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')) &&
           !value.contains(QChar(0));
}

} // namespace

QString pathBeside(const QString& parameterPath) {
    return QFileInfo(parameterPath).dir().filePath(QString::fromLatin1(fileName));
}

CableIdentity read(const QString& path) {
    const BoundedFileRead file = readFileWithin(path, fileLimit);
    CableIdentity cable;
    if (file.failed() || file.tooLarge) {
        return cable;
    }
    for (const QByteArray& line : file.bytes.split('\n')) {
        const QString value = QString::fromUtf8(line.mid(line.indexOf('=') + 1)).trimmed();
        if (QString::fromUtf8(line).toUtf8() != line || !storable(value)) {
            continue; // not UTF-8, or with a NUL or CR inside: no value this program wrote
        }
        if (line.startsWith(serialKey)) {
            cable.serialNumber = value;
        } else if (line.startsWith(stablePathKey)) {
            cable.stablePath = value;
        }
    }
    return cable;
}

std::optional<QString> write(const QString& path, const CableIdentity& cable) {
    if (cable.isEmpty()) {
        if (QFileInfo(path).isFile() && !QFile::remove(path)) {
            return QStringLiteral("cannot remove %1").arg(QDir::toNativeSeparators(path));
        }
        return std::nullopt;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return QStringLiteral("cannot create the folder %1").arg(QFileInfo(path).absolutePath());
    }
    QByteArray bytes;
    if (storable(cable.serialNumber) && !cable.serialNumber.isEmpty()) {
        bytes += serialKey + cable.serialNumber.toUtf8() + '\n';
    }
    if (storable(cable.stablePath) && !cable.stablePath.isEmpty()) {
        bytes += stablePathKey + cable.stablePath.toUtf8() + '\n';
    }
    return writeFileAtomically(path, bytes);
}

CableIdentity identify(const QString& device, const QList<SerialPortEntry>& present) {
    const QString target = deviceBehind(device);
    const auto port = std::find_if(present.cbegin(), present.cend(), [&](const SerialPortEntry& entry) {
        return entry.name == device || deviceBehind(entry.name) == target;
    });
    if (port == present.cend()) {
        return {};
    }
    return {port->serialNumber, port->stablePath};
}

QString locate(const CableIdentity& cable, const QList<SerialPortEntry>& present) {
    if (!cable.stablePath.isEmpty()) {
        if (const QString target = QFileInfo(cable.stablePath).canonicalFilePath(); !target.isEmpty()) {
            // The name the system lists for that device, so the menu's check mark finds it.
            const auto port =
                std::find_if(present.cbegin(), present.cend(), [&](const SerialPortEntry& entry) {
                    return deviceBehind(entry.name) == target;
                });
            return port != present.cend() ? port->name : target;
        }
    }
    if (!cable.serialNumber.isEmpty()) {
        const auto port = std::find_if(present.cbegin(), present.cend(), [&](const SerialPortEntry& entry) {
            return entry.serialNumber == cable.serialNumber;
        });
        if (port != present.cend()) {
            return port->name;
        }
    }
    return {};
}

} // namespace mzc::RememberedCable
