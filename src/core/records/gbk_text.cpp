/*
 * Converts between QString text and the GBK bytes of the image's text fields through two lookup
 * tables that glibc's iconv fills on first use. DecodeTable maps each lead/trail pair, and the
 * single byte 0x80, to a BMP character; EncodeTable maps each BMP character to a one- or two-byte
 * code. encode, storedLength and firstUnencodable go through encodeCodePoint and so the encode
 * table, while decode, decodeInto and decodeText read the decode table. Each table is a
 * function-local static that is built on its first call and then only read, so every later lookup
 * is an array index. If iconv cannot open a conversion, that table keeps its initial contents:
 * only ASCII encodes, and no pair decodes.
 */
#include "core/records/gbk_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iconv.h>
#include <memory>

namespace mzc::GbkText {

namespace {

constexpr int leadFirst = 0x81;
constexpr int leadLast = 0xFE;
constexpr int trailFirst = 0x40;
constexpr int trailLast = 0xFE;
// Each lead byte owns a row of 191 slots (trail 0x40..0xFE, 0x7F included), so a pair's index is
// (lead - 0x81) * 191 + (trail - 0x40); lead 0x81 with trail 0x41 gives index 1.
constexpr int trailCount = trailLast - trailFirst + 1;

// Converts one short byte sequence with iconv; returns the bytes written or -1.
int convert(iconv_t cd, const char* in, std::size_t inSize, char* out, std::size_t outSize) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // reset the shift state
    char* inPtr = const_cast<char*>(in);
    char* outPtr = out;
    std::size_t inLeft = inSize;
    std::size_t outLeft = outSize;
    // A call that returns the error value or leaves input unread counts as a failure, so a
    // sequence that is only part of a character gives -1 instead of a short result.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
        return -1;
    }
    return static_cast<int>(outSize - outLeft);
}

// Owns one iconv descriptor and closes it when it goes out of scope. iconv_open returns
// (iconv_t)-1 on failure, which valid() tests. Copying is deleted so that the descriptor is closed
// only once.
struct IconvHandle {
    iconv_t cd;
    IconvHandle(const char* to, const char* from)
        : cd(iconv_open(to, from)) {}
    ~IconvHandle() {
        if (valid()) {
            iconv_close(cd);
        }
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;
    bool valid() const { return cd != reinterpret_cast<iconv_t>(-1); }
};

// Assembles a code point from four little-endian bytes, the UTF-32LE side of both descriptors;
// bytes 00 4E 00 00 give U+4E00.
char32_t readUtf32(const char* bytes) {
    return static_cast<char32_t>(static_cast<quint8>(bytes[0])) |
           (static_cast<char32_t>(static_cast<quint8>(bytes[1])) << 8) |
           (static_cast<char32_t>(static_cast<quint8>(bytes[2])) << 16) |
           (static_cast<char32_t>(static_cast<quint8>(bytes[3])) << 24);
}

// GBK pair -> BMP character (0 = no character), built once from glibc's table.
struct DecodeTable {
    // 126 lead rows × 191 trails = 24066 slots, zero-initialised, so any pair iconv does not fill
    // reads as "no character".
    std::array<char16_t, (leadLast - leadFirst + 1) * trailCount> pairs{};
    char16_t byte80 = 0;

    DecodeTable() {
        IconvHandle h("UTF-32LE", "GBK");
        if (!h.valid()) {
            return;
        }
        char out[16];
        const char single[1] = {static_cast<char>(0x80)};
        // The single byte is kept only when it converts to exactly one UTF-32 unit inside the BMP.
        if (convert(h.cd, single, 1, out, sizeof out) == 4) {
            const char32_t cp = readUtf32(out);
            byte80 = cp <= 0xFFFF ? static_cast<char16_t>(cp) : 0;
        }
        for (int lead = leadFirst; lead <= leadLast; ++lead) {
            for (int trail = trailFirst; trail <= trailLast; ++trail) {
                // Trail 0x7F is never converted, so its slot stays 0 and pair() reports no
                // character for it.
                if (trail == 0x7F) {
                    continue;
                }
                const char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                if (convert(h.cd, in, 2, out, sizeof out) == 4) {
                    const char32_t cp = readUtf32(out);
                    // Results below 0x80 are refused, so a two-byte pair never decodes to ASCII.
                    // Surrogates and code points above U+FFFF cannot be held in one char16_t, so
                    // they are refused as well.
                    if (cp >= 0x80 && cp <= 0xFFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
                        pairs[static_cast<std::size_t>((lead - leadFirst) * trailCount + trail -
                                                       trailFirst)] = static_cast<char16_t>(cp);
                    }
                }
            }
        }
    }

    char16_t pair(int lead, int trail) const {
        // Any byte outside the lead or trail range gives 0, the same value as an unassigned pair.
        if (lead < leadFirst || lead > leadLast || trail < trailFirst || trail > trailLast) {
            return 0;
        }
        return pairs[static_cast<std::size_t>((lead - leadFirst) * trailCount + trail - trailFirst)];
    }
};

// BMP character -> GBK code (0 = none; a value below 0x100 is one byte).
struct EncodeTable {
    // One 16-bit entry for every BMP code point: 65536 entries, 128 KiB.
    std::array<quint16, 0x10000> codes{};

    EncodeTable() {
        // ASCII maps to itself before iconv is opened, so these entries are set even when the
        // descriptor is invalid.
        for (int c = 0; c < 0x80; ++c) {
            codes[static_cast<std::size_t>(c)] = static_cast<quint16>(c);
        }
        IconvHandle h("GBK", "UTF-32LE");
        if (!h.valid()) {
            return;
        }
        char out[16];
        for (char32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
            if (cp >= 0xD800 && cp <= 0xDFFF) {
                continue;
            }
            // The UTF-32LE form of a BMP code point; its two high bytes are always zero.
            const char in[4] = {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF), 0, 0};
            const int n = convert(h.cd, in, 4, out, sizeof out);
            const auto b0 = static_cast<quint8>(out[0]);
            const auto b1 = static_cast<quint8>(out[1]);
            // Only a single high byte other than 0xFF, or a pair inside the ranges that
            // DecodeTable reads, is accepted. Because of this, every code written decodes back,
            // and 0xFF, which marks an empty position, is never written as a code.
            if (n == 1 && b0 >= 0x80 && b0 != 0xFF) {
                codes[cp] = b0;
            } else if (n == 2 && b0 >= leadFirst && b0 <= leadLast && b1 >= trailFirst && b1 <= trailLast &&
                       b1 != 0x7F) {
                // Two-byte codes are stored as lead << 8 | trail, so they are always at least
                // 0x8100. This lets encodeCodePoint use code < 0x100 to tell one-byte codes apart.
                codes[cp] = static_cast<quint16>((b0 << 8) | b1);
            }
        }
    }
};

const DecodeTable& decodeTable() {
    static const DecodeTable table;
    return table;
}

const EncodeTable& encodeTable() {
    // The 128 KiB table is held through a pointer and built on the first call.
    static const auto table = std::make_unique<EncodeTable>();
    return *table;
}

} // namespace

// out2 must have room for two bytes. ASCII never touches the table, so it is not built for
// ASCII-only text.
int encodeCodePoint(char32_t codePoint, quint8* out2) {
    if (codePoint < 0x80) {
        out2[0] = static_cast<quint8>(codePoint);
        return 1;
    }
    if (codePoint > 0xFFFF) {
        return 0;
    }
    const quint16 code = encodeTable().codes[codePoint];
    if (code == 0) {
        return 0;
    }
    if (code < 0x100) {
        out2[0] = static_cast<quint8>(code);
        return 1;
    }
    out2[0] = static_cast<quint8>(code >> 8);
    out2[1] = static_cast<quint8>(code & 0xFF);
    return 2;
}

std::optional<QString> decodeText(QByteArrayView bytes) {
    const DecodeTable& table = decodeTable();
    QString text;
    // Each character takes at least one byte, so the byte count is an upper bound on the length.
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int byte = static_cast<quint8>(bytes[i]);
        if (byte < 0x80) {
            text += QChar(char16_t(byte));
            continue;
        }
        if (byte == 0x80) {
            if (table.byte80 == 0) {
                return std::nullopt;
            }
            text += QChar(table.byte80);
            continue;
        }
        // A lead byte at the very end has no second byte, so the text is not GBK.
        if (i + 1 >= bytes.size()) {
            return std::nullopt;
        }
        const char16_t c = table.pair(byte, static_cast<quint8>(bytes[i + 1]));
        if (c == 0) {
            return std::nullopt;
        }
        text += QChar(c);
        // Skips the second byte of the pair that was just read.
        ++i;
    }
    return text;
}

int storedSize(char32_t codePoint) {
    quint8 bytes[2];
    return encodeCodePoint(codePoint, bytes);
}

int storedLength(QStringView text) {
    int length = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t cp = text[i].unicode();
        if (QChar::isHighSurrogate(cp) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(static_cast<char16_t>(cp), text[i + 1].unicode());
            ++i;
        }
        // A character GBK cannot hold still takes the one byte of the '?' that encode writes, so
        // its size is counted as 1.
        length += std::max(storedSize(cp), 1);
    }
    return length;
}

void encode(QStringView text, quint8* out, int width, Field field) {
    int pos = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n && pos < width; ++i) {
        char32_t cp = text[i].unicode();
        if (cp < 0x80) { // the common case, no table
            out[pos++] = (field == Field::AutoDial && cp == u'0') ? quint8{0x3A} : static_cast<quint8>(cp);
            continue;
        }
        // A surrogate pair is joined into one code point above U+FFFF, which encodeCodePoint
        // rejects, so it becomes a single '?'. A lone surrogate has no table entry and also
        // becomes '?'.
        if (QChar::isHighSurrogate(cp) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(static_cast<char16_t>(cp), text[i + 1].unicode());
            ++i;
        }
        quint8 bytes[2];
        int len = encodeCodePoint(cp, bytes);
        if (len == 0) {
            bytes[0] = '?';
            len = 1;
        }
        if (pos + len > width) {
            break; // never split a character at the field's width
        }
        for (int k = 0; k < len; ++k) {
            out[pos++] = bytes[k];
        }
    }
    // pos never exceeds width. For example, "AB中" in a width of 3 writes A and B, stops before the
    // two-byte 中, and fills position 2 with FF.
    std::memset(out + pos, 0xFF, static_cast<std::size_t>(width - pos));
}

int decodeInto(const quint8* in, int width, Field field, char16_t* chars) {
    // Clamping to maxWidth keeps the loops inside the stack buffers, which are sized maxWidth.
    width = std::min(width, maxWidth);
    const bool autoDial = field == Field::AutoDial;
    // The common case: ASCII and FF only, in one pass.
    int length = 0;
    int i = 0;
    for (; i < width; ++i) {
        const quint8 b = in[i];
        if (b == 0xFF) {
            continue;
        }
        if (b >= 0x80) {
            // Leaves i at the first byte of 0x80 or above, where the slower GBK pass starts.
            break;
        }
        chars[length++] = (autoDial && b == 0x3A) ? u'0' : static_cast<char16_t>(b);
    }
    if (i == width) {
        return length;
    }
    // From the first byte outside ASCII on: skip FF, then read the rest as GBK.
    quint8 bytes[maxWidth];
    int count = 0;
    // Dropping the FF bytes first is what joins a lead and a trail byte that an FF separates.
    for (; i < width; ++i) {
        if (in[i] != 0xFF) {
            bytes[count++] = in[i];
        }
    }
    const DecodeTable& table = decodeTable();
    for (int k = 0; k < count; ++k) {
        const quint8 b = bytes[k];
        if (b < 0x80) {
            chars[length++] = (autoDial && b == 0x3A) ? u'0' : static_cast<char16_t>(b);
        } else if (b == 0x80) {
            // When the table has no character for 0x80, the byte produces nothing.
            if (table.byte80 != 0) {
                chars[length++] = table.byte80;
            }
        } else if (k + 1 < count) {
            const char16_t c = table.pair(b, bytes[k + 1]);
            if (c != 0) {
                chars[length++] = c;
                ++k;
            }
            // otherwise the lead byte starts no character and is skipped
        }
    }
    return length;
}

QString decode(const quint8* in, int width, Field field) {
    char16_t chars[maxWidth];
    const int length = decodeInto(in, width, field, chars);
    // Only the first length characters of the buffer are used.
    return QString(reinterpret_cast<const QChar*>(chars), length);
}

std::optional<QString> firstUnencodable(QStringView text) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            // A valid surrogate pair is always reported, because every character above U+FFFF is
            // unencodable.
            return text.mid(i, 2).toString(); // GBK holds nothing above U+FFFF
        }
        quint8 bytes[2];
        if (QChar::isSurrogate(u) || encodeCodePoint(u, bytes) == 0) {
            return text.mid(i, 1).toString();
        }
    }
    return std::nullopt;
}

} // namespace mzc::GbkText
