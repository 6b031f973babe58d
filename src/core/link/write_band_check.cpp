/*
 * Lists the channel and test-pair frequency texts that fail frequencyTextInBand against one band's
 * limits. Channels come first, in order, then test pairs, and each receive frequency comes before
 * its transmit one.
 */
#include "core/link/write_band_check.h"

#include "core/records/band_limits.h"
#include "core/records/state_snapshot.h"

namespace mzc {

QList<OutOfBandFrequency> frequenciesOutsideBand(const StateSnapshot& values, int band) {
    const BandLimits limits = bandLimits(band);
    QList<OutOfBandFrequency> outside;
    const auto check = [&](const QString& text, OutOfBandFrequency::Source source, int number, bool receive) {
        // A blank frequency text is never reported, whatever the band.
        if (!text.isEmpty() && !frequencyTextInBand(text, limits)) {
            outside.append({source, number, receive, text});
        }
    };
    for (std::size_t n = 0; n < values.channels.size(); ++n) {
        const ChannelRow& row = values.channels[n];
        // Unprogrammed channels are skipped. Every test pair is checked, with no such condition.
        if (!row.isProgrammed()) {
            continue;
        }
        // Numbers are 1-based: channels[0] is reported as channel 1, and test pairs are counted
        // the same way.
        check(row.rxFrequency, OutOfBandFrequency::Source::Channel, static_cast<int>(n) + 1, true);
        check(row.txFrequency, OutOfBandFrequency::Source::Channel, static_cast<int>(n) + 1, false);
    }
    const auto& pairs = values.testFrequencies.pairs;
    for (std::size_t n = 0; n < pairs.size(); ++n) {
        check(pairs[n].rxFrequency, OutOfBandFrequency::Source::TestPair, static_cast<int>(n) + 1, true);
        check(pairs[n].txFrequency, OutOfBandFrequency::Source::TestPair, static_cast<int>(n) + 1, false);
    }
    return outside;
}

} // namespace mzc
