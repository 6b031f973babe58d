/*
 * Builds the dialog for the two embedded information lines, each a filtered line edit bound
 * through controls_ to its record field, so fill() and store() copy both lines between the editing
 * state and the boxes.
 */
#include "gui/dialogs/embedded_info_dialog.h"

#include "core/editor/editing_state.h"
#include "core/i18n/ui_language.h"
#include "core/records/field_texts.h"
#include "core/records/record_fields.h"
#include "core/records/text_entry.h"
#include "gui/access/accessible_names.h"
#include "gui/dialogs/filtered_line_edit.h"
#include "gui/dialogs/twips.h"
#include "gui/i18n/caption_catalogue.h"

#include <QBoxLayout>

namespace mzc {

namespace {

// A line takes, typed or pasted, no more than its bytes in the image hold
// (a Chinese character takes two) and no character GBK cannot hold.
QLineEdit* makeInfoLine(QWidget* parent) {
    auto* line = new FilteredLineEdit(textFieldRule(TextFields::infoLine), FilteredLineEdit::Paste::Filtered,
                                      FilteredLineEdit::Enter::Passes, parent);
    line->setMinimumWidth(twips(5295));
    return line;
}

} // namespace

EmbeddedInfoDialog::EmbeddedInfoDialog(EditingState& state, QWidget* parent)
    : SettingDialog(QStringLiteral("Form7"), designedTitle(QStringLiteral("Form7")), state, Buttons::OkCancel,
                    parent) {
    contentLayout()->setContentsMargins(twips(240), twips(240), twips(240), twips(120));
    for (const RecordField* field : {&recordField("infoLine1"), &recordField("infoLine2")}) {
        // Spacing goes only between the lines, never above the first one.
        if (field != &recordField("infoLine1")) {
            contentLayout()->addSpacing(twips(225));
        }
        QLineEdit* line = makeInfoLine(this);
        controls_.bindText(*field, line);
        followLanguage(line, [line, field] {
            line->setAccessibleName(shownFieldName(*field, -1, uiLanguage()));
            line->setAccessibleDescription(tr("最多 32 个字节，汉字每字占 2 个字节"));
        });
        contentLayout()->addWidget(line);
    }
    // The stretch takes any extra height, so the lines stay at the top when the dialog grows.
    contentLayout()->addStretch(1);
}

void EmbeddedInfoDialog::fill() {
    // The lines are filled in the order they were bound, first line first.
    controls_.fill(state());
}

void EmbeddedInfoDialog::store() {
    controls_.store(state());
}

} // namespace mzc
