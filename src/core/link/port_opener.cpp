#include "core/link/port_opener.h"

#include "core/link/link_texts.h"
#include "core/link/serial_transport.h"
#include "core/link/sim_transport.h"

#include <QFileInfo>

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
    if (result.error == PortOpenError::PermissionDenied) {
        return LinkTexts::portPermissionDenied(name.messageLabel(), result.device,
                                               deviceGroup(result.device));
    }
    return LinkTexts::portInUse(name.messageLabel());
}

QString deviceGroup(const QString& device) {
    const QFileInfo info(device);
    return info.exists() ? info.group() : QString();
}

} // namespace mzc
