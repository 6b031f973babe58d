#pragma once

#include "core/i18n/ui_language.h"
#include "core/project/state_difference.h"

#include <QString>

namespace mzc {

struct StateSnapshot;

// A difference as the editor would show its field and its two values, in a
// language: the channel and the grid's column name with the cells' texts
// ("信道 03 功率": "低" / "高"), a setting by its caption with its list item
// ("优先信道": "01" / "03"), a text as it is. A value the control shows empty is
// "—"; where the shown values are alike although the values differ (a list
// position no list has), each is followed by its value in the state document.
// Control characters of a text are shown as escapes ("\x07"), one line a value.
struct ShownDifference {
    QString field;
    QString before;
    QString after;

    friend bool operator==(const ShownDifference&, const ShownDifference&) = default;
};

ShownDifference shownDifference(const FieldDifference& difference, const StateSnapshot& before,
                                const StateSnapshot& after, UiLanguage language);

} // namespace mzc
