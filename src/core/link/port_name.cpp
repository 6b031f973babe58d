#include "core/link/port_name.h"

#include <QRegularExpression>

namespace mzc {

QString comPortDevice(int number) {
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(number);
#else
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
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
    return PortName{Kind::Device, 0, trimmed};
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
