#pragma once

#include "core/editor/grid_editing.h"
#include "gui/access/announcer.h"

#include <QTableView>
#include <array>
#include <optional>

class QComboBox;

namespace mzc {

class EditHistory;
struct StepName;
class EditingState;
class FrequencyEditor;
class OptionEditor;
class Prompter;
class ToneEditor;

// The channel grid "Grid1": a view over the editing state's ChannelTable with a
// fixed header row and channel column. A left press, Enter or F2 opens the
// in-cell editor of the selected cell (Text1, Combo8 or one of the four Combo5),
// placed exactly over the cell, a list dropped down (after a press, when the
// button is released); a printable key opens it too and is typed into it as its
// first character. An edit ends with Enter, when a list entry is chosen or when
// its editor loses the focus; the entry rules of the library decide what the
// cell becomes, and a refused frequency or tone is said and stays in its editor
// to be corrected. Escape abandons the edit: the cell and the history stay as
// they were. Tab and Shift+Tab end the edit and open the next or previous cell,
// from every editor, its list open or closed; Ctrl+Tab and Ctrl+Shift+Tab leave
// the grid.
class ChannelGrid : public QTableView {
    Q_OBJECT

public:
    // Row height and column widths at 15 twips per pixel.
    static constexpr int twipsPerPixel = 15;
    static constexpr int rowHeightTwips = 300;
    static constexpr std::array<int, 9> columnWidthTwips{500, 1330, 1000, 1330, 1000, 800, 850, 1000, 900};

    // (QAbstractItemView has an enum value EditingState: the namespace is needed.)
    // Every ended edit is one undo step of history.
    ChannelGrid(mzc::EditingState& state, EditHistory& history, Prompter& prompter,
                QWidget* parent = nullptr);
    ~ChannelGrid() override;

    FrequencyEditor* frequencyEditor() const { return frequencyEditor_; }
    ToneEditor* toneEditor() const { return toneEditor_; }
    OptionEditor* optionEditor(int column) const;

    // The cell being edited and its editor, if an edit is open.
    std::optional<CellEdit> activeEdit() const { return active_; }
    QWidget* activeEditor() const;
    const GridEditing& editing() const { return editing_; }

    // Ends the open edit as if its editor had lost the focus (commands call this
    // before they read or replace the table).
    void finishEdit();
    // Hides the open editor without writing anything (the table was replaced).
    void cancelEdit();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The channels selected by their number column (Shift and Ctrl extend), or
    // the channel of the current cell; in channel order.
    QList<int> selectedChannels() const;
    void selectAllChannels();

    // Typed text never moves the selection: it goes into the cell's editor.
    void keyboardSearch(const QString& search) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Sets the text of the locked (disabled) grid from the palette.
    void useReadableLockedText();
    // When the list of a tone or option editor drops down as it opens.
    enum class ListDrop { Now, OnRelease, Never };
    void handleClick(ListDrop drop = ListDrop::Now);
    void openEditor(const CellEdit& edit, ListDrop drop);
    void dropList();
    void placeEditor();
    void endEdit();
    // Keeps a refused edit for the gesture that ended it (see refused_).
    void keepRefused(const CellEdit& edit, const QString& text);
    // Opens the editor again on a refused frequency or tone with the text that
    // was typed, to be corrected; false when the last edit was not refused.
    bool reopenRefusedEdit();
    // Ends the open edit like Enter: a refused frequency or tone stays in its editor.
    void confirmEdit();
    // Tells a screen reader what an ended edit made of its cell ("RX frequency of
    // channel 03 set to 435.12500"); nothing when the cell did not change.
    void announceCell(const CellEdit& edit, const QString& before);
    // The name of the step that changes a cell: "channel 3 RX frequency".
    static StepName cellStepName(const CellEdit& edit);
    // Tab, Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab; true when the key was one of them.
    bool handleTabKey(const QKeyEvent& key);
    void stepByTab(bool forward);
    void typeIntoNewEdit(const QKeyEvent& key);
    void watchTabKeys(QObject* target);
    // A press outside an open list that lands on another cell counts as the
    // click on that cell (after the list has closed).
    void watchListClicks(QComboBox* editor);
    void passClickOutsideList(const QWidget& list, const QMouseEvent& press);
    void toneChosen(int position);
    void optionChosen(OptionEditor* editor, int position);
    void returnFocus();
    void onFocusChanged(QWidget* old, QWidget* now);
    void fitColumns();
    // Widens the columns and heightens the rows to fill the view beyond the design.
    void spreadOverViewport();

    mzc::EditingState& state_;
    EditHistory& history_;
    // The entry rules' refusals go through here to the window's prompter, so
    // they are announced too.
    AnnouncingPrompter announcingPrompter_;
    GridEditing editing_;
    FrequencyEditor* frequencyEditor_;
    ToneEditor* toneEditor_;
    std::array<OptionEditor*, 4> optionEditors_{};
    // The column widths and row height of the design in the current language: the
    // least the grid takes, and the base its cells grow from.
    std::array<int, columnWidthTwips.size()> designedWidths_{};
    int designedRowHeight_ = 0;
    std::optional<CellEdit> active_;
    // The list of the editor opened by the last press drops down at its release.
    bool dropOnRelease_ = false;
    // The last frequency or tone edit that was refused (outside the band, not a
    // tone) with the text typed, until the editor opens again on it or another
    // edit ends.
    struct RefusedEdit {
        CellEdit edit;
        QString text;
    };
    std::optional<RefusedEdit> refused_;
    int refusalCount_ = 0;
    QList<QObject*> tabWatched_;
    QList<QObject*> listPopups_;
    // Presses the grid has had, so that a press passed on from a list is not handled twice.
    int pressCount_ = 0;
};

} // namespace mzc
