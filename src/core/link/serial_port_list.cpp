#include "core/link/serial_port_list.h"

#include <QCollator>
#include <QSerialPortInfo>
#include <QStringList>
#include <algorithm>

namespace mzc {

QList<SerialPortEntry> availableSerialPorts() {
    QList<SerialPortEntry> entries;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& port : ports) {
        QStringList parts;
        if (!port.description().isEmpty()) {
            parts << port.description();
        }
        if (!port.manufacturer().isEmpty() && port.manufacturer() != port.description()) {
            parts << port.manufacturer();
        }
        if (port.hasVendorIdentifier() && port.hasProductIdentifier()) {
            parts << QStringLiteral("%1:%2")
                         .arg(port.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                         .arg(port.productIdentifier(), 4, 16, QLatin1Char('0'));
        }
        const QString description =
            parts.isEmpty() ? QStringLiteral("serial port") : parts.join(QStringLiteral(", "));
#ifdef Q_OS_WIN
        entries.append({port.portName(), description});
#else
        entries.append({port.systemLocation(), description});
#endif
    }
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(entries.begin(), entries.end(), [&](const SerialPortEntry& a, const SerialPortEntry& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return entries;
}

} // namespace mzc
