/*
 * Decides whether a write may start, from the plan check of a state snapshot. Findings graded as
 * notes are filtered out, the rest are printed prefixed with the command name, and the heaviest
 * remaining grade decides. An error refuses, and a warning refuses only when refuseWarnings is
 * true.
 */
#include "cli/plan_check_support.h"

#include "cli/command_registry.h"
#include "core/records/plan_check.h"
#include "core/records/plan_check_gate.h"
#include "core/records/state_snapshot.h"

namespace mzc::cli {

bool planCheckAllowsWrite(const QString& command, const StateSnapshot& plan, bool refuseWarnings) {
    QList<PlanFinding> shown;
    for (const PlanFinding& finding : checkPlan(plan)) {
        if (finding.grade() != CheckGrade::Note) {
            shown << finding;
        }
    }
    for (const QString& line : planFindingLines(shown)) {
        printError(QStringLiteral("%1: %2").arg(command, line));
    }
    // An empty optional compares unequal to every grade, so in that case both refusals are skipped
    // and the write is allowed.
    const std::optional<CheckGrade> heaviest = heaviestGrade(shown);
    if (heaviest == CheckGrade::Error) {
        printError(
            QStringLiteral("%1: the plan check found errors; nothing was written. Correct the channels or "
                           "settings named, then write again.")
                .arg(command));
        return false;
    }
    if (heaviest == CheckGrade::Warning && refuseWarnings) {
        printError(
            QStringLiteral("%1: the plan check found warnings; nothing was written. Give --yes to write "
                           "anyway.")
                .arg(command));
        return false;
    }
    return true;
}

} // namespace mzc::cli
