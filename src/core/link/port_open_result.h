#pragma once

#include "core/link/transport.h"

#include <QString>
#include <memory>

namespace mzc {

enum class PortOpenError {
    None,
    NotFound,         // no such device
    PermissionDenied, // the user may not open the device
    InUse,            // another program holds the port
    Other,
};

// The outcome of opening a port: the open transport, or why there is none.
struct PortOpenResult {
    std::unique_ptr<Transport> transport;
    PortOpenError error = PortOpenError::None;
    QString device; // the system device that was tried
    QString detail; // the system's own description of the failure
};

} // namespace mzc
