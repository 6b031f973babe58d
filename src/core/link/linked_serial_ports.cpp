#include "core/link/linked_serial_ports.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>

namespace mzc {

namespace {

// A folder of links this program reads holds a few dozen at most; more is not
// a device folder, and a wrong folder must not hold the program up.
constexpr qsizetype linkLimit = 256;

// "usb-" (or another bus), the identity of the device, then its interface and port.
QStringList stableNameParts(const QString& fileName) {
    static const QRegularExpression form(QStringLiteral("^[a-z]+-(.+?)-if[0-9a-fA-F]+(-port[0-9]+)?$"));
    const QRegularExpressionMatch match = form.match(fileName);
    if (!match.hasMatch()) {
        return {};
    }
    return match.captured(1).split(QLatin1Char('_'), Qt::SkipEmptyParts);
}

bool isCharacterDevice(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

} // namespace

QString deviceTextInStableName(const QString& fileName) {
    QStringList parts = stableNameParts(fileName);
    if (parts.isEmpty()) {
        return fileName;
    }
    if (parts.size() >= 3) {
        parts.removeLast();
    }
    return parts.join(QLatin1Char(' '));
}

QString serialNumberInStableName(const QString& fileName) {
    const QStringList parts = stableNameParts(fileName);
    return parts.size() >= 3 ? parts.constLast() : QString();
}

QList<SerialPortEntry> linkedSerialPorts(const QString& folder) {
    QList<SerialPortEntry> ports;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names.mid(0, linkLimit)) {
        const QString link = dir.filePath(name);
        const QFileInfo info(link);
        if (!info.isSymLink()) {
            continue;
        }
        const QString device = info.canonicalFilePath();
        if (device.isEmpty() || !isCharacterDevice(device)) {
            continue; // a link left behind by a device that is gone, or to no device
        }
        SerialPortEntry port;
        port.name = device;
        port.description = deviceTextInStableName(name);
        port.serialNumber = serialNumberInStableName(name);
        port.stablePath = link;
        ports.append(port);
    }
    return ports;
}

} // namespace mzc
