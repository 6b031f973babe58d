#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class QLineEdit;
class QTableWidget;

namespace mzc {

// The in-cell editing of the dialogs' grids: whether an edit may start in a
// cell, which box edits it, and what happens when the edit ends (Enter, Tab, a
// click elsewhere); Escape ends an edit without a change. The end-of-edit hook
// gets the edited text and writes the cells itself.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    struct Hooks {
        std::function<bool(const QModelIndex&)> canEdit;
        std::function<QLineEdit*(QWidget* parent)> makeEditor;
        std::function<void(const QModelIndex&, const QString&)> editEnded;
    };

    GridCellDelegate(Hooks hooks, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // Whether an edit may start in a cell, and whether one is open now.
    bool mayEdit(const QModelIndex& index) const { return hooks_.canEdit(index); }
    bool isEditing() const;

    // Closes an edit in progress without its end-of-edit step (the grid is being
    // refilled from the record underneath it).
    void discardEdit();

protected:
    // Ctrl+Tab in an open edit ends it as a click elsewhere does and leaves the grid.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Hooks hooks_;
    mutable QPointer<QLineEdit> editor_;
};

// Gives a grid its delegate and makes entering a cell start its edit at once:
// moving onto it with the keyboard or the mouse, and clicking the current cell.
void setUpGridEditing(QTableWidget& grid, GridCellDelegate* delegate);

} // namespace mzc
