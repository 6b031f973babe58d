#include "gui/editor/tone_editor.h"

#include "core/records/tone_entry.h"
#include "gui/editor/tone_list_model.h"
#include "gui/i18n/caption_catalogue.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace mzc {

ToneEditor::ToneEditor(QWidget* parent)
    : QComboBox(parent) {
    setObjectName(QStringLiteral("Combo8"));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // No inline completion: "D0" must stay "D0" while it is typed.
    setCompleter(nullptr);
    setMaxVisibleItems(12);
    // Sized for the longest value ("D023N", "254.1") without measuring 261 entries.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(5);
    setModel(new ToneListModel(channelListTexts(Language::Simplified).off, this));
    // Input methods would bypass the key filter; the combo box takes the keys of
    // its edit field (it is the field's focus proxy).
    setAttribute(Qt::WA_InputMethodEnabled, false);
    lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->installEventFilter(this);
    // Installed after the list's own filter, so this one sees the keys first.
    view()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typedSinceHighlight_ = true; });
    hide();
}

void ToneEditor::prepare(const QString& cellText) {
    hidePopup();
    setCurrentIndex(findText(cellText, Qt::MatchExactly));
    setEditText(cellText);
    lineEdit()->selectAll();
    typedSinceHighlight_ = false;
}

void ToneEditor::dropDown() {
    showPopup();
    lineEdit()->selectAll();
}

void ToneEditor::showRefused(const QString& text) {
    hidePopup();
    setEditText(text);
    lineEdit()->deselect();
    lineEdit()->setCursorPosition(static_cast<int>(text.size()));
    typedSinceHighlight_ = true;
}

void ToneEditor::keyPressEvent(QKeyEvent* event) {
    if (handleKey(event, false)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ToneEditor::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

bool ToneEditor::eventFilter(QObject* watched, QEvent* event) {
    const bool inList = watched == view();
    if (inList && event->type() == QEvent::ShortcutOverride) {
        // The open list would choose its highlighted entry on Enter before the
        // key is pressed, and so ignore typed text: Enter and Escape are kept
        // for the key press.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape) {
            key->accept();
            return true;
        }
    }
    if ((inList || watched == lineEdit()) && event->type() == QEvent::KeyPress) {
        return handleKey(static_cast<QKeyEvent*>(event), inList);
    }
    return QComboBox::eventFilter(watched, event);
}

bool ToneEditor::handleKey(QKeyEvent* event, bool inList) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        confirm();
        return true;
    case Qt::Key_Escape:
        emit escapePressed();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (event->modifiers() & Qt::AltModifier) {
            return false; // Alt+Down and Alt+Up open and close the list
        }
        typedSinceHighlight_ = false;
        if (inList) {
            return false; // the open list moves its highlight
        }
        const int step =
            event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown ? maxVisibleItems() : 1;
        moveHighlight(event->key() == Qt::Key_Up || event->key() == Qt::Key_PageUp ? -step : step);
        return true;
    }
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (inList) {
            // Editing keys work on the edit field even while the list is open.
            QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
            QCoreApplication::sendEvent(lineEdit(), &copy);
            return true;
        }
        return false;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty() || text.at(0).category() == QChar::Other_Control ||
        event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        return false; // shortcuts of the edit field (Ctrl+A) and the list (F4)
    }
    typeCharacter(text.at(0));
    return true;
}

void ToneEditor::typeCharacter(QChar c) {
    if (const auto passed = toneKeyFilter(c)) {
        lineEdit()->insert(QString(*passed));
        typedSinceHighlight_ = true;
    }
}

void ToneEditor::takeHighlightedEntry() {
    if (!view()->isVisible() || typedSinceHighlight_) {
        return;
    }
    if (const QModelIndex highlighted = view()->currentIndex(); highlighted.isValid()) {
        setCurrentIndex(highlighted.row());
        setEditText(itemText(highlighted.row()));
    }
}

void ToneEditor::confirm() {
    takeHighlightedEntry();
    hidePopup();
    emit enterPressed();
}

void ToneEditor::moveHighlight(int steps) {
    int from = findText(currentText(), Qt::MatchExactly);
    if (from < 0) {
        from = currentIndex();
    }
    const int to = from < 0 ? 0 : std::clamp(from + steps, 0, count() - 1);
    setCurrentIndex(to);
    setEditText(itemText(to));
    lineEdit()->selectAll();
}

} // namespace mzc
