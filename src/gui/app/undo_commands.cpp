/*
 * Undo and Redo work on the edit history's stack, and each puts a line in the status line that
 * names the step, stamped with the current time. The line is kept only when the stack's index
 * actually moved.
 */
#include "gui/app/undo_commands.h"

#include "core/editor/edit_history.h"
#include "gui/app/status_line.h"

#include <QCoreApplication>
#include <QTime>

namespace mzc {

namespace {

// A step's name at the start of a sentence ("insert channel 3" → "Insert channel 3").
QString sentenceStart(QString name) {
    // Only the first character is raised; an empty name comes back as it is, so name[0] is never
    // read on an empty string.
    if (!name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    return name;
}

} // namespace

UndoCommands::UndoCommands(EditHistory& history, StatusLine& statusLine)
    : history_(history)
    , statusLine_(statusLine) {}

bool UndoCommands::canUndo() const {
    return history_.stack().canUndo();
}

bool UndoCommands::canRedo() const {
    return history_.stack().canRedo();
}

void UndoCommands::undo() {
    // The step's text is read before the stack moves, while it still names the step about to be
    // taken back.
    const QString step = history_.undoText();
    const int index = history_.stack().index();
    history_.stack().undo();
    // An undo with nothing to take back leaves the index where it was, and then no line is kept;
    // redo below follows the same rule.
    if (history_.stack().index() != index) {
        statusLine_.keep(
            QCoreApplication::translate("mzc::UndoCommands", "已撤销：%1").arg(sentenceStart(step)),
            QTime::currentTime());
    }
}

void UndoCommands::redo() {
    const QString step = history_.redoText();
    const int index = history_.stack().index();
    history_.stack().redo();
    if (history_.stack().index() != index) {
        statusLine_.keep(
            QCoreApplication::translate("mzc::UndoCommands", "已重做：%1").arg(sentenceStart(step)),
            QTime::currentTime());
    }
}

} // namespace mzc
