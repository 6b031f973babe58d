#pragma once

#include "core/i18n/ui_language.h"
#include "core/records/band_limits.h"
#include "core/records/channel_cells.h"
#include "core/records/channel_row.h"

#include <QAbstractTableModel>
#include <QColor>
#include <array>
#include <functional>
#include <optional>

namespace mzc {

// The 16 channels of the radio as a table model. Model row r is channel r + 1;
// column 0 is the channel number, columns 1..8 the channel's cells. Given the
// band of its channels, a frequency cell outside that band is marked: its own
// foreground and background and a tooltip saying why.
class ChannelTable : public QAbstractTableModel, public ChannelColumns {
    Q_OBJECT

public:
    static constexpr int channelCount = mzc::channelCount;

    explicit ChannelTable(QObject* parent = nullptr);

    // The designed (Simplified Chinese) column headers, which a new table shows; the
    // caption catalogue reads them from here and supplies every language through
    // setHeaderText.
    static const std::array<QString, ColumnCount>& simplifiedChineseHeaders();
    // A column's header as a source text of the catalogues, and in a language.
    static const char* headerSource(int column);
    static QString headerIn(int column, UiLanguage language);

    // Channel numbers are 1..16.
    const ChannelRow& row(int channel) const;
    void setRow(int channel, const ChannelRow& value);
    const std::array<ChannelRow, channelCount>& rows() const { return rows_; }
    void setRows(const std::array<ChannelRow, channelCount>& value);

    // Empties cells 1..8 of one channel and resets its option positions to 0.
    void clearNo(int channel);
    // clearNo for every channel (a band change).
    void clearGrid();
    // Empties cells 1..8 of every channel in use; option positions stay (New).
    void clearGrid1();

    // The text a cell shows in the current list texts.
    QString cellText(int channel, int column) const;

    const ChannelListTexts& listTexts() const { return listTexts_; }
    // Re-renders every language-dependent cell with the new list texts.
    void setListTexts(const ChannelListTexts& texts);
    void setHeaderText(int column, const QString& text);
    QString headerText(int column) const;

    // Where the band of the channels comes from (the editing state's band); a
    // table without one marks nothing.
    void setBandSource(std::function<BandLimits()> band);
    // After the band may have changed: when it differs from the band of the last
    // announcement of the whole table, the views are told to draw the marks anew
    // (a table replaced together with its band is announced once).
    void refreshBandMarks();
    // The colours of a frequency cell outside the band.
    static QColor outsideBandForeground() { return {0x9c, 0x00, 0x06}; }
    static QColor outsideBandBackground() { return {0xff, 0xc7, 0xce}; }

    static QString channelNumberText(int channel);
    // What a screen reader says for a column ("RX tone": the two tone columns share
    // their header on screen) and for a cell: its channel, its column and the text
    // it shows ("Channel 03, RX frequency, 435.12500"), in the interface language.
    // The model gives these as Qt::AccessibleTextRole of cells and headers.
    static QString spokenColumn(int column);
    QString cellSpokenText(int channel, int column) const;
    static bool isOptionColumn(int column) { return column >= PowerColumn && column <= ScanColumn; }
    static ChannelOption optionForColumn(int column) {
        return static_cast<ChannelOption>(column - PowerColumn);
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Sets a column header (the header row of the grid); other headers are fixed.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // clearNo, clearGrid or clearGrid1 emptied channels (a user's delete, a band
    // change or New); replacing rows with setRow/setRows does not count.
    void channelsEmptied();

private:
    void emptyChannel(int channel);
    void emitRowChanged(int channel);
    void emitAllChanged();

    std::array<ChannelRow, channelCount> rows_{};
    ChannelListTexts listTexts_ = ChannelListTexts::simplifiedChinese();
    std::array<QString, ColumnCount> headers_;
    std::function<BandLimits()> band_;
    // The band the views last heard of for every cell.
    std::optional<BandLimits> announcedBand_;
};

} // namespace mzc
