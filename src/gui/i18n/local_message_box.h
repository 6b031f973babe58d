#pragma once

#include "core/i18n/prompter.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QMessageBox;

namespace mzc {

// Message boxes with buttons captioned in the interface language, owned by the
// main window: the desktop's Prompter. The type is the classic style number:
// buttons in its lowest digit, the icon in the next, the default button in the third.
class LocalMessageBox : public Prompter {
public:
    explicit LocalMessageBox(QWidget* owner) : owner_(owner) {}

    // Shows the box modally and returns the id of the button pressed.
    int localMessageBox(const QString& text, int type, const QString& title) override;

    // The box as it will be shown, not yet shown; each button carries its id in
    // the property "buttonId".
    std::unique_ptr<QMessageBox> build(const QString& text, int type, const QString& title) const;

private:
    QPointer<QWidget> owner_;
};

} // namespace mzc
