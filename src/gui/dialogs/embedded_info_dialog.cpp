#include "gui/dialogs/embedded_info_dialog.h"

#include "core/editor/editing_state.h"
#include "core/records/text_entry.h"
#include "gui/dialogs/filtered_line_edit.h"
#include "gui/dialogs/twips.h"
#include "gui/i18n/caption_catalogue.h"

#include <QBoxLayout>

namespace mzc {

namespace {

// A line takes, typed or pasted, no more than its 32 bytes in the image hold
// (a Chinese character takes two) and no character GBK cannot hold.
QLineEdit* makeInfoLine(const QString& name, QWidget* parent) {
    auto* line = new FilteredLineEdit(textFieldRule(TextFields::infoLine), FilteredLineEdit::Paste::Filtered,
                                      FilteredLineEdit::Enter::Passes, parent);
    line->setObjectName(name);
    line->setMinimumWidth(twips(5295));
    return line;
}

} // namespace

EmbeddedInfoDialog::EmbeddedInfoDialog(EditingState& state, QWidget* parent)
    : SettingDialog(QStringLiteral("Form7"), designedTitle(QStringLiteral("Form7")), state, Buttons::OkCancel,
                    parent) {
    line1_ = makeInfoLine(QStringLiteral("Text1"), this);
    line2_ = makeInfoLine(QStringLiteral("Text2"), this);
    contentLayout()->setContentsMargins(twips(240), twips(240), twips(240), twips(120));
    contentLayout()->addWidget(line1_);
    contentLayout()->addSpacing(twips(225));
    contentLayout()->addWidget(line2_);
    contentLayout()->addStretch(1);
}

void EmbeddedInfoDialog::fill() {
    line1_->setText(state().embeddedInfo.infoLine1);
    line2_->setText(state().embeddedInfo.infoLine2);
}

void EmbeddedInfoDialog::store() {
    state().embeddedInfo.infoLine1 = line1_->text();
    state().embeddedInfo.infoLine2 = line2_->text();
}

} // namespace mzc
