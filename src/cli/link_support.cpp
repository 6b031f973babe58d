/*
 * Turns link-layer outcomes into the one-line English messages the command-line tool prints:
 * session failures and time-outs, per-port write results, two ports that lead to one device, and
 * port-open errors. Most of the wording comes from LinkTexts. After a time-out, failureCause adds
 * what the session was waiting for, naming block addresses in hex. The two openNamedPort overloads
 * share one path: the three-argument one sets exitCode and returns the reason through error, and
 * the two-argument one prints that reason.
 */
#include "cli/link_support.h"

#include "cli/command_registry.h"
#include "core/link/port_device.h"
#include "core/link/port_name.h"
#include "core/link/port_opener.h"
#include "core/link/serial_open_failure.h"
#include "link_texts/link_texts.h"

namespace mzc::cli {

namespace {

// Pads to at least four uppercase hex digits after "0x": 416 gives "0x01A0". The width is only a
// minimum, so larger values keep all their digits.
QString hex4(int address) {
    return QStringLiteral("0x") + QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString failureCause(const SessionTimeout& failure) {
    // Overflow is checked before the step, so an overflow message never names a step or an
    // address.
    if (failure.overflowed) {
        return QStringLiteral("the line kept sending data that answers nothing (more than %1 bytes)")
            .arg(LinkSession::receiveLimit);
    }
    // Each step has two wordings: zero unaccepted bytes means silence, any other count means a
    // wrong answer. For example, 3 gives "3 byte(s) that were not accepted".
    const bool nothing = failure.unacceptedBytes == 0;
    const QString received = QStringLiteral("%1 byte(s) that were not accepted").arg(failure.unacceptedBytes);
    switch (failure.step) {
    case SessionStep::WakeUp:
        return nothing ? QStringLiteral("no answer to the wake-up string")
                       : QStringLiteral("the answer to the wake-up string was %1").arg(received);
    case SessionStep::Identification:
        return nothing
                   ? QStringLiteral("no identification from the radio")
                   : QStringLiteral("the identification was %1 (expected 8 bytes with the model word MZ216)")
                         .arg(received);
    case SessionStep::IdentificationAcknowledge:
        return nothing ? QStringLiteral("no acknowledgement after the identification")
                       : QStringLiteral("the answer after the identification was %1").arg(received);
    // The three block steps name the address of the block at which the session stopped.
    case SessionStep::ReadBlock:
        return nothing ? QStringLiteral("no answer to the read request at %1").arg(hex4(failure.address))
                       : QStringLiteral("the answer to the read request at %1 was %2")
                             .arg(hex4(failure.address), received);
    case SessionStep::BlockAcknowledge:
        return nothing ? QStringLiteral("no acknowledgement after the block at %1").arg(hex4(failure.address))
                       : QStringLiteral("the answer after the block at %1 was %2")
                             .arg(hex4(failure.address), received);
    case SessionStep::WriteBlock:
        return nothing ? QStringLiteral("no acknowledgement of the block written at %1")
                             .arg(hex4(failure.address))
                       : QStringLiteral("the answer to the block written at %1 was %2")
                             .arg(hex4(failure.address), received);
    }
    // Reached only with a step value that no case above names; the cause is then empty.
    return {};
}

namespace {

// A message after a time-out, followed by what the session waited for.
QString withTimeOut(const QString& message, const SessionTimeout& timeOut) {
    // For example, "MESSAGE (time-out: no answer to the wake-up string)".
    return QStringLiteral("%1 (time-out: %2)").arg(message, failureCause(timeOut));
}

} // namespace

QString sessionFailureText(const SessionFailure& failure) {
    const QString message = LinkTexts::sessionFailureMessage(failure);
    // Only the timed-out kind gets the suffix; every other kind is LinkTexts' message alone.
    return failure.kind == SessionFailure::Kind::TimedOut ? withTimeOut(message, failure.timeOut) : message;
}

QString portWriteResult(const PortWrite::Result& result, bool verifyRequested) {
    // On success the text depends only on whether verification was requested.
    if (result.succeeded()) {
        return verifyRequested ? QStringLiteral("verified") : QStringLiteral("ok");
    }
    const QString message = LinkTexts::portWriteMessage(result, verifyRequested);
    const auto timeOut = result.timeOut();
    // The time-out suffix is added only when the failed result carries a time-out.
    return timeOut ? withTimeOut(message, *timeOut) : message;
}

QString portWriteResult(const PortWrite& write) {
    // Gives an empty string when the write has no result yet, so the result line is then just
    // "PORT: ".
    return write.result() ? portWriteResult(*write.result(), write.verifyRequested()) : QString();
}

QString portWriteResultLine(const PortWrite& write) {
    return write.port() + QStringLiteral(": ") + portWriteResult(write);
}

std::optional<QString> samePortDeviceGiven(const QStringList& ports) {
    QList<PortName> names;
    QStringList given;
    for (const QString& port : ports) {
        // Texts that do not parse are dropped. given stays index-aligned with names, so the pair
        // of indices from firstSameDevice maps back to the text as typed.
        if (const auto name = PortName::parse(port)) {
            names.append(*name);
            given.append(port);
        }
    }
    const auto same = firstSameDevice(names);
    if (!same) {
        return std::nullopt;
    }
    // same holds two indices into names; both ports are named as the user wrote them.
    return LinkTexts::samePortDevice(given[same->first], given[same->second]);
}

// An unparseable name gives the usage status, and a name that parses but does not open gives the
// link-failure status.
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
        // Permission and in-use failures take their wording from portOpenFailureText; every other
        // error gets the generic "cannot open port" line.
        if (opened.error == PortOpenError::PermissionDenied || opened.error == PortOpenError::InUse) {
            error = portOpenFailureText(*name, opened);
        } else {
            // The device is added in parentheses only when it differs from the display name, as
            // "NAME (DEVICE)".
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
    // The inner overload has already set exitCode; this one only prints the reason.
    auto transport = openNamedPort(portText, exitCode, error);
    if (!transport) {
        printError(error);
    }
    return transport;
}

} // namespace mzc::cli
