/*
 * Turns a port name into an open transport, and a failed open into its message. The virtual-radio
 * name yields a simulated transport over the radio passed in; any other name goes to the serial
 * transport's own open, which fills in the result's device and cause. The failure text picks one
 * message for each PortOpenError.
 */
#include "core/link/port_opener.h"

#include "core/link/port_texts.h"
#include "core/link/serial_open_failure.h"
#include "core/link/serial_transport.h"
#include "core/link/sim_transport.h"

namespace mzc {

PortOpenResult openPort(const PortName& name, std::shared_ptr<VirtualRadio> radio) {
    if (name.kind == PortName::Kind::VirtualRadio) {
        PortOpenResult result;
        result.transport = std::make_unique<SimTransport>(std::move(radio));
        return result;
    }
    return SerialTransport::open(name.device, name.displayName());
}

QString portOpenFailureText(const PortName& name, const PortOpenResult& result) {
    const QString label = name.messageLabel();
    switch (result.error) {
    case PortOpenError::PermissionDenied:
        // The group and owner are looked up from the device at the time the message is built, so
        // the advice fits the device file as it is now.
        return LinkTexts::portPermissionDenied(label, result.device, deviceGroup(result.device),
                                               deviceOwner(result.device));
    case PortOpenError::InUse:
        return LinkTexts::portInUse(label, result.device, result.holder);
    case PortOpenError::Other:
        return LinkTexts::portOpenFailed(label, result.device, result.detail);
    // None gets the not-found text too. Through PortSelection, None never arrives here, because
    // reopen turns it into Other.
    case PortOpenError::NotFound:
    case PortOpenError::None:
        break;
    }
    return LinkTexts::portNotFound(label, result.device);
}

} // namespace mzc
