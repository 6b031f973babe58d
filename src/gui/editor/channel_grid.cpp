#include "gui/editor/channel_grid.h"

#include "core/editor/channel_table.h"
#include "core/editor/edit_history.h"
#include "core/editor/editing_state.h"
#include "core/editor/frequency_cell_edit.h"
#include "core/editor/option_entry.h"
#include "core/editor/tone_cell_edit.h"
#include "core/records/band_limits.h"
#include "gui/access/accessible_names.h"
#include "gui/editor/channel_grid_delegate.h"
#include "gui/editor/frequency_editor.h"
#include "gui/editor/grid_header.h"
#include "gui/editor/option_editor.h"
#include "gui/editor/readable_colors.h"
#include "gui/editor/tone_editor.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace mzc {

namespace {

// Whether a widget is the editor or lies inside it, its drop-down list included
// (the list is a window of its own, so the parent chain crosses windows).
bool isInside(const QWidget* widget, const QWidget* editor) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == editor) {
            return true;
        }
    }
    return false;
}

} // namespace

ChannelGrid::ChannelGrid(mzc::EditingState& state, EditHistory& history, Prompter& prompter, QWidget* parent)
    : QTableView(parent)
    , state_(state)
    , history_(history)
    , announcingPrompter_(prompter, this) {
    setObjectName(QStringLiteral("Grid1"));
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setModel(&state_.channels);
    setItemDelegate(new ChannelGridDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    useReadableLockedText();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);

    frequencyEditor_ = new FrequencyEditor(viewport());
    frequencyEditor_->setFrame(false);
    toneEditor_ = new ToneEditor(viewport());
    for (int column = ChannelTable::PowerColumn; column <= ChannelTable::ScanColumn; ++column) {
        auto* editor = new OptionEditor(column, viewport());
        optionEditors_[static_cast<std::size_t>(column - ChannelTable::PowerColumn)] = editor;
        connect(editor, &QComboBox::activated, this,
                [this, editor](int position) { optionChosen(editor, position); });
        connect(editor, &OptionEditor::enterPressed, this,
                [this, editor] { optionChosen(editor, editor->currentIndex()); });
        connect(editor, &OptionEditor::escapePressed, this, [this] {
            cancelEdit();
            returnFocus();
        });
    }
    connect(frequencyEditor_, &FrequencyEditor::enterPressed, this, &ChannelGrid::confirmEdit);
    connect(toneEditor_, &ToneEditor::enterPressed, this, &ChannelGrid::confirmEdit);
    connect(toneEditor_, &QComboBox::activated, this, &ChannelGrid::toneChosen);
    connect(frequencyEditor_, &FrequencyEditor::escapePressed, this, [this] {
        cancelEdit();
        returnFocus();
    });
    connect(toneEditor_, &ToneEditor::escapePressed, this, [this] {
        cancelEdit();
        returnFocus();
    });
    connect(qApp, &QApplication::focusChanged, this, &ChannelGrid::onFocusChanged);
    // A read, an open or a loaded document replaces the table under an open editor.
    connect(&state_, &mzc::EditingState::recordsChanged, this, &ChannelGrid::cancelEdit);
    connect(&state_.channels, &QAbstractItemModel::headerDataChanged, this, &ChannelGrid::fitColumns);
    connect(&state_.channels, &QAbstractItemModel::dataChanged, this, &ChannelGrid::fitColumns);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &ChannelGrid::placeEditor);
    // Tab and Shift+Tab stay in the grid wherever an editor has the keys: the
    // editor itself, the tone editor's edit field, or an open list.
    watchTabKeys(frequencyEditor_);
    watchTabKeys(toneEditor_);
    watchTabKeys(toneEditor_->lineEdit());
    watchTabKeys(toneEditor_->view());
    for (OptionEditor* editor : optionEditors_) {
        watchTabKeys(editor);
        watchTabKeys(editor->view());
    }
    watchListClicks(toneEditor_);
    for (OptionEditor* editor : optionEditors_) {
        watchListClicks(editor);
    }
    followLanguage(this, [this] {
        setAccessibleName(tr("信道表"));
        setAccessibleDescription(tr("16 个信道，每行一个。Enter 或 F2 编辑单元格，Tab 转到下一个单元格，"
                                    "Ctrl+Tab 离开表格"));
    });
    fitColumns();
}

ChannelGrid::~ChannelGrid() {
    // The focus moves while the widgets go away: nothing may reach this object then.
    disconnect(qApp, nullptr, this, nullptr);
    active_.reset();
}

OptionEditor* ChannelGrid::optionEditor(int column) const {
    if (!ChannelTable::isOptionColumn(column)) {
        return nullptr;
    }
    return optionEditors_[static_cast<std::size_t>(column - ChannelTable::PowerColumn)];
}

QWidget* ChannelGrid::activeEditor() const {
    if (!active_) {
        return nullptr;
    }
    switch (active_->editor) {
    case CellEditor::Frequency:
        return frequencyEditor_;
    case CellEditor::Tone:
        return toneEditor_;
    case CellEditor::Option:
        return optionEditor(active_->column);
    }
    return nullptr;
}

void ChannelGrid::fitColumns() {
    // The widths of the design, widened where a header or a value of the current
    // language would not fit.
    const QFontMetrics cells(font());
    const QFontMetrics headers(horizontalHeader()->font());
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 10;
    const ChannelListTexts& texts = state_.channels.listTexts();
    for (int column = 0; column < ChannelTable::ColumnCount; ++column) {
        int width = columnWidthTwips[static_cast<std::size_t>(column)] / twipsPerPixel;
        width = std::max(width, headers.horizontalAdvance(state_.channels.headerText(column)) + padding);
        if (const auto editor = editorForColumn(column)) {
            switch (*editor) {
            case CellEditor::Frequency:
                width = std::max(width, cells.horizontalAdvance(QStringLiteral("888.88888")) + padding);
                break;
            case CellEditor::Tone:
                width = std::max({width, cells.horizontalAdvance(texts.off) + padding,
                                  toneEditor_->minimumSizeHint().width()});
                break;
            case CellEditor::Option: {
                const auto& entries =
                    texts.options[static_cast<std::size_t>(column - ChannelTable::PowerColumn)];
                for (const QString& entry : entries) {
                    width = std::max(width, cells.horizontalAdvance(entry) + padding);
                }
                break;
            }
            }
        }
        designedWidths_[static_cast<std::size_t>(column)] = width;
    }
    designedRowHeight_ = std::max(rowHeightTwips / twipsPerPixel, cells.height() + 4);
    spreadOverViewport();
    updateGeometry();
}

void ChannelGrid::spreadOverViewport() {
    // The cells share the room the window gives beyond the design: the channel
    // number column keeps its width, the other columns grow in proportion to
    // theirs, and the sixteen rows share the height.
    int designedCells = 0;
    for (int column = ChannelTable::RxFrequencyColumn; column < ChannelTable::ColumnCount; ++column) {
        designedCells += designedWidths_[static_cast<std::size_t>(column)];
    }
    const int designedTotal = designedCells + designedWidths_[ChannelTable::ChannelColumn];
    const int extra = std::max(0, viewport()->width() - designedTotal);
    int given = 0;
    for (int column = 0; column < ChannelTable::ColumnCount; ++column) {
        int width = designedWidths_[static_cast<std::size_t>(column)];
        if (column != ChannelTable::ChannelColumn && designedCells > 0) {
            // The last column takes what rounding left over, so the row fills the view exactly.
            const int share =
                column == ChannelTable::ColumnCount - 1 ? extra - given : extra * width / designedCells;
            given += share;
            width += share;
        }
        if (columnWidth(column) != width) {
            setColumnWidth(column, width);
        }
    }
    const int rowsHeight = viewport()->height();
    const int rowHeight = std::max(designedRowHeight_, rowsHeight / ChannelTable::channelCount);
    if (verticalHeader()->defaultSectionSize() != rowHeight) {
        verticalHeader()->setDefaultSectionSize(rowHeight);
    }
    placeEditor();
}

void ChannelGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    spreadOverViewport();
}

QSize ChannelGrid::sizeHint() const {
    int width = 2 * frameWidth();
    for (const int designed : designedWidths_) {
        width += designed;
    }
    const int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height() +
                       ChannelTable::channelCount * designedRowHeight_;
    return {width, height};
}

QSize ChannelGrid::minimumSizeHint() const {
    // Every column always shows; where the window is lower than all the channels
    // (a large font, a 200 % screen) the rows scroll, at least four in view.
    constexpr int fewestRows = 4;
    const int height =
        2 * frameWidth() + horizontalHeader()->sizeHint().height() + fewestRows * designedRowHeight_;
    // Room for the scroll bar of the rows, so that the columns never scroll sideways.
    return {sizeHint().width() + verticalScrollBar()->sizeHint().width(), height};
}

void ChannelGrid::mousePressEvent(QMouseEvent* event) {
    ++pressCount_;
    event->accept();
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton) {
        // The right button selects the cell for the context menu's channel
        // commands, without opening an editor.
        if (index.isValid()) {
            finishEdit();
            setCurrentIndex(index);
        }
        return;
    }
    if (!index.isValid()) {
        return;
    }
    if (index.column() == ChannelTable::ChannelColumn) {
        // The channel number selects the whole channel; Shift extends the
        // range, Ctrl adds or removes one channel.
        finishEdit();
        const QModelIndex first = model()->index(index.row(), ChannelTable::RxFrequencyColumn);
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::Rows;
        QItemSelection rows(first, first);
        if (modifiers & Qt::ShiftModifier && currentIndex().isValid()) {
            rows = QItemSelection(model()->index(currentIndex().row(), 0), first);
            flags |= QItemSelectionModel::ClearAndSelect;
        } else if (modifiers & Qt::ControlModifier) {
            flags |= QItemSelectionModel::Toggle;
        } else {
            flags |= QItemSelectionModel::ClearAndSelect;
        }
        selectionModel()->select(rows, flags);
        if (!(modifiers & Qt::ShiftModifier)) {
            selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        }
        return;
    }
    // A press selects exactly one cell and counts as the click at once, so
    // dragging never extends the selection. A list drops down when the button
    // is released: opened at the press, the release would close it again.
    editing_.arm();
    setCurrentIndex(index);
    handleClick(ListDrop::OnRelease);
}

void ChannelGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (std::exchange(dropOnRelease_, false) && active_) {
        dropList();
    }
}

void ChannelGrid::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void ChannelGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ChannelGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        event->accept();
        editing_.arm();
        handleClick();
        return;
    default:
        break;
    }
    const QString text = event->text();
    const bool commandKey = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!commandKey && !text.isEmpty() && text.at(0).isPrint() && currentIndex().isValid()) {
        event->accept();
        typeIntoNewEdit(*event);
        return;
    }
    QTableView::keyPressEvent(event);
}

void ChannelGrid::keyboardSearch(const QString& /*search*/) {}

QList<int> ChannelGrid::selectedChannels() const {
    QList<int> channels;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        channels << index.row() + 1;
    }
    if (channels.isEmpty() && currentIndex().isValid()) {
        channels << currentIndex().row() + 1;
    }
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    return channels;
}

void ChannelGrid::selectAllChannels() {
    finishEdit();
    selectAll();
}

bool ChannelGrid::event(QEvent* event) {
    // Tab is taken before the key reaches keyPressEvent (it would move the focus).
    if (event->type() == QEvent::KeyPress && handleTabKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QTableView::event(event);
}

bool ChannelGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && tabWatched_.contains(watched) &&
        handleTabKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && listPopups_.contains(watched)) {
        passClickOutsideList(*static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
    }
    return QTableView::eventFilter(watched, event);
}

void ChannelGrid::watchListClicks(QComboBox* editor) {
    // The list is a pop-up window of its own, made with the combo box.
    QWidget* list = editor->view()->window();
    listPopups_.append(list);
    list->installEventFilter(this);
}

void ChannelGrid::passClickOutsideList(const QWidget& list, const QMouseEvent& press) {
    // A press outside an open list only closes the list on most window systems.
    // On another cell of the grid it is also the click on that cell, so the edit
    // ends there as it does when the editor loses the focus to a cell.
    const QPoint global = press.globalPosition().toPoint();
    if (list.rect().contains(list.mapFromGlobal(global))) {
        return;
    }
    const QPoint local = viewport()->mapFromGlobal(global);
    const QWidget* editor = activeEditor();
    if (!viewport()->rect().contains(local) || (editor && editor->geometry().contains(local))) {
        return;
    }
    const int presses = pressCount_;
    const Qt::MouseButton button = press.button();
    const Qt::KeyboardModifiers modifiers = press.modifiers();
    QTimer::singleShot(0, this, [this, local, presses, button, modifiers] {
        // Where the window system passes the press on by itself, the grid has had it.
        if (presses != pressCount_ || !isEnabled()) {
            return;
        }
        const QPoint at = viewport()->mapToGlobal(local);
        QMouseEvent replayedPress(QEvent::MouseButtonPress, local, at, button, button, modifiers);
        mousePressEvent(&replayedPress);
        QMouseEvent replayedRelease(QEvent::MouseButtonRelease, local, at, button, Qt::NoButton, modifiers);
        mouseReleaseEvent(&replayedRelease);
    });
}

void ChannelGrid::watchTabKeys(QObject* target) {
    if (!tabWatched_.contains(target)) {
        tabWatched_.append(target);
        target->installEventFilter(this);
    }
}

bool ChannelGrid::handleTabKey(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab) {
        return false;
    }
    const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
    if (key.modifiers() & Qt::ControlModifier) {
        // Ctrl+Tab leaves the grid: the edit ends as if the focus had moved on.
        finishEdit();
        returnFocus();
        QTableView::focusNextPrevChild(forward);
        return true;
    }
    if (active_ && active_->editor == CellEditor::Tone) {
        // Tab ends the edit as Enter does: a highlighted entry counts.
        toneEditor_->takeHighlightedEntry();
    }
    stepByTab(forward);
    return true;
}

void ChannelGrid::stepByTab(bool forward) {
    const QModelIndex current = currentIndex();
    int channel = forward ? ChannelTable::channelCount : 1;
    int column = forward ? ChannelTable::ColumnCount - 1 : ChannelTable::RxFrequencyColumn;
    if (active_) {
        channel = active_->channel;
        column = active_->column;
    } else if (current.isValid()) {
        channel = current.row() + 1;
        column = current.column();
    }
    refused_.reset();
    finishEdit();
    if (reopenRefusedEdit()) {
        // The refused text has been reported; it stays in its editor to be corrected.
        return;
    }
    const CellEdit next = tabStep(state_.channels, channel, column, forward);
    setCurrentIndex(model()->index(next.channel - 1, next.column));
    editing_.arm();
    handleClick();
}

void ChannelGrid::typeIntoNewEdit(const QKeyEvent& key) {
    editing_.arm();
    handleClick();
    if (!active_) {
        return;
    }
    // The key goes where the editor takes typing, through its own key filter.
    QObject* target = nullptr;
    switch (active_->editor) {
    case CellEditor::Frequency:
        target = frequencyEditor_;
        break;
    case CellEditor::Tone:
        // An open list has the keys; the tone editor passes them on to its edit field.
        target = toneEditor_->view()->isVisible() ? static_cast<QObject*>(toneEditor_->view()) : toneEditor_;
        break;
    case CellEditor::Option: {
        OptionEditor* editor = optionEditor(active_->column);
        // An open list picks the entry that starts with the key.
        target = editor->view()->isVisible() ? static_cast<QObject*>(editor->view()) : editor;
        break;
    }
    }
    QKeyEvent copy(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
    QCoreApplication::sendEvent(target, &copy);
}

void ChannelGrid::handleClick(ListDrop drop) {
    const QModelIndex current = currentIndex();
    const auto edit = editing_.click(state_.channels, current.row() + 1, current.column());
    if (!edit) {
        return;
    }
    if (edit->column != current.column()) {
        setCurrentIndex(model()->index(current.row(), edit->column));
    }
    openEditor(*edit, drop);
}

void ChannelGrid::openEditor(const CellEdit& edit, ListDrop drop) {
    if (active_) {
        refused_.reset();
        endEdit();
    }
    // A click on another cell leaves a refused frequency in its editor instead
    // (its edit may have ended just before, when the click took the focus).
    if (reopenRefusedEdit()) {
        return;
    }
    const QString text = state_.channels.cellText(edit.channel, edit.column);
    active_ = edit;
    switch (edit.editor) {
    case CellEditor::Frequency:
        frequencyEditor_->setText(text);
        frequencyEditor_->selectAll();
        break;
    case CellEditor::Tone:
        toneEditor_->prepare(text);
        break;
    case CellEditor::Option: {
        // Selected while hidden: writes nothing.
        const auto position =
            state_.channels.row(edit.channel)
                .optionIndex[static_cast<std::size_t>(edit.column - ChannelTable::PowerColumn)];
        optionEditor(edit.column)->setCurrentIndex(position);
        break;
    }
    }
    QWidget* editor = activeEditor();
    placeEditor();
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
    dropOnRelease_ = drop == ListDrop::OnRelease;
    if (drop == ListDrop::Now) {
        dropList();
    }
}

void ChannelGrid::dropList() {
    if (!active_) {
        return;
    }
    if (active_->editor == CellEditor::Tone) {
        toneEditor_->dropDown();
    } else if (active_->editor == CellEditor::Option) {
        optionEditor(active_->column)->showPopup();
    }
}

void ChannelGrid::placeEditor() {
    QWidget* editor = activeEditor();
    if (!editor) {
        return;
    }
    const QRect cell = visualRect(model()->index(active_->channel - 1, active_->column));
    if (active_->editor == CellEditor::Frequency) {
        editor->setGeometry(cell);
    } else {
        editor->setGeometry(cell.x(), cell.y(), cell.width(), editor->sizeHint().height());
    }
}

void ChannelGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    placeEditor();
}

void ChannelGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        finishEdit();
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitColumns();
    }
    if (event->type() == QEvent::PaletteChange) {
        useReadableLockedText();
    }
}

void ChannelGrid::useReadableLockedText() {
    // The locked table stays readable on its tinted rows: its text is a dimmed
    // text colour instead of the faint disabled one (dark grey on a light palette).
    const QColor locked = lockedTextColor(palette());
    if (palette().color(QPalette::Disabled, QPalette::Text) != locked) {
        QPalette readable = palette();
        readable.setColor(QPalette::Disabled, QPalette::Text, locked);
        setPalette(readable);
    }
}

void ChannelGrid::returnFocus() {
    setFocus(Qt::OtherFocusReason);
}

void ChannelGrid::finishEdit() {
    if (!active_) {
        return;
    }
    if (QWidget* editor = activeEditor(); isInside(QApplication::focusWidget(), editor)) {
        // Taking the focus ends the edit through onFocusChanged.
        returnFocus();
    }
    if (active_) {
        endEdit();
    }
}

void ChannelGrid::confirmEdit() {
    refused_.reset();
    finishEdit();
    reopenRefusedEdit();
}

bool ChannelGrid::reopenRefusedEdit() {
    if (!refused_ || active_ || !isEnabled()) {
        return false;
    }
    const RefusedEdit refused = *std::exchange(refused_, std::nullopt);
    setCurrentIndex(model()->index(refused.edit.channel - 1, refused.edit.column));
    openEditor(refused.edit, ListDrop::Never);
    if (refused.edit.editor == CellEditor::Tone) {
        toneEditor_->showRefused(refused.text);
    } else {
        frequencyEditor_->setText(refused.text);
        frequencyEditor_->deselect();
        frequencyEditor_->setCursorPosition(static_cast<int>(refused.text.size()));
    }
    return true;
}

void ChannelGrid::cancelEdit() {
    QWidget* editor = activeEditor();
    active_.reset();
    dropOnRelease_ = false;
    if (editor) {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            combo->hidePopup();
        }
        editor->hide();
    }
}

void ChannelGrid::onFocusChanged(QWidget* /*old*/, QWidget* now) {
    if (!active_ || !now) {
        return;
    }
    // Menus and other pop-ups leave the edit open; the focus comes back.
    if (isInside(now, activeEditor()) || now->window()->windowType() == Qt::Popup) {
        return;
    }
    endEdit();
}

void ChannelGrid::endEdit() {
    const CellEdit edit = *active_;
    const QString frequencyText = frequencyEditor_->text();
    const QString toneText = toneEditor_->currentText();
    const QString before = state_.channels.cellText(edit.channel, edit.column);
    cancelEdit();
    switch (edit.editor) {
    case CellEditor::Frequency: {
        auto result = FrequencyEditResult::Unchanged;
        history_.record(cellStepName(edit), [&] {
            result = endFrequencyEdit(state_.channels, edit.channel, edit.column, frequencyText,
                                      bandLimits(state_.functionSettings.model), announcingPrompter_);
        });
        if (result == FrequencyEditResult::OutOfBand) {
            keepRefused(edit, frequencyText);
        }
        announceCell(edit, before);
        break;
    }
    case CellEditor::Tone: {
        auto result = ToneEditResult::Unchanged;
        history_.record(cellStepName(edit), [&] {
            result =
                endToneCellEdit(state_.channels, edit.channel, edit.column, toneText, announcingPrompter_);
        });
        if (result == ToneEditResult::Refused) {
            keepRefused(edit, toneText);
        }
        announceCell(edit, before);
        break;
    }
    case CellEditor::Option:
        // Leaving an option list without a choice writes nothing.
        break;
    }
}

void ChannelGrid::keepRefused(const CellEdit& edit, const QString& text) {
    refused_ = RefusedEdit{edit, text};
    // Kept for what the same gesture does next (Enter, Tab, the click on
    // another cell); an edit ended by the focus leaving the grid is over.
    const int refusal = ++refusalCount_;
    QTimer::singleShot(0, this, [this, refusal] {
        if (refusal == refusalCount_) {
            refused_.reset();
        }
    });
    returnFocus();
}

void ChannelGrid::toneChosen(int position) {
    if (!active_ || active_->editor != CellEditor::Tone) {
        return;
    }
    const CellEdit edit = *active_;
    const QString before = state_.channels.cellText(edit.channel, edit.column);
    cancelEdit();
    history_.record(cellStepName(edit), [&] {
        writeTone(state_.channels, edit.channel, edit.column, toneForListPosition(position));
    });
    announceCell(edit, before);
    returnFocus();
}

void ChannelGrid::optionChosen(OptionEditor* editor, int position) {
    if (!active_ || active_->editor != CellEditor::Option || editor != activeEditor() ||
        !editor->isVisible()) {
        return;
    }
    const CellEdit edit = *active_;
    const QString before = state_.channels.cellText(edit.channel, edit.column);
    cancelEdit();
    history_.record(cellStepName(edit),
                    [&] { chooseOption(state_.channels, edit.channel, edit.column, position); });
    announceCell(edit, before);
    returnFocus();
}

void ChannelGrid::announceCell(const CellEdit& edit, const QString& before) {
    const QString after = state_.channels.cellText(edit.channel, edit.column);
    if (after == before) {
        return;
    }
    const QString column = ChannelTable::spokenColumn(edit.column);
    const QString channel = ChannelTable::channelNumberText(edit.channel);
    Announcer::announceFrom(this, after.isEmpty() ? tr("信道 %2 的%1已清空").arg(column, channel)
                                                  : tr("信道 %2 的%1已设为 %3").arg(column, channel, after));
}

StepName ChannelGrid::cellStepName(const CellEdit& edit) {
    // The cells by column 1..8, each named so that RX and TX signalling differ.
    static const std::array<StepName, ChannelTable::ColumnCount - 1> cells{{
        StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "接收频率")},
        StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "接收亚音频")},
        StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "发射频率")},
        StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "发射亚音频")},
        StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "功率")},
        StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "禁发")},
        StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "宽窄带")},
        StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "扫描添加")},
    }};
    const StepName& cell = cells.at(static_cast<std::size_t>(edit.column - 1));
    return StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "信道%1 %2")}.arg(edit.channel).arg(cell);
}

} // namespace mzc
