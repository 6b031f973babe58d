#pragma once

#include <QGroupBox>
#include <array>

class QComboBox;

namespace mzc {

class EditHistory;

struct FunctionSettings;

// The function-settings frame "Frame2": six lists, each with its label on the
// left, that show and set the radio-wide function settings as list positions.
class FunctionPanel : public QGroupBox {
    Q_OBJECT

public:
    // Each choice is one undo step of history.
    FunctionPanel(FunctionSettings& settings, EditHistory& history, QWidget* parent = nullptr);

    // Shows the settings' positions (after start-up, a read or an open).
    void refresh();

private:
    struct Row {
        const char* label;
        const char* list;
        int count;
        int FunctionSettings::*field;
    };
    static const std::array<Row, 6> rows;

    FunctionSettings& settings_;
    EditHistory& history_;
    std::array<QComboBox*, 6> lists_{};
};

} // namespace mzc
