/*
 * Decides whether plan-check findings let a write go ahead, and formats them for the user. Grade
 * names and "grade: text" lines are built in the interface language. planAllowsWrite sorts
 * findings into errors and warnings, ignores notes, and shows at most one message box through the
 * Prompter.
 */
#include "core/records/plan_check_gate.h"

#include "core/i18n/interface_texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace mzc {

QString checkGradeName(CheckGrade grade) {
    return checkGradeName(grade, uiLanguage());
}

QString checkGradeName(CheckGrade grade, UiLanguage language) {
    const auto name = [language](const char* source) {
        return translatedText(language, "mzc::PlanCheck", source);
    };
    switch (grade) {
    case CheckGrade::Error:
        return name(QT_TRANSLATE_NOOP("mzc::PlanCheck", "错误"));
    case CheckGrade::Warning:
        return name(QT_TRANSLATE_NOOP("mzc::PlanCheck", "警告"));
    // Note falls out of the switch to the shared return below.
    case CheckGrade::Note:
        break;
    }
    return name(QT_TRANSLATE_NOOP("mzc::PlanCheck", "提示"));
}

QStringList planFindingLines(const QList<PlanFinding>& findings) {
    QStringList lines;
    for (const PlanFinding& finding : findings) {
        // "%1" is the grade, "%2" the finding: Chinese puts a full-width colon between them.
        lines << QCoreApplication::translate("mzc::PlanCheck", "%1：%2").arg(checkGradeName(finding.grade()),
                                                                          finding.text());
    }
    return lines;
}

bool planAllowsWrite(const QList<PlanFinding>& findings, Prompter& prompter) {
    QList<PlanFinding> errors;
    QList<PlanFinding> warnings;
    // Notes are put in neither list, so they never cause a prompt.
    for (const PlanFinding& finding : findings) {
        if (finding.grade() == CheckGrade::Error) {
            errors << finding;
        } else if (finding.grade() == CheckGrade::Warning) {
            warnings << finding;
        }
    }
    // Errors take precedence. When any error exists, the warnings are not asked about, and the
    // write is refused once the critical box is shown.
    if (!errors.isEmpty()) {
        prompter.localMessageBox(
            QCoreApplication::translate("mzc::PlanCheck", "计划检查发现错误，不能写频：") +
                QLatin1Char('\n') + planFindingLines(errors).join(QLatin1Char('\n')) + QLatin1Char('\n') +
                QCoreApplication::translate("mzc::PlanCheck", "请先改正这些信道或设置，再写频。"),
            MessageType::Critical, {});
        return false;
    }
    if (!warnings.isEmpty()) {
        // The second button is the default, and only an explicit Yes answer allows the write.
        const int answer = prompter.localMessageBox(
            QCoreApplication::translate("mzc::PlanCheck", "计划检查发现警告：") + QLatin1Char('\n') +
                planFindingLines(warnings).join(QLatin1Char('\n')) + QLatin1Char('\n') +
                QCoreApplication::translate("mzc::PlanCheck", "仍然写频吗？"),
            MessageType::YesNoQuestion | MessageType::SecondButtonDefault, {});
        return answer == ButtonId::Yes;
    }
    // No errors and no warnings: the write goes ahead without any prompt.
    return true;
}

} // namespace mzc
