// The commands that convert between project files and state documents: dump and build.

#include "cli/command_registry.h"
#include "cli/command_support.h"
#include "core/image/image_codec.h"
#include "core/project/project_file.h"
#include "core/project/state_document.h"
#include "core/records/state_snapshot.h"

#include <QCommandLineParser>

namespace mzc::cli {

namespace {

const std::string dumpUsage = "dump FILE.DAT";
const std::string buildUsage = "build STATE.json -o FILE.DAT";

int runDump(const QStringList& args) {
    const QString command = QStringLiteral("dump");
    QCommandLineParser parser;
    if (!parseArguments(parser, command, args, dumpUsage, 1)) {
        return Exit::UsageOrFile;
    }
    const QString path = parser.positionalArguments().constFirst();
    StateSnapshot state; // the start-up values, which decoding overwrites
    if (!openProjectInput(path, state)) {
        return Exit::UsageOrFile;
    }
    // The state document is printed only when the file opened and decoded; a failure to write
    // standard output also gives UsageOrFile.
    return writeStandardOutput(toStateDocument(state)) ? Exit::Ok : Exit::UsageOrFile;
}

int runBuild(const QStringList& args) {
    const QString command = QStringLiteral("build");
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, {},
                                    QStringLiteral("FILE"));
    parser.addOption(output);
    if (!parseArguments(parser, command, args, buildUsage, 1)) {
        return Exit::UsageOrFile;
    }
    // -o must be given exactly once and must not be empty.
    const auto target = outputPath(parser, output, command, buildUsage, QStringLiteral("FILE.DAT"));
    if (!target) {
        return Exit::UsageOrFile;
    }
    const QString input = parser.positionalArguments().constFirst();
    // An -o naming the input, under any name or through a link, is refused before anything is read
    // or written.
    if (!outputsAllowed(command, {{QStringLiteral("-o"), *target}}, {{QStringLiteral("input"), input}})) {
        return Exit::UsageOrFile;
    }
    // At most maxStateDocumentSize + 1 bytes are read, so an oversized document reaches
    // fromStateDocument as too large without the rest being read.
    const auto json = readBoundedInput(input, maxStateDocumentSize);
    if (!json) {
        return Exit::UsageOrFile;
    }

    StateSnapshot state; // reading starts from the start-up values
    // fromStateDocument returns an error text on failure; the message begins with the input's
    // name, or with "standard input" for "-".
    if (const auto error = fromStateDocument(*json, state)) {
        printError(QStringLiteral("%1: %2").arg(inputName(input), *error));
        return Exit::UsageOrFile;
    }
    // The state is encoded to an image and handed to ProjectFile::write, which returns an error
    // text on failure.
    if (const auto error = ProjectFile::write(*target, encodeImage(state))) {
        printError(*error);
        return Exit::UsageOrFile;
    }
    return Exit::Ok;
}

// Each registration adds its command to commands() under the given name when the program starts.
const CommandRegistration dumpCommand("dump", {dumpUsage, runDump});
const CommandRegistration buildCommand("build", {buildUsage, runBuild});

} // namespace

} // namespace mzc::cli
