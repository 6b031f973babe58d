#include "core/link/port_name.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace mzc {

QString comPortDevice(int number) {
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(number);
#else
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
#endif
}

QString absoluteDevicePath(const QString& path) {
    if (QDir::isAbsolutePath(path)) {
        return path;
    }
#ifndef Q_OS_WIN
    // A bare name is a device under /dev, as the serial port takes it, unless
    // only the current folder has it.
    if (!path.contains(QLatin1Char('/')) &&
        (QFileInfo::exists(QStringLiteral("/dev/") + path) || !QFileInfo::exists(path))) {
        return path;
    }
    // The folder is resolved as the system resolves it ("a/../b" goes through
    // a's target), the last part is kept: a link such as a by-id name stays the
    // name the user gave.
    const QFileInfo info(path);
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
#else
    return path;
#endif
}

PortName PortName::numbered(int number) {
    return {Kind::Numbered, number, comPortDevice(number)};
}

PortName PortName::virtualRadio() {
    return {Kind::VirtualRadio, 0, {}};
}

std::optional<PortName> PortName::parse(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    if (trimmed.compare(virtualRadioPortName(), Qt::CaseInsensitive) == 0) {
        return virtualRadio();
    }
    static const QRegularExpression comPattern(QStringLiteral("^COM(\\d+)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (const auto match = comPattern.match(trimmed); match.hasMatch()) {
        const int number = match.captured(1).toInt();
        if (number < firstNumber || number > lastNumber) {
            return std::nullopt;
        }
        return numbered(number);
    }
    for (int n = firstNumber; n <= lastNumber; ++n) {
        if (trimmed == comPortDevice(n)) {
            return numbered(n);
        }
    }
    return PortName{Kind::Device, 0, absoluteDevicePath(trimmed)};
}

QString PortName::displayName() const {
    switch (kind) {
    case Kind::Numbered:
        return QStringLiteral("COM%1").arg(number);
    case Kind::VirtualRadio:
        return virtualRadioPortName();
    case Kind::Device:
        break;
    }
    return device;
}

QString PortName::messageLabel() const {
    return kind == Kind::Numbered ? QString::number(number) : displayName();
}

} // namespace mzc
