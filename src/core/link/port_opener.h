#pragma once

#include "core/link/port_name.h"
#include "core/link/port_open_result.h"

#include <memory>

namespace mzc {

class VirtualRadio;

// Opens a port by its name: a serial device with the radio's line settings, or
// the built-in virtual radio (a new one unless a radio is given).
PortOpenResult openPort(const PortName& name, std::shared_ptr<VirtualRadio> radio = {});

// The message for a port that could not be opened, in the interface language:
// for lack of permission it names the device and the group that owns it,
// otherwise it is the port-in-use message.
QString portOpenFailureText(const PortName& name, const PortOpenResult& result);

// The group that owns a device file, or empty.
QString deviceGroup(const QString& device);

} // namespace mzc
