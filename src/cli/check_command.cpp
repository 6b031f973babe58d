// The command that runs the plan check over a project file: check.

#include "cli/command_registry.h"
#include "cli/command_support.h"
#include "core/i18n/ui_language.h"
#include "core/records/plan_check.h"
#include "core/records/state_snapshot.h"

#include <QCommandLineParser>

namespace mzc::cli {

namespace {

const std::string checkUsage = "check FILE.DAT";

// Exit statuses of the check: the heaviest grade found.
constexpr int warningsFound = 1;
constexpr int errorsFound = 2;

// The grade as a line of the check begins with it ("error", as a compiler writes).
QString gradeWord(CheckGrade grade) {
    switch (grade) {
    case CheckGrade::Error:
        return QStringLiteral("error");
    case CheckGrade::Warning:
        return QStringLiteral("warning");
    case CheckGrade::Note:
        break;
    }
    return QStringLiteral("note");
}

int runCheck(const QStringList& args) {
    setUiLanguage(Language::English);
    QCommandLineParser parser;
    if (!parseArguments(parser, QStringLiteral("check"), args, checkUsage, 1)) {
        return Exit::UsageOrFile;
    }
    StateSnapshot plan;
    if (!openProjectInput(parser.positionalArguments().constFirst(), plan)) {
        return Exit::UsageOrFile;
    }
    const QList<PlanFinding> findings = checkPlan(plan);
    QByteArray out;
    for (const PlanFinding& finding : findings) {
        out += (gradeWord(finding.grade()) + QStringLiteral(": ") + finding.text()).toUtf8() + '\n';
    }
    if (!writeStandardOutput(out)) {
        return Exit::UsageOrFile;
    }
    switch (heaviestGrade(findings).value_or(CheckGrade::Note)) {
    case CheckGrade::Error:
        return errorsFound;
    case CheckGrade::Warning:
        return warningsFound;
    case CheckGrade::Note:
        break;
    }
    return Exit::Ok;
}

const CommandRegistration checkCommand("check", {checkUsage, runCheck});

} // namespace

} // namespace mzc::cli
