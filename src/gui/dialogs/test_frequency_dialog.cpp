/*
 * Shows the editing state's test frequency pairs in a three-column grid: a fixed two-digit row
 * number, then the receive cell and the transmit cell. A GridCellDelegate asks
 * TestFrequencyRules::canEdit whether a cell may be edited and builds a filtered line editor for
 * it. It reports each ended edit to editEnded, which passes the row and the new text to the rules
 * and writes back the row they return. An out-of-band result queues a message for after the edit
 * closes and refuses OK until that message has been shown. The refused text is then put back into
 * a reopened editor. fill() and store() copy all rows between the grid and the record field.
 */
#include "gui/dialogs/test_frequency_dialog.h"

#include "core/editor/editing_state.h"
#include "core/records/frequency_entry.h"
#include "core/records/record_fields.h"
#include "core/records/test_frequency_rules.h"
#include "core/records/text_entry.h"
#include "gui/access/accessible_names.h"
#include "gui/dialogs/field_controls.h"
#include "gui/dialogs/filtered_line_edit.h"
#include "gui/dialogs/grid_cell_delegate.h"
#include "gui/dialogs/grid_sizing.h"
#include "gui/dialogs/twips.h"
#include "gui/i18n/caption_catalogue.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

namespace mzc {

namespace {

// The record field that holds the pairs; its count sets the number of grid rows.
constexpr const RecordField& pairs = recordField("testFrequencies");
// Column 0 holds the row number; these two hold the frequencies.
constexpr int receiveColumn = 1;
constexpr int transmitColumn = 2;

QTableWidgetItem* makeCell(const QString& text, bool editable) {
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(Qt::AlignCenter);
    if (!editable) {
        // Leaving out ItemIsEditable makes the number column read-only.
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    return cell;
}

// The cell editor takes digits and the decimal point, typed or pasted, up to
// "ddd.ddddd"; it names any other character, and refuses an entry that would
// make the text longer (saying the limit) rather than cutting it.
QLineEdit* makeFrequencyEditor(QWidget* parent) {
    return new FilteredLineEdit(textFieldRule(TextFields::testFrequency), FilteredLineEdit::Paste::Filtered,
                                FilteredLineEdit::Enter::Passes, parent);
}

} // namespace

TestFrequencyDialog::TestFrequencyDialog(EditingState& state, Prompter& prompter, QWidget* parent)
    : SettingDialog(QStringLiteral("Form4"), designedTitle(QStringLiteral("Form4")), state, Buttons::OkCancel,
                    parent)
    , prompter_(prompter) {
    grid_ = new QTableWidget(pairs.count, 3, this);
    grid_->setObjectName(controlName(pairs));
    QStringList headers;
    for (int column = 0; column < grid_->columnCount(); ++column) {
        // Header captions come from the catalogue, indexed by column.
        headers << designedText(objectName(), grid_->objectName(), CaptionProperty::Header, column);
    }
    grid_->setHorizontalHeaderLabels(headers);
    followLanguage(grid_, [this] {
        grid_->setAccessibleName(tr("测试频率表"));
        grid_->setAccessibleDescription(tr("每行一组测试频率：编号、接收频率和发射频率，单位 MHz"));
    });
    grid_->verticalHeader()->hide();
    grid_->setTabKeyNavigation(true);
    for (int row = 0; row < pairs.count; ++row) {
        // Row numbers are 1-based and zero-padded to two digits: row 0 shows 01 and row 15 shows
        // 16.
        grid_->setItem(row, 0, makeCell(QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0')), false));
        grid_->setItem(row, receiveColumn, makeCell(QString(), true));
        grid_->setItem(row, transmitColumn, makeCell(QString(), true));
    }
    delegate_ =
        new GridCellDelegate({[this](const QModelIndex& index) {
                                  // Whether a cell may be edited depends on the row's current
                                  // texts, which are read afresh for each cell.
                                  return TestFrequencyRules::canEdit(rowPair(index.row()), index.column());
                              },
                              [](QWidget* cellParent) { return makeFrequencyEditor(cellParent); },
                              [this](const QModelIndex& index, const QString& text) {
                                  editEnded(index.row(), index.column(), text);
                              }},
                             grid_);
    setUpGridEditing(*grid_, delegate_);
    // Column widths and the row height are given in twips and converted to pixels, so twips(1530)
    // gives 102 pixels.
    fitGridToContents(*grid_, {twips(900), twips(1530), twips(1530)}, twips(300));

    contentLayout()->setContentsMargins(twips(240), 0, twips(240), 0);
    contentLayout()->addWidget(grid_);
}

TestFrequencyDialog::~TestFrequencyDialog() {
    // The grid's hooks call into this dialog: it goes first, while the dialog is whole.
    delete grid_;
}

TestFrequencyPair TestFrequencyDialog::rowPair(int row) const {
    // Relies on every row having items in both frequency columns, which the constructor creates.
    return {grid_->item(row, receiveColumn)->text(), grid_->item(row, transmitColumn)->text()};
}

void TestFrequencyDialog::setRowPair(int row, const TestFrequencyPair& pair) {
    grid_->item(row, receiveColumn)->setText(pair.rxFrequency);
    grid_->item(row, transmitColumn)->setText(pair.txFrequency);
}

void TestFrequencyDialog::editEnded(int row, int column, const QString& text) {
    // The band limits are taken from the current model for each edit, so a changed model applies
    // from the next edit on.
    const BandLimits band = bandLimits(state().functionSettings.model);
    const TestFrequencyRules::EditEnd end =
        column == receiveColumn ? TestFrequencyRules::endReceiveEdit(rowPair(row), text, band)
                                : TestFrequencyRules::endTransmitEdit(rowPair(row), text, band);
    setRowPair(row, end.row);
    // Only one message is queued at a time; another out-of-band edit before it is shown queues
    // nothing more.
    if (end.result == FrequencyEditResult::OutOfBand && !outOfBandPending_) {
        // The message comes once the edit has closed, not from inside it. Until
        // it has been shown OK stores nothing, so a click on OK that ended the
        // edit leaves the dialog open under the message.
        outOfBandPending_ = true;
        // The refused text is captured by value so it can be put back after the message.
        QTimer::singleShot(0, this, [this, band, row, column, text] {
            tellOutOfBand(prompter_, band);
            outOfBandPending_ = false;
            // Focus returns to the grid before the edit reopens, so the editor's focus lands
            // inside the grid.
            grid_->setFocus(Qt::OtherFocusReason);
            reopenEdit(row, column, text);
        });
    }
}

void TestFrequencyDialog::reopenEdit(int row, int column, const QString& text) {
    // A dialog closed in the meantime does not reopen an edit.
    if (!isVisible()) {
        return;
    }
    const QModelIndex index = grid_->model()->index(row, column);
    if (grid_->currentIndex() != index) {
        // Ends an edit opened meanwhile by a click on another cell.
        grid_->setCurrentIndex(index);
    }
    // Opens an editor only when the delegate has none active.
    if (!delegate_->isEditing()) {
        grid_->edit(index);
    }
    // A missing editor, or one that is not a line edit, leaves the text alone.
    if (auto* editor = qobject_cast<QLineEdit*>(grid_->indexWidget(index))) {
        editor->setText(text);
        // Clears the selection so that typing edits the restored text instead of replacing it.
        editor->deselect();
        editor->setFocus(Qt::OtherFocusReason);
    }
}

bool TestFrequencyDialog::mayStore() {
    return !outOfBandPending_;
}

void TestFrequencyDialog::fill() {
    // Drops any open edit first, so its later commit cannot overwrite the refilled cells.
    delegate_->discardEdit();
    for (int row = 0; row < pairs.count; ++row) {
        // Element 0 of a pair is the receive text and element 1 the transmit text, the same order
        // store() writes.
        setRowPair(row, {pairs.textOf(state(), frequencyPairElement(row, 0)),
                         pairs.textOf(state(), frequencyPairElement(row, 1))});
    }
}

void TestFrequencyDialog::store() {
    for (int row = 0; row < pairs.count; ++row) {
        const TestFrequencyPair pair = rowPair(row);
        pairs.textRef(state(), frequencyPairElement(row, 0)) = pair.rxFrequency;
        pairs.textRef(state(), frequencyPairElement(row, 1)) = pair.txFrequency;
    }
}

} // namespace mzc
