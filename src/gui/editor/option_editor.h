#pragma once

#include <QComboBox>

namespace mzc {

// One of the four in-cell option editors "Combo5" (power, busy lock, bandwidth,
// scan). They share the objectName of a control array and carry their column
// 5..8 in the dynamic property "index". A choice from the list is reported by
// activated(); a selection made while hidden is not.
class OptionEditor : public QComboBox {
    Q_OBJECT

public:
    OptionEditor(int column, QWidget* parent = nullptr);

    int column() const { return column_; }

signals:
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int column_;
};

} // namespace mzc
