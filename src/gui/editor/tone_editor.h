#pragma once

#include <QComboBox>

namespace mzc {

// The in-cell signalling editor "Combo8": an edit field with the 261-entry tone
// list. It opens with its list dropped down; typing goes into the edit field
// even while the list is open, through the tone key filter ("d", "n", "i" are
// written in upper case). Enter ends the edit with the typed text; an entry
// chosen from the list is reported by activated().
class ToneEditor : public QComboBox {
    Q_OBJECT

public:
    explicit ToneEditor(QWidget* parent = nullptr);

    // Prepares the editor for a cell: the cell's text in the edit field, the
    // matching entry highlighted in the list.
    void prepare(const QString& cellText);
    // Drops the list down with the edit field's text selected, ready to be typed over.
    void dropDown();

signals:
    void enterPressed();
    void escapePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterKey(QObject* watched, QKeyEvent* event);

    bool typedSinceOpen_ = false;
    bool listFiltered_ = false;
};

} // namespace mzc
