#pragma once

#include <QWidget>

class QToolButton;

namespace mzc {

// A pair of small arrow buttons beside a box: up counts one more, down one less.
// It shows the count of its box (value) and greys out the arrow that would leave
// the range. It takes no keyboard focus; the box handles the arrow keys.
class UpDownControl : public QWidget {
    Q_OBJECT

public:
    UpDownControl(const QString& name, int minimum, int maximum, QWidget* parent);

    int value() const { return value_; }
    void setValue(int value);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // As narrow as an arrow; as high as the box beside it.
    QSize sizeHint() const override { return {18, 20}; }
    QSize minimumSizeHint() const override { return {18, 12}; }

signals:
    // One click: +1 for up, -1 for down.
    void stepped(int delta);

private:
    int minimum_;
    int maximum_;
    int value_;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace mzc
