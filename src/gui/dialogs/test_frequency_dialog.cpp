#include "gui/dialogs/test_frequency_dialog.h"

#include "core/editor/editing_state.h"
#include "core/records/test_frequency_rules.h"
#include "gui/dialogs/grid_cell_delegate.h"
#include "gui/dialogs/grid_sizing.h"
#include "gui/dialogs/twips.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

namespace mzc {

namespace {

constexpr int pairCount = 16;
constexpr int receiveColumn = 1;
constexpr int transmitColumn = 2;

QTableWidgetItem* makeCell(const QString& text, bool editable) {
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(Qt::AlignCenter);
    if (!editable) {
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    return cell;
}

} // namespace

TestFrequencyDialog::TestFrequencyDialog(EditingState& state, QWidget* parent)
    : SettingDialog(QStringLiteral("Form4"), QStringLiteral("测试频率"), state, Buttons::OkCancel, parent) {
    grid_ = new QTableWidget(pairCount, 3, this);
    grid_->setObjectName(QStringLiteral("mfgrid1"));
    grid_->setHorizontalHeaderLabels(
        {QStringLiteral("频道"), QStringLiteral("接收频率"), QStringLiteral("发射频率")});
    grid_->verticalHeader()->hide();
    grid_->setTabKeyNavigation(true);
    for (int row = 0; row < pairCount; ++row) {
        grid_->setItem(row, 0, makeCell(QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0')), false));
        grid_->setItem(row, receiveColumn, makeCell(QString(), true));
        grid_->setItem(row, transmitColumn, makeCell(QString(), true));
    }
    delegate_ = new GridCellDelegate(
        {[this](const QModelIndex& index) { return TestFrequencyRules::canEdit(rowPair(index.row()), index.column()); },
         [](QWidget* cellParent) { return new QLineEdit(cellParent); },
         [this](const QModelIndex& index, const QString& text) { editEnded(index.row(), index.column(), text); }},
        grid_);
    setUpGridEditing(*grid_, delegate_);
    fitGridToContents(*grid_, {twips(900), twips(1530), twips(1530)}, twips(300));

    contentLayout()->setContentsMargins(twips(240), 0, twips(240), 0);
    contentLayout()->addWidget(grid_);
}

TestFrequencyDialog::~TestFrequencyDialog() {
    // The grid's hooks call into this dialog: it goes first, while the dialog is whole.
    delete grid_;
}

TestFrequencyPair TestFrequencyDialog::rowPair(int row) const {
    return {grid_->item(row, receiveColumn)->text(), grid_->item(row, transmitColumn)->text()};
}

void TestFrequencyDialog::setRowPair(int row, const TestFrequencyPair& pair) {
    grid_->item(row, receiveColumn)->setText(pair.rxFrequency);
    grid_->item(row, transmitColumn)->setText(pair.txFrequency);
}

void TestFrequencyDialog::editEnded(int row, int column, const QString& text) {
    TestFrequencyPair pair = rowPair(row);
    if (column == receiveColumn) {
        pair.rxFrequency = text;
        setRowPair(row, TestFrequencyRules::afterReceiveEdit(pair));
    } else if (column == transmitColumn) {
        pair.txFrequency = text;
        setRowPair(row, TestFrequencyRules::afterTransmitEdit(pair));
    }
}

void TestFrequencyDialog::fill() {
    delegate_->discardEdit();
    const auto& pairs = state().testFrequencies.pairs;
    for (int row = 0; row < pairCount; ++row) {
        setRowPair(row, pairs[static_cast<std::size_t>(row)]);
    }
}

void TestFrequencyDialog::store() {
    auto& pairs = state().testFrequencies.pairs;
    for (int row = 0; row < pairCount; ++row) {
        pairs[static_cast<std::size_t>(row)] = rowPair(row);
    }
}

} // namespace mzc
