#pragma once

#include <QLineEdit>

namespace mzc {

// The in-cell frequency editor "Text1": light yellow, at most nine characters,
// takes digits and the decimal point only. Enter and Escape are reported to
// the grid, which ends or abandons the edit.
class FrequencyEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit FrequencyEditor(QWidget* parent = nullptr);

signals:
    void enterPressed();
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace mzc
