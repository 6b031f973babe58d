#include "gui/dialogs/wrapping_label.h"

#include <QEvent>

namespace mzc {

WrappingLabel::WrappingLabel(QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // The width comes from the layout; the height is at least that of its lines.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
}

void WrappingLabel::setWholeText(const QString& text) {
    setText(text);
    fitHeight();
}

void WrappingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitHeight();
}

void WrappingLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitHeight();
    }
}

void WrappingLabel::fitHeight() {
    const int height = text().isEmpty() ? 0 : heightForWidth(width());
    if (minimumHeight() != height) {
        setMinimumHeight(height);
    }
}

} // namespace mzc
