#include "gui/editor/tone_editor.h"

#include "core/editor/tone_entry.h"
#include "gui/editor/tone_list_model.h"
#include "gui/i18n/caption_catalogue.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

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
    lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->installEventFilter(this);
    // The list's own widgets are made when the list first drops down.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typedSinceOpen_ = true; });
    hide();
}

void ToneEditor::prepare(const QString& cellText) {
    setCurrentIndex(findText(cellText, Qt::MatchExactly));
    setEditText(cellText);
    lineEdit()->selectAll();
    typedSinceOpen_ = false;
}

void ToneEditor::dropDown() {
    if (!listFiltered_) {
        listFiltered_ = true;
        view()->installEventFilter(this);
    }
    showPopup();
    lineEdit()->selectAll();
}

bool ToneEditor::eventFilter(QObject* watched, QEvent* event) {
    // The open list takes Enter before it is pressed (as a shortcut override)
    // to choose its highlighted entry; typed text keeps Enter for itself.
    if (event->type() == QEvent::ShortcutOverride && watched == view() && typedSinceOpen_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && (watched == lineEdit() || watched == view())) {
        return filterKey(watched, static_cast<QKeyEvent*>(event));
    }
    return QComboBox::eventFilter(watched, event);
}

bool ToneEditor::filterKey(QObject* watched, QKeyEvent* event) {
    const bool inList = watched == view();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // In the open list Enter chooses the highlighted entry, unless the user
        // has typed since the editor opened: then the typed text counts.
        if (inList && !typedSinceOpen_) {
            return false;
        }
        if (inList) {
            hidePopup();
        }
        emit enterPressed();
        return true;
    case Qt::Key_Escape:
        if (inList) {
            return false; // closes the list only
        }
        emit escapePressed();
        return true;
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
    if (text.isEmpty() || text.at(0).category() == QChar::Other_Control) {
        return false;
    }
    if (const auto passed = toneKeyFilter(text.at(0))) {
        lineEdit()->insert(QString(*passed));
        typedSinceOpen_ = true;
    }
    return true;
}

} // namespace mzc
