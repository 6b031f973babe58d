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
// one for each cause, each naming the port and its device; for lack of
// permission it also names who owns the device.
QString portOpenFailureText(const PortName& name, const PortOpenResult& result);

} // namespace mzc
