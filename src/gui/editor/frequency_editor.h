#pragma once

#include <QLineEdit>

namespace mzc {

// The in-cell frequency editor "Text1": light yellow (dark olive on a dark
// palette), at most nine characters,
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
    void changeEvent(QEvent* event) override;

private:
    // Sets its colours from the palette of the grid it lies on.
    void useReadableColors();
};

} // namespace mzc
