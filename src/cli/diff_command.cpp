// The command that compares two project files field by field: diff.

#include "cli/command_registry.h"
#include "cli/command_support.h"
#include "core/records/state_snapshot.h"
#include "core/project/state_difference.h"

#include <QCommandLineParser>
#include <cstdio>

namespace mzc::cli {

namespace {

const std::string diffUsage = "diff A.DAT B.DAT";

// Exit status of a comparison that found differences.
constexpr int different = 1;

int runDiff(const QStringList& args) {
    QCommandLineParser parser;
    if (!parseArguments(parser, QStringLiteral("diff"), args, diffUsage, 2)) {
        return Exit::UsageOrFile;
    }
    const QStringList paths = parser.positionalArguments();
    // Each file is decoded onto the start-up state, as dump does.
    StateSnapshot before;
    StateSnapshot after;
    if (!openProjectInput(paths.at(0), before) || !openProjectInput(paths.at(1), after)) {
        return Exit::UsageOrFile;
    }
    const QList<FieldDifference> differences = stateDifferences(before, after);
    QByteArray out;
    for (const FieldDifference& d : differences) {
        out += (d.name + QStringLiteral(": ") + d.oldText + QStringLiteral(" \u2192 ") + d.newText + u'\n')
                   .toUtf8();
    }
    if (std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout) !=
            static_cast<std::size_t>(out.size()) ||
        std::fflush(stdout) != 0) {
        printError(QStringLiteral("cannot write to standard output"));
        return Exit::UsageOrFile;
    }
    return differences.isEmpty() ? Exit::Ok : different;
}

const CommandRegistration diffCommand("diff", {diffUsage, runDiff});

} // namespace

} // namespace mzc::cli
