#include "core/link/remembered_cable.h"

#include "core/project/atomic_file_writer.h"
#include "core/project/bounded_file_read.h"
#include "core/project/shared_file_lock.h"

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
        // The value is taken from the decoded line, not decoded alone: a value that
        // begins with a byte-order mark keeps it (a decoder drops one at the start
        // of what it decodes), so that it is written back as it was read.
        const QString text = QString::fromUtf8(line);
        const QString value = text.mid(text.indexOf(u'=') + 1).trimmed();
        if (text.toUtf8() != line || !storable(value)) {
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
    const QString serialNumber = cable.serialNumber.trimmed();
    const QString stablePath = cable.stablePath.trimmed();
    if (!storable(serialNumber) || !storable(stablePath)) {
        return QStringLiteral("a line break or NUL inside the cable's serial number or stable name");
    }
    // Under the lock that every copy of the program takes for this file.
    return SharedFileLock::changeUnderLock(path, [&]() -> std::optional<QString> {
        if (serialNumber.isEmpty() && stablePath.isEmpty()) {
            if (QFileInfo(path).isFile() && !QFile::remove(path)) {
                return QStringLiteral("cannot remove %1").arg(QDir::toNativeSeparators(path));
            }
            return std::nullopt;
        }
        QByteArray bytes;
        if (!serialNumber.isEmpty()) {
            bytes += serialKey + serialNumber.toUtf8() + '\n';
        }
        if (!stablePath.isEmpty()) {
            bytes += stablePathKey + stablePath.toUtf8() + '\n';
        }
        return writeFileAtomically(path, bytes);
    });
}

CableIdentity identify(const QString& device, const QList<SerialPortEntry>& present) {
    const QString target = deviceBehind(device);
    const auto port = std::find_if(present.cbegin(), present.cend(), [&](const SerialPortEntry& entry) {
        return entry.name == device || deviceBehind(entry.name) == target;
    });
    if (port == present.cend()) {
        return {};
    }
    // As the file reads them back.
    return {port->serialNumber.trimmed(), port->stablePath.trimmed()};
}

QString locate(const CableIdentity& cable, const QList<SerialPortEntry>& present) {
    // Only a port the system lists can be the cable: the file may name anything.
    if (!cable.stablePath.isEmpty()) {
        if (const QString target = QFileInfo(cable.stablePath).canonicalFilePath(); !target.isEmpty()) {
            const auto port =
                std::find_if(present.cbegin(), present.cend(), [&](const SerialPortEntry& entry) {
                    return deviceBehind(entry.name) == target;
                });
            // The link names the model, not the piece: with a serial number, it must agree.
            if (port != present.cend() &&
                (cable.serialNumber.isEmpty() || port->serialNumber.trimmed() == cable.serialNumber)) {
                return port->name;
            }
        }
    }
    if (!cable.serialNumber.isEmpty()) {
        QStringList matches;
        for (const SerialPortEntry& entry : present) {
            if (entry.serialNumber.trimmed() == cable.serialNumber) {
                matches << entry.name;
            }
        }
        // Two devices with one serial number (a maker's default): no guess.
        if (matches.size() == 1) {
            return matches.constFirst();
        }
    }
    return {};
}

} // namespace mzc::RememberedCable
