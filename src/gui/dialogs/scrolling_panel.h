#pragma once

#include <QScrollArea>

class QLayout;

namespace mzc {

// A column of controls that scrolls up and down when its window is lower than
// the column (a large desktop font, a 200 % screen, a small screen). It asks for
// the room of its whole column, so where there is room it looks as the column
// alone would, and it never scrolls sideways: it is as wide as the column.
class ScrollingPanel : public QScrollArea {
    Q_OBJECT

public:
    // Takes the layout of the column.
    ScrollingPanel(QLayout* column, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace mzc
