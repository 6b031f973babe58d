#pragma once

#include <QLineEdit>
#include <QStringView>
#include <functional>

class QMenu;

namespace mzc {

struct TextField;

// A single-line box whose typed and pasted text passes a rule first. The rule
// sees the box's text apart from the selection (which the entry replaces) and
// the text entered, and answers with what goes in and, when it left something
// out, a short message that the box shows as a tool tip. Backspace and the
// editing keys that insert nothing (arrows, Delete, copy, select all) always
// work. Enter either passes on (so it ends a grid edit or presses the default
// button) or is discarded. Dropping text is off.
class FilteredLineEdit : public QLineEdit {
    Q_OBJECT

public:
    struct Entry {
        QString accepted;
        QString refusal; // empty when nothing was left out
    };
    using Rule = std::function<Entry(QStringView kept, QStringView entered)>;

    enum class Paste {
        Filtered,  // pasted text goes through the rule like typed text
        Unfiltered // pasted text goes in as it is (up to the box's maximum length)
    };
    enum class Enter { Passes, Discarded };

    FilteredLineEdit(Rule rule, Paste paste, Enter enter, QWidget* parent = nullptr);

    // Inserts text at the cursor, replacing a selection, through the rule.
    void insertFiltered(const QString& text);

    // The box's context menu, its Paste going the same way as Ctrl+V. The caller owns it.
    QMenu* createContextMenu();

    // The message of the last entry that left something out; empty until then.
    const QString& lastRefusal() const { return lastRefusal_; }

signals:
    // An entry left something out; the message is also shown as a tool tip.
    void entryRefused(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pasteText(const QString& text);
    void pasteFromClipboard();
    void showRefusal(const QString& message);

    Rule rule_;
    Paste paste_;
    Enter enter_;
    QString lastRefusal_;
};

// The rule of a box that edits a text field of a record: the box takes no more
// than the field holds, and only characters the field can hold.
FilteredLineEdit::Rule textFieldRule(const TextField& field);

} // namespace mzc
