/*
 * Turns one FieldDifference into the texts the editor would show: a field caption and the two
 * values, each taken from its own snapshot. A channel cell is drawn by ChannelCells in the chosen
 * language, and a record field by shownElementValue. Both values are put on one line, and when
 * they come out alike the document's own texts are appended so that the difference still shows.
 */
#include "core/project/shown_difference.h"

#include "core/records/channel_cells.h"
#include "core/records/field_texts.h"
#include "core/records/record_fields.h"
#include "core/records/state_snapshot.h"
#include "core/records/visible_text.h"

namespace mzc {

namespace {

// A value on one line: a control character (a radio's text may hold any byte)
// as an escape, an empty value as a dash.
QString oneLineValue(const QString& text) {
    return text.isEmpty() ? QStringLiteral("\u2014") : visibleText(text);
}

QString shownValue(const FieldDifference& difference, const StateSnapshot& state, UiLanguage language) {
    if (difference.channel > 0) {
        // The channel counts from 1, so channel 3 reads state.channels[2].
        const ChannelRow& row = state.channels[static_cast<std::size_t>(difference.channel - 1)];
        return ChannelCells::cellText(row, difference.channel, difference.column,
                                      ChannelListTexts::inLanguage(language));
    }
    if (difference.field) {
        return shownElementValue(*difference.field, state, difference.element, language);
    }
    // Neither a channel nor a table field: no value, which oneLineValue then shows as the dash.
    return {};
}

} // namespace

ShownDifference shownDifference(const FieldDifference& difference, const StateSnapshot& before,
                                const StateSnapshot& after, UiLanguage language) {
    ShownDifference shown;
    if (difference.channel > 0) {
        shown.field = ChannelCells::spokenChannelIn(difference.channel, language) + u' ' +
                      ChannelCells::spokenColumnIn(difference.column, language);
    } else if (difference.field) {
        shown.field = shownFieldName(*difference.field, difference.element, language);
    } else {
        // Without a channel or a field, only the English name is at hand.
        shown.field = difference.name;
    }
    shown.before = oneLineValue(shownValue(difference, before, language));
    shown.after = oneLineValue(shownValue(difference, after, language));
    // Alike although the values differ: both show "—" while the document holds 7 and none, giving
    // "— (7)" and "— (none)".
    if (shown.before == shown.after) {
        shown.before += QStringLiteral(" (%1)").arg(difference.oldText);
        shown.after += QStringLiteral(" (%1)").arg(difference.newText);
    }
    return shown;
}

} // namespace mzc
