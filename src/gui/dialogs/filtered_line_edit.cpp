#include "gui/dialogs/filtered_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <memory>

namespace mzc {

namespace {

bool insertsText(const QString& text) {
    for (const QChar c : text) {
        if (!c.isPrint()) {
            return false;
        }
    }
    return !text.isEmpty();
}

} // namespace

FilteredLineEdit::FilteredLineEdit(Rule rule, Paste paste, Enter enter, QWidget* parent)
    : QLineEdit(parent)
    , rule_(std::move(rule))
    , paste_(paste)
    , enter_(enter) {
    // Dropped text would bypass the rule.
    setAcceptDrops(false);
}

void FilteredLineEdit::insertFiltered(const QString& text) {
    for (const QChar c : text) {
        if (const auto accepted = rule_(c, *this)) {
            insert(QString(*accepted));
        }
    }
}

void FilteredLineEdit::pasteFromClipboard() {
    if (isReadOnly()) {
        return;
    }
    const QString text = QGuiApplication::clipboard()->text();
    if (paste_ == Paste::Filtered) {
        insertFiltered(text);
    } else {
        insert(text);
    }
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (enter_ == Enter::Passes) {
            QLineEdit::keyPressEvent(event);
        } else {
            event->accept();
        }
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteFromClipboard();
        event->accept();
        return;
    }
    if (key == Qt::Key_Backspace || !insertsText(event->text()) ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    insertFiltered(event->text());
    event->accept();
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // A committed input-method text counts as typed.
    QInputMethodEvent preeditOnly(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preeditOnly);
    insertFiltered(event->commitString());
    event->accept();
}

QMenu* FilteredLineEdit::createContextMenu() {
    QMenu* menu = createStandardContextMenu();
    // The standard Paste is the action wired to QLineEdit::paste (by name in
    // some Qt versions, by pointer in others); it is rewired.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
            disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
            connect(action, &QAction::triggered, this, &FilteredLineEdit::pasteFromClipboard);
        }
    }
    return menu;
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createContextMenu());
    menu->exec(event->globalPos());
}

} // namespace mzc
