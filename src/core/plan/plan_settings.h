#pragma once

#include "core/records/state_snapshot.h"
#include "core/i18n/ui_language.h"

#include <QList>
#include <QString>

namespace mzc {

// One setting as a printed page shows it: the caption of its control and its
// value as the control shows it, both in the page's language.
struct PlanSetting {
    QString caption;
    QString value;

    friend bool operator==(const PlanSetting&, const PlanSetting&) = default;
};

// The six function settings of the main window, top to bottom (the band, which
// the page shows on a line of its own, not among them).
QList<PlanSetting> functionSettingTexts(const StateSnapshot& state, UiLanguage language);

// The optional functions whose value differs from its start-up value, in the
// order of the field table; each auto-dial memory that differs on its own. A
// fixed scan priority names its channel ("Fixed, channel 5"), which then has no
// line of its own.
QList<PlanSetting> changedOptionalFunctionTexts(const StateSnapshot& state, UiLanguage language);

// The lines of embedded information that hold a text ("Line 1", "Line 2"); none
// when both are empty.
QList<PlanSetting> embeddedInfoTexts(const StateSnapshot& state, UiLanguage language);

// One pair of test frequencies on the page: its number (1..16) and its two
// frequencies as the dialog shows them (either may be empty).
struct PlanTestFrequency {
    int pair = 0;
    QString rxFrequency;
    QString txFrequency;

    friend bool operator==(const PlanTestFrequency&, const PlanTestFrequency&) = default;
};

// The pairs of test frequencies in use (at least one frequency), in order.
QList<PlanTestFrequency> testFrequenciesInUse(const StateSnapshot& state);

} // namespace mzc
