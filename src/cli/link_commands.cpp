// The commands that talk to the radio: read, write and ports.

#include "cli/command_registry.h"
#include "cli/command_support.h"
#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"
#include "core/link/link_session.h"
#include "core/link/link_texts.h"
#include "core/link/port_opener.h"
#include "core/link/serial_port_list.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/project_file.h"
#include "core/project/state_document.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <cstdio>
#include <optional>

namespace mzc::cli {

namespace {

// Answers the band question by the --yes flag; the session's result says the rest.
class CommandLinePrompter : public Prompter {
public:
    explicit CommandLinePrompter(bool yes)
        : yes_(yes) {}

    int localMessageBox(const QString& /*text*/, int type, const QString& /*title*/) override {
        if (MessageType::buttonGroup(type) == MessageType::YesNoButtons) {
            return yes_ ? ButtonId::Yes : ButtonId::No;
        }
        return ButtonId::Ok;
    }

private:
    bool yes_;
};

// Ends the event loop as soon as the session has a result.
class ResultObserver : public SessionObserver {
public:
    explicit ResultObserver(QEventLoop& loop)
        : loop_(loop) {}

    void sessionFinished(SessionResult result) override {
        result_ = result;
        loop_.quit();
    }

    std::optional<SessionResult> result() const { return result_; }

private:
    QEventLoop& loop_;
    std::optional<SessionResult> result_;
};

QString hex4(int address) {
    return QStringLiteral("0x") + QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
}

// What the session was waiting for when it timed out, in a few words.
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

// Opens the port; on failure prints why and returns nothing.
std::unique_ptr<Transport> openNamedPort(const QString& portText, int& exitCode) {
    const auto name = PortName::parse(portText);
    if (!name) {
        printError(
            QStringLiteral("'%1' is not a port name (COM1..COM8, a device path or sim)").arg(portText));
        exitCode = Exit::UsageOrFile;
        return nullptr;
    }
    PortOpenResult opened = openPort(*name);
    if (!opened.transport) {
        exitCode = Exit::LinkFailed;
        if (opened.error == PortOpenError::PermissionDenied || opened.error == PortOpenError::InUse) {
            printError(portOpenFailureText(*name, opened));
        } else {
            const QString port = name->displayName() == opened.device
                                     ? opened.device
                                     : QStringLiteral("%1 (%2)").arg(name->displayName(), opened.device);
            printError(
                QStringLiteral("cannot open port %1: %2")
                    .arg(port, opened.detail.isEmpty() ? QStringLiteral("unknown error") : opened.detail));
        }
        return nullptr;
    }
    return std::move(opened.transport);
}

struct SessionRun {
    SessionResult result = SessionResult::CommunicationError;
    QString message; // one line for standard error when the session failed
};

// One session of the command-line tool: no questions asked (flags decide),
// and done as soon as the end byte is out, without the status blinking.
class CommandLineSession {
public:
    CommandLineSession(Transport& transport, EditingState& state, bool yes)
        : transport_(transport)
        , prompter_(yes)
        , observer_(loop_)
        , session_(state, prompter_) {
        session_.setTransport(&transport);
        session_.setObserver(&observer_);
    }

    SessionRun run(SessionCommand command) {
        if (!session_.startSession(command)) {
            return {SessionResult::CommunicationError, LinkTexts::portNotOpen()};
        }
        if (!observer_.result()) {
            loop_.exec();
        }
        transport_.flush();
        const SessionResult result = *observer_.result();
        switch (result) {
        case SessionResult::Success:
            return {result, {}};
        case SessionResult::BandRefused:
            return {result, LinkTexts::bandQuestion()};
        case SessionResult::OutOfBand:
            return {result, session_.refusalText()};
        case SessionResult::CommunicationError:
            break;
        }
        return {result, QStringLiteral("%1 (time-out: %2)")
                            .arg(LinkTexts::communicationError(), failureCause(session_.lastFailure()))};
    }

    const LinkSession& session() const { return session_; }

private:
    Transport& transport_;
    CommandLinePrompter prompter_;
    QEventLoop loop_;
    ResultObserver observer_;
    LinkSession session_;
};

// The steps of an atomic write of an output file; each prints the cause on failure.
bool openOutput(AtomicFileWriter& file) {
    if (const auto cause = file.open()) {
        printError(QStringLiteral("cannot write %1: %2").arg(file.path(), *cause));
        return false;
    }
    return true;
}

bool writeOutput(AtomicFileWriter& file, const QByteArray& bytes) {
    if (const auto cause = file.write(bytes)) {
        printError(QStringLiteral("cannot write %1: %2").arg(file.path(), *cause));
        return false;
    }
    return true;
}

bool commitOutput(AtomicFileWriter& file) {
    if (const auto cause = file.commit()) {
        printError(QStringLiteral("cannot write %1: %2").arg(file.path(), *cause));
        return false;
    }
    return true;
}

const std::string readUsage = "read --port PORT -o FILE.DAT [--json STATE.json]";
const std::string writeUsage = "write --port PORT FILE.DAT [--unlock-calibration] [--yes]";
const std::string portsUsage = "ports";

int runRead(const QStringList& args) {
    setUiLanguage(Language::English);
    const QString command = QStringLiteral("read");
    QCommandLineParser parser;
    const QCommandLineOption port(QStringLiteral("port"), {}, QStringLiteral("PORT"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, {},
                                    QStringLiteral("FILE"));
    const QCommandLineOption json(QStringLiteral("json"), {}, QStringLiteral("FILE"));
    parser.addOptions({port, output, json});
    if (!parseArguments(parser, command, args, readUsage, 0) ||
        !requireOptions(parser, command, readUsage, {&port, &output})) {
        return Exit::UsageOrFile;
    }

    // The files are opened before the radio is touched, so a bad path fails at
    // once; they are committed only after a successful read.
    AtomicFileWriter projectOut(parser.value(output));
    if (!openOutput(projectOut)) {
        return Exit::UsageOrFile;
    }
    std::optional<AtomicFileWriter> jsonOut;
    if (parser.isSet(json)) {
        jsonOut.emplace(parser.value(json));
        if (!openOutput(*jsonOut)) {
            return Exit::UsageOrFile;
        }
    }

    int exitCode = Exit::Ok;
    const auto transport = openNamedPort(parser.value(port), exitCode);
    if (!transport) {
        return exitCode;
    }
    EditingState state;
    CommandLineSession session(*transport, state, false);
    const SessionRun run = session.run(SessionCommand::Read);
    if (run.result != SessionResult::Success) {
        printError(run.message);
        return Exit::LinkFailed;
    }
    // The image exactly as the radio sent it, not re-encoded.
    const QByteArray project = ProjectFile::build(CodeplugImage::fromBytes(session.session().readImage()));
    // Every byte is in the temporary files before either replaces its target.
    if (!writeOutput(projectOut, project) || (jsonOut && !writeOutput(*jsonOut, toStateDocument(state)))) {
        return Exit::UsageOrFile;
    }
    if (!commitOutput(projectOut) || (jsonOut && !commitOutput(*jsonOut))) {
        return Exit::UsageOrFile;
    }
    return Exit::Ok;
}

int runWrite(const QStringList& args) {
    setUiLanguage(Language::English);
    const QString command = QStringLiteral("write");
    QCommandLineParser parser;
    const QCommandLineOption port(QStringLiteral("port"), {}, QStringLiteral("PORT"));
    const QCommandLineOption unlock(QStringLiteral("unlock-calibration"));
    const QCommandLineOption yes(QStringLiteral("yes"));
    parser.addOptions({port, unlock, yes});
    if (!parseArguments(parser, command, args, writeUsage, 1) ||
        !requireOptions(parser, command, writeUsage, {&port})) {
        return Exit::UsageOrFile;
    }
    const QString path = parser.positionalArguments().constFirst();
    EditingState state;
    if (!openProjectInput(path, state)) {
        return Exit::UsageOrFile;
    }
    // Opening a file closes the calibration lock; the flag opens it for this write.
    state.setCalibrationUnlocked(parser.isSet(unlock));

    int exitCode = Exit::Ok;
    const auto transport = openNamedPort(parser.value(port), exitCode);
    if (!transport) {
        return exitCode;
    }
    CommandLineSession session(*transport, state, parser.isSet(yes));
    const SessionRun run = session.run(SessionCommand::Write);
    if (run.result != SessionResult::Success) {
        printError(run.message);
        return Exit::LinkFailed;
    }
    return Exit::Ok;
}

int runPorts(const QStringList& args) {
    if (!args.isEmpty()) {
        printError(QStringLiteral("ports: unexpected argument '%1' (usage: mzc216-cli ports)")
                       .arg(args.constFirst()));
        return Exit::UsageOrFile;
    }
    for (const SerialPortEntry& entry : availableSerialPorts()) {
        std::printf("%s\t%s\n", entry.name.toLocal8Bit().constData(),
                    entry.description.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    return Exit::Ok;
}

const CommandRegistration readCommand("read", {readUsage, runRead});
const CommandRegistration writeCommand("write", {writeUsage, runWrite});
const CommandRegistration portsCommand("ports", {portsUsage, runPorts});

} // namespace

} // namespace mzc::cli
