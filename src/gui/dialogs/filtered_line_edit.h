#pragma once

#include <QLineEdit>

class QMenu;
#include <functional>
#include <optional>

namespace mzc {

// A single-line box whose typed characters pass a rule first. The rule sees the
// typed character and the box as it is (length, selection) and answers with
// the character to insert, which replaces a selection, or with nothing.
// Backspace and the editing keys that insert nothing (arrows, Delete, copy,
// select all) always work. Enter either passes on (so it ends a grid edit or
// presses the default button) or is discarded.
class FilteredLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using Rule = std::function<std::optional<QChar>(QChar typed, const QLineEdit& box)>;

    enum class Paste {
        Filtered,  // pasted text goes through the rule, character by character
        Unfiltered // pasted text goes in as it is
    };
    enum class Enter { Passes, Discarded };

    FilteredLineEdit(Rule rule, Paste paste, Enter enter, QWidget* parent = nullptr);

    // Inserts text at the cursor (replacing a selection), each character through the rule.
    void insertFiltered(const QString& text);

    // The box's context menu, its Paste going the same way as Ctrl+V. The caller owns it.
    QMenu* createContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void pasteFromClipboard();

    Rule rule_;
    Paste paste_;
    Enter enter_;
};

} // namespace mzc
