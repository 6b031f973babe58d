#pragma once

#include "core/link/link_session.h"
#include "core/link/port_write.h"
#include "core/link/transport.h"

#include <QString>
#include <memory>
#include <optional>

namespace mzc::cli {

// What the session was waiting for when it timed out, in a few words.
QString failureCause(const SessionTimeout& timeOut);

// The one line that says why a session did not succeed (after a time-out, what
// it waited for).
QString sessionFailureText(const SessionFailure& failure);

// The result of one port's write as the command line prints it: "ok",
// "verified", or the one line that says why it did not succeed (after a
// time-out, the cause in the run's words, then what it waited for).
QString portWriteResult(const PortWrite& write);
QString portWriteResult(const PortWrite::Result& result, bool verifyRequested);
// The same after the port: "PORT: ok".
QString portWriteResultLine(const PortWrite& write);

// When two of the ports given lead to one device (a pseudo-terminal and a link
// to it), the message that names both; nothing otherwise.
std::optional<QString> samePortDeviceGiven(const QStringList& ports);

// Opens the port; on failure prints why, sets exitCode and returns nothing.
std::unique_ptr<Transport> openNamedPort(const QString& portText, int& exitCode);

// As openNamedPort, but the reason goes into error instead of standard error.
std::unique_ptr<Transport> openNamedPort(const QString& portText, int& exitCode, QString& error);

} // namespace mzc::cli
