#include "gui/dialogs/scrolling_panel.h"

#include <QLayout>
#include <QScrollBar>
#include <QStyle>

namespace mzc {

ScrollingPanel::ScrollingPanel(QLayout* column, QWidget* parent)
    : QScrollArea(parent) {
    auto* content = new QWidget(this);
    content->setLayout(column);
    column->setContentsMargins(0, 0, 0, 0);
    setWidget(content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The controls take the focus; scrolling follows them.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QSize ScrollingPanel::sizeHint() const {
    // The whole column, with room for the scroll bar beside it.
    const QSize column = widget()->sizeHint();
    return {column.width() + verticalScrollBar()->sizeHint().width(), column.height()};
}

QSize ScrollingPanel::minimumSizeHint() const {
    // As wide as the column; as low as a few lines of text.
    return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(),
            fontMetrics().height() * 6};
}

} // namespace mzc
