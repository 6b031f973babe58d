#pragma once

#include <QGroupBox>
#include <vector>

class QComboBox;

namespace mzc {

class EditHistory;

struct FunctionSettings;
struct RecordField;

// The function-settings frame "Frame2": a list for each function setting but the band, each with its label on the
// left, that show and set the radio-wide function settings as list positions.
class FunctionPanel : public QGroupBox {
    Q_OBJECT

public:
    // Each choice is one undo step of history.
    FunctionPanel(FunctionSettings& settings, EditHistory& history, QWidget* parent = nullptr);

    // Shows the settings' positions (after start-up, a read or an open).
    void refresh();

private:
    static std::vector<const RecordField*> panelFields();

    struct Row {
        int FunctionSettings::*field;
        QComboBox* list;
    };

    FunctionSettings& settings_;
    EditHistory& history_;
    std::vector<Row> rows_;
};

} // namespace mzc
