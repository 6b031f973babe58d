#pragma once

#include <optional>

namespace mzc {

class ChannelTable;

// The editor a cell of the channel table opens.
enum class CellEditor {
    Frequency, // columns 1 and 3
    Tone,      // columns 2 and 4
    Option,    // columns 5..8, the option list of that column
};

// A cell to edit: channel 1..16, column 1..8, and its editor.
struct CellEdit {
    int channel = 0;
    int column = 0;
    CellEditor editor = CellEditor::Frequency;

    friend bool operator==(const CellEdit&, const CellEdit&) = default;
};

// The editor of a column; nothing for the channel number column.
std::optional<CellEditor> editorForColumn(int column);

// Tab and Shift+Tab inside the grid: the cell after (or before) channel
// `channel`, column `column` (1..8), wrapping to the next (or previous) channel
// and from the last channel to the first. On a channel not in use the receive
// frequency is the only cell an editor opens on, so that cell stands for the
// whole row: a step forward from it goes on to the next channel.
CellEdit tabStep(const ChannelTable& table, int channel, int column, bool forward);

// The editing state of the channel grid: a left press or Enter arms it, the
// click that follows opens the editor of the selected cell. On a channel that
// is not in use every cell opens the receive frequency editor.
class GridEditing {
public:
    void arm() { editArmed_ = true; }
    bool armed() const { return editArmed_; }

    // Click handling for the selected cell; disarms. Nothing happens unless armed
    // or on the channel number column. The result's cell is the one to select
    // and to open the editor on; editRow and editColumn follow it.
    std::optional<CellEdit> click(const ChannelTable& table, int channel, int column);

    int editRow() const { return editRow_; }
    int editColumn() const { return editColumn_; }

private:
    bool editArmed_ = false;
    int editRow_ = 0;
    int editColumn_ = 0;
};

} // namespace mzc
