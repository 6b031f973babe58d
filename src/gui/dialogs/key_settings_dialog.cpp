/*
 * Shows one drop-down list for each of the two side-key fields, each beside its caption in a grid,
 * with a radio picture on the right. keys_ pairs each field with its list, and fill and store walk
 * the same pairs. fill turns the stored value into a list position through KeyFunctions. store
 * writes the chosen index back as the field's position.
 */
#include "gui/dialogs/key_settings_dialog.h"

#include "core/editor/editing_state.h"
#include "core/records/key_functions.h"
#include "core/records/record_fields.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/dialogs/field_controls.h"
#include "gui/dialogs/radio_side_view.h"
#include "gui/dialogs/twips.h"
#include "gui/i18n/caption_catalogue.h"
#include "core/records/field_texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace mzc {

KeySettingsDialog::KeySettingsDialog(EditingState& state, QWidget* parent)
    : SettingDialog(QStringLiteral("Form6"), designedTitle(QStringLiteral("Form6")), state, Buttons::OkCancel,
                    parent) {
    auto* keys = new QGridLayout;
    // The loop order decides the rows: pf1 goes on row 0 and pf2 on row 1.
    for (const RecordField* field : {&recordField("pf1"), &recordField("pf2")}) {
        QComboBox* list = makeList(controlName(*field), fieldListItems(*field), this);
        list->setMinimumWidth(twips(3135));
        // rowCount gives the next free row, so each field is added below the one before it.
        const int row = keys->rowCount();
        keys->addWidget(makeFieldCaption(*field, list, this), row, 0);
        keys->addWidget(list, row, 1);
        keys_.push_back({field, list});
    }
    // An empty stretching row below the lists keeps them at the top when the dialog is taller than
    // they need.
    keys->setRowStretch(keys->rowCount(), 1);
    keys->setColumnStretch(1, 1);

    auto* row = new QHBoxLayout;
    row->addSpacing(twips(480));
    row->addLayout(keys, 1);
    row->addSpacing(twips(360));
    row->addWidget(new RadioSideView(this), 0, Qt::AlignTop);
    contentLayout()->addLayout(row);
}

void KeySettingsDialog::fill() {
    // A stored value outside the list shows as "OFF".
    for (const auto& [field, list] : keys_) {
        list->setCurrentIndex(KeyFunctions::listPosition(field->positionOf(state())));
    }
}

void KeySettingsDialog::store() {
    for (const auto& [field, list] : keys_) {
        // This writes the list index itself, not a value mapped back through KeyFunctions.
        field->positionRef(state()) = list->currentIndex();
    }
}

} // namespace mzc
