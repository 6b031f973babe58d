#include "cli/link_support.h"

#include "cli/command_registry.h"
#include "core/link/link_texts.h"
#include "core/link/port_device.h"
#include "core/link/port_name.h"
#include "core/link/port_opener.h"
#include "core/link/serial_open_failure.h"

namespace mzc::cli {

int CommandLinePrompter::localMessageBox(const QString& /*text*/, int type, const QString& /*title*/) {
    if (MessageType::buttonGroup(type) == MessageType::YesNoButtons) {
        return yes_ ? ButtonId::Yes : ButtonId::No;
    }
    return ButtonId::Ok;
}

namespace {

QString hex4(int address) {
    return QStringLiteral("0x") + QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString failureCause(const LinkSession::Failure& failure) {
    if (failure.overflowed) {
        return QStringLiteral("the line kept sending data that answers nothing (more than %1 bytes)")
            .arg(LinkSession::receiveLimit);
    }
    const bool nothing = failure.unacceptedBytes == 0;
    const QString received = QStringLiteral("%1 byte(s) that were not accepted").arg(failure.unacceptedBytes);
    switch (failure.step) {
    case LinkSession::Step::WakeUp:
        return nothing ? QStringLiteral("no answer to the wake-up string")
                       : QStringLiteral("the answer to the wake-up string was %1").arg(received);
    case LinkSession::Step::Identification:
        return nothing
                   ? QStringLiteral("no identification from the radio")
                   : QStringLiteral("the identification was %1 (expected 8 bytes with the model word MZ216)")
                         .arg(received);
    case LinkSession::Step::IdentificationAcknowledge:
        return nothing ? QStringLiteral("no acknowledgement after the identification")
                       : QStringLiteral("the answer after the identification was %1").arg(received);
    case LinkSession::Step::ReadBlock:
        return nothing ? QStringLiteral("no answer to the read request at %1").arg(hex4(failure.address))
                       : QStringLiteral("the answer to the read request at %1 was %2")
                             .arg(hex4(failure.address), received);
    case LinkSession::Step::BlockAcknowledge:
        return nothing ? QStringLiteral("no acknowledgement after the block at %1").arg(hex4(failure.address))
                       : QStringLiteral("the answer after the block at %1 was %2")
                             .arg(hex4(failure.address), received);
    case LinkSession::Step::WriteBlock:
        return nothing ? QStringLiteral("no acknowledgement of the block written at %1")
                             .arg(hex4(failure.address))
                       : QStringLiteral("the answer to the block written at %1 was %2")
                             .arg(hex4(failure.address), received);
    }
    return {};
}

QString sessionFailureText(SessionResult result, const LinkSession::Failure& failure,
                           const QString& message) {
    if (result == SessionResult::CommunicationError) {
        return QStringLiteral("%1 (time-out: %2)")
            .arg(message.isEmpty() ? LinkTexts::communicationError() : message, failureCause(failure));
    }
    return message;
}

QString sessionFailureText(SessionResult result, const LinkSession& session) {
    switch (result) {
    case SessionResult::Success:
        return {};
    case SessionResult::BandRefused:
        return LinkTexts::bandQuestion();
    case SessionResult::OutOfBand:
        return session.refusalText();
    case SessionResult::Cancelled:
    case SessionResult::DeviceLost:
        return session.statusText();
    case SessionResult::CommunicationError:
        break;
    }
    return sessionFailureText(result, session.lastFailure(), {});
}

QString portWriteResult(const PortWrite& write) {
    if (write.succeeded()) {
        return write.verified() ? QStringLiteral("verified") : QStringLiteral("ok");
    }
    if (const auto& timeOut = write.timeOut()) {
        return sessionFailureText(SessionResult::CommunicationError, *timeOut, write.message());
    }
    return write.message();
}

QString portWriteResultLine(const PortWrite& write) {
    return write.port() + QStringLiteral(": ") + portWriteResult(write);
}

std::optional<QString> samePortDeviceGiven(const QStringList& ports) {
    QList<PortName> names;
    QStringList given;
    for (const QString& port : ports) {
        if (const auto name = PortName::parse(port)) {
            names.append(*name);
            given.append(port);
        }
    }
    const auto same = firstSameDevice(names);
    if (!same) {
        return std::nullopt;
    }
    return LinkTexts::samePortDevice(given[same->first], given[same->second]);
}

std::unique_ptr<Transport> openNamedPort(const QString& portText, int& exitCode, QString& error) {
    const auto name = PortName::parse(portText);
    if (!name) {
        error = QStringLiteral("'%1' is not a port name (COM1..COM8, a device path or sim)").arg(portText);
        exitCode = Exit::UsageOrFile;
        return nullptr;
    }
    PortOpenResult opened = openPort(*name);
    if (!opened.transport) {
        exitCode = Exit::LinkFailed;
        if (opened.error == PortOpenError::PermissionDenied || opened.error == PortOpenError::InUse) {
            error = portOpenFailureText(*name, opened);
        } else {
            const QString port = name->displayName() == opened.device
                                     ? opened.device
                                     : QStringLiteral("%1 (%2)").arg(name->displayName(), opened.device);
            error = QStringLiteral("cannot open port %1: %2")
                        .arg(port, opened.detail.isEmpty() ? QStringLiteral("unknown error") : opened.detail);
        }
        return nullptr;
    }
    return std::move(opened.transport);
}

std::unique_ptr<Transport> openNamedPort(const QString& portText, int& exitCode) {
    QString error;
    auto transport = openNamedPort(portText, exitCode, error);
    if (!transport) {
        printError(error);
    }
    return transport;
}

} // namespace mzc::cli
