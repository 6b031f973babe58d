#include "gui/dialogs/filtered_line_edit.h"

#include "core/records/text_entry.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <memory>

namespace mzc {

namespace {

// Whether a key's text is text to insert rather than an editing key (Backspace,
// Tab, Escape give control characters). Surrogates count as text, so a
// character beyond U+FFFF goes through the rule like any other.
bool insertsText(const QString& text) {
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            return false;
        }
    }
    return !text.isEmpty();
}

constexpr int refusalShownMilliseconds = 5000;

} // namespace

FilteredLineEdit::FilteredLineEdit(Rule rule, Paste paste, Enter enter, QWidget* parent)
    : QLineEdit(parent)
    , rule_(std::move(rule))
    , paste_(paste)
    , enter_(enter) {
    setAcceptDrops(false);
}

void FilteredLineEdit::insertFiltered(const QString& text) {
    const QString current = this->text();
    const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype selected = hasSelectedText() ? selectedText().size() : 0;
    const QString kept = current.left(start) + current.mid(start + selected);
    const Entry entry = rule_(kept, text);
    // A refused entry leaves a selection in place.
    if (!entry.accepted.isEmpty()) {
        insert(entry.accepted);
    }
    if (!entry.refusal.isEmpty()) {
        showRefusal(entry.refusal);
    }
}

void FilteredLineEdit::showRefusal(const QString& message) {
    lastRefusal_ = message;
    QToolTip::showText(mapToGlobal(QPoint(0, height())), message, this, QRect(), refusalShownMilliseconds);
    emit entryRefused(message);
}

void FilteredLineEdit::pasteText(const QString& text) {
    if (isReadOnly()) {
        return;
    }
    if (paste_ == Paste::Filtered) {
        insertFiltered(text);
    } else {
        insert(text);
    }
}

void FilteredLineEdit::pasteFromClipboard() { pasteText(QGuiApplication::clipboard()->text()); }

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

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the system has one (X11).
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        deselect();
        pasteText(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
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

FilteredLineEdit::Rule textFieldRule(const TextField& field) {
    return [field](QStringView kept, QStringView entered) {
        const TextEntry entry = enterText(field, kept, entered);
        return FilteredLineEdit::Entry{entry.accepted, refusalText(field, entry)};
    };
}

} // namespace mzc
