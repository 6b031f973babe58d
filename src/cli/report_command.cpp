// The command that makes the printed channel plan without a window: report.

#include "cli/command_registry.h"
#include "cli/command_support.h"
#include "core/plan/channel_plan.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/text_excerpt.h"
#include "core/records/state_snapshot.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <optional>

namespace mzc::cli {

namespace {

// The usage line, used in error messages and handed to the command registry.
const std::string reportUsage =
    "report FILE.DAT -o PLAN.pdf|PLAN.html [--language zh-Hans|en|zh-Hant] [--all-channels]";

// The page's language by its tag; Simplified Chinese, the program's own, when none is given.
std::optional<UiLanguage> pageLanguage(const QString& tag) {
    // An empty tag means --language was not given; "zh-Hans" spelled out is the same choice.
    if (tag.isEmpty() || tag == u"zh-Hans") {
        return Language::Simplified;
    }
    if (tag == u"en") {
        return Language::English;
    }
    if (tag == u"zh-Hant") {
        return Language::Traditional;
    }
    // Any other tag is reported here, shortened by textExcerpt, and the caller turns nullopt into
    // a usage exit.
    printError(QStringLiteral("report: --language '%1' is not a language of the program; choose zh-Hans, en "
                              "or zh-Hant")
                   .arg(textExcerpt(tag)));
    return std::nullopt;
}

int runReport(const QStringList& args) {
    const QString command = QStringLiteral("report");
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, {},
                                    QStringLiteral("FILE"));
    const QCommandLineOption language(QStringLiteral("language"), {}, QStringLiteral("TAG"));
    const QCommandLineOption allChannels(QStringLiteral("all-channels"));
    parser.addOptions({output, language, allChannels});
    if (!parseArguments(parser, command, args, reportUsage, 1)) {
        return Exit::UsageOrFile;
    }
    const auto target = outputPath(parser, output, command, reportUsage, QStringLiteral("PLAN.pdf"));
    if (!target) {
        return Exit::UsageOrFile;
    }
    // The kind of page follows the name of the output.
    const QString suffix = QFileInfo(*target).suffix().toLower();
    // The suffix is compared lower-cased, so "PLAN.PDF" gives a PDF and "plan.htm" gives HTML; any
    // other ending, or none, is refused before the input is read.
    const bool pdf = suffix == u"pdf";
    if (!pdf && suffix != u"html" && suffix != u"htm") {
        printError(QStringLiteral("report: %1 names neither a PDF nor an HTML file; end it in .pdf or .html")
                       .arg(textExcerpt(*target)));
        return Exit::UsageOrFile;
    }
    // QCommandLineParser::value returns only the last of repeated options, so repeats are refused
    // here rather than silently taking the last one.
    if (parser.values(language).size() > 1) {
        printError(QStringLiteral("report: --language given more than once (usage: mzc216-cli %1)")
                       .arg(QString::fromStdString(reportUsage)));
        return Exit::UsageOrFile;
    }
    const auto pageLanguageChoice = pageLanguage(parser.value(language));
    if (!pageLanguageChoice) {
        return Exit::UsageOrFile;
    }
    const QString input = parser.positionalArguments().constFirst();
    // The output and input are checked before the project is opened, so a refused pair costs no
    // read.
    if (!outputsAllowed(command, {{QStringLiteral("-o"), *target}}, {{QStringLiteral("input"), input}})) {
        return Exit::UsageOrFile;
    }
    StateSnapshot state; // the start-up values, which decoding overwrites
    if (!openProjectInput(input, state)) {
        return Exit::UsageOrFile;
    }

    // The page is described by the input path, today's date, the chosen language and whether all
    // channels are listed.
    const ChannelPlanPage page{input, QDate::currentDate(), *pageLanguageChoice, parser.isSet(allChannels)};
    const QString html = channelPlanHtml(state, page);
    // The PDF is rendered from the same HTML and titled with the input's file name; the HTML is
    // written as UTF-8.
    const QByteArray bytes = pdf ? channelPlanPdf(html, QFileInfo(input).fileName()) : html.toUtf8();
    // Any error text from the write becomes the message, and the command exits with UsageOrFile.
    if (const auto error = writeFileAtomically(*target, bytes)) {
        printError(QStringLiteral("cannot write %1: %2").arg(*target, *error));
        return Exit::UsageOrFile;
    }
    return Exit::Ok;
}

// Registers the command under the name "report" during static initialisation, with its usage line
// and its run function.
const CommandRegistration reportCommand("report", {reportUsage, runReport, true});

} // namespace

} // namespace mzc::cli
