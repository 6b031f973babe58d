#pragma once

#include <QComboBox>

namespace mzc {

// The in-cell signalling editor "Combo8": an edit field with the 261-entry tone
// list. Every key reaches the same handling whether it arrives at the combo box,
// its edit field or its open list: typing goes into the edit field through the
// tone key filter ("d", "n", "i" are written in upper case); the arrow keys
// move the highlighted entry (in the closed list they put it into the edit
// field) without ending the edit; Enter ends the edit with what was typed, or
// with the highlighted entry of the open list when nothing was typed since it
// was highlighted; Escape abandons the edit wherever it is pressed. An entry
// clicked in the list is reported by activated().
class ToneEditor : public QComboBox {
    Q_OBJECT

public:
    explicit ToneEditor(QWidget* parent = nullptr);

    // Prepares the editor for a cell: the cell's text in the edit field, the
    // matching entry highlighted in the list, the list closed.
    void prepare(const QString& cellText);
    // Drops the list down with the edit field's text selected, ready to be typed over.
    void dropDown();
    // Puts a refused text back to be corrected: the list closed, the cursor after the text.
    void showRefused(const QString& text);
    // Before the edit ends by a key (Enter, Tab): with the list open and nothing
    // typed since an entry was highlighted, that entry goes into the edit field.
    void takeHighlightedEntry();

signals:
    // Enter: the edit field holds the text the edit ends with.
    void enterPressed();
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The wheel never changes the value: on a closed list it would choose an entry at once.
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key was handled here; false leaves it to the widget it reached.
    bool handleKey(QKeyEvent* event, bool inList);
    void confirm();
    // Moves the highlighted entry of the closed list by steps, its text into the edit field.
    void moveHighlight(int steps);
    void typeCharacter(QChar c);

    // Whether the edit field was typed into after the last highlighted entry (or
    // the opening): then Enter takes the typed text rather than the entry.
    bool typedSinceHighlight_ = false;
};

} // namespace mzc
