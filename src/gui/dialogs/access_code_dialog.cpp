/*
 * Builds the non-modal Form3 dialog: a password box and OK and Cancel buttons whose texts come
 * from the designed captions by object name. open empties the box and shows the dialog, or only
 * brings it forward when it is already showing. accept takes the text, empties the box and hides
 * the dialog, and only then passes the code and the prompter to the calibration lock.
 */
#include "gui/dialogs/access_code_dialog.h"

#include "core/editor/calibration_lock.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/dialogs/setting_dialog.h"
#include "gui/dialogs/twips.h"
#include "gui/i18n/caption_catalogue.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mzc {

AccessCodeDialog::AccessCodeDialog(CalibrationLock& lock, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , lock_(lock)
    , prompter_(prompter) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(designedTitle(objectName()));
    // With setModal(false) and open overridden, showing the dialog never blocks the rest of the
    // window.
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    code_ = new QLineEdit(this);
    code_->setObjectName(QStringLiteral("Text1"));
    code_->setEchoMode(QLineEdit::Password);
    // Character code 42 is '*', so each typed character shows as a star.
    code_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    code_->setMinimumWidth(twips(2400));
    QPushButton* ok =
        makeButton(QStringLiteral("Command1"), designedText(objectName(), QStringLiteral("Command1")), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &AccessCodeDialog::accept);
    // Cancel (and Escape) close the box without trying a code.
    QPushButton* cancel =
        makeButton(QStringLiteral("Command2"), designedText(objectName(), QStringLiteral("Command2")), this);
    connect(cancel, &QPushButton::clicked, this, &AccessCodeDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeCaption(QStringLiteral("Label1"),
                                  designedText(objectName(), QStringLiteral("Label1")), code_, this));
    layout->addWidget(code_);
    layout->addLayout(buttons);
}

void AccessCodeDialog::open() {
    // Clearing only when the dialog is hidden keeps half-typed text if open is called while it is
    // already showing; in either case the dialog is raised and focused.
    if (!isVisible()) {
        code_->clear();
        show();
    }
    raise();
    activateWindow();
    code_->setFocus();
}

void AccessCodeDialog::accept() {
    const QString code = code_->text();
    // The box is emptied before the lock is asked, so the code stays in the widget neither on
    // success nor on a wrong entry.
    code_->clear();
    // Hidden before the lock answers, so a wrong code's message stands alone.
    QDialog::accept();
    lock_.enterAccessCode(code, prompter_);
}

} // namespace mzc
