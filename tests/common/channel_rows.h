#pragma once

#include "core/records/channel_row.h"

#include <QString>

namespace mzc::test {

// A channel in use on one frequency: RX signalling Off, TX 88.5, every option at
// its second entry (High, Carrier, Wide, Yes).
inline ChannelRow usedRow(const QString& frequency) {
    ChannelRow row;
    row.rxFrequency = frequency;
    row.txFrequency = frequency;
    row.rxQtDqt = Signalling::off();
    row.txQtDqt = Signalling::fromCode(QStringLiteral("88.5"));
    row.optionIndex = {1, 1, 1, 1};
    return row;
}

} // namespace mzc::test
