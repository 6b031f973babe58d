#pragma once

#include "core/i18n/prompter.h"
#include "core/records/plan_check.h"

namespace mzc {

// The plan check before a write to a radio: errors block it (told, false),
// warnings are asked about once (Yes writes, No does not), notes let it go.
// Every write path of every program passes here once per write (a bench asks
// once for the whole job).
bool planAllowsWrite(const QList<PlanFinding>& findings, Prompter& prompter);

// The findings as lines, each "grade: text", in the interface language.
QStringList planFindingLines(const QList<PlanFinding>& findings);

// A grade's name in the interface language ("错误", "警告", "提示"), or in a given one.
QString checkGradeName(CheckGrade grade);
QString checkGradeName(CheckGrade grade, UiLanguage language);

} // namespace mzc
