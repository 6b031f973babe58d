#pragma once

#include <QLabel>

namespace mzc {

// A label that opens something when clicked, or when Space is pressed while it
// has the focus (the owner line of the main window, the developer line of the
// about box). Enter passes on to the window, so it presses a dialog's default button.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A plain label shows no focus: this one draws the style's focus frame around its text.
    void paintEvent(QPaintEvent* event) override;
    // The text takes the palette's link colour, also after the palette changes.
    void changeEvent(QEvent* event) override;

private:
    void useLinkColor();
};

} // namespace mzc
