/*
 * Gives the setting dialogs their shared frame: a content column above a centred row of OK and,
 * optionally, Cancel. open() calls the subclass's fill() before showing. accept() first asks
 * mayStore(), then runs store() either directly or as a recorded history step, and then hides.
 * While the dialog is visible, a replacement of the editing state's records triggers fill() again.
 */
#include "gui/dialogs/setting_dialog.h"

#include "core/editor/edit_history.h"
#include "core/editor/editing_state.h"
#include "gui/i18n/caption_catalogue.h"

#include <QBoxLayout>
#include <QPushButton>

namespace mzc {

QPushButton* makeButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // The minimum width is about twelve average characters, so short captions still give a usable
    // button.
    button->setMinimumWidth(button->fontMetrics().averageCharWidth() * 12);
    return button;
}

SettingDialog::SettingDialog(const QString& name, const QString& title, EditingState& state, Buttons buttons,
                             QWidget* parent)
    : QDialog(parent)
    , state_(state) {
    setObjectName(name);
    setWindowTitle(title);
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* outer = new QVBoxLayout(this);
    content_ = new QVBoxLayout;
    outer->addLayout(content_, 1);
    buttonRow_ = new QHBoxLayout;
    // Stretches on both sides centre the buttons in the row.
    buttonRow_->addStretch(1);
    QPushButton* ok =
        makeButton(QStringLiteral("Command1"), designedText(name, QStringLiteral("Command1")), this);
    ok->setDefault(true);
    buttonRow_->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &SettingDialog::accept);
    if (buttons == Buttons::OkCancel) {
        QPushButton* cancel =
            makeButton(QStringLiteral("Command2"), designedText(name, QStringLiteral("Command2")), this);
        buttonRow_->addWidget(cancel);
        connect(cancel, &QPushButton::clicked, this, &SettingDialog::reject);
    }
    buttonRow_->addStretch(1);
    outer->addLayout(buttonRow_);

    connect(&state_, &EditingState::recordsChanged, this, [this] {
        // A hidden dialog is filled by open() when it is next shown, so it skips the work here.
        if (isVisible()) {
            fill();
        }
    });
}

void SettingDialog::focusFirstControl() {
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        // A widget in the button row never counts as the first control.
        const bool button = buttonRow_->indexOf(w) >= 0;
        if (isAncestorOf(w) && !button && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void SettingDialog::open() {
    // An already open dialog keeps its pending edits: it is not refilled, only brought forward.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    fill();
    focusFirstControl();
    show();
    raise();
    activateWindow();
}

void SettingDialog::accept() {
    // A refused OK returns before store() and before hiding, so the controls keep their contents.
    if (!mayStore()) {
        return;
    }
    if (history_) {
        // Named by the dialog's title.
        const StepName name{[window = objectName()](UiLanguage language) {
            return catalogueText(window, QString(), -1, CaptionProperty::WindowTitle, -1, language);
        }};
        // store() runs inside history_->record so the whole change becomes one undo step.
        history_->record(name, [this] { store(); });
    } else {
        store();
    }
    QDialog::accept();
}

} // namespace mzc
