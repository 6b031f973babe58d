/*
 * A combo box editor for one two-choice column of the grid. Enter and Escape, including Escape
 * pressed in its open list, become signals for the grid. With the list closed, navigation keys
 * only move the current index, and the wheel is passed on to the parent.
 */
#include "gui/editor/option_editor.h"

#include "core/editor/channel_table.h"
#include "gui/i18n/caption_catalogue.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <algorithm>

namespace mzc {

OptionEditor::OptionEditor(int column, QWidget* parent)
    : QComboBox(parent)
    , column_(column) {
    setObjectName(QStringLiteral("Combo5"));
    // The column number is stored as the property the caption applier matches an entry's control
    // index against, so each of the same-named editors is found separately.
    setProperty(controlIndexProperty, column);
    const ChannelListTexts texts = channelListTexts(Language::Simplified);
    // The column minus PowerColumn selects the option texts. The column must be PowerColumn or
    // later and within texts.options.
    const auto& entries = texts.options[static_cast<std::size_t>(column - ChannelTable::PowerColumn)];
    addItems({entries[0], entries[1]});
    // Installed after the list's own filter, so this one sees Escape first.
    view()->installEventFilter(this);
    hide();
}

void OptionEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        emit escapePressed();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit enterPressed();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!(event->modifiers() & Qt::AltModifier)) {
            // The closed list moves its current entry without choosing it.
            const int key = event->key();
            // Up and Down step by one, PageUp and Home go to the first entry, and PageDown and End
            // go to the last.
            const int target = key == Qt::Key_Up                              ? currentIndex() - 1
                               : key == Qt::Key_Down                          ? currentIndex() + 1
                               : key == Qt::Key_PageUp || key == Qt::Key_Home ? 0
                                                                              : count() - 1;
            // For example, on entry 1 of 2, Down gives target 2, which clamps to 1, so the index
            // stays put. With Alt held, the key falls through to QComboBox instead.
            setCurrentIndex(std::clamp(target, 0, count() - 1));
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void OptionEditor::wheelEvent(QWheelEvent* event) {
    // The ignored event goes on to the parent, so the grid scrolls instead.
    event->ignore();
}

bool OptionEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        emit escapePressed();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace mzc
