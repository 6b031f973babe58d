/*
 * Routes a grid's cell edits through three hooks: whether a cell may be edited, which line edit
 * edits it, and what happens to the text when the edit ends. createEditor() records the open
 * editor in a guarded pointer, which isEditing() and discardEdit() read. setModelData() only hands
 * the text to the end hook; writing the cells is left to that hook. setUpGridEditing() installs
 * the delegate and opens an edit whenever a cell is entered or the current cell is pressed.
 */
#include "gui/dialogs/grid_cell_delegate.h"

#include "gui/dialogs/grid_tab_exit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace mzc {

GridCellDelegate::GridCellDelegate(Hooks hooks, QObject* parent)
    : QStyledItemDelegate(parent)
    , hooks_(std::move(hooks)) {}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    // No editor: the edit does not start.
    if (!hooks_.canEdit(index)) {
        return nullptr;
    }
    QLineEdit* editor = hooks_.makeEditor(parent);
    editor->setFrame(false);
    editor->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
    // editor_ is mutable so this const override can record it; the QPointer becomes null once the
    // grid deletes the editor.
    editor_ = editor;
    return editor;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    line->setText(index.data(Qt::EditRole).toString());
    // With all text selected, the first key typed replaces the cell's value.
    line->selectAll();
}

bool GridCellDelegate::isEditing() const {
    return editor_ && editor_->isVisible();
}

void GridCellDelegate::discardEdit() {
    if (editor_) {
        // Closing without commitData means setModelData, and so the editEnded hook, does not run.
        emit closeEditor(editor_, QAbstractItemDelegate::NoHint);
    }
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    hooks_.editEnded(index, static_cast<QLineEdit*>(editor)->text());
}

bool GridCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    bool forward = true;
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (editor && event->type() == QEvent::KeyPress &&
        isControlTab(*static_cast<QKeyEvent*>(event), &forward)) {
        // The editor's parent is the grid's viewport, and the viewport's parent is the grid.
        auto* grid = qobject_cast<QAbstractItemView*>(editor->parentWidget()->parentWidget());
        if (grid) {
            // The edit is committed before it is closed, so the end hook sees the text just as
            // after a click elsewhere.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            leaveGrid(*grid, forward);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void setUpGridEditing(QTableWidget& grid, GridCellDelegate* delegate) {
    letControlTabLeave(grid);
    grid.setItemDelegate(delegate);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                         QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // A press on the cell that is already current opens it as well.
    QObject::connect(&grid, &QAbstractItemView::pressed, &grid, [&grid, delegate](const QModelIndex& index) {
        // Editing on CurrentChanged does not fire when the current cell itself is pressed, so this
        // handler opens it, unless an edit is already open or the hook refuses.
        if (!delegate->isEditing() && (index.flags() & Qt::ItemIsEditable) && delegate->mayEdit(index)) {
            grid.edit(index);
        }
    });
}

} // namespace mzc
