#pragma once

#include "core/link/transport.h"

#include <QString>
#include <memory>

namespace mzc {

enum class PortOpenError {
    None,
    NotFound,         // no such device, or no device answers behind its name
    PermissionDenied, // the user may not read and write the device
    InUse,            // another program holds the port (its lock or the device itself)
    Other,
};

// The outcome of opening a port: the open transport, or why there is none.
struct PortOpenResult {
    std::unique_ptr<Transport> transport;
    PortOpenError error = PortOpenError::None;
    QString device; // the system device that was tried
    QString detail; // the system's own description of the failure
    QString holder; // InUse: the program that holds the port's lock, when known
};

} // namespace mzc
