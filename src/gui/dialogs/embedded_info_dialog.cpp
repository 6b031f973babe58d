#include "gui/dialogs/embedded_info_dialog.h"

#include "core/editor/editing_state.h"
#include "core/records/key_filters.h"
#include "gui/dialogs/filtered_line_edit.h"
#include "gui/dialogs/twips.h"

#include <QBoxLayout>

namespace mzc {

namespace {

// Typing stops at 32 characters unless the character replaces a selection;
// pasted text is taken as it is (the radio keeps the first 32 characters).
QLineEdit* makeInfoLine(const QString& name, QWidget* parent) {
    auto* line = new FilteredLineEdit(
        [](QChar typed, const QLineEdit& box) -> std::optional<QChar> {
            if (KeyFilters::infoLineAccepts(box.text().size(), box.hasSelectedText())) {
                return typed;
            }
            return std::nullopt;
        },
        FilteredLineEdit::Paste::Unfiltered, FilteredLineEdit::Enter::Passes, parent);
    line->setObjectName(name);
    line->setMinimumWidth(twips(5295));
    return line;
}

} // namespace

EmbeddedInfoDialog::EmbeddedInfoDialog(EditingState& state, QWidget* parent)
    : SettingDialog(QStringLiteral("Form7"), QStringLiteral("嵌入信息"), state, Buttons::OkCancel, parent) {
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
