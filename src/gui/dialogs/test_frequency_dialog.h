#pragma once

#include "gui/dialogs/setting_dialog.h"

class QTableWidget;

namespace mzc {

class GridCellDelegate;
class Prompter;
struct TestFrequencyPair;

// Form4: sixteen pairs of receive and transmit test frequencies in the grid
// mfgrid1. Entering a cell starts its edit at once; a transmit cell edits only
// in a row with a receive frequency. An ended edit is tested as in the channel
// grid (a number, inside the chosen band; outside it the user gets the same
// message) and moves the frequency onto the raster (the receive cell also sets
// the transmit cell); a refused text leaves the row as it was.
class TestFrequencyDialog : public SettingDialog {
    Q_OBJECT

public:
    TestFrequencyDialog(EditingState& state, Prompter& prompter, QWidget* parent);
    ~TestFrequencyDialog() override;

protected:
    void fill() override;
    void store() override;
    bool mayStore() override;

private:
    TestFrequencyPair rowPair(int row) const;
    void setRowPair(int row, const TestFrequencyPair& pair);
    void editEnded(int row, int column, const QString& text);
    // Opens the edit of a cell again with a refused text, to be corrected.
    void reopenEdit(int row, int column, const QString& text);

    Prompter& prompter_;
    bool outOfBandPending_ = false;
    QTableWidget* grid_;
    GridCellDelegate* delegate_;
};

} // namespace mzc
