#pragma once

#include "gui/dialogs/setting_dialog.h"

class QTableWidget;

namespace mzc {

class GridCellDelegate;
struct TestFrequencyPair;

// Form4: sixteen pairs of receive and transmit test frequencies in the grid
// mfgrid1. Entering a cell starts its edit at once; a transmit cell edits only
// in a row with a receive frequency; an ended edit moves the frequency onto the
// raster (the receive cell also sets the transmit cell).
class TestFrequencyDialog : public SettingDialog {
    Q_OBJECT

public:
    TestFrequencyDialog(EditingState& state, QWidget* parent);
    ~TestFrequencyDialog() override;

protected:
    void fill() override;
    void store() override;

private:
    TestFrequencyPair rowPair(int row) const;
    void setRowPair(int row, const TestFrequencyPair& pair);
    void editEnded(int row, int column, const QString& text);

    QTableWidget* grid_;
    GridCellDelegate* delegate_;
};

} // namespace mzc
