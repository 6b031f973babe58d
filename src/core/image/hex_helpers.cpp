/*
 * Packs frequency texts into four digit-coded bytes and signalling texts into 16-bit words, and
 * turns them back into text. Frequency digits are stored last pair first: byte 0 holds the final
 * two fraction digits, byte 3 the first two digits, and byte 2 pairs the third digit with the
 * first fraction digit. A tone word is either DCS, three octal digits under a high nibble of 2 or
 * A, or CTCSS, a plain decimal value in tenths.
 */
#include "core/image/hex_helpers.h"

namespace mzc {

void encodeFrequencyBytes(QStringView f, quint8* out4) {
    char16_t d[9];
    if (f.size() == 9) {
        for (int i = 0; i < 9; ++i) {
            d[i] = f[i].unicode();
        }
    } else {
        // Bring a text of another length into the form ddd.ddddd (see the header).
        const qsizetype point = f.indexOf(u'.');
        const QStringView whole = point < 0 ? f : f.left(point);
        const QStringView fraction = point < 0 ? QStringView() : f.mid(point + 1);
        for (int i = 0; i < 3; ++i) {
            // k counts back from the end of the whole part, so "7" gives "007" and "1234" keeps
            // "234".
            const qsizetype k = whole.size() - 3 + i;
            d[i] = k >= 0 ? whole[k].unicode() : u'0';
        }
        d[3] = u'.';
        for (int i = 0; i < 5; ++i) {
            d[4 + i] = i < fraction.size() ? fraction[i].unicode() : u'0';
        }
    }
    const auto pair = [](char16_t hi, char16_t lo) {
        return static_cast<quint8>((hexNibble(hi) << 4) | hexNibble(lo));
    };
    // Example: "145.50000" gives d = 1,4,5,.,5,0,0,0,0 and bytes 00 00 55 14; the point at d[3] is
    // skipped.
    out4[0] = pair(d[7], d[8]);
    out4[1] = pair(d[5], d[6]);
    out4[2] = pair(d[2], d[4]);
    out4[3] = pair(d[0], d[1]);
}

void decodeFrequencyChars(const quint8* in4, char16_t* out9) {
    out9[0] = hexDigit(in4[3] >> 4);
    out9[1] = hexDigit(in4[3] & 0xF);
    out9[2] = hexDigit(in4[2] >> 4);
    out9[3] = u'.';
    out9[4] = hexDigit(in4[2] & 0xF);
    out9[5] = hexDigit(in4[1] >> 4);
    out9[6] = hexDigit(in4[1] & 0xF);
    out9[7] = hexDigit(in4[0] >> 4);
    out9[8] = hexDigit(in4[0] & 0xF);
}

QString decodeFrequencyBytes(const quint8* in4) {
    char16_t chars[9];
    decodeFrequencyChars(in4, chars);
    return QString(reinterpret_cast<const QChar*>(chars), 9);
}

quint16 encodeToneWord(QStringView s) {
    const qsizetype n = s.size();
    if (n > 0 && s[0] == u'D' && (s[n - 1] == u'N' || s[n - 1] == u'I')) {
        const auto digit = [&s, n](qsizetype i) {
            if (i >= n) {
                return 0;
            }
            const char16_t c = s[i].unicode();
            return (c >= u'0' && c <= u'9') ? c - u'0' : 0;
        };
        // Example: "D023N" gives 0*64 + 2*8 + 3 = 19, so the word is 0x2813; digits 8 and 9 are
        // weighted as given and masked to 9 bits.
        const int code = digit(1) * 64 + digit(2) * 8 + digit(3);
        const int base = s[n - 1] == u'N' ? 0x2800 : 0xA800;
        return static_cast<quint16>(base + (code & 0x1FF));
    }
    quint32 value = 0;
    for (const QChar c : s) {
        if (c >= u'0' && c <= u'9') {
            // The 20-bit mask keeps value * 10 + 9 inside quint32 for any number of digits; only
            // the low 16 bits are returned.
            value = (value * 10 + static_cast<quint32>(c.unicode() - u'0')) & 0xFFFFFu;
        }
    }
    return static_cast<quint16>(value & 0xFFFF);
}

QString decodeToneWord(quint16 word) {
    const int kind = word >> 12;
    if (kind == 0x2 || kind == 0xA) {
        const int code = word & 0x1FF;
        const char16_t chars[5] = {u'D', static_cast<char16_t>(u'0' + ((code >> 6) & 7)),
                                   static_cast<char16_t>(u'0' + ((code >> 3) & 7)),
                                   static_cast<char16_t>(u'0' + (code & 7)), kind == 0x2 ? u'N' : u'I'};
        return QString(reinterpret_cast<const QChar*>(chars), 5);
    }
    char16_t digits[8];
    int n = 0;
    // A word is at most 65535, so at most five digits are produced and the text is at most six
    // characters.
    unsigned v = word;
    do {
        digits[n++] = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    // digits are reversed; the text is all but the last digit, ".", the last digit.
    char16_t chars[8];
    int len = 0;
    for (int i = n - 1; i >= 1; --i) {
        chars[len++] = digits[i];
    }
    chars[len++] = u'.';
    chars[len++] = digits[0];
    return QString(reinterpret_cast<const QChar*>(chars), len);
}

} // namespace mzc
