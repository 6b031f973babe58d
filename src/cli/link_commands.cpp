// The commands that talk to the radio: read, write and ports.

#include "cli/cancel_signals.h"
#include "cli/command_registry.h"
#include "cli/command_support.h"
#include "cli/link_support.h"
#include "cli/log_support.h"
#include "cli/plan_check_support.h"
#include "cli/radio_update_command.h"
#include "core/bench/bench_radio_result.h"
#include "core/bench/log_detail.h"
#include "core/bench/log_site.h"
#include "core/i18n/ui_language.h"
#include "core/link/link_session.h"
#include "core/link/port_write.h"
#include "core/link/serial_port_list.h"
#include "core/link/tracing_transport.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/backup_store.h"
#include "core/project/project_file.h"
#include "core/project/state_document.h"
#include "core/records/state_snapshot.h"
#include "link_texts/link_texts.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace mzc::cli {

namespace {

// The steps of an atomic write of an output file; each prints the cause on failure.
bool openOutput(AtomicFileWriter& file) {
    // AtomicFileWriter returns a cause as optional text; this helper and the two below print it in
    // the same "cannot write PATH: cause" shape.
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

// In runRead this is called only after every write succeeded, so a target is replaced only with
// complete content.
bool commitOutput(AtomicFileWriter& file) {
    if (const auto cause = file.commit()) {
        printError(QStringLiteral("cannot write %1: %2").arg(file.path(), *cause));
        return false;
    }
    return true;
}

// Refuses an option given more than once where one value is all it can take.
bool givenAtMostOnce(const QCommandLineParser& parser, const QString& command, const std::string& usage,
                     const QList<const QCommandLineOption*>& options) {
    for (const QCommandLineOption* option : options) {
        if (parser.values(*option).size() > 1) {
            // A single-letter name gets one dash and a longer one gets two, so {"o","output"} is
            // reported as "-o" and "json" as "--json".
            const QString name = option->names().constFirst();
            printError(QStringLiteral("%1: %2%3 given more than once (usage: mzc216-cli %4)")
                           .arg(command, name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name,
                                QString::fromStdString(usage)));
            return false;
        }
    }
    return true;
}

const std::string readUsage =
    "read --port PORT -o FILE.DAT [--json STATE.json] [--no-backup] [--log-db URL] [--trace FILE]";
const std::string writeUsage =
    "write --port PORT [--port PORT ...] FILE.DAT [--verify] [--unlock-calibration] [--yes] [--log-db URL] "
    "[--trace FILE (one port)] | "
    "write --port PORT FILE.DAT --keep-radio-identity [--no-backup] [--yes] [--log-db URL]";
const std::string portsUsage = "ports";

// --trace FILE: every byte on the line with its direction and time, written
// atomically when the command ends, whatever its outcome (a failed session is
// what a trace is for).
QCommandLineOption traceOption() {
    return QCommandLineOption(QStringLiteral("trace"), {}, QStringLiteral("FILE"));
}

// Puts a tracing line around the port when a trace is asked for.
TracingTransport* traceLine(std::unique_ptr<Transport>& transport, bool wanted) {
    // Returns null and leaves the transport untouched when no trace is wanted or there is no port.
    if (!wanted || !transport) {
        return nullptr;
    }
    // The tracer takes ownership of the port, and the transport variable then owns the tracer. The
    // caller keeps using the same variable while every byte passes through the tracer. The
    // returned raw pointer stays valid only while that variable owns it.
    auto traced = std::make_unique<TracingTransport>(std::move(transport));
    TracingTransport* tracer = traced.get();
    transport = std::move(traced);
    return tracer;
}

// Writes the trace; a trace that cannot be kept is told, and makes the command fail.
bool keepTrace(const TracingTransport* tracer, const QString& path) {
    // Without a tracer there is nothing to keep, which counts as success.
    if (!tracer) {
        return true;
    }
    if (const auto cause = writeFileAtomically(path, tracer->trace().text())) {
        printError(QStringLiteral("cannot write %1: %2").arg(path, *cause));
        return false;
    }
    return true;
}

// The record of a read or write through a port, for the project file named.
LogEntry radioRecord(LogAction action, const QString& port, const QString& projectPath,
                     const CodeplugImage& image, LogOutcome outcome,
                     std::optional<bool> verified = std::nullopt, const QString& detail = {}) {
    // The log site is the port, and only the project file's name, without its folder, is recorded.
    LogSite site = LogSite::ofPort(port);
    site.projectFile = QFileInfo(projectPath).fileName();
    return logEntryFor(action, site, image, outcome, verified, detail);
}

int runRead(const QStringList& args) {
    setUiLanguage(Language::English);
    const QString command = QStringLiteral("read");
    QCommandLineParser parser;
    const QCommandLineOption port(QStringLiteral("port"), {}, QStringLiteral("PORT"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, {},
                                    QStringLiteral("FILE"));
    const QCommandLineOption json(QStringLiteral("json"), {}, QStringLiteral("FILE"));
    const QCommandLineOption noBackup(QStringLiteral("no-backup"));
    const QCommandLineOption logDb = logDatabaseOption();
    const QCommandLineOption trace = traceOption();
    parser.addOptions({port, output, json, noBackup, logDb, trace});
    // The three checks stop at the first failure: parsing with no positional arguments, then
    // --port and -o present, then no single-value option repeated.
    if (!parseArguments(parser, command, args, readUsage, 0) ||
        !requireOptions(parser, command, readUsage, {&port, &output}) ||
        !givenAtMostOnce(parser, command, readUsage, {&port, &output, &json, &logDb, &trace})) {
        return Exit::UsageOrFile;
    }

    // The files are opened before the radio is touched, so a bad path fails at
    // once; they are committed only after a successful read.
    QList<NamedFile> outputs{{QStringLiteral("-o"), parser.value(output)}};
    if (parser.isSet(json)) {
        outputs.append({QStringLiteral("--json"), parser.value(json)});
    }
    if (parser.isSet(trace)) {
        outputs.append({QStringLiteral("--trace"), parser.value(trace)});
    }
    // No inputs are passed because read takes nothing from a file; the outputs are only checked
    // for refusal and against one another.
    if (!outputsAllowed(command, outputs, {})) {
        return Exit::UsageOrFile;
    }
    AtomicFileWriter projectOut(parser.value(output));
    if (!openOutput(projectOut)) {
        return Exit::UsageOrFile;
    }
    // The JSON writer is constructed only when --json is given.
    std::optional<AtomicFileWriter> jsonOut;
    if (parser.isSet(json)) {
        jsonOut.emplace(parser.value(json));
        if (!openOutput(*jsonOut)) {
            return Exit::UsageOrFile;
        }
    }

    const std::unique_ptr<ProgrammingLog> log = openRadioLog(parser.value(logDb));
    int exitCode = Exit::Ok;
    // When no port is returned, the status openNamedPort put in exitCode is the command's result.
    auto transport = openNamedPort(parser.value(port), exitCode);
    if (!transport) {
        return exitCode;
    }
    // The tracer is put in place before the session receives transport.get(), so the session talks
    // through it.
    const TracingTransport* tracer = traceLine(transport, parser.isSet(trace));
    QEventLoop loop;
    LinkSession session;
    session.setTransport(transport.get());
    std::optional<SessionOutcome> outcome;
    std::optional<SessionFailure> failure;
    // Each handler stores what arrived and quits the loop.
    QObject::connect(&session, &LinkSession::finished, &loop, [&](const SessionOutcome& o) {
        outcome = o;
        loop.quit();
    });
    QObject::connect(&session, &LinkSession::failed, &loop, [&](const SessionFailure& f) {
        failure = f;
        loop.quit();
    });
    const CancelSignals cancelSignals;
    QObject::connect(&cancelSignals, &CancelSignals::cancelRequested, &session, &LinkSession::cancel);
    // A cancel that arrived before the start, or a failed start, ends the command with LinkFailed
    // before any log record is kept.
    if (cancelSignals.requested() || !session.startRead()) {
        printError(cancelSignals.requested() ? LinkTexts::transferCancelled() : LinkTexts::portNotOpen());
        return Exit::LinkFailed;
    }
    // The session may already have finished or failed during startRead; exec is then skipped,
    // since no later signal would quit the loop.
    if (!outcome && !failure) {
        loop.exec();
    }
    transport->flush();
    // The trace is written before the outcome is judged, so a failed session still leaves its
    // trace. A trace that cannot be written ends the command with UsageOrFile even after a
    // successful read, and the outputs are then never committed.
    if (!keepTrace(tracer, parser.value(trace))) {
        return Exit::UsageOrFile;
    }
    if (!outcome) {
        // With neither an outcome nor a failure, the generic communication error is told.
        const QString why = failure ? sessionFailureText(*failure) : LinkTexts::communicationError();
        LogEntry record =
            radioRecord(LogAction::Read, parser.value(port), parser.value(output), CodeplugImage(),
                        failure && failure->kind == SessionFailure::Kind::Cancelled ? LogOutcome::Cancelled
                                                                                    : LogOutcome::Failed,
                        std::nullopt, why);
        // The record was built from an empty image, so its hash, band (-1) and unit values are
        // cleared to mark that nothing was read.
        record.imageSha256.clear(); // nothing was read
        record.band = -1;
        record.unitValues = {};
        // A detail code exists only when the session reported a failure object.
        if (failure) {
            record.detailCode = logDetailCode(*failure);
        }
        keepRecord(log.get(), record);
        printError(why);
        return Exit::LinkFailed;
    }
    // The image exactly as the radio sent it, not re-encoded.
    const CodeplugImage image = outcome->readImage();
    LogEntry readRecord =
        radioRecord(LogAction::Read, parser.value(port), parser.value(output), image, LogOutcome::Success);
    // The radio is the unit the log knows its identity as, if it knows it.
    readRecord.unitValues.unit = recognisedUnit(log.get(), readRecord.unitValues);
    keepRecord(log.get(), readRecord);
    const QByteArray project = ProjectFile::build(image);
    // Every byte is in the temporary files before either replaces its target.
    if (!writeOutput(projectOut, project) ||
        (jsonOut && !writeOutput(*jsonOut, toStateDocument(outcome->readValues(StateSnapshot{}))))) {
        return Exit::UsageOrFile;
    }
    // The project file is committed first; the JSON file is committed only if that succeeded.
    if (!commitOutput(projectOut) || (jsonOut && !commitOutput(*jsonOut))) {
        return Exit::UsageOrFile;
    }
    // The backup is saved only after both outputs are committed; a failed backup is printed but
    // leaves the exit status at Ok.
    if (!parser.isSet(noBackup)) {
        // A backup that cannot be kept is told, but the read itself succeeded.
        const BackupStore::SaveResult backup = BackupStore().save(image, outcome->radioBand);
        if (!backup.error.isEmpty()) {
            printError(QStringLiteral("backup not kept: %1").arg(backup.error));
        }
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
    const QCommandLineOption verify(QStringLiteral("verify"));
    const QCommandLineOption keepIdentity(QStringLiteral("keep-radio-identity"));
    const QCommandLineOption noBackup(QStringLiteral("no-backup"));
    const QCommandLineOption logDb = logDatabaseOption();
    const QCommandLineOption trace = traceOption();
    parser.addOptions({port, unlock, yes, verify, keepIdentity, noBackup, logDb, trace});
    // write takes exactly one positional argument, the project file; --port may repeat, while
    // --log-db and --trace may not.
    if (!parseArguments(parser, command, args, writeUsage, 1) ||
        !requireOptions(parser, command, writeUsage, {&port}) ||
        !givenAtMostOnce(parser, command, writeUsage, {&logDb, &trace})) {
        return Exit::UsageOrFile;
    }
    // A trace is allowed only for a single port without --keep-radio-identity, so there is one
    // tracer for one transport.
    if (parser.isSet(trace) && (parser.values(port).size() > 1 || parser.isSet(keepIdentity))) {
        printError(QStringLiteral("write: --trace records one port's plain write (usage: mzc216-cli %1)")
                       .arg(QString::fromStdString(writeUsage)));
        return Exit::UsageOrFile;
    }
    // The trace file is checked against the project file, so writing the trace cannot replace the
    // file being sent.
    if (parser.isSet(trace) &&
        !outputsAllowed(command, {{QStringLiteral("--trace"), parser.value(trace)}},
                        {{QStringLiteral("FILE.DAT"), parser.positionalArguments().value(0)}})) {
        return Exit::UsageOrFile;
    }
    // --keep-radio-identity takes exactly one port and cannot be combined with
    // --unlock-calibration.
    if (parser.isSet(keepIdentity) && (parser.values(port).size() > 1 || parser.isSet(unlock))) {
        printError(
            QStringLiteral("write: --keep-radio-identity updates one radio on one port and never sends the "
                           "calibration (usage: mzc216-cli %1)")
                .arg(QString::fromStdString(writeUsage)));
        return Exit::UsageOrFile;
    }
    // --no-backup is accepted only together with --keep-radio-identity.
    if (parser.isSet(noBackup) && !parser.isSet(keepIdentity)) {
        printError(QStringLiteral("write: --no-backup goes with --keep-radio-identity (usage: mzc216-cli %1)")
                       .arg(QString::fromStdString(writeUsage)));
        return Exit::UsageOrFile;
    }
    const QStringList ports = parser.values(port);
    // indexOf returns the first position of a name, so any later repeat is found: for "COM3 COM4
    // COM3", at i = 2 indexOf gives 0 and the write is refused.
    for (qsizetype i = 0; i < ports.size(); ++i) {
        if (ports.indexOf(ports[i]) != i) {
            printError(QStringLiteral("write: port %1 given more than once").arg(ports[i]));
            return Exit::UsageOrFile;
        }
    }
    // Names that differ as text are passed to samePortDeviceGiven, which returns a message when it
    // finds a conflict.
    if (const auto same = samePortDeviceGiven(ports)) {
        printError(QStringLiteral("write: ") + *same);
        return Exit::UsageOrFile;
    }
    const QString path = parser.positionalArguments().constFirst();
    CodeplugImage image;
    StateSnapshot values;
    // The values drive the plan check, and the image sent to each port is read from the same path
    // just below.
    if (!openProjectInput(path, values)) {
        return Exit::UsageOrFile;
    }
    image = ProjectFile::read(path).image;
    // Errors in the plan refuse the write before a port is touched; warnings
    // are told and the write goes on. The errors are frequencies outside the
    // band, which a write has always refused with the link's exit status.
    if (!planCheckAllowsWrite(command, values, false)) {
        return Exit::LinkFailed;
    }
    if (parser.isSet(keepIdentity)) {
        // The identity-keeping update takes the first and only port and returns runRadioUpdate's
        // status as the command's own.
        return runRadioUpdate({ports.constFirst(), path, values, parser.isSet(noBackup), parser.isSet(yes),
                               parser.value(logDb)});
    }
    const std::unique_ptr<ProgrammingLog> log = openRadioLog(parser.value(logDb));
    const PortWrite::Options options{parser.isSet(unlock), parser.isSet(verify)};
    // The band question is answered by --yes.
    const bool writeOtherBand = parser.isSet(yes);
    // One port without --verify keeps the plain form: nothing on success, the
    // cause alone on failure. Otherwise every port gets its result line.
    const bool resultLines = ports.size() > 1 || options.verify;

    // Every port is opened first; one that cannot be opened is a result of its own.
    std::vector<std::unique_ptr<PortWrite>> writes;
    const TracingTransport* tracer = nullptr;
    QStringList openFailures;
    int exitCode = Exit::Ok;
    for (const QString& name : ports) {
        QString error;
        int openExit = Exit::Ok;
        // This form of openNamedPort fills in error, so the cause can be printed at once or
        // collected for later.
        auto transport = openNamedPort(name, openExit, error);
        if (!transport) {
            // In the plain form, the first port that fails to open ends the command with its own
            // status and cause.
            if (!resultLines) {
                printError(error);
                return openExit;
            }
            openFailures << name + QStringLiteral(": ") + error;
            // The exit status keeps the heaviest one seen: if one port fails with 1 and another
            // with 2, the command returns 2.
            exitCode = std::max(exitCode, openExit);
            continue;
        }
        tracer = traceLine(transport, parser.isSet(trace));
        auto write = std::make_unique<PortWrite>(name, std::move(transport), image, options);
        PortWrite* asking = write.get();
        // With a queued connection, the answer is given once control is back in the event loop,
        // not during the signal's emission; the answer is always the --yes setting.
        QObject::connect(
            asking, &PortWrite::bandQuestionRaised, asking,
            [asking, writeOtherBand] { asking->answerBandQuestion(writeOtherBand); }, Qt::QueuedConnection);
        writes.push_back(std::move(write));
    }

    QEventLoop loop;
    const CancelSignals cancelSignals;
    int running = 0;
    for (const auto& write : writes) {
        QObject::connect(&cancelSignals, &CancelSignals::cancelRequested, write.get(), &PortWrite::cancel);
        // running counts the writes still going, and the last one to finish quits the loop.
        QObject::connect(write.get(), &PortWrite::finished, &loop, [&running, &loop] {
            if (--running == 0) {
                loop.quit();
            }
        });
        // A write is counted before it starts and uncounted when start returns false, so running
        // holds only the writes whose finished signal the loop waits for.
        ++running;
        if (!write->start()) {
            --running;
        }
    }
    // A cancel that arrived before the connections were made is passed to every write directly.
    if (cancelSignals.requested()) {
        for (const auto& write : writes) {
            write->cancel();
        }
    }
    // With no write started, the loop is skipped, since nothing would quit it.
    if (running > 0) {
        loop.exec();
    }

    // Open failures are printed after the loop, before the other results.
    for (const QString& line : std::as_const(openFailures)) {
        printError(line);
    }
    for (const auto& write : writes) {
        write->flush();
    }
    if (!keepTrace(tracer, parser.value(trace))) {
        // A lost trace raises the status to at least 2, but the writes are still logged and their
        // results printed.
        exitCode = std::max(exitCode, static_cast<int>(Exit::UsageOrFile));
    }
    for (const auto& write : writes) {
        write->flush();
        // Only writes that hold a result are logged; the detail text and detail code are filled in
        // only on failure.
        if (const auto& result = write->result()) {
            LogEntry record = radioRecord(LogAction::Write, write->port(), path, image, logOutcomeOf(*result),
                                          logVerifiedOf(*result, write->verifyRequested()),
                                          result->succeeded() ? QString() : portWriteResult(*write));
            if (!result->succeeded()) {
                record.detailCode = logDetailCode(*result, write->verifyRequested());
            }
            keepRecord(log.get(), record);
        }
        if (write->succeeded()) {
            // A success prints a line to standard output only in the result-line form; a plain
            // single-port success prints nothing.
            if (resultLines) {
                std::printf("%s\n", portWriteResultLine(*write).toLocal8Bit().constData());
            }
            continue;
        }
        exitCode = std::max(exitCode, static_cast<int>(Exit::LinkFailed));
        const auto& result = write->result();
        // Verify differences go to standard output, one per line prefixed with the port. Standard
        // output is flushed before the error line goes to standard error, so the two streams
        // appear in order.
        const QStringList differences = result && result->verify
                                            ? LinkTexts::verifyDifferenceLines(result->verify->differences)
                                            : QStringList();
        for (const QString& difference : differences) {
            std::printf("%s:   %s\n", write->port().toLocal8Bit().constData(),
                        difference.toLocal8Bit().constData());
        }
        std::fflush(stdout);
        printError(resultLines ? portWriteResultLine(*write) : portWriteResult(*write));
    }
    std::fflush(stdout);
    return exitCode;
}

int runPorts(const QStringList& args) {
    // ports takes no arguments and uses no parser; the first extra argument is named in the
    // message.
    if (!args.isEmpty()) {
        printError(QStringLiteral("ports: unexpected argument '%1' (usage: mzc216-cli ports)")
                       .arg(args.constFirst()));
        return Exit::UsageOrFile;
    }
    // One line per port: its name, a tab, then its detail text, in the local 8-bit encoding.
    for (const SerialPortEntry& entry : availableSerialPorts()) {
        std::printf("%s\t%s\n", entry.name.toLocal8Bit().constData(),
                    entry.detailText().toLocal8Bit().constData());
    }
    std::fflush(stdout);
    return Exit::Ok;
}

const CommandRegistration readCommand("read", {readUsage, runRead});
const CommandRegistration writeCommand("write", {writeUsage, runWrite});
const CommandRegistration portsCommand("ports", {portsUsage, runPorts});

} // namespace

} // namespace mzc::cli
