#include "core/image/image_codec.h"

#include "core/records/band_list.h"
#include "core/image/hex_helpers.h"
#include "core/image/image_layout.h"
#include "core/image/record_field_codec.h"
#include "core/records/leading_number.h"

#include <algorithm>
#include <array>
#include <cstring>

// The codec works on the 848 bytes directly; no hex text appears in between.

namespace mzc {

namespace L = ImageLayout;

namespace {

constexpr quint8 firstModelId[5] = {0x4B, 0x50, 0x4C, 0x34, 0x38};              // "KPL48"
constexpr quint8 secondModelId[7] = {0x4B, 0x50, 0x4C, 0x52, 0x34, 0x38, 0x30}; // "KPLR480"
constexpr quint8 fixedCodeBytes[8] = {0x34, 0x31, 0x37, 0x33, 0x36, 0x30, 0x35, 0x38};


// The texts decoded for recent keys, per thread. A value met again (the same
// frequency on receive and transmit, the same tone on many channels, the same image
// read or opened again) is shared instead of allocated anew.
template <int Bits> class TextCache {
public:
    template <typename Make> const QString& get(quint32 key, Make make) {
        Entry& e = entries_[(key * 2654435761u) >> (32 - Bits)];
        if (!e.used || e.key != key) {
            e.key = key;
            e.used = true;
            e.text = make();
        }
        return e.text;
    }

private:
    struct Entry {
        quint32 key = 0;
        bool used = false;
        QString text;
    };
    std::array<Entry, std::size_t{1} << Bits> entries_{};
};

// The receive or transmit frequency of a new row: the current row's text when it is
// the same (shared), otherwise the decoded text (from the cache when it was seen lately).
void setFrequency(QString& out, const QString& current, const quint8* in4) {
    char16_t chars[9];
    decodeFrequencyChars(in4, chars);
    if (QStringView(chars, 9) == QStringView(current)) {
        out = current;
        return;
    }
    thread_local TextCache<8> cache;
    const quint32 key = static_cast<quint32>(in4[0]) | (static_cast<quint32>(in4[1]) << 8) |
                        (static_cast<quint32>(in4[2]) << 16) | (static_cast<quint32>(in4[3]) << 24);
    out = cache.get(key, [&chars] { return QString(reinterpret_cast<const QChar*>(chars), 9); });
}

// The same for a signalling word other than FFFF.
void setTone(Signalling& out, const Signalling& current, quint16 word) {
    thread_local TextCache<7> cache;
    const QString& text = cache.get(word, [word] { return decodeToneWord(word); });
    out.kind = Signalling::Kind::Code;
    out.code = (current.isCode() && QStringView(current.code) == QStringView(text)) ? current.code : text;
}

bool allFF(const quint8* p, int n) {
    return std::all_of(p, p + n, [](quint8 b) { return b == 0xFF; });
}

void encodeSignalling(const Signalling& s, quint8* out2) {
    if (s.isEmpty() || s.isOff()) {
        out2[0] = 0xFF;
        out2[1] = 0xFF;
        return;
    }
    const quint16 word = encodeToneWord(s.code);
    out2[0] = static_cast<quint8>(word & 0xFF);
    out2[1] = static_cast<quint8>(word >> 8);
}

// The bit a channel's option cell gives: 0 for the list's first entry, 1 for its
// second. A channel not in use shows empty option cells, which give 1 for power,
// forbid and bandwidth and 0 for scan. A channel in use whose position is
// neither 0 nor 1 shows an empty cell too (ChannelCells::cellText renders it so), so
// it is encoded by the same empty-cell rule and the record keeps its 16 bytes.
int optionBit(const ChannelRow& row, ChannelOption option, int emptyBit) {
    if (!row.isProgrammed()) {
        return emptyBit;
    }
    const qint16 index = row.option(option);
    return (index == 0 || index == 1) ? index : emptyBit;
}

} // namespace

qint16 scanDelayValue(QStringView text) {
    // The box's own reading (leading blanks, a sign, digits with at most one point,
    // rounded half to even), held to the 16 bits the image has room for.
    return static_cast<qint16>(std::clamp<qint64>(leadingNumberUnits(text, 0, 32768), -32768, 32767));
}

CodeplugImage encodeImage(const StateSnapshot& values) {
    CodeplugImage image; // every byte starts as FF: the fillers
    quint8* out = image.bytes().data();

    // Channel records and the scan bitmap.
    const auto& rows = values.channels;
    quint8 scanBits[2] = {0, 0};
    for (int n = 0; n < channelCount; ++n) {
        const ChannelRow& row = rows[static_cast<std::size_t>(n)];
        quint8* rec = out + L::channelRecords + L::channelRecordSize * n;
        if (!row.rxFrequency.isEmpty()) {
            encodeFrequencyBytes(row.rxFrequency, rec);
        }
        if (!row.txFrequency.isEmpty()) {
            encodeFrequencyBytes(row.txFrequency, rec + 4);
        }
        encodeSignalling(row.rxQtDqt, rec + 8);
        encodeSignalling(row.txQtDqt, rec + 10);
        rec[12] = static_cast<quint8>(0xF0 | (optionBit(row, ChannelOption::Forbid, 1) << 3));
        rec[13] = static_cast<quint8>(0xC0 | (optionBit(row, ChannelOption::Power, 1) << 5) |
                                      (optionBit(row, ChannelOption::Bandwidth, 1) << 4));
        rec[14] = 0xFC;
        rec[15] = 0xFF;
        if (optionBit(row, ChannelOption::Scan, 0) == 1) {
            scanBits[n / 8] = static_cast<quint8>(scanBits[n / 8] | (1 << (n % 8)));
        }
    }

    out[L::scanBitmap] = scanBits[0];
    out[L::scanBitmap + 1] = scanBits[1];

    encodeRecordFields(values, out);

    // Identification and band.
    out[L::constant00] = 0x00;
    std::memcpy(out + L::firstModelIdentifier, firstModelId, sizeof firstModelId);
    out[L::constantF8FF] = 0xF8;
    out[L::constantF8FF + 1] = 0xFF;
    std::memcpy(out + L::secondModelIdentifier, secondModelId, sizeof secondModelId);
    out[L::modelCopy] = bandCodeByte(values.functionSettings.model);
    std::memcpy(out + L::fixedCode, fixedCodeBytes, sizeof fixedCodeBytes);
    std::memset(out + L::trailer, 0x88, 8);
    return image;
}

namespace {

// Decodes the channel records, then the setting fields, then the scan bitmap; a
// record, field or block that the end of the data cuts is not decoded, and neither
// is anything after it. A channel record counts as one field.
// rows starts with empty cells and the current option positions; current is the
// base's rows. A row that decoding does not reach is copied from current.
void decodeFields(const quint8* in, qsizetype size, SettingRecords& records,
                  std::array<ChannelRow, channelCount>& rows,
                  const std::array<ChannelRow, channelCount>& current) {
    const auto have = [size](int offset, int length) { return offset + length <= size; };

    // Channel records.
    for (int n = 0; n < channelCount; ++n) {
        const int at = L::channelRecords + L::channelRecordSize * n;
        if (!have(at, L::channelRecordSize)) {
            for (int k = n; k < channelCount; ++k) {
                rows[static_cast<std::size_t>(k)] = current[static_cast<std::size_t>(k)];
            }
            return;
        }
        const quint8* rec = in + at;
        ChannelRow& row = rows[static_cast<std::size_t>(n)];
        const ChannelRow& was = current[static_cast<std::size_t>(n)];
        if (allFF(rec, 4)) {
            continue; // an empty channel: empty cells, its option positions stay
        }
        setFrequency(row.rxFrequency, was.rxFrequency, rec);
        if (!allFF(rec + 4, 4)) {
            setFrequency(row.txFrequency, was.txFrequency, rec + 4);
        }
        const quint16 rxWord = static_cast<quint16>(rec[8] | (rec[9] << 8));
        const quint16 txWord = static_cast<quint16>(rec[10] | (rec[11] << 8));
        if (rxWord == 0xFFFF) {
            row.rxQtDqt = Signalling::off(); // cell 1 is not empty here
        } else {
            setTone(row.rxQtDqt, was.rxQtDqt, rxWord);
        }
        if (txWord == 0xFFFF) {
            row.txQtDqt = row.txFrequency.isEmpty() ? Signalling::empty() : Signalling::off();
        } else {
            setTone(row.txQtDqt, was.txQtDqt, txWord);
        }
        row.setOption(ChannelOption::Forbid, static_cast<qint16>((rec[12] >> 3) & 1));
        row.setOption(ChannelOption::Bandwidth, static_cast<qint16>((rec[13] >> 4) & 1));
        row.setOption(ChannelOption::Power, static_cast<qint16>((rec[13] >> 5) & 1));
    }

    decodeRecordFields(in, size, records);

    // Scan bitmap: scan positions of the channels in use.
    if (!have(L::scanBitmap, 2)) {
        return;
    }
    for (int n = 0; n < channelCount; ++n) {
        ChannelRow& row = rows[static_cast<std::size_t>(n)];
        if (row.isProgrammed()) {
            row.setOption(ChannelOption::Scan,
                          static_cast<qint16>((in[L::scanBitmap + n / 8] >> (n % 8)) & 1));
        }
        // A channel not in use already shows an empty scan cell.
    }
}

} // namespace

StateSnapshot decodeImage(QByteArrayView image, StateSnapshot base) {
    // The new rows start empty, with the base's option positions; the texts that
    // decoding finds unchanged are shared with the base's rows.
    std::array<ChannelRow, channelCount> rows;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        rows[n].optionIndex = base.channels[n].optionIndex;
    }
    decodeFields(reinterpret_cast<const quint8*>(image.data()), image.size(), base, rows, base.channels);
    base.channels = std::move(rows);
    return base;
}

StateSnapshot decodeImage(const CodeplugImage& image, StateSnapshot base) {
    return decodeImage(
        QByteArrayView(reinterpret_cast<const char*>(image.bytes().data()), CodeplugImage::size),
        std::move(base));
}

} // namespace mzc
