#include "core/image/image_codec.h"

#include "core/editor/band_list.h"
#include "core/editor/editing_state.h"
#include "core/image/gbk_text.h"
#include "core/image/hex_helpers.h"
#include "core/image/image_layout.h"
#include "core/records/leading_number.h"

#include <algorithm>
#include <cstring>

// The codec works on the 848 bytes directly; no hex text appears in between.

namespace mzc {

namespace L = ImageLayout;

namespace {

constexpr quint8 firstModelId[5] = {0x4B, 0x50, 0x4C, 0x34, 0x38};              // "KPL48"
constexpr quint8 secondModelId[7] = {0x4B, 0x50, 0x4C, 0x52, 0x34, 0x38, 0x30}; // "KPLR480"
constexpr quint8 fixedCodeBytes[8] = {0x34, 0x31, 0x37, 0x33, 0x36, 0x30, 0x35, 0x38};

constexpr int channelCount = ChannelTable::channelCount;

// Replaces target only when the text differs, so an unchanged field costs no
// allocation, and writes into target's own buffer when it has one that nothing else
// shares, so a changed field of a record usually costs none either.
void assignText(QString& target, const char16_t* chars, int length) {
    if (QStringView(chars, length) == QStringView(target)) {
        return;
    }
    if (length == 0) {
        target = QString();
        return;
    }
    if (target.isDetached() && target.capacity() >= length) {
        target.resize(length);
        std::memcpy(static_cast<void*>(target.data()), chars,
                    sizeof(char16_t) * static_cast<std::size_t>(length));
        return;
    }
    target = QString(reinterpret_cast<const QChar*>(chars), length);
}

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

void assignDecimal(QString& target, int value) {
    char16_t chars[8];
    int length = 0;
    char16_t digits[8];
    int n = 0;
    unsigned v = static_cast<unsigned>(value);
    do {
        digits[n++] = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n > 0) {
        chars[length++] = digits[--n];
    }
    assignText(target, chars, length);
}

void assignField(QString& target, const quint8* in, int width, GbkText::Field field) {
    char16_t chars[GbkText::maxWidth];
    const int length = GbkText::decodeInto(in, width, field, chars);
    assignText(target, chars, length);
}

bool allFF(const quint8* p, int n) {
    for (int i = 0; i < n; ++i) {
        if (p[i] != 0xFF) {
            return false;
        }
    }
    return true;
}

// One list setting as a byte. List positions from the editor are 0..255; anything
// else (outside the domain) keeps its low byte, so the image keeps its layout.
quint8 indexByte(int index) {
    return static_cast<quint8>(index & 0xFF);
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
// neither 0 nor 1 shows an empty cell too (ChannelTable::cellText renders it so), so
// it is encoded by the same empty-cell rule and the record keeps its 16 bytes.
int optionBit(const ChannelRow& row, ChannelOption option, int emptyBit) {
    if (!row.isProgrammed()) {
        return emptyBit;
    }
    const qint16 index = row.option(option);
    return (index == 0 || index == 1) ? index : emptyBit;
}

void encodeDelay(QStringView text, quint8* out2) {
    const auto value = static_cast<quint16>(scanDelayValue(text));
    out2[0] = static_cast<quint8>(value & 0xFF); // two's complement, low byte first
    out2[1] = static_cast<quint8>(value >> 8);
}

} // namespace

qint16 scanDelayValue(QStringView text) {
    // The box's own reading (leading blanks, a sign, digits with at most one point,
    // rounded half to even), held to the 16 bits the image has room for.
    return static_cast<qint16>(std::clamp<qint64>(leadingNumberUnits(text, 0, 32768), -32768, 32767));
}

CodeplugImage encodeImage(const EditingState& state) {
    CodeplugImage image; // every byte starts as FF: the fillers
    quint8* out = image.bytes().data();

    // Channel records and the scan bitmap.
    const auto& rows = state.channels.rows();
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

    const OptionalFunctions& o = state.optionalFunctions;
    const FunctionSettings& f = state.functionSettings;

    // DTMF block and keys.
    out[L::dtmfRate] = indexByte(o.dtmfRate);
    out[L::firstDigitTime] = indexByte(o.firstDigitTime);
    out[L::firstDigitDelay] = indexByte(10 + 5 * o.firstDigitDelay);
    out[L::starHashTone] = indexByte(o.starHashTone);
    out[L::dKeySetting] = indexByte(o.dKeySetting);
    out[L::dtmfSideTone] = indexByte(o.dtmfSideTone);
    if (o.groupCallCode == 0) {
        out[L::groupCallCode] = 0x00;
    } else {
        // The character code of the index's decimal digit (its first digit, or the
        // sign, for a number outside the list).
        out[L::groupCallCode] = (o.groupCallCode >= 1 && o.groupCallCode <= 9)
                                    ? static_cast<quint8>(0x30 + o.groupCallCode)
                                    : static_cast<quint8>(QString::number(o.groupCallCode).at(0).unicode());
    }
    out[L::autoResetTimer] = indexByte(o.autoResetTimer);
    out[L::pf1] = indexByte(state.keySettings.pf1);
    out[L::pf2] = indexByte(state.keySettings.pf2);
    GbkText::encode(o.idCode, out + L::idCode, L::idCodeWidth);

    // Function settings, PTT ID, VOX and start-up beep.
    out[L::language] = indexByte(f.language);
    out[L::timeOut] = f.timeOut < 0 ? quint8{0} : indexByte(f.timeOut + 1);
    out[L::timeOutWarn] = indexByte(f.timeOutWarn);
    out[L::pttId] = indexByte(o.pttId);
    out[L::constant00] = 0x00;
    out[L::squelchGrade] = indexByte(f.squelchGrade);
    out[L::batterySave] = indexByte(f.batterySave);
    out[L::beep] = indexByte(f.beep);
    out[L::cancelOperation] = indexByte(o.cancelOperation);
    out[L::receivedBannedVox] = indexByte(o.receivedBannedVox);
    out[L::voxFunction] = indexByte(o.voxFunction);
    out[L::voxGbin] = indexByte(o.voxGbin);
    out[L::voxDelayTime] = indexByte(o.voxDelayTime);
    out[L::voxVolumeControl] = indexByte(o.voxVolumeControl);
    // Bits 7..1 are set; bit 0 is set only for index 1.
    out[L::startupBeep] = o.startupBeep == 1 ? 0xFF : 0xFE;
    GbkText::encode(o.launchStartCode, out + L::launchStartCode, L::launchCodeWidth);
    GbkText::encode(o.launchEndCode, out + L::launchEndCode, L::launchCodeWidth);

    // Scan settings.
    out[L::priority] = indexByte(o.priority);
    out[L::preferredChannel] = indexByte(o.preferredChannel);
    out[L::retraceTimeA] = o.retraceTimeA == 0 ? quint8{0xFF} : indexByte(o.retraceTimeA);
    out[L::retraceTimeB] = o.retraceTimeB == 0 ? quint8{0xFF} : indexByte(o.retraceTimeB);
    out[L::returnChannel] = indexByte(o.returnChannel);
    encodeDelay(o.scanReceiveDelayTime, out + L::scanReceiveDelayTime);
    encodeDelay(o.scanLaunchDelayTime, out + L::scanLaunchDelayTime);
    out[L::scanBitmap] = scanBits[0];
    out[L::scanBitmap + 1] = scanBits[1];

    // Power calibration, identification and band.
    out[L::txHightPower] = indexByte(state.powerCalibration.txHightPower);
    out[L::txLowPower] = indexByte(state.powerCalibration.txLowPower);
    std::memcpy(out + L::firstModelIdentifier, firstModelId, sizeof firstModelId);
    // A band outside the list (which encoding does not expect) is written as FF, a
    // code that decoding does not take.
    const quint8 bandCode = (f.model >= 0 && f.model < bandCount)
                                ? bandList[static_cast<std::size_t>(f.model)].code
                                : quint8{0xFF};
    out[L::model] = bandCode;
    out[L::constantF8FF] = 0xF8;
    out[L::constantF8FF + 1] = 0xFF;

    for (int k = 0; k < 8; ++k) {
        GbkText::encode(o.autoDialMemory[static_cast<std::size_t>(k)],
                        out + L::autoDialMemory + L::autoDialWidth * k, L::autoDialWidth,
                        GbkText::Field::AutoDial);
    }
    for (int r = 0; r < 16; ++r) {
        const TestFrequencyPair& pair = state.testFrequencies.pairs[static_cast<std::size_t>(r)];
        quint8* p = out + L::testFrequencies + 8 * r;
        if (!pair.rxFrequency.isEmpty()) {
            encodeFrequencyBytes(pair.rxFrequency, p);
        }
        if (!pair.txFrequency.isEmpty()) {
            encodeFrequencyBytes(pair.txFrequency, p + 4);
        }
    }
    GbkText::encode(state.embeddedInfo.infoLine1, out + L::infoLine1, L::infoLineWidth);
    GbkText::encode(state.embeddedInfo.infoLine2, out + L::infoLine2, L::infoLineWidth);

    std::memcpy(out + L::secondModelIdentifier, secondModelId, sizeof secondModelId);
    out[L::modelCopy] = bandCode;
    std::memcpy(out + L::fixedCode, fixedCodeBytes, sizeof fixedCodeBytes);
    std::memset(out + L::trailer, 0x88, 8);
    return image;
}

namespace {

// Decodes in the order of the layout. Returns when the data ends before a field: the
// fields decoded up to there keep their new values. A channel record counts as one
// field (a record cut short by the end of the data is not decoded at all).
// rows starts with empty cells and the current option positions; current is the
// channel table as it is. A row that decoding does not reach is copied from current.
void decodeFields(const quint8* in, qsizetype size, EditingState& state,
                  std::array<ChannelRow, channelCount>& rows,
                  const std::array<ChannelRow, channelCount>& current) {
    const auto have = [size](int offset, int length) { return offset + length <= size; };
    // A single-byte list setting accepted when below its limit.
    const auto below = [in](int offset, int limit, int& field) {
        if (in[offset] < limit) {
            field = in[offset];
        }
    };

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

    OptionalFunctions& o = state.optionalFunctions;
    FunctionSettings& f = state.functionSettings;

    // DTMF block.
    if (!have(L::dtmfRate, 8)) {
        return;
    }
    below(L::dtmfRate, 4, o.dtmfRate);
    below(L::firstDigitTime, 4, o.firstDigitTime);
    {
        // Delay in 10 ms units; a value off the 50 ms grid of the list has no entry
        // and leaves the setting as it was.
        const int b = in[L::firstDigitDelay];
        if (b >= 10 && b <= 100 && (b - 10) % 5 == 0) {
            o.firstDigitDelay = (b - 10) / 5;
        }
    }
    below(L::starHashTone, 4, o.starHashTone);
    below(L::dKeySetting, 17, o.dKeySetting);
    below(L::dtmfSideTone, 2, o.dtmfSideTone);
    {
        const int b = in[L::groupCallCode];
        if (b == 0x00 || b == 0xFF) {
            o.groupCallCode = 0;
        } else if (b >= 0x31 && b <= 0x36) { // the characters "1".."6"
            o.groupCallCode = b - 0x30;
        }
    }
    below(L::autoResetTimer, 16, o.autoResetTimer);

    // Keys.
    if (!have(L::pf1, 2)) {
        return;
    }
    below(L::pf1, 12, state.keySettings.pf1);
    below(L::pf2, 12, state.keySettings.pf2);

    // ID code.
    if (!have(L::idCode, L::idCodeWidth)) {
        return;
    }
    assignField(o.idCode, in + L::idCode, L::idCodeWidth, GbkText::Field::Plain);

    // Function settings and the following settings.
    if (!have(L::language, L::startupBeep - L::language + 1)) {
        return;
    }
    below(L::language, 3, f.language);
    if (in[L::timeOut] < 41) {
        f.timeOut = in[L::timeOut] - 1; // a stored 0 leaves the list without a selection (-1)
    }
    below(L::timeOutWarn, 11, f.timeOutWarn);
    below(L::pttId, 3, o.pttId);
    below(L::squelchGrade, 10, f.squelchGrade);
    below(L::batterySave, 2, f.batterySave);
    below(L::beep, 2, f.beep);
    below(L::cancelOperation, 2, o.cancelOperation);
    below(L::receivedBannedVox, 2, o.receivedBannedVox);
    below(L::voxFunction, 2, o.voxFunction);
    below(L::voxGbin, 11, o.voxGbin);
    below(L::voxDelayTime, 6, o.voxDelayTime);
    below(L::voxVolumeControl, 2, o.voxVolumeControl);
    o.startupBeep = in[L::startupBeep] & 1; // the last bit character; bits 7..1 ignored

    // Launch start and end codes.
    if (!have(L::launchStartCode, 2 * L::launchCodeWidth)) {
        return;
    }
    assignField(o.launchStartCode, in + L::launchStartCode, L::launchCodeWidth, GbkText::Field::Plain);
    assignField(o.launchEndCode, in + L::launchEndCode, L::launchCodeWidth, GbkText::Field::Plain);

    // Scan settings.
    if (!have(L::priority, 9)) {
        return;
    }
    below(L::priority, 3, o.priority);
    // The image holds the list position 0..15 (what encoding writes); 16 and every
    // other byte leave the setting as it was.
    below(L::preferredChannel, 16, o.preferredChannel);
    const auto retrace = [in](int offset, int& field) {
        const int b = in[offset];
        if (b == 0xFF) {
            field = 0;
        } else if (b < 92) {
            field = b;
        }
    };
    retrace(L::retraceTimeA, o.retraceTimeA);
    retrace(L::retraceTimeB, o.retraceTimeB);
    below(L::returnChannel, 4, o.returnChannel);
    const auto delay = [in](int offset, QString& field) {
        const int v = in[offset] | (in[offset + 1] << 8); // low byte first
        // An empty box stands for 0 (that is how it is stored), so a stored 0 leaves an
        // empty box empty: the start-up state reads back as itself, and dump prints the
        // start-up document back unchanged. Any other box takes the number as text.
        if (v < 301 && !(v == 0 && field.isEmpty())) {
            assignDecimal(field, v);
        }
    };
    delay(L::scanReceiveDelayTime, o.scanReceiveDelayTime);
    delay(L::scanLaunchDelayTime, o.scanLaunchDelayTime);

    // Scan bitmap.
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

    // Power calibration: any value.
    if (!have(L::txHightPower, 1)) {
        return;
    }
    state.powerCalibration.txHightPower = in[L::txHightPower];
    if (!have(L::txLowPower, 1)) {
        return;
    }
    state.powerCalibration.txLowPower = in[L::txLowPower];

    // Band: confirmedModelIndex first, then the band choice, so no question is asked
    // and the decoded channels stay.
    if (!have(L::model, 1)) {
        return;
    }
    if (const auto band = bandIndexForCode(in[L::model])) {
        f.confirmedModelIndex = *band;
        f.model = *band;
    }

    // Auto-dial memories, each built afresh from its 16 bytes.
    for (int k = 0; k < 8; ++k) {
        const int at = L::autoDialMemory + L::autoDialWidth * k;
        if (!have(at, L::autoDialWidth)) {
            return;
        }
        assignField(o.autoDialMemory[static_cast<std::size_t>(k)], in + at, L::autoDialWidth,
                    GbkText::Field::AutoDial);
    }

    // Test frequencies.
    for (int r = 0; r < 16; ++r) {
        TestFrequencyPair& pair = state.testFrequencies.pairs[static_cast<std::size_t>(r)];
        for (int c = 0; c < 2; ++c) {
            const int at = L::testFrequencies + 8 * r + 4 * c;
            if (!have(at, 4)) {
                return;
            }
            QString& text = c == 0 ? pair.rxFrequency : pair.txFrequency;
            if (allFF(in + at, 4)) {
                text.clear();
            } else {
                // A record's own text: written into its buffer, not shared.
                char16_t chars[9];
                decodeFrequencyChars(in + at, chars);
                assignText(text, chars, 9);
            }
        }
    }

    // Embedded information.
    if (!have(L::infoLine1, L::infoLineWidth)) {
        return;
    }
    assignField(state.embeddedInfo.infoLine1, in + L::infoLine1, L::infoLineWidth, GbkText::Field::Plain);
    if (!have(L::infoLine2, L::infoLineWidth)) {
        return;
    }
    assignField(state.embeddedInfo.infoLine2, in + L::infoLine2, L::infoLineWidth, GbkText::Field::Plain);
}

} // namespace

void decodeImage(QByteArrayView image, EditingState& state) {
    decodeImageWithoutNotice(image, state);
    state.notifyRecordsChanged();
}

void decodeImageWithoutNotice(QByteArrayView image, EditingState& state) {
    state.setCalibrationUnlocked(false);
    // The new rows start empty, with the current option positions; the texts that
    // decoding finds unchanged are shared with the current rows.
    const std::array<ChannelRow, channelCount>& current = state.channels.rows();
    std::array<ChannelRow, channelCount> rows;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        rows[n].optionIndex = current[n].optionIndex;
    }
    decodeFields(reinterpret_cast<const quint8*>(image.data()), image.size(), state, rows, current);
    state.channels.setRows(rows);
}

void decodeImage(const CodeplugImage& image, EditingState& state) {
    decodeImage(QByteArrayView(reinterpret_cast<const char*>(image.bytes().data()), CodeplugImage::size),
                state);
}

} // namespace mzc
