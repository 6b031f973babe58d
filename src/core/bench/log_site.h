#pragma once

#include "core/image/codeplug_image.h"
#include "core/log/log_entry.h"

#include <QString>
#include <optional>

namespace mzc {

// Where and for whom a radio is being programmed: the port and the cable
// behind it, the project file and the customer and job. Every record a program
// keeps in the programming log about one radio starts from one of these.
struct LogSite {
    QString port;            // as the user chose it ("/dev/ttyUSB0", "sim")
    QString cableSerial;     // the cable's serial number, when the system tells one
    QString cableStablePath; // its name under /dev/serial/by-id, when there is one
    QString projectFile;     // the project's file name, when it has one
    QString customer;
    QString job;

    // The site of a port: its cable's serial number and stable name looked up
    // among the serial ports present (nothing for a port the system does not list).
    static LogSite ofPort(const QString& port);
};

// One record of an action on a radio through a site: the time now (UTC), this
// program's version, the image's band, the identity values it carries (with
// the unit's name when given), its SHA-256, the outcome and its words.
LogEntry logEntryFor(LogAction action, const LogSite& site, const CodeplugImage& image, LogOutcome outcome,
                     std::optional<bool> verified = std::nullopt, const QString& detail = {},
                     const QString& unitName = {});

} // namespace mzc
