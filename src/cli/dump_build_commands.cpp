// The commands that convert between project files and state documents: dump and build.

#include "cli/command_registry.h"
#include "cli/command_support.h"
#include "core/editor/editing_state.h"
#include "core/image/image_codec.h"
#include "core/project/project_file.h"
#include "core/project/state_document.h"

#include <QCommandLineParser>
#include <QFile>
#include <cstdio>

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
    EditingState state; // the start-up state, which decoding overwrites
    if (!openProjectInput(path, state)) {
        return Exit::UsageOrFile;
    }
    const QByteArray document = toStateDocument(state);
    if (std::fwrite(document.constData(), 1, static_cast<std::size_t>(document.size()), stdout) !=
            static_cast<std::size_t>(document.size()) ||
        std::fflush(stdout) != 0) {
        printError(QStringLiteral("cannot write to standard output"));
        return Exit::UsageOrFile;
    }
    return Exit::Ok;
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
    if (!parser.isSet(output) || parser.value(output).isEmpty()) {
        printError(QStringLiteral("build: -o FILE.DAT is required (usage: mzc216-cli %1)")
                       .arg(QString::fromStdString(buildUsage)));
        return Exit::UsageOrFile;
    }
    if (parser.values(output).size() > 1) {
        printError(QStringLiteral("build: -o given more than once (usage: mzc216-cli %1)")
                       .arg(QString::fromStdString(buildUsage)));
        return Exit::UsageOrFile;
    }
    const QString input = parser.positionalArguments().constFirst();
    const QString target = parser.value(output);

    QFile file(input);
    const bool standardInput = input == u"-";
    const bool opened =
        standardInput ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    if (!opened) {
        printError(QStringLiteral("cannot read %1: %2").arg(input, file.errorString()));
        return Exit::UsageOrFile;
    }
    // One byte more than a document may have is enough to refuse it: a larger file, or
    // a device that never ends (/dev/zero), is never read further.
    QByteArray json;
    while (json.size() <= maxStateDocumentSize) {
        const QByteArray chunk = file.read(maxStateDocumentSize + 1 - json.size());
        if (chunk.isEmpty()) {
            break;
        }
        json.append(chunk);
    }
    if (file.error() != QFileDevice::NoError) {
        printError(QStringLiteral("cannot read %1: %2").arg(input, file.errorString()));
        return Exit::UsageOrFile;
    }

    EditingState state; // reading starts from the start-up values
    if (const auto error = fromStateDocument(json, state)) {
        printError(
            QStringLiteral("%1: %2").arg(standardInput ? QStringLiteral("standard input") : input, *error));
        return Exit::UsageOrFile;
    }
    if (const auto error = ProjectFile::write(target, encodeImage(state))) {
        printError(*error);
        return Exit::UsageOrFile;
    }
    return Exit::Ok;
}

const CommandRegistration dumpCommand("dump", {dumpUsage, runDump});
const CommandRegistration buildCommand("build", {buildUsage, runBuild});

} // namespace

} // namespace mzc::cli
