#pragma once

#include <QString>

namespace mzc::LinkTexts {

// The messages of opening a port, in the current interface language (through the catalogues).

// Why a port could not be opened. The label is the port number 1..8 or the
// name of any other port; the device is the system device tried (shown beside a
// label that differs from it).
// The device is not there (unplugged, a pseudo-terminal closed) or no device
// answers behind it.
QString portNotFound(const QString& portLabel, const QString& device);
// Another program holds the port (its lock or the device itself); holder names
// it ("mzc216-cli, process 1234") when it is known.
QString portInUse(const QString& portLabel, const QString& device, const QString& holder);
// The user may not open the device. group and owner own the device file (empty
// when unknown); the advice to join the group is given only for a group other
// than root, otherwise the message says who owns the device.
QString portPermissionDenied(const QString& portLabel, const QString& device, const QString& group,
                             const QString& owner = {});
// Any other failure, with the system's own words.
QString portOpenFailed(const QString& portLabel, const QString& device, const QString& detail);
// The status line at start-up when the port remembered from the last run is not there.
QString savedPortMissing(const QString& portLabel, const QString& device);

} // namespace mzc::LinkTexts
