/*
 * Presents the 16 channels as a Qt table model. rows_ holds one ChannelRow per channel (channel n
 * at model row n - 1), and ChannelCells turns a row into each column's display, header and spoken
 * texts. Edits go through setRow and setRows, which signal only real changes. A band source given
 * by setBandSource decides which frequency cells get the outside-band colours and tooltip.
 * announcedBand_ remembers the band last announced to views, so refreshBandMarks signals only when
 * that band changes.
 */
#include "core/editor/channel_table.h"

#include "core/editor/channel_band_check.h"

#include <QBrush>
#include <QCoreApplication>
#include <QtGlobal>
#include <array>
#include <utility>

namespace mzc {

namespace {

// What a screen reader calls each column and each channel, in the interface language.
QString spokenColumnName(int column) {
    const char* source = ChannelCells::spokenColumnSource(column);
    // A column with no spoken source text gets an empty name rather than a translation.
    return *source == '\0' ? QString() : QCoreApplication::translate("mzc::ChannelTable", source);
}

QString spokenChannel(int channel) {
    return QCoreApplication::translate("mzc::ChannelTable", ChannelCells::spokenChannelSource())
        .arg(ChannelTable::channelNumberText(channel));
}

} // namespace

const char* ChannelTable::headerSource(int column) {
    return ChannelCells::headerSource(column);
}

QString ChannelTable::headerIn(int column, UiLanguage language) {
    return ChannelCells::headerIn(column, language);
}

const std::array<QString, ChannelTable::ColumnCount>& ChannelTable::simplifiedChineseHeaders() {
    // Built once, on the first call, from the untranslated UTF-8 source texts; every table starts
    // from this copy.
    static const std::array<QString, ColumnCount> headers = [] {
        std::array<QString, ColumnCount> out;
        for (int column = 0; column < ColumnCount; ++column) {
            out[static_cast<std::size_t>(column)] = QString::fromUtf8(headerSource(column));
        }
        return out;
    }();
    return headers;
}

ChannelTable::ChannelTable(QObject* parent)
    : QAbstractTableModel(parent)
    , headers_(simplifiedChineseHeaders()) {}

const ChannelRow& ChannelTable::row(int channel) const {
    // Channels are 1-based; the assertion holds only in debug builds, and the index is used
    // unchecked otherwise.
    Q_ASSERT(channel >= 1 && channel <= channelCount);
    return rows_[static_cast<std::size_t>(channel - 1)];
}

void ChannelTable::setRow(int channel, const ChannelRow& value) {
    Q_ASSERT(channel >= 1 && channel <= channelCount);
    auto& slot = rows_[static_cast<std::size_t>(channel - 1)];
    // An unchanged row sends no dataChanged, so views don't repaint for it.
    if (slot == value) {
        return;
    }
    slot = value;
    emitRowChanged(channel);
}

void ChannelTable::setRows(const std::array<ChannelRow, channelCount>& value) {
    if (rows_ == value) {
        return;
    }
    rows_ = value;
    emitAllChanged();
}

void ChannelTable::emptyChannel(int channel) {
    ChannelRow cleared = row(channel);
    // emptyChannel also resets optionIndex, while clearGrid1 clears only the cells of rows in use
    // and keeps their option positions.
    cleared.clearCells();
    cleared.optionIndex = {};
    setRow(channel, cleared);
}

void ChannelTable::clearNo(int channel) {
    emptyChannel(channel);
    emit channelsEmptied();
}

void ChannelTable::clearGrid() {
    for (int channel = 1; channel <= channelCount; ++channel) {
        emptyChannel(channel);
    }
    // One channelsEmptied after all rows, whether or not any row changed.
    emit channelsEmptied();
}

void ChannelTable::clearGrid1() {
    for (int channel = 1; channel <= channelCount; ++channel) {
        if (row(channel).isProgrammed()) {
            ChannelRow cleared = row(channel);
            cleared.clearCells();
            setRow(channel, cleared);
        }
    }
    emit channelsEmptied();
}

QString ChannelTable::channelNumberText(int channel) {
    return ChannelCells::channelNumberText(channel);
}

QString ChannelTable::cellText(int channel, int column) const {
    return ChannelCells::cellText(row(channel), channel, column, listTexts_);
}

void ChannelTable::setListTexts(const ChannelListTexts& texts) {
    if (listTexts_ == texts) {
        return;
    }
    listTexts_ = texts;
    // The list texts feed cellText for every row, so all cells are announced as changed.
    emitAllChanged();
}

void ChannelTable::setHeaderText(int column, const QString& text) {
    if (column < 0 || column >= ColumnCount || headers_[static_cast<std::size_t>(column)] == text) {
        return;
    }
    headers_[static_cast<std::size_t>(column)] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString ChannelTable::headerText(int column) const {
    if (column < 0 || column >= ColumnCount) {
        return {};
    }
    return headers_[static_cast<std::size_t>(column)];
}

int ChannelTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : channelCount;
}

int ChannelTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ChannelTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= channelCount) {
        return {};
    }
    // Model rows are 0-based and channels 1-based.
    if (role == Qt::DisplayRole) {
        return cellText(index.row() + 1, index.column());
    }
    if (role == Qt::AccessibleTextRole) {
        return cellSpokenText(index.row() + 1, index.column());
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    }
    if (role == Qt::ForegroundRole || role == Qt::BackgroundRole || role == Qt::ToolTipRole) {
        const int channel = index.row() + 1;
        // With no band source, or a cell inside the band, an empty value is returned so the view
        // keeps its own colours.
        if (!band_ || !cellOutsideBand(row(channel), index.column(), band_())) {
            return {};
        }
        if (role == Qt::ToolTipRole) {
            // The tooltip quotes the text as displayed, not the stored row field.
            return cellOutsideBandText(index.column(), cellText(channel, index.column()), band_());
        }
        return QBrush(role == Qt::ForegroundRole ? outsideBandForeground() : outsideBandBackground());
    }
    return {};
}

void ChannelTable::setBandSource(std::function<BandLimits()> band) {
    band_ = std::move(band);
    refreshBandMarks();
}

void ChannelTable::refreshBandMarks() {
    // Without a band source nothing is marked, which counts as no band. Choosing the band already
    // announced emits nothing. Otherwise only the block from the receive to the transmit frequency
    // column is announced, for just the three marking roles.
    const std::optional<BandLimits> band = band_ ? std::optional(band_()) : std::nullopt;
    if (band == announcedBand_) {
        return;
    }
    announcedBand_ = band;
    emit dataChanged(index(0, RxFrequencyColumn), index(channelCount - 1, TxFrequencyColumn),
                     {Qt::ForegroundRole, Qt::BackgroundRole, Qt::ToolTipRole});
}

QString ChannelTable::spokenColumn(int column) {
    return spokenColumnName(column);
}

QString ChannelTable::cellSpokenText(int channel, int column) const {
    if (column == ChannelColumn) {
        return spokenChannel(channel);
    }
    const QString shown = cellText(channel, column);
    // Reads as channel, column, then the shown text, or a word for blank when the cell is empty.
    return QCoreApplication::translate("mzc::ChannelTable", "%1，%2，%3")
        .arg(spokenChannel(channel), spokenColumnName(column),
             shown.isEmpty() ? QCoreApplication::translate("mzc::ChannelTable", "空白") : shown);
}

QVariant ChannelTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::AccessibleTextRole) {
        // Vertical sections are 0-based, so section 0 is spoken as channel 1.
        return orientation == Qt::Horizontal ? spokenColumnName(section) : spokenChannel(section + 1);
    }
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Horizontal) {
        return headerText(section);
    }
    return channelNumberText(section + 1);
}

bool ChannelTable::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    // Only horizontal headers within range take a new text, through EditRole or DisplayRole; an
    // unchanged text still returns true but emits nothing.
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0 ||
        section >= ColumnCount) {
        return false;
    }
    setHeaderText(section, value.toString());
    return true;
}

Qt::ItemFlags ChannelTable::flags(const QModelIndex& index) const {
    // The channel number column can't be selected; other cells can, though none is editable.
    if (!index.isValid() || index.column() == ChannelColumn) {
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ChannelTable::emitRowChanged(int channel) {
    emit dataChanged(index(channel - 1, 0), index(channel - 1, ColumnCount - 1));
}

void ChannelTable::emitAllChanged() {
    // A full dataChanged covers the marking roles too, so the band is recorded as announced and a
    // following refreshBandMarks with the same band stays quiet.
    announcedBand_ = band_ ? std::optional(band_()) : std::nullopt;
    emit dataChanged(index(0, 0), index(channelCount - 1, ColumnCount - 1));
}

} // namespace mzc
