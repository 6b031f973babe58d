#include "gui/i18n/local_message_box.h"

#include "core/i18n/message_buttons.h"
#include "core/i18n/ui_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace mzc {

namespace {

constexpr char buttonIdProperty[] = "buttonId";

// The buttons of each button group of the style number, in the order shown.
QList<int> buttonsOf(int type) {
    switch (type & 0xF) {
    case 1:
        return {ButtonId::Ok, ButtonId::Cancel};
    case 2:
        return {ButtonId::Abort, ButtonId::Retry, ButtonId::Ignore};
    case 3:
        return {ButtonId::Yes, ButtonId::No, ButtonId::Cancel};
    case 4:
        return {ButtonId::Yes, ButtonId::No};
    case 5:
        return {ButtonId::Retry, ButtonId::Cancel};
    case 6:
        return {ButtonId::Save, ButtonId::Cancel};
    default:
        return {ButtonId::Ok};
    }
}

QMessageBox::StandardButton standardButton(int id) {
    switch (id) {
    case ButtonId::Cancel:
        return QMessageBox::Cancel;
    case ButtonId::Abort:
        return QMessageBox::Abort;
    case ButtonId::Retry:
        return QMessageBox::Retry;
    case ButtonId::Ignore:
        return QMessageBox::Ignore;
    case ButtonId::Yes:
        return QMessageBox::Yes;
    case ButtonId::No:
        return QMessageBox::No;
    case ButtonId::Save:
        return QMessageBox::Save;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon iconOf(int type) {
    switch (type & 0xF0) {
    case 0x10:
        return QMessageBox::Critical;
    case 0x20:
        return QMessageBox::Question;
    case 0x30:
        return QMessageBox::Warning;
    case 0x40:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

QWidget* LocalMessageBox::askingWindow() const {
    // A modal dialog in front of everything, else the window with the keyboard;
    // a menu or a list that is open belongs to the window it opened from.
    QWidget* window = QApplication::activeModalWidget();
    if (!window) {
        window = QApplication::activeWindow();
    }
    while (window && (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)) {
        window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    }
    if (!window || !window->isVisible()) {
        window = owner_.data();
    }
    return window;
}

std::unique_ptr<QMessageBox> LocalMessageBox::build(const QString& text, int type,
                                                    const QString& title) const {
    // Over the window the user is working in: a message from a setting dialog
    // belongs to the dialog, and the keyboard goes back there afterwards.
    auto box = std::make_unique<QMessageBox>(askingWindow());
    box->setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    box->setText(text);
    box->setIcon(iconOf(type));
    box->setObjectName(QStringLiteral("localMessageBox"));
    const QList<int> ids = buttonsOf(type);
    QAbstractButton* escape = nullptr;
    for (const int id : ids) {
        QPushButton* button = box->addButton(standardButton(id));
        button->setProperty(buttonIdProperty, id);
        if (const auto caption = buttonCaption(id, uiLanguage())) {
            button->setText(*caption);
        }
        if (id == ButtonId::Cancel || (id == ButtonId::No && !ids.contains(ButtonId::Cancel)) ||
            ids.size() == 1) {
            escape = button;
        }
    }
    const int defaultPosition = (type >> 8) & 0xF;
    const auto buttons = box->buttons();
    if (defaultPosition < ids.size()) {
        for (QAbstractButton* b : buttons) {
            if (b->property(buttonIdProperty).toInt() == ids.at(defaultPosition)) {
                box->setDefaultButton(qobject_cast<QPushButton*>(b));
            }
        }
    }
    if (escape) {
        box->setEscapeButton(escape);
    }
    return box;
}

int LocalMessageBox::localMessageBox(const QString& text, int type, const QString& title) {
    auto box = build(text, type, title);
    const QPointer<QWidget> window = box->parentWidget();
    const QPointer<QMessageBox> alive = box.get();
    box->exec();
    // The window the box was over takes the keyboard back, and with it the
    // control that had the focus there (without a window manager nobody else
    // would; with one, the window manager picks the box's own parent too).
    if (window && window->isVisible()) {
        window->activateWindow();
    }
    if (!alive) {
        // The box went with a window that closed while it was open.
        (void)box.release();
        return buttonsOf(type).constLast();
    }
    const QAbstractButton* clicked = box->clickedButton();
    if (!clicked) {
        return buttonsOf(type).constLast();
    }
    return clicked->property(buttonIdProperty).toInt();
}

} // namespace mzc
