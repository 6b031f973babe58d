/*
 * Builds the list of serial ports and the texts that show them. availableSerialPorts turns each
 * port the system reports into an entry. It joins the description, the manufacturer and the
 * vendor:product ids into one description, and outside Windows it adds the by-id link that
 * stableSerialPath finds. It then sorts the entries by name.
 */
#include "core/link/serial_port_list.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStringList>
#include <algorithm>

namespace mzc {

QString SerialPortEntry::detailText() const {
    // The description goes in even when empty, unlike labelText, which leaves it out.
    QStringList parts{description};
    if (!serialNumber.isEmpty()) {
        parts << QStringLiteral("serial %1").arg(serialNumber);
    }
    if (!stablePath.isEmpty()) {
        parts << stablePath;
    }
    return parts.join(QStringLiteral(", "));
}

QString SerialPortEntry::labelText() const {
    QStringList parts;
    if (!description.isEmpty()) {
        parts << description;
    }
    if (!serialNumber.isEmpty()) {
        parts << QCoreApplication::translate("mzc::SerialPortEntry", "序列号 %1").arg(serialNumber);
    }
    // With no description and no serial number, only the name is shown, for example
    // "/dev/ttyUSB0".
    return parts.isEmpty() ? name : QStringLiteral("%1  (%2)").arg(name, parts.join(QStringLiteral(", ")));
}

QString stableSerialPath(const QString& device, const QString& byIdFolder) {
    // canonicalFilePath resolves every link. It is empty when the device does not exist, and then
    // no link can match.
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty()) {
        return {};
    }
    const QDir folder(byIdFolder);
    // QDir::System is included so that entries that are not regular files are listed too. Entries
    // are sorted by name, so when several links lead to one device, the first in name order wins.
    const QStringList links = folder.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& link : links) {
        const QString path = folder.filePath(link);
        if (QFileInfo(path).canonicalFilePath() == target) {
            return path;
        }
    }
    return {};
}

QList<SerialPortEntry> availableSerialPorts() {
    QList<SerialPortEntry> entries;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& port : ports) {
        QStringList parts;
        if (!port.description().isEmpty()) {
            parts << port.description();
        }
        // The manufacturer is left out when it repeats the description.
        if (!port.manufacturer().isEmpty() && port.manufacturer() != port.description()) {
            parts << port.manufacturer();
        }
        if (port.hasVendorIdentifier() && port.hasProductIdentifier()) {
            // Each id is written as four hex digits padded with zeros, so vendor 1659 becomes
            // "067b".
            parts << QStringLiteral("%1:%2")
                         .arg(port.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                         .arg(port.productIdentifier(), 4, 16, QLatin1Char('0'));
        }
        SerialPortEntry entry;
        // A port the system knows nothing of is called what it is, in the interface language.
        entry.description = parts.isEmpty() ? QCoreApplication::translate("mzc::SerialPortEntry", "串口")
                                            : parts.join(QStringLiteral(", "));
        entry.manufacturer = port.manufacturer();
        entry.serialNumber = port.serialNumber();
#ifdef Q_OS_WIN
        entry.name = port.portName();
#else
        // The full device path, which stableSerialPath needs in order to resolve the link.
        entry.name = port.systemLocation();
        entry.stablePath = stableSerialPath(entry.name);
#endif
        entries.append(entry);
    }
    QCollator collator;
    // In numeric mode, ttyUSB2 sorts before ttyUSB10.
    collator.setNumericMode(true);
    std::sort(entries.begin(), entries.end(), [&](const SerialPortEntry& a, const SerialPortEntry& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return entries;
}

} // namespace mzc
