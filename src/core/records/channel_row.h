#pragma once

#include "core/records/signalling.h"

#include <QString>
#include <array>

namespace mzc {

// The radio holds 16 channels, numbered 1..16.
inline constexpr int channelCount = 16;

// The cells of a channel in the order of the channel grid's columns; column 0 is
// the channel number. The table model and the rules of the cells share these.
struct ChannelColumns {
    enum Column : int {
        ChannelColumn = 0,
        RxFrequencyColumn = 1,
        RxQtDqtColumn = 2,
        TxFrequencyColumn = 3,
        TxQtDqtColumn = 4,
        PowerColumn = 5,
        ForbidColumn = 6,
        BandwidthColumn = 7,
        ScanColumn = 8,
        ColumnCount = 9
    };
};

// The four option columns of the channel table, in column order 5..8.
enum class ChannelOption : int { Power = 0, Forbid = 1, Bandwidth = 2, Scan = 3 };
inline constexpr int channelOptionCount = 4;

// One channel of the table. A channel is in use exactly when rxFrequency is not
// empty; the option cells show the entry at optionIndex only while it is in use
// (a row that is not in use shows empty cells but keeps its positions).
struct ChannelRow {
    QString rxFrequency; // "" or "ddd.ddddd"
    QString txFrequency;
    Signalling rxQtDqt;
    Signalling txQtDqt;
    std::array<qint16, channelOptionCount> optionIndex{}; // power, forbid, bandwidth, scan: 0 or 1

    bool isProgrammed() const { return !rxFrequency.isEmpty(); }

    qint16 option(ChannelOption which) const { return optionIndex[static_cast<std::size_t>(which)]; }
    void setOption(ChannelOption which, qint16 index) { optionIndex[static_cast<std::size_t>(which)] = index; }

    // Empties every cell of columns 1..8; the option positions are left alone.
    void clearCells() {
        rxFrequency.clear();
        txFrequency.clear();
        rxQtDqt = Signalling::empty();
        txQtDqt = Signalling::empty();
    }

    friend bool operator==(const ChannelRow&, const ChannelRow&) = default;
};

} // namespace mzc
