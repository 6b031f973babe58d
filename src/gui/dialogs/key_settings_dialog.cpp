#include "gui/dialogs/key_settings_dialog.h"

#include "core/editor/editing_state.h"
#include "core/records/key_functions.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/dialogs/radio_side_view.h"
#include "gui/dialogs/twips.h"
#include "gui/i18n/caption_catalogue.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace mzc {

KeySettingsDialog::KeySettingsDialog(EditingState& state, QWidget* parent)
    : SettingDialog(QStringLiteral("Form6"), designedTitle(QStringLiteral("Form6")), state, Buttons::OkCancel,
                    parent) {
    static_assert(KeyFunctions::count == 12);
    auto* keys = new QGridLayout;
    pf1_ =
        makeList(QStringLiteral("Combo1"), designedListItems(objectName(), QStringLiteral("Combo1")), this);
    pf2_ =
        makeList(QStringLiteral("Combo2"), designedListItems(objectName(), QStringLiteral("Combo2")), this);
    pf1_->setMinimumWidth(twips(3135));
    pf2_->setMinimumWidth(twips(3135));
    keys->addWidget(makeCaption(QStringLiteral("Label1"), QStringLiteral("PF1"), pf1_, this), 0, 0);
    keys->addWidget(pf1_, 0, 1);
    keys->addWidget(makeCaption(QStringLiteral("Label2"), QStringLiteral("PF2"), pf2_, this), 1, 0);
    keys->addWidget(pf2_, 1, 1);
    keys->setRowStretch(2, 1);
    keys->setColumnStretch(1, 1);

    auto* row = new QHBoxLayout;
    row->addSpacing(twips(480));
    row->addLayout(keys, 1);
    row->addSpacing(twips(360));
    row->addWidget(new RadioSideView(this), 0, Qt::AlignTop);
    contentLayout()->addLayout(row);
}

void KeySettingsDialog::fill() {
    const KeySettings& keys = state().keySettings;
    pf1_->setCurrentIndex(KeyFunctions::listPosition(keys.pf1));
    pf2_->setCurrentIndex(KeyFunctions::listPosition(keys.pf2));
}

void KeySettingsDialog::store() {
    KeySettings& keys = state().keySettings;
    keys.pf1 = pf1_->currentIndex();
    keys.pf2 = pf2_->currentIndex();
}

} // namespace mzc
