#include "core/bench/log_site.h"

#include "core/image/image_codec.h"
#include "core/link/serial_port_list.h"
#include "core/records/radio_identity.h"
#include "mzc216_version.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>

namespace mzc {

LogSite LogSite::ofPort(const QString& port) {
    LogSite site;
    site.port = port;
    const QString device = QFileInfo(port).canonicalFilePath();
    for (const SerialPortEntry& entry : availableSerialPorts()) {
        if (entry.name == port ||
            (!device.isEmpty() && QFileInfo(entry.name).canonicalFilePath() == device)) {
            site.cableSerial = entry.serialNumber;
            site.cableStablePath = entry.stablePath;
            break;
        }
    }
    if (site.cableStablePath.isEmpty() && port.startsWith(QLatin1Char('/'))) {
        site.cableStablePath = stableSerialPath(port);
    }
    return site;
}

LogEntry logEntryFor(LogAction action, const LogSite& site, const CodeplugImage& image, LogOutcome outcome,
                     std::optional<bool> verified, const QString& detail, const QString& unitName) {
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
