#pragma once

#include "gui/dialogs/wrapping_label.h"

#include <QLabel>
#include <QTime>
#include <QWidget>

namespace mzc {

class Announcer;

// A one-line label that never asks for the width of its text: a text longer
// than the room it gets is cut with an ellipsis and shown whole as the tooltip.
// text() stays the whole text.
class ElidingLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    void setWholeText(const QString& text);
    // The text as drawn now (cut to the label's width).
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }

    // One line; the width of the text up to a bound, so that a long text does
    // not make the window open wider either.
    QSize sizeHint() const override;
    // One line, a few characters wide.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize lineSize(int characters) const;
    void updateToolTip();
};

// The line under the table where the window says what happened. While a
// transfer runs it shows the transfer's own status text, which may blink. A
// result or a note is kept with the local time it came ("14:03 The radio was
// written successfully.") until the next transfer or the next kept line takes
// its place. However long a text, the line never widens the window. A kept
// line may carry a note (what the window knows about the radio just read),
// shown whole under it, wrapped to the width the line has.
class StatusLine : public QWidget {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    // The running transfer's status text and whether it shows (it blinks).
    void setTransferText(const QString& text);
    void setTransferVisible(bool visible);
    // A transfer starts: the kept line gives way to the transfer's own.
    void beginTransfer();

    // Keeps a result or a note with the time it came, until the next one; the
    // text is announced to a screen reader.
    void keep(const QString& text, QTime at, const QString& note = {});
    // Keeps a note about a state rather than an event: shown without a time.
    void keepNote(const QString& text);
    // Lets the kept line go; the transfer's last line shows again if it was showing.
    void release();
    QString keptText() const { return keptText_; }
    QString keptNote() const { return keptNote_; }

    // The message part ("Label"); its text() is the whole text shown.
    ElidingLabel* message() const { return message_; }
    // The kept line's note ("statusNote"), wrapped under it; hidden without one.
    WrappingLabel* note() const { return note_; }
    // The time of the kept line ("statusTime"), shown with it.
    QLabel* time() const { return time_; }
    // Where the window's announcements to a screen reader go.
    Announcer* announcer() const { return announcer_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void retranslate();

    QLabel* time_ = nullptr;
    ElidingLabel* message_ = nullptr;
    WrappingLabel* note_ = nullptr;
    Announcer* announcer_ = nullptr;
    QString transferText_;
    bool transferVisible_ = false;
    bool kept_ = false;
    QString keptText_;
    QString keptNote_;
    QString keptTime_; // empty: a note without a time
};

} // namespace mzc
