/*
 * Describes where a log record was made: the port, and the cable behind it. The cable is found by
 * comparing resolved device paths against the serial ports present. presentSerialPorts merges the
 * system's list with ports from linked folders named in the environment. LogSite::ofPort looks a
 * port up there, and logEntryFor combines a site with values decoded from the image into a
 * LogEntry.
 */
#include "core/bench/log_site.h"

#include "core/image/image_codec.h"
#include "core/link/linked_serial_ports.h"
#include "core/link/port_name.h"
#include "core/link/serial_device_watcher.h"
#include "core/log/programming_log.h"
#include "core/records/radio_identity.h"
#include "mzc216_version.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QSet>

namespace mzc {

namespace {

// The device a port name leads to, after links: the name as the serial port
// opens it (COMn its device, a relative path made absolute), resolved.
QString deviceOf(const QString& name) {
    const auto parsed = PortName::parse(name);
    // A name that does not parse, or the virtual radio, gives no device; callers read the empty
    // result as no cable.
    if (!parsed || parsed->kind == PortName::Kind::VirtualRadio) {
        return {};
    }
    const QString device = parsed->device;
    const QString resolved = QFileInfo(device).canonicalFilePath();
    // When the path cannot be resolved, the unresolved device name is kept, so names match only
    // when their resulting texts are equal.
    return resolved.isEmpty() ? device : resolved;
}

} // namespace

QList<SerialPortEntry> presentSerialPorts() {
    QList<SerialPortEntry> ports = availableSerialPorts();
    QSet<QString> devices;
    for (const SerialPortEntry& port : std::as_const(ports)) {
        devices.insert(deviceOf(port.name));
    }
    for (const QString& folder : SerialDeviceWatcher::foldersFromEnvironment()) {
        for (const SerialPortEntry& port : linkedSerialPorts(folder)) {
            // A linked port is skipped when its name equals a resolved device already in the
            // system list or an earlier linked name, so one device is not listed twice.
            if (!devices.contains(port.name)) {
                devices.insert(port.name);
                ports.append(port);
            }
        }
    }
    return ports;
}

LogSite LogSite::ofPort(const QString& port) {
    return ofPort(port, presentSerialPorts());
}

LogSite LogSite::ofPort(const QString& port, const QList<SerialPortEntry>& present) {
    LogSite site;
    site.port = port;
    const QString device = deviceOf(port);
    if (device.isEmpty()) {
        return site; // the virtual radio, or no port: no cable
    }
    for (const SerialPortEntry& entry : present) {
        // An entry matches by identical name, by the same resolved device, or when its stable path
        // resolves to that device. The first match supplies the serial number and stable path.
        if (entry.name == port || deviceOf(entry.name) == device ||
            (!entry.stablePath.isEmpty() && deviceOf(entry.stablePath) == device)) {
            site.cableSerial = entry.serialNumber;
            site.cableStablePath = entry.stablePath;
            break;
        }
    }
    // With no matching entry, a device path beginning with '/' still gets a stable path from
    // stableSerialPath; any other device gets none.
    if (site.cableStablePath.isEmpty() && device.startsWith(QLatin1Char('/'))) {
        site.cableStablePath = stableSerialPath(device);
    }
    return site;
}

// A null log or a wholly blank identity gives an empty name without querying, as lastProgrammingOf
// does.
QString recognisedUnit(const ProgrammingLog* log, const UnitValues& identity) {
    if (!log || (identity.idCode.isEmpty() && identity.infoLine1.isEmpty() && identity.infoLine2.isEmpty())) {
        return {};
    }
    const auto last = log->lastForIdentity(identity);
    return last ? last->unitValues.unit : QString();
}

LogEntry logEntryFor(LogAction action, const LogSite& site, const CodeplugImage& image, LogOutcome outcome,
                     std::optional<bool> verified, const QString& detail, const QString& unitName) {
    // Band and identity come from decoding the image, and the given unit name then replaces the
    // decoded unit. The hash covers the image's full bytes.
    const StateSnapshot values = decodeImage(image);
    LogEntry entry;
    entry.at = QDateTime::currentDateTimeUtc();
    entry.programVersion = QString::fromLatin1(programVersion);
    entry.action = action;
    entry.port = site.port;
    entry.cableSerial = site.cableSerial;
    entry.cableStablePath = site.cableStablePath;
    entry.band = values.functionSettings.model;
    entry.unitValues = identityOf(values);
    entry.unitValues.unit = unitName;
    entry.imageSha256 = QCryptographicHash::hash(image.toByteArray(), QCryptographicHash::Sha256);
    entry.outcome = outcome;
    entry.verified = verified;
    entry.projectFile = site.projectFile;
    entry.customer = site.customer;
    entry.job = site.job;
    entry.detail = detail;
    return entry;
}

} // namespace mzc
