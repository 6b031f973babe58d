#pragma once

#include <QComboBox>

namespace mzc {

// One of the four in-cell option editors "Combo5" (power, busy lock, bandwidth,
// scan). They share the objectName of a control array and carry their column
// 5..8 in the dynamic property "index". An entry chosen from the open list
// (click or Enter) is reported by activated(), a selection made while hidden is
// not. With the list closed the arrow keys only move the current entry and
// Enter reports it by enterPressed(); Escape abandons the edit, list open or not.
class OptionEditor : public QComboBox {
    Q_OBJECT

public:
    OptionEditor(int column, QWidget* parent = nullptr);

    int column() const { return column_; }

signals:
    void enterPressed();
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The wheel never changes the value: on a closed list it would choose an entry at once.
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int column_;
};

} // namespace mzc
