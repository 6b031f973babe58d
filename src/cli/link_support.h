#pragma once

#include "core/i18n/prompter.h"
#include "core/link/link_session.h"
#include "core/link/port_write.h"
#include "core/link/transport.h"

#include <QString>
#include <memory>
#include <optional>

namespace mzc::cli {

// Answers the band question by the --yes flag; the session's result says the rest.
class CommandLinePrompter : public Prompter {
public:
    explicit CommandLinePrompter(bool yes)
        : yes_(yes) {}

    int localMessageBox(const QString& text, int type, const QString& title) override;

private:
    bool yes_;
};

// What the session was waiting for when it timed out, in a few words.
QString failureCause(const LinkSession::Failure& failure);

// The one line that says why a session did not succeed.
QString sessionFailureText(SessionResult result, const LinkSession& session);
// The same from a result and its time-out details (a write-and-verify run);
// after a time-out the message (the cause in the run's words) comes before the
// details, the plain time-out text when it is empty.
QString sessionFailureText(SessionResult result, const LinkSession::Failure& failure, const QString& message);

// The result of one port's write as the command line prints it: "ok",
// "verified", or the one line that says why it did not succeed.
QString portWriteResult(const PortWrite& write);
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
