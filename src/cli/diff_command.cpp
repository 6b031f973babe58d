// The command that compares a project file field by field with another project
// file or with the radio on a port: diff.

#include "cli/cancel_signals.h"
#include "cli/command_registry.h"
#include "cli/command_support.h"
#include "cli/link_support.h"
#include "core/bench/port_read.h"
#include "core/bench/radio_update.h"
#include "core/i18n/ui_language.h"
#include "core/project/state_difference.h"
#include "core/records/state_snapshot.h"
#include "link_texts/link_texts.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <cstdio>

namespace mzc::cli {

namespace {

// The usage names both forms: two project files, or one file together with --port.
const std::string diffUsage = "diff A.DAT B.DAT (or: diff FILE.DAT --port PORT)";

// Exit status of a comparison that found differences.
constexpr int different = 1;

// Reads the radio on the port into values; prints why and sets exitCode on failure.
bool readRadio(const QString& portText, StateSnapshot& values, int& exitCode) {
    // openNamedPort sets openExit when it returns no port.
    int openExit = Exit::Ok;
    auto line = openNamedPort(portText, openExit);
    if (!line) {
        // Exit::LinkFailed is 1, which diff uses for "different", so a link failure becomes
        // LinkFailedBesideDifferent (3); any other status, such as a usage error, passes through
        // unchanged.
        exitCode = openExit == Exit::LinkFailed ? Exit::LinkFailedBesideDifferent : openExit;
        return false;
    }
    PortRead read(portText, std::move(line));
    QEventLoop loop;
    QObject::connect(&read, &PortRead::finished, &loop, &QEventLoop::quit);
    const CancelSignals cancelSignals;
    QObject::connect(&cancelSignals, &CancelSignals::cancelRequested, &read, &PortRead::cancel);
    // The loop runs only when no cancel came before the start, the read started, and it has not
    // already finished; otherwise exec would wait for a finished signal that never comes.
    if (!cancelSignals.requested() && read.start() && !read.done()) {
        loop.exec();
    }
    read.flush();
    if (!read.succeeded()) {
        const auto& result = read.result();
        // A cancel takes precedence over a session failure; with neither, the port is reported as
        // not opened.
        printError(cancelSignals.requested()          ? LinkTexts::transferCancelled()
                   : result && result->sessionFailure ? sessionFailureText(*result->sessionFailure)
                                                      : LinkTexts::portNotOpen());
        exitCode = Exit::LinkFailedBesideDifferent;
        return false;
    }
    // The radio's values are decoded onto a fresh start-up state, the same base the files are
    // decoded onto.
    values = read.result()->outcome->readValues(StateSnapshot{});
    return true;
}

int runDiff(const QStringList& args) {
    QCommandLineParser parser;
    const QCommandLineOption port(QStringLiteral("port"), {}, QStringLiteral("PORT"));
    parser.addOption(port);
    // The positional count is chosen before parsing from whether --port appears, in either the
    // "--port PORT" or the "--port=PORT" form: one file with a port, two files without.
    const bool withRadio = args.contains(QStringLiteral("--port")) ||
                           std::any_of(args.cbegin(), args.cend(), [](const QString& a) {
                               return a.startsWith(QStringLiteral("--port="));
                           });
    if (!parseArguments(parser, QStringLiteral("diff"), args, diffUsage, withRadio ? 1 : 2)) {
        return Exit::UsageOrFile;
    }
    if (parser.values(port).size() > 1) {
        printError(QStringLiteral("diff: --port given more than once (usage: mzc216-cli %1)")
                       .arg(QString::fromStdString(diffUsage)));
        return Exit::UsageOrFile;
    }
    const QStringList paths = parser.positionalArguments();
    // Each file is decoded onto the start-up state, as dump does.
    StateSnapshot before;
    StateSnapshot after;
    if (!openProjectInput(paths.at(0), before)) {
        return Exit::UsageOrFile;
    }
    QList<FieldDifference> differences;
    if (parser.isSet(port)) {
        // English is set only on the radio path, where readRadio prints the link texts.
        setUiLanguage(Language::English);
        int exitCode = Exit::Ok;
        if (!readRadio(parser.value(port), after, exitCode)) {
            return exitCode;
        }
        differences = compareWithRadio(before, after);
    } else {
        if (!openProjectInput(paths.at(1), after)) {
            return Exit::UsageOrFile;
        }
        differences = stateDifferences(before, after);
    }
    QByteArray out;
    for (const FieldDifference& d : differences) {
        // Each difference prints as "name: old → new" on its own line, encoded as UTF-8.
        out += (d.name + QStringLiteral(": ") + d.oldText + QStringLiteral(" \u2192 ") + d.newText + u'\n')
                   .toUtf8();
    }
    if (std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout) !=
            static_cast<std::size_t>(out.size()) ||
        std::fflush(stdout) != 0) {
        printError(QStringLiteral("cannot write to standard output"));
        return Exit::UsageOrFile;
    }
    // 0 when nothing differs and 1 when anything does; a failed write to standard output has
    // already returned 2, so a partial listing is never taken as a result.
    return differences.isEmpty() ? Exit::Ok : different;
}

const CommandRegistration diffCommand("diff", {diffUsage, runDiff});

} // namespace

} // namespace mzc::cli
