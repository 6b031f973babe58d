#pragma once

#include <QWidget>

namespace mzc {

// A drawing of the radio seen from its left side: the antenna, the body, the
// push-to-talk key and the two programmable keys below it, the upper one (PF1)
// in red, so the user sees which key is which.
class RadioSideView : public QWidget {
    Q_OBJECT

public:
    explicit RadioSideView(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {113, 257}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace mzc
