#pragma once

#include <QLabel>

namespace mzc {

// A plain-text label that wraps its text and keeps the height of all its lines
// at the width it gets. Layouts under a main window or a dialog of a set size
// do not ask a wrapped label for its height at their width: this one asks for
// it as its minimum, so a long text shows whole at any font size, never cut
// and never only as a tooltip.
class WrappingLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    void setWholeText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitHeight();
};

} // namespace mzc
