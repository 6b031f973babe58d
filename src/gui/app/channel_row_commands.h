#pragma once

#include <functional>

namespace mzc {

class ChannelGrid;
class EditHistory;
class EditingState;
class Prompter;
struct StepName;

// The commands on whole channels of the grid: the clipboard (cut, copy, paste),
// select all, clear, insert, delete and move up or down. Each change is one
// undo step named after what it did. While editing is locked the commands that
// change the table do nothing (and their items are off: see available()).
class ChannelRowCommands {
public:
    ChannelRowCommands(EditingState& state, EditHistory& history, ChannelGrid& grid, Prompter& prompter,
                       std::function<bool()> editingLocked);

    // Whether the commands that change the table may run (editing is not locked).
    bool available() const;

    // The selected channels onto the clipboard: as CSV text and in the private exact form.
    void copy();
    void cut();
    // The clipboard's channels from the current channel on; what was refused or
    // adjusted is said in one message.
    void paste();
    void selectAll();
    // Empties the selected channels.
    void clear();
    // Insert, delete and move the current channel; the moved channel stays current.
    void insert();
    void remove();
    void moveUp();
    void moveDown();

private:
    // The channel of the grid's current cell; 0: none.
    int currentChannel() const;
    // Runs a whole-channel operation as one step and makes current the channel it returns.
    void channelStep(const StepName& name, const std::function<int(int)>& operation);

    EditingState& state_;
    EditHistory& history_;
    ChannelGrid& grid_;
    Prompter& prompter_;
    std::function<bool()> editingLocked_;
};

} // namespace mzc
