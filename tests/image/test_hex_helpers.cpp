// The byte-level encoding helpers and the GBK text fields.

#include "core/editor/editing_state.h"
#include "core/image/codeplug_image.h"
#include "core/records/gbk_text.h"
#include "core/image/hex_helpers.h"
#include "core/image/image_codec.h"
#include "core/records/record_fields.h"

#include <QtTest>

using namespace mzc;

namespace {

// Hex-text conversions that nothing in the program does (it works on bytes). They
// stay here so the tables that pin down how hex digits and bit groups correspond
// keep their rows; the program's own byte-level functions are tested further down.

QString hexOf(quint64 value, int minDigits) {
    // Produces upper-case hex, padded on the left with zeros to minDigits but never cut: with two
    // digits asked for, 15 gives 0F and 256 gives 100.
    QString out = QString::number(value, 16).toUpper();
    return out.size() < minDigits ? QString(minDigits - out.size(), u'0') + out : out;
}

// Hex digits of a whole number, at least two; a negative number as its 32-bit two's complement.
QString toHex2(qint64 value) {
    // A negative number goes through quint32 first, so -1 becomes FFFFFFFF, eight digits, rather
    // than a 64-bit value of sixteen digits.
    return hexOf(value < 0 ? static_cast<quint64>(static_cast<quint32>(value)) : static_cast<quint64>(value), 2);
}

// The same for the leading decimal digits of a text (0 when it starts with none).
QString toHex2(QStringView decimalText) {
    // Digits are read up to the first non-digit; an empty text, or one starting with a non-digit,
    // leaves 0, which hexOf pads to 00.
    quint64 value = 0;
    for (const QChar c : decimalText) {
        if (c < u'0' || c > u'9') {
            break;
        }
        // The mask keeps the running value within 32 bits, so a long run of digits wraps instead
        // of overflowing. For example, 885 builds up as 8, 88 and 885, which is 375 in hex.
        value = (value * 10 + static_cast<quint64>(c.unicode() - u'0')) & 0xFFFFFFFFull;
    }
    return hexOf(value, 2);
}

// Four bit characters per hex digit; a character that is not a hex digit gives "0000".
QString hexToBits(QStringView hex) {
    QString out;
    for (const QChar c : hex) {
        const bool isHex = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
        // Non-hex characters never reach hexNibble: they count as 0 and give four zero bits, as
        // the g row shows.
        const int v = isHex ? hexNibble(c.unicode()) : 0;
        // Bits go out most significant first: A, value 10, gives 1010, and 813 gives 1000 0000
        // 0001 0011.
        for (int k = 3; k >= 0; --k) {
            out += ((v >> k) & 1) ? u'1' : u'0';
        }
    }
    return out;
}

// Pads on the left with "0" to a multiple of 4, then one hex digit per group of four;
// a character other than "1" counts as 0.
QString bitsToHex(QStringView bits) {
    // The outer modulo makes the pad 0, not 4, for a length that is already a multiple of 4;
    // 10101, five bits long, gets a pad of 3.
    const qsizetype pad = (4 - bits.size() % 4) % 4;
    QString out;
    int acc = 0;
    for (qsizetype i = 0; i < bits.size() + pad; ++i) {
        // The first pad steps shift in zeros and later steps read bits[i - pad]. So 10101 is read
        // as 0001 0101 and gives 15, and 1x1x is read as 1010 and gives A.
        acc = (acc << 1) | ((i >= pad && bits[i - pad] == u'1') ? 1 : 0);
        // After every fourth bit the group becomes one hex digit and the accumulator restarts; an
        // empty text gives no digits.
        if (i % 4 == 3) {
            out += QChar(hexDigit(acc));
            acc = 0;
        }
    }
    return out;
}

// The bytes a hex text spells, in the order written.
QByteArray bytesOf(const QString& hex) {
    // Each pair of hex digits is one byte, kept in the order written.
    return QByteArray::fromHex(hex.toLatin1());
}

// The signalling word stored as the two bytes a hex text spells (low byte first).
quint16 wordOf(const QString& hex) {
    const QByteArray b = bytesOf(hex);
    // The first byte spelled is the low byte: 9E02 gives 0x029E, which is 670, and the tone table
    // pairs that word with 67.0.
    return static_cast<quint16>(static_cast<quint8>(b[0]) | (static_cast<quint8>(b[1]) << 8));
}

} // namespace

class TestHexHelpers : public QObject {
    Q_OBJECT

private slots:
    void toHex2Number_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("hex");
        QTest::newRow("0") << qint64(0) << "00";
        QTest::newRow("15") << qint64(15) << "0F";
        QTest::newRow("255") << qint64(255) << "FF";
        QTest::newRow("256") << qint64(256) << "100";
        QTest::newRow("492") << qint64(492) << "1EC";
        QTest::newRow("2541") << qint64(2541) << "9ED";
    }
    void toHex2Number() {
        QFETCH(qint64, value);
        QFETCH(QString, hex);
        QCOMPARE(toHex2(value), hex);
    }

    void toHex2Text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("0") << "0"
                           << "00";
        QTest::newRow("15") << "15"
                            << "0F";
        QTest::newRow("255") << "255"
                             << "FF";
        QTest::newRow("256") << "256"
                             << "100";
        QTest::newRow("885") << "885"
                             << "375";
        QTest::newRow("empty") << ""
                               << "00";
    }
    void toHex2Text() {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(toHex2(QStringView(text)), hex);
    }

    void toHex4_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("hex");
        QTest::newRow("0") << 0 << "0000";
        QTest::newRow("4660") << 4660 << "1234";
        // The two's complement ends of the range: -1 is FFFF and -32768 is 8000.
        QTest::newRow("-1") << -1 << "FFFF";
        QTest::newRow("300") << 300 << "012C";
        QTest::newRow("-32768") << -32768 << "8000";
        QTest::newRow("32767") << 32767 << "7FFF";
    }
    // A scan delay is stored as its signed 16-bit value, two's complement, low byte
    // first: the hex digits h1 h2 h3 h4 of the value are stored as h3 h4 h1 h2.
    void toHex4() {
        QFETCH(int, value);
        QFETCH(QString, hex);
        // A default editing state with only the scan delay text set is encoded whole, and the two
        // bytes at the field's offset are read back.
        EditingState state;
        state.optionalFunctions.scanReceiveDelayTime = QString::number(value);
        const CodeplugImage image = encodeImage(state.snapshot());
        const quint8* at = image.bytes().data() + recordField("scanReceiveDelayTime").offset;
        const QByteArray expected = bytesOf(hex);
        // expected spells the value high byte first, so the stored low byte at[0] is compared with
        // expected[1]: 300 is 012C and is stored as 2C then 01.
        QCOMPARE(at[0], static_cast<quint8>(expected[1]));
        QCOMPARE(at[1], static_cast<quint8>(expected[0]));
    }

    void hexToBits_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("bits");
        QTest::newRow("A5") << "A5"
                            << "10100101";
        QTest::newRow("a5 lower case") << "a5"
                                       << "10100101";
        QTest::newRow("g") << "g"
                           << "0000";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("FE") << "FE"
                            << "11111110";
        QTest::newRow("0F") << "0F"
                            << "00001111";
        QTest::newRow("813") << "813"
                             << "100000010011";
    }
    void hexToBits() {
        QFETCH(QString, hex);
        QFETCH(QString, bits);
        QCOMPARE(::hexToBits(hex), bits);
    }

    void bitsToHex_data() {
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("hex");
        QTest::newRow("100000010011") << "100000010011"
                                      << "813";
        QTest::newRow("1") << "1"
                           << "1";
        QTest::newRow("11111100") << "11111100"
                                  << "FC";
        QTest::newRow("1x1x") << "1x1x"
                              << "A";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("11111110") << "11111110"
                                  << "FE";
        QTest::newRow("11111000") << "11111000"
                                  << "F8";
        QTest::newRow("11110000") << "11110000"
                                  << "F0";
        QTest::newRow("10101") << "10101"
                               << "15";
    }
    void bitsToHex() {
        QFETCH(QString, bits);
        QFETCH(QString, hex);
        QCOMPARE(::bitsToHex(bits), hex);
    }

    void frequency_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        // The rows show the layout: the eight digits without the point form four pairs of hex
        // digits, stored last pair first. So 136.12500 is 13 61 25 00 and is stored as 00 25 61
        // 13.
        QTest::newRow("136.12500") << "136.12500"
                                   << "00256113";
        QTest::newRow("400.00000") << "400.00000"
                                   << "00000040";
        QTest::newRow("470.00000") << "470.00000"
                                   << "00000047";
        QTest::newRow("435.12500") << "435.12500"
                                   << "00255143";
        // Each character is one nibble whatever its value, so letters go in as themselves:
        // 1A3.B5C7E is stored as 7E 5C 3B 1A.
        QTest::newRow("hex digits by position") << "1A3.B5C7E"
                                                << "7E5C3B1A";
        QTest::newRow("all F") << "FFF.FFFFF"
                               << "FFFFFFFF";
    }
    void frequency() {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        const QByteArray stored = bytesOf(hex);
        quint8 bytes[4];
        encodeFrequencyBytes(text, bytes);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes), 4), stored);
        // Decoding puts the point back after three digits, so these nine-character texts
        // round-trip exactly.
        QCOMPARE(decodeFrequencyBytes(reinterpret_cast<const quint8*>(stored.constData())), text);
        // The char form writes exactly nine UTF-16 units, the point included, with no terminator,
        // and the array is sized to match.
        char16_t chars[9];
        decodeFrequencyChars(reinterpret_cast<const quint8*>(stored.constData()), chars);
        QCOMPARE(QStringView(chars, 9), QStringView(text));
    }

    void frequencyOtherLengths_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        // Only encoding is checked here: the whole part is padded on the left to three digits and
        // the fraction on the right to five.
        QTest::newRow("0.00000 of the test-frequency grid") << "0.00000"
                                                            << "00000000";
        // 435 with no point is stored from 43 50 00 00, the digits of 435.00000.
        QTest::newRow("no point") << "435"
                                  << "00005043";
        // 35.5 becomes 035 and 50000, so the pairs are 03 55 00 00, stored in reverse order.
        QTest::newRow("short fraction") << "35.5"
                                        << "00005503";
        // Of 1435 only the last three whole digits, 435, are kept, which gives the bytes of
        // 435.12500.
        QTest::newRow("long whole part keeps its last three") << "1435.12500"
                                                              << "00255143";
    }
    void frequencyOtherLengths() {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        quint8 bytes[4];
        encodeFrequencyBytes(text, bytes);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes), 4), bytesOf(hex));
    }

    void tone_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        // In these rows a CTCSS tone is counted in tenths: 67.0 is 670, 0x029E, and 88.5 is 885,
        // 0x0375.
        QTest::newRow("67.0") << "67.0"
                              << "9E02";
        QTest::newRow("88.5") << "88.5"
                              << "7503";
        QTest::newRow("123.0") << "123.0"
                               << "CE04";
        QTest::newRow("254.1") << "254.1"
                               << "ED09";
        // In the DCS rows the low nine bits hold the octal code. For example, 023 is 19, 0x13, and
        // with 0x2800 added gives 0x2813; 754 is 492, 0x1EC, giving 0x29EC. The inverted codes add
        // 0x8000, so D023I is 0xA813.
        QTest::newRow("D023N") << "D023N"
                               << "1328";
        QTest::newRow("D754N") << "D754N"
                               << "EC29";
        QTest::newRow("D023I") << "D023I"
                               << "13A8";
        QTest::newRow("D754I") << "D754I"
                               << "ECA9";
        QTest::newRow("D000N") << "D000N"
                               << "0028";
        QTest::newRow("D777I") << "D777I"
                               << "FFA9";
        // Short CTCSS texts still count in tenths: .5 is 5 and 6.7 is 67, 0x0043.
        QTest::newRow("CTCSS below 25.6") << ".5"
                                          << "0500";
        QTest::newRow("CTCSS 0") << ".0"
                                 << "0000";
        QTest::newRow("CTCSS 6.7") << "6.7"
                                   << "4300";
        // 466.0 is 4660, 0x1234, and 6553.4 is 65534, 0xFFFE, the largest word among these rows.
        QTest::newRow("CTCSS four digits") << "466.0"
                                           << "3412";
        QTest::newRow("CTCSS largest word") << "6553.4"
                                            << "FEFF";
    }
    void tone() {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        // Each row is checked both ways: the text encodes to the word, and the word decodes to the
        // same text.
        QCOMPARE(encodeToneWord(text), wordOf(hex));
        QCOMPARE(decodeToneWord(wordOf(hex)), text);
    }

    void toneDecodeOnly_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("text");
        // Bit 11 clear in an odd image: the octal code padded to three digits.
        QTest::newRow("2013 -> D023N") << "1320"
                                       << "D023N";
        QTest::newRow("2000 -> D000N") << "0020"
                                       << "D000N";
        // 0xA605 decodes as D005I: code 5 with bit 15 set, and bits 9 and 10 set as well.
        QTest::newRow("A605 -> D005I") << "05A6"
                                       << "D005I";
        // Bits 9 and 10 are not part of the code ("the last three octal digits").
        QTest::newRow("2E13 -> D023N") << "132E"
                                       << "D023N";
        QTest::newRow("hex 04CE is 123.0") << "CE04"
                                           << "123.0";
        // Words that decode as CTCSS are read as tenths: 0xFFFF is 65535 and reads 6553.5, and
        // 0x1000 is 4096 and reads 409.6.
        QTest::newRow("FFFF as CTCSS") << "FFFF"
                                       << "6553.5";
        QTest::newRow("1000 is CTCSS 409.6") << "0010"
                                             << "409.6";
    }
    void toneDecodeOnly() {
        QFETCH(QString, hex);
        QFETCH(QString, text);
        QCOMPARE(decodeToneWord(wordOf(hex)), text);
    }

    void toneEncodeOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        // Digits 8 and 9 (which the tone editor lets through) by the helpers' arithmetic.
        QTest::newRow("D089N") << "D089N"
                               << "4928";
        QTest::newRow("D777N") << "D777N"
                               << "FF29";
        // 100.0 is 1000, which is 0x03E8.
        QTest::newRow("100.0") << "100.0"
                               << "E803";
    }
    void toneEncodeOnly() {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(encodeToneWord(text), wordOf(hex));
    }

    void encodeCharField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("hex");
        // Unused places are filled with FF, and the output starts zeroed, so every FF comes from
        // encode.
        QTest::newRow("AB in 4") << "AB" << 4 << "4142FFFF";
        QTest::newRow("empty in 10") << "" << 10 << "FFFFFFFFFFFFFFFFFFFF";
        QTest::newRow("1 in 16") << "1" << 16 << "31FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";
        QTest::newRow("cut at the width") << "ABCDE" << 4 << "41424344";
        QTest::newRow("Chinese two bytes each") << QStringLiteral("中文") << 4 << "D6D0CEC4";
        // A and 中 fill three bytes; 文 needs two bytes but only one is left, so it is dropped and
        // the last byte is FF.
        QTest::newRow("never split at the width") << QStringLiteral("A中文") << 4 << "41D6D0FF";
        QTest::newRow("two-byte character that does not fit") << QStringLiteral("ABC中") << 4 << "414243FF";
        // A character with no GBK code takes one byte, ? (0x3F). The emoji is a surrogate pair and
        // still yields a single ?.
        QTest::newRow("no GBK code gives ?") << QStringLiteral("A\U0001F600B") << 4 << "413F42FF";
        // The euro sign is one byte, 0x80, in the glibc GBK table the row names.
        QTest::newRow("euro sign is one byte in glibc GBK") << QStringLiteral("€") << 2 << "80FF";
    }
    void encodeCharField() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, hex);
        QByteArray out(width, '\0');
        GbkText::encode(text, reinterpret_cast<quint8*>(out.data()), width);
        QCOMPARE(QString::fromLatin1(out.toHex().toUpper()), hex);
        // Each character's own code, one at a time, makes the same bytes.
        QByteArray concatenated;
        // This loop rebuilds the expected bytes from encodeCodePoint alone, so encode must equal
        // encoding character by character, with the same fitting and fallback rules.
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A high surrogate with a unit after it is taken together with that unit as one code
            // point, and i skips the second unit.
            const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
            const char32_t cp = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
            i += pair ? 1 : 0;
            quint8 code[2];
            int len = GbkText::encodeCodePoint(cp, code);
            // A length of 0 means no GBK code, and the character is replaced by ?, as in the emoji
            // row.
            if (len == 0) {
                code[0] = '?';
                len = 1;
            }
            // The first character that does not fit ends the field, so no later one-byte character
            // is fitted into the gap: ABC中 in 4 bytes gives 414243FF.
            if (concatenated.size() + len > width) {
                break;
            }
            concatenated.append(reinterpret_cast<const char*>(code), len);
        }
        // The remaining places are FF, the same fill encode uses.
        concatenated.append(width - concatenated.size(), '\xFF');
        QCOMPARE(QString::fromLatin1(concatenated.toHex().toUpper()), hex);
    }

    void encodeCharSingle() {
        quint8 code[2] = {0, 0};
        // encodeCodePoint returns the byte count: 1 for ASCII and 2 for 中, which is D6 D0.
        QCOMPARE(GbkText::encodeCodePoint(U'A', code), 1);
        QCOMPARE(code[0], quint8{0x41});
        QCOMPARE(GbkText::encodeCodePoint(U'0', code), 1);
        QCOMPARE(code[0], quint8{0x30});
        QCOMPARE(GbkText::encodeCodePoint(U'中', code), 2);
        QCOMPARE(code[0], quint8{0xD6});
        QCOMPARE(code[1], quint8{0xD0});
        // No character: the position is FF.
        quint8 field[1] = {0};
        // An empty text still writes its whole field, all FF.
        GbkText::encode(QStringView(), field, 1);
        QCOMPARE(field[0], quint8{0xFF});
    }

    void decodeField_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("autoDial");
        QTest::addColumn<QString>("text");
        // FF bytes are skipped wherever they stand, between characters or at the end.
        QTest::newRow("FF skipped") << QByteArray::fromHex("41FF42FFFF") << false << "AB";
        QTest::newRow("all FF") << QByteArray::fromHex("FFFFFFFF") << false << "";
        QTest::newRow("Chinese") << QByteArray::fromHex("D6D0CEC4FF") << false << QStringLiteral("中文");
        // This holds even between a lead byte and its trail byte: D6 FF D0 still decodes to 中.
        QTest::newRow("FF between the two bytes of a character")
            << QByteArray::fromHex("D6FFD0") << false << QStringLiteral("中");
        QTest::newRow("lone lead byte at the end skipped") << QByteArray::fromHex("41D6FFFF") << false << "A";
        // A lead byte followed by a byte that cannot trail it is dropped, and the second byte is
        // read alone, here 0x20 as a space.
        QTest::newRow("lead byte without a trail byte skipped")
            << QByteArray::fromHex("D620") << false << " ";
        // For a pair with no character the lead byte is dropped too, and 0x40 is read as @.
        QTest::newRow("unassigned pair skipped") << QByteArray::fromHex("A140") << false << "@";
        QTest::newRow("80 is the euro sign") << QByteArray::fromHex("80") << false << QStringLiteral("€");
        // 0x00 is decoded as a character, not taken as the end of the text.
        QTest::newRow("control characters kept")
            << QByteArray::fromHex("0001") << false << QStringLiteral("\u0000\u0001");
        // In auto-dial fields both 0x3A and 0x30 decode to the digit 0; in plain fields 0x3A is a
        // colon.
        QTest::newRow("auto-dial 3A is 0") << QByteArray::fromHex("313A323AFFFF") << true << "1020";
        QTest::newRow("auto-dial 30 is 0 too") << QByteArray::fromHex("30") << true << "0";
        QTest::newRow("plain 3A is a colon") << QByteArray::fromHex("3A") << false << ":";
    }
    void decodeField() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, autoDial);
        QFETCH(QString, text);
        const auto field = autoDial ? GbkText::Field::AutoDial : GbkText::Field::Plain;
        const QString decoded = GbkText::decode(reinterpret_cast<const quint8*>(bytes.constData()),
                                                static_cast<int>(bytes.size()), field);
        QCOMPARE(decoded, text);
        // What decoding makes is always text that encoding can store again.
        QVERIFY(!GbkText::firstUnencodable(decoded).has_value());
    }

    void autoDialEncoding() {
        QByteArray out(16, '\0');
        // In auto-dial fields 0 is written as 0x3A, so 1020 becomes 31 3A 32 3A.
        GbkText::encode(u"1020", reinterpret_cast<quint8*>(out.data()), 16, GbkText::Field::AutoDial);
        QCOMPARE(out, QByteArray::fromHex("313A323AFFFFFFFFFFFFFFFFFFFFFFFF"));
        // Seventeen digits go into sixteen bytes, so the last digit is dropped, and 0 is again
        // written as 3A.
        GbkText::encode(u"12345678901234567", reinterpret_cast<quint8*>(out.data()), 16,
                        GbkText::Field::AutoDial);
        QCOMPARE(out, QByteArray::fromHex("3132333435363738393A313233343536"));
    }

    void everyPairRoundTrips() {
        // Every two-byte sequence either decodes to a character that encodes back to
        // bytes that read the same, or is skipped without leaving an unencodable character.
        int characters = 0;
        int aliases = 0;
        // Lead bytes 0x81 to 0xFE times trail bytes 0x40 to 0xFE make 126 × 191 = 24066 pairs.
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                const quint8 in[2] = {static_cast<quint8>(lead), static_cast<quint8>(trail)};
                const QString text = GbkText::decode(in, 2);
                QVERIFY(!GbkText::firstUnencodable(text).has_value());
                // Only pairs that decode to one non-ASCII character are counted; a pair read as a
                // lone ASCII byte, such as A1 40 giving @, is not.
                if (text.size() == 1 && text[0].unicode() >= 0x80) {
                    ++characters;
                    quint8 out[2] = {0, 0};
                    GbkText::encode(text, out, 2);
                    // The same two bytes, except where glibc maps two codes to one
                    // character (A2E3 and 80 are both the euro sign): then it reads the same.
                    if (out[0] != in[0] || out[1] != in[1]) {
                        ++aliases;
                        // An alias only has to decode back to the same character.
                        QCOMPARE(GbkText::decode(out, 2), text);
                    }
                }
            }
        }
        // More than 20000 of the 24066 pairs must be characters, and the aliases must stay under
        // 10.
        QVERIFY2(characters > 20000, qPrintable(QString::number(characters)));
        QVERIFY2(aliases < 10, qPrintable(QString::number(aliases)));
    }

    void unencodable() {
        QVERIFY(!GbkText::firstUnencodable(QStringLiteral("ABC中文€")).has_value());
        QCOMPARE(GbkText::firstUnencodable(QStringLiteral("A\U0001F600")).value(),
                 QStringLiteral("\U0001F600"));
        // ß has no GBK code, so it is the first character reported.
        QCOMPARE(GbkText::firstUnencodable(QStringLiteral("Aß")).value(), QStringLiteral("ß"));
    }
};

// QTEST_APPLESS_MAIN runs without an application object, which these byte-level tests do not use.
QTEST_APPLESS_MAIN(TestHexHelpers)
#include "test_hex_helpers.moc"
