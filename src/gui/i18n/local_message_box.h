#pragma once

#include "core/i18n/prompter.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QMessageBox;

namespace mzc {

// Message boxes with buttons captioned in the interface language: the
// desktop's Prompter. A box stands over the window the user is working in (a
// setting dialog, or the owner, the main window, when no window of the program
// has the keyboard) and gives the keyboard back to that window when it is
// answered. The type is the classic style number: buttons in its lowest digit,
// the icon in the next, the default button in the third.
class LocalMessageBox : public Prompter {
public:
    explicit LocalMessageBox(QWidget* owner)
        : owner_(owner) {}

    // Shows the box modally and returns the id of the button pressed.
    int localMessageBox(const QString& text, int type, const QString& title) override;

    // The box as it will be shown, not yet shown; each button carries its id in
    // the property "buttonId".
    std::unique_ptr<QMessageBox> build(const QString& text, int type, const QString& title) const;

private:
    // The window the box is asked from: where it stands and where the keyboard returns.
    QWidget* askingWindow() const;

    QPointer<QWidget> owner_;
};

} // namespace mzc
