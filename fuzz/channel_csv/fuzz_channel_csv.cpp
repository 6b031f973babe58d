// One input read as an import and as a paste. Beyond not crashing (under ASan and
// UBSan), it checks the promises callers rely on: a refused text reports nothing
// else; accepted rows name distinct channels 1..16 on lines after the header;
// notes come in line order; and whatever is accepted, once applied, writes as a
// text that reads back to the same channels with nothing refused.

#include "core/records/band_limits.h"
#include "core/editor/channel_table.h"
#include "core/project/channel_csv.h"

#include <QByteArrayView>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_channel_csv: %s\n", what);
    std::abort();
}

void check(const mzc::ChannelCsvReadResult& result) {
    if (result.refused()) {
        if (!result.accepted.empty() || !result.notes.empty()) {
            fail("a refused text reports rows");
        }
        return;
    }
    std::set<int> channels;
    for (const auto& accepted : result.accepted) {
        if (accepted.channel < 1 || accepted.channel > mzc::ChannelTable::channelCount || accepted.line < 2 ||
            !channels.insert(accepted.channel).second || !accepted.row.isProgrammed()) {
            fail("an accepted row is out of place");
        }
    }
    int line = 2;
    for (const auto& note : result.notes) {
        if (note.line < line || note.reason.isEmpty()) {
            fail("notes out of line order");
        }
        line = note.line;
    }
}

void checkRoundTrip(const mzc::ChannelCsvReadResult& result, mzc::BandLimits band) {
    mzc::ChannelTable table;
    mzc::applyChannelCsv(table, result);
    const QByteArray text = mzc::writeChannelsCsv(table);
    const auto again = mzc::readChannelsCsv(text, table, band, mzc::ChannelCsvNumbering::byLocation());
    if (again.refused()) {
        fail("a written text is refused");
    }
    for (const auto& note : again.notes) {
        if (note.kind == mzc::ChannelCsvNote::Kind::Refused) {
            fail("a written row is refused");
        }
    }
    mzc::ChannelTable reread;
    mzc::applyChannelCsv(reread, again);
    if (reread.rows() != table.rows()) {
        fail("a written text reads back to other channels");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const mzc::ChannelTable empty;
    const mzc::BandLimits band = mzc::bandLimits(0);

    const auto imported = mzc::readChannelsCsv(bytes, empty, band, mzc::ChannelCsvNumbering::byLocation());
    check(imported);
    checkRoundTrip(imported, band);

    const auto pasted = mzc::readChannelsCsv(bytes, empty, band, mzc::ChannelCsvNumbering::fromChannel(5));
    check(pasted);
    return 0;
}
