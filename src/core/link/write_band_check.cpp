#include "core/link/write_band_check.h"

#include "core/editor/band_limits.h"
#include "core/editor/editing_state.h"
#include "core/link/link_texts.h"

namespace mzc {

namespace {

// Longest frequency text quoted in the message; a longer one is cut with "…".
constexpr qsizetype quotedLength = 12;

QString quoted(const QString& text) {
    return text.size() <= quotedLength ? text : text.left(quotedLength) + QStringLiteral("…");
}

} // namespace

QStringList frequenciesOutsideBand(const EditingState& state, int band) {
    const BandLimits limits = bandLimits(band);
    QStringList outside;
    const auto check = [&](const QString& text, int number, QString (*entry)(int, const QString&)) {
        if (!text.isEmpty() && !frequencyTextInBand(text, limits)) {
            outside.append(entry(number, quoted(text)));
        }
    };
    const auto& rows = state.channels.rows();
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const ChannelRow& row = rows[n];
        if (!row.isProgrammed()) {
            continue;
        }
        check(row.rxFrequency, static_cast<int>(n) + 1, &LinkTexts::channelReceiveEntry);
        check(row.txFrequency, static_cast<int>(n) + 1, &LinkTexts::channelTransmitEntry);
    }
    const auto& pairs = state.testFrequencies.pairs;
    for (std::size_t n = 0; n < pairs.size(); ++n) {
        check(pairs[n].rxFrequency, static_cast<int>(n) + 1, &LinkTexts::testReceiveEntry);
        check(pairs[n].txFrequency, static_cast<int>(n) + 1, &LinkTexts::testTransmitEntry);
    }
    return outside;
}

} // namespace mzc
