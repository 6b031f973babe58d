// The commands that move channels as comma-separated values: export and import.

#include "cli/command_registry.h"
#include "cli/command_support.h"
#include "core/editor/band_choice.h"
#include "core/image/image_codec.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/channel_csv.h"
#include "core/project/project_file.h"
#include "core/project/text_excerpt.h"
#include "core/records/band_list.h"
#include "core/records/state_snapshot.h"

#include <QCommandLineParser>
#include <optional>

namespace mzc::cli {

namespace {

const std::string exportUsage = "export FILE.DAT [-o CHANNELS.csv]";
const std::string importUsage = "import CHANNELS.csv [--into FILE.DAT] [--band N] -o OUT.DAT";

// Without -o the CSV goes to standard output, and the input/output check is skipped.
int runExport(const QStringList& args) {
    const QString command = QStringLiteral("export");
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, {},
                                    QStringLiteral("FILE"));
    parser.addOption(output);
    if (!parseArguments(parser, command, args, exportUsage, 1)) {
        return Exit::UsageOrFile;
    }
    std::optional<QString> target;
    if (parser.isSet(output)) {
        // outputPath checks -o and prints its own problem when it refuses.
        target = outputPath(parser, output, command, exportUsage, QStringLiteral("CHANNELS.csv"));
        if (!target) {
            return Exit::UsageOrFile;
        }
    }
    const QString input = parser.positionalArguments().constFirst();
    // The -o path is checked against the project being read before anything is opened.
    if (target &&
        !outputsAllowed(command, {{QStringLiteral("-o"), *target}}, {{QStringLiteral("input"), input}})) {
        return Exit::UsageOrFile;
    }
    // openProjectInput prints its own error when the project cannot be opened.
    StateSnapshot state; // the start-up values, which decoding overwrites
    if (!openProjectInput(input, state)) {
        return Exit::UsageOrFile;
    }
    const QByteArray csv = writeChannelsCsv(state.channels);
    if (!target) {
        return writeStandardOutput(csv) ? Exit::Ok : Exit::UsageOrFile;
    }
    // The file is written atomically.
    if (const auto error = writeFileAtomically(*target, csv)) {
        printError(QStringLiteral("cannot write %1: %2").arg(*target, *error));
        return Exit::UsageOrFile;
    }
    return Exit::Ok;
}

// The band position that --band names: a whole number 0..6.
std::optional<int> bandPosition(const QString& value) {
    // Text that is not a whole number, or a number outside 0..bandCount-1, is refused. The message
    // lists every band as its number and its text, for example "0 " followed by bandText(0).
    bool number = false;
    const int position = value.toInt(&number);
    if (!number || position < 0 || position >= bandCount) {
        QStringList bands;
        for (int i = 0; i < bandCount; ++i) {
            bands << QStringLiteral("%1 %2").arg(i).arg(bandText(i));
        }
        printError(QStringLiteral("import: --band '%1' is not a band; give its number: %2")
                       .arg(textExcerpt(value), bands.join(QStringLiteral(", "))));
        return std::nullopt;
    }
    return position;
}

int runImport(const QStringList& args) {
    const QString command = QStringLiteral("import");
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, {},
                                    QStringLiteral("FILE"));
    const QCommandLineOption into(QStringLiteral("into"), {}, QStringLiteral("FILE"));
    const QCommandLineOption band(QStringLiteral("band"), {}, QStringLiteral("N"));
    parser.addOptions({output, into, band});
    if (!parseArguments(parser, command, args, importUsage, 1)) {
        return Exit::UsageOrFile;
    }
    // Unlike export, import always needs -o.
    const auto target = outputPath(parser, output, command, importUsage, QStringLiteral("OUT.DAT"));
    if (!target) {
        return Exit::UsageOrFile;
    }
    // When both options repeat, the message names --into.
    if (parser.values(into).size() > 1 || parser.values(band).size() > 1) {
        printError(QStringLiteral("import: --%1 given more than once (usage: mzc216-cli %2)")
                       .arg(parser.values(into).size() > 1 ? QStringLiteral("into") : QStringLiteral("band"),
                            QString::fromStdString(importUsage)));
        return Exit::UsageOrFile;
    }
    if (parser.isSet(into) && parser.isSet(band)) {
        printError(QStringLiteral("import: --band and --into cannot be combined: a project keeps its own "
                                  "band (usage: mzc216-cli %1)")
                       .arg(QString::fromStdString(importUsage)));
        return Exit::UsageOrFile;
    }

    const QString input = parser.positionalArguments().constFirst();
    // The --into project is listed as an input too, so -o is checked against it as well as against
    // the CSV.
    QList<NamedFile> inputs{{QStringLiteral("input"), input}};
    if (parser.isSet(into)) {
        inputs.append({QStringLiteral("--into"), parser.value(into)});
    }
    if (!outputsAllowed(command, {{QStringLiteral("-o"), *target}}, inputs)) {
        return Exit::UsageOrFile;
    }

    // The channels go over a project, or over the start-up state in the chosen band.
    StateSnapshot state;
    if (parser.isSet(into)) {
        if (!openProjectInput(parser.value(into), state)) {
            return Exit::UsageOrFile;
        }
    } else {
        // Without --into or --band the channels go over the start-up state of band 0.
        const auto position = parser.isSet(band) ? bandPosition(parser.value(band)) : std::optional<int>(0);
        if (!position) {
            return Exit::UsageOrFile;
        }
        loadBand(state, *position);
    }

    // Reading is capped at channelCsvMaxBytes; readBoundedInput reports a file that is too long or
    // unreadable.
    const auto text = readBoundedInput(input, channelCsvMaxBytes);
    if (!text) {
        return Exit::UsageOrFile;
    }
    // Rows are read against the current channels and the band limits of the state's model, and are
    // numbered by location.
    const ChannelCsvReadResult result = readChannelsCsv(
        *text, state.channels, bandLimits(state.functionSettings.model), ChannelCsvNumbering::byLocation());
    // Every refused or adjusted row, by its line; the last line says when nothing changed.
    for (const QString& line : channelCsvReport(result)) {
        printError(QStringLiteral("%1: %2").arg(inputName(input), line));
    }
    // If no row changes anything, no output file is written and the exit is a failure.
    if (result.changesNothing()) {
        return Exit::UsageOrFile;
    }
    state.channels = applyChannelCsv(state.channels, result);
    // The whole state, with the applied channels, is encoded and written through ProjectFile,
    // which returns an error text on failure.
    if (const auto error = ProjectFile::write(*target, encodeImage(state))) {
        printError(*error);
        return Exit::UsageOrFile;
    }
    return Exit::Ok;
}

// Both commands are registered during static initialisation.
const CommandRegistration exportCommand("export", {exportUsage, runExport});
const CommandRegistration importCommand("import", {importUsage, runImport});

} // namespace

} // namespace mzc::cli
