#pragma once

#include "core/image/codeplug_image.h"
#include "core/link/serial_port_list.h"
#include "core/log/log_entry.h"

#include <QList>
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
    // among the serial ports present, as the port menu lists them: the
    // system's and those of the folders of links in MZC216_WATCH_DIR
    // (presentSerialPorts). Nothing for a port no list names.
    static LogSite ofPort(const QString& port);
    // The same among the ports given (a window's watcher's list). The port may
    // be named as the user chose it: a device, a link to it (a by-id name), a
    // path relative to the current folder or COMn; the entry whose device,
    // after links, is the port's device gives the serial number and the stable
    // name (the entry's own, else the device's link under /dev/serial/by-id).
    static LogSite ofPort(const QString& port, const QList<SerialPortEntry>& present);
};

// The serial ports present as the window's port menu lists them without a
// list of its own: the system's, then those of the folders of links named in
// MZC216_WATCH_DIR that the system does not list.
QList<SerialPortEntry> presentSerialPorts();

// One record of an action on a radio through a site: the time now (UTC), this
// program's version, the image's band, the identity values it carries (with
// the unit's name when given), its SHA-256, the outcome and its words.
LogEntry logEntryFor(LogAction action, const LogSite& site, const CodeplugImage& image, LogOutcome outcome,
                     std::optional<bool> verified = std::nullopt, const QString& detail = {},
                     const QString& unitName = {});

class ProgrammingLog;

// The unit a read radio is known as: the unit of the log's newest successful
// programming of the identity it carries (ID code and both info lines); empty
// when the log knows none, or the radio carries no identity at all (every blank
// radio would look alike).
QString recognisedUnit(const ProgrammingLog* log, const UnitValues& identity);

} // namespace mzc
