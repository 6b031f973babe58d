#pragma once

#include "core/editor/state_snapshot.h"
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
// order of the field table; each auto-dial memory that differs on its own.
QList<PlanSetting> changedOptionalFunctionTexts(const StateSnapshot& state, UiLanguage language);

} // namespace mzc
