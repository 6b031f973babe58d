#include "core/records/frequency_entry.h"

#include "core/i18n/prompter.h"
#include "core/records/channel_row.h"
#include "core/records/decimal_number.h"

#include <QCoreApplication>

namespace mzc {

namespace {

// The defaults a channel gets when its first frequency is entered: the transmit
// frequency equals the receive frequency, both tones Off, power Low, busy lock
// Carrier, bandwidth Wide, scanned.
void fillNewChannel(ChannelRow& row) {
    row.txFrequency = row.rxFrequency;
    row.rxQtDqt = Signalling::off();
    row.txQtDqt = Signalling::off();
    row.setOption(ChannelOption::Power, 0);
    row.setOption(ChannelOption::Forbid, 1);
    row.setOption(ChannelOption::Bandwidth, 1);
    row.setOption(ChannelOption::Scan, 1);
}

} // namespace

std::optional<Frequency> parseFrequency(const QString& text) {
    const auto number = DecimalNumber::parse(text);
    if (!number) {
        return std::nullopt;
    }
    return number->scaled(frequencyDecimals);
}

QString formatFrequency(Frequency frequency) {
    return formatScaled(frequency, frequencyDecimals);
}

Frequency snapFrequency(Frequency frequency) {
    // The last four digits are the frequency within its 0.1 MHz block; 10000 is a
    // multiple of both rasters, so snapping within the block snaps the whole scale.
    const qint64 u = frequency % 10000;
    const qint64 r5 = u % 500;
    const qint64 r625 = u % 625;
    if (r5 == 0 || r625 == 0) {
        return frequency;
    }
    return frequency - (r5 < r625 ? r5 : r625);
}

bool frequencyKeyAllowed(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
           c.category() == QChar::Other_Control;
}

QString outOfBandText(BandLimits limits) {
    return QCoreApplication::translate("mzc::FrequencyEntry",
                                       "超出频段范围 %1-%2MHz（含 %1MHz，不含 %2MHz），请更正频率")
        .arg(limits.low)
        .arg(limits.high);
}

void tellOutOfBand(Prompter& prompter, BandLimits limits) {
    prompter.localMessageBox(outOfBandText(limits), MessageType::Plain, QString());
}

FrequencyEditResult enterFrequency(ChannelRow& row, bool receive, const QString& text, BandLimits limits) {
    if (text.isEmpty()) {
        return receive ? FrequencyEditResult::Deleted : FrequencyEditResult::Unchanged;
    }
    const auto typed = DecimalNumber::parse(text);
    if (!typed) {
        return FrequencyEditResult::Unchanged;
    }
    // The band test uses the typed value, before rounding and snapping.
    if (!inBand(*typed, limits)) {
        return FrequencyEditResult::OutOfBand;
    }
    const auto frequency = typed->scaled(frequencyDecimals);
    if (!frequency) {
        return FrequencyEditResult::Unchanged;
    }
    const QString written = formatFrequency(snapFrequency(*frequency));
    if (receive) {
        row.rxFrequency = written;
        if (row.txFrequency.isEmpty()) {
            fillNewChannel(row);
        }
    } else {
        row.txFrequency = written;
    }
    return FrequencyEditResult::Written;
}

} // namespace mzc
