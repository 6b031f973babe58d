#pragma once

namespace mzc {

class EditHistory;
class StatusLine;

// Undo and Redo of the editing state's steps: the status line names the step
// that was taken back or made again.
class UndoCommands {
public:
    UndoCommands(EditHistory& history, StatusLine& statusLine);

    // Whether there is a step to take back or to make again.
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();

private:
    EditHistory& history_;
    StatusLine& statusLine_;
};

} // namespace mzc
