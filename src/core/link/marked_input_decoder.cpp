/*
 * Splits raw line bytes into Data and Break events, keeping in pending_ how much of a mark has
 * been read. A mark split across two reads therefore decodes as if it had arrived whole. Plain
 * bytes collect into one Data event, which is flushed before each Break and at the end of each
 * call.
 */
#include "core/link/marked_input_decoder.h"

namespace mzc {

namespace {
constexpr char markByte = static_cast<char>(0xFF);
}

QList<MarkedInputDecoder::Event> MarkedInputDecoder::feed(QByteArrayView raw) {
    QList<Event> events;
    QByteArray data;
    const auto flushData = [&] {
        if (!data.isEmpty()) {
            events.append({Event::Kind::Data, data});
            data.clear();
        }
    };
    for (const char c : raw) {
        switch (pending_) {
        case 0:
            if (c == markByte) {
                pending_ = 1;
            } else {
                data.append(c);
            }
            break;
        case 1:
            if (c == markByte) {
                data.append(markByte);
                pending_ = 0;
            } else if (c == 0) {
                pending_ = 2;
            } else {
                // Not a mark the line discipline makes; keep both bytes as data.
                data.append(markByte).append(c);
                pending_ = 0;
            }
            break;
        default:
            // On the third byte, 0 completes a break. Pending data is flushed first to keep line
            // order, then Break is added, then the NUL is kept as data; any other byte is kept as
            // plain data. For example, 41 FF 00 00 42 yields Data 41, Break, Data 00 42.
            if (c == 0) {
                flushData();
                events.append({Event::Kind::Break, {}});
            }
            data.append(c);
            pending_ = 0;
            break;
        }
    }
    flushData();
    return events;
}

} // namespace mzc
