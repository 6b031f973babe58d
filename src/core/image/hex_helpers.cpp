#include "core/image/hex_helpers.h"

#include "core/image/gbk_text.h"

namespace mzc {

namespace {

constexpr char nibbleBitsTable[] = "0000000100100011010001010110011110001001101010111100110111101111";

bool isHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

char16_t upperHex(char16_t c) {
    return (c >= u'a' && c <= u'f') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

QString hexOf(quint64 value, int minDigits) {
    char16_t buf[16];
    int n = 0;
    do {
        buf[n++] = hexDigit(static_cast<int>(value & 0xF));
        value >>= 4;
    } while (value != 0);
    while (n < minDigits) {
        buf[n++] = u'0';
    }
    QString out(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) {
        out[i] = QChar(buf[n - 1 - i]);
    }
    return out;
}

// Two hex digits of a byte value.
void appendByte(QString& out, quint8 b) {
    out.append(QChar(hexDigit(b >> 4)));
    out.append(QChar(hexDigit(b & 0xF)));
}

// The byte of two hex characters starting at index i (missing characters count as 0).
quint8 byteAt(QStringView hex, qsizetype i) {
    const int hi = i < hex.size() ? hexNibble(hex[i].unicode()) : 0;
    const int lo = i + 1 < hex.size() ? hexNibble(hex[i + 1].unicode()) : 0;
    return static_cast<quint8>((hi << 4) | lo);
}

} // namespace

QString toHex2(qint64 value) {
    const quint64 v =
        value < 0 ? static_cast<quint64>(static_cast<quint32>(value)) : static_cast<quint64>(value);
    return hexOf(v, 2);
}

QString toHex2(QStringView decimalText) {
    quint64 value = 0;
    for (const QChar c : decimalText) {
        if (c < u'0' || c > u'9') {
            break;
        }
        value = value * 10 + static_cast<quint64>(c.unicode() - u'0');
        if (value > 0xFFFFFFFFull) {
            value &= 0xFFFFFFFFull; // outside the domain; keep it bounded
        }
    }
    return hexOf(value, 2);
}

QString toHex4(qint16 value) {
    return hexOf(static_cast<quint16>(value), 4);
}

QString hexToBits(QStringView hex) {
    QString out(hex.size() * 4, Qt::Uninitialized);
    QChar* o = out.data();
    for (const QChar c : hex) {
        const int v = isHexDigit(c.unicode()) ? hexNibble(c.unicode()) : 0;
        for (int k = 0; k < 4; ++k) {
            *o++ = QLatin1Char(nibbleBitsTable[4 * v + k]);
        }
    }
    return out;
}

QString bitsToHex(QStringView bits) {
    const qsizetype pad = (4 - bits.size() % 4) % 4;
    const qsizetype total = bits.size() + pad;
    QString out(total / 4, Qt::Uninitialized);
    int acc = 0;
    for (qsizetype i = 0; i < total; ++i) {
        const bool one = i >= pad && bits[i - pad] == u'1';
        acc = (acc << 1) | (one ? 1 : 0);
        if (i % 4 == 3) {
            out[i / 4] = QChar(hexDigit(acc));
            acc = 0;
        }
    }
    return out;
}

QString encodeFrequency(QStringView frequency) {
    quint8 bytes[4];
    encodeFrequencyBytes(frequency, bytes);
    QString out;
    out.reserve(8);
    for (const quint8 b : bytes) {
        appendByte(out, b);
    }
    return out;
}

QString decodeFrequency(QStringView hex) {
    // h7 h8 h5 "." h6 h3 h4 h1 h2, by position.
    const auto at = [&hex](int i) {
        return i < hex.size() ? QChar(upperHex(hex[i].unicode())) : QChar(u'0');
    };
    QString out(9, Qt::Uninitialized);
    out[0] = at(6);
    out[1] = at(7);
    out[2] = at(4);
    out[3] = u'.';
    out[4] = at(5);
    out[5] = at(2);
    out[6] = at(3);
    out[7] = at(0);
    out[8] = at(1);
    return out;
}

QString encodeTone(QStringView signalling) {
    const quint16 word = encodeToneWord(signalling);
    QString out;
    out.reserve(4);
    appendByte(out, static_cast<quint8>(word & 0xFF));
    appendByte(out, static_cast<quint8>(word >> 8));
    return out;
}

QString decodeTone(QStringView hex) {
    const quint16 word = static_cast<quint16>(byteAt(hex, 0) | (byteAt(hex, 2) << 8));
    return decodeToneWord(word);
}

QString encodeChar(QStringView character) {
    if (character.isEmpty()) {
        return QStringLiteral("FF");
    }
    char32_t cp = character[0].unicode();
    if (character.size() >= 2 && character[0].isHighSurrogate() && character[1].isLowSurrogate()) {
        cp = QChar::surrogateToUcs4(character[0], character[1]);
    }
    quint8 bytes[2];
    int len = GbkText::encodeCodePoint(cp, bytes);
    if (len == 0) {
        bytes[0] = '?';
        len = 1;
    }
    QString out;
    out.reserve(2 * len);
    for (int k = 0; k < len; ++k) {
        appendByte(out, bytes[k]);
    }
    return out;
}

// ---- byte level ----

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
        const int code = digit(1) * 64 + digit(2) * 8 + digit(3);
        const int base = s[n - 1] == u'N' ? 0x2800 : 0xA800;
        return static_cast<quint16>(base + (code & 0x1FF));
    }
    quint32 value = 0;
    for (const QChar c : s) {
        if (c >= u'0' && c <= u'9') {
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
