// The encoding helpers and the GBK text fields.

#include "core/image/gbk_text.h"
#include "core/image/hex_helpers.h"

#include <QtTest>

using namespace mzc;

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
        QTest::newRow("-1") << -1 << "FFFF";
        QTest::newRow("300") << 300 << "012C";
        QTest::newRow("-32768") << -32768 << "8000";
        QTest::newRow("32767") << 32767 << "7FFF";
    }
    void toHex4() {
        QFETCH(int, value);
        QFETCH(QString, hex);
        QCOMPARE(mzc::toHex4(static_cast<qint16>(value)), hex);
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
        QCOMPARE(mzc::hexToBits(hex), bits);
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
        QCOMPARE(mzc::bitsToHex(bits), hex);
    }

    void frequency_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("136.12500") << "136.12500"
                                   << "00256113";
        QTest::newRow("400.00000") << "400.00000"
                                   << "00000040";
        QTest::newRow("470.00000") << "470.00000"
                                   << "00000047";
        QTest::newRow("435.12500") << "435.12500"
                                   << "00255143";
        QTest::newRow("hex digits by position") << "1A3.B5C7E"
                                                << "7E5C3B1A";
        QTest::newRow("all F") << "FFF.FFFFF"
                               << "FFFFFFFF";
    }
    void frequency() {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(encodeFrequency(text), hex);
        QCOMPARE(decodeFrequency(hex), text);
        QCOMPARE(decodeFrequency(hex.toLower()), text);
        quint8 bytes[4];
        encodeFrequencyBytes(text, bytes);
        QCOMPARE(decodeFrequencyBytes(bytes), text);
    }

    void frequencyOtherLengths_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("0.00000 of the test-frequency grid") << "0.00000"
                                                            << "00000000";
        QTest::newRow("no point") << "435"
                                  << "00005043";
        QTest::newRow("short fraction") << "35.5"
                                        << "00005503";
        QTest::newRow("long whole part keeps its last three") << "1435.12500"
                                                              << "00255143";
    }
    void frequencyOtherLengths() {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(encodeFrequency(text), hex);
    }

    void tone_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("67.0") << "67.0"
                              << "9E02";
        QTest::newRow("88.5") << "88.5"
                              << "7503";
        QTest::newRow("123.0") << "123.0"
                               << "CE04";
        QTest::newRow("254.1") << "254.1"
                               << "ED09";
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
        QTest::newRow("CTCSS below 25.6") << ".5"
                                          << "0500";
        QTest::newRow("CTCSS 0") << ".0"
                                 << "0000";
        QTest::newRow("CTCSS 6.7") << "6.7"
                                   << "4300";
        QTest::newRow("CTCSS four digits") << "466.0"
                                           << "3412";
        QTest::newRow("CTCSS largest word") << "6553.4"
                                            << "FEFF";
    }
    void tone() {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(encodeTone(text), hex);
        QCOMPARE(decodeTone(hex), text);
        QCOMPARE(decodeTone(hex.toLower()), text);
    }

    void toneDecodeOnly_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("text");
        // Bit 11 clear in an odd image: the octal code padded to three digits.
        QTest::newRow("2013 -> D023N") << "1320"
                                       << "D023N";
        QTest::newRow("2000 -> D000N") << "0020"
                                       << "D000N";
        QTest::newRow("A605 -> D005I") << "05A6"
                                       << "D005I";
        // Bits 9 and 10 are not part of the code ("the last three octal digits").
        QTest::newRow("2E13 -> D023N") << "132E"
                                       << "D023N";
        QTest::newRow("hex 04CE is 123.0") << "CE04"
                                           << "123.0";
        QTest::newRow("FFFF as CTCSS") << "FFFF"
                                       << "6553.5";
        QTest::newRow("1000 is CTCSS 409.6") << "0010"
                                             << "409.6";
    }
    void toneDecodeOnly() {
        QFETCH(QString, hex);
        QFETCH(QString, text);
        QCOMPARE(decodeTone(hex), text);
    }

    void toneEncodeOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        // Digits 8 and 9 (which the tone editor lets through) by the helpers' arithmetic.
        QTest::newRow("D089N") << "D089N"
                               << "4928";
        QTest::newRow("D777N") << "D777N"
                               << "FF29";
        QTest::newRow("100.0") << "100.0"
                               << "E803";
    }
    void toneEncodeOnly() {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(encodeTone(text), hex);
    }

    void encodeCharField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("hex");
        QTest::newRow("AB in 4") << "AB" << 4 << "4142FFFF";
        QTest::newRow("empty in 10") << "" << 10 << "FFFFFFFFFFFFFFFFFFFF";
        QTest::newRow("1 in 16") << "1" << 16 << "31FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";
        QTest::newRow("cut at the width") << "ABCDE" << 4 << "41424344";
        QTest::newRow("Chinese two bytes each") << QStringLiteral("中文") << 4 << "D6D0CEC4";
        QTest::newRow("never split at the width") << QStringLiteral("A中文") << 4 << "41D6D0FF";
        QTest::newRow("two-byte character that does not fit") << QStringLiteral("ABC中") << 4 << "414243FF";
        QTest::newRow("no GBK code gives ?") << QStringLiteral("A\U0001F600B") << 4 << "413F42FF";
        QTest::newRow("euro sign is one byte in glibc GBK") << QStringLiteral("€") << 2 << "80FF";
    }
    void encodeCharField() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, hex);
        QByteArray out(width, '\0');
        GbkText::encode(text, reinterpret_cast<quint8*>(out.data()), width);
        QCOMPARE(QString::fromLatin1(out.toHex().toUpper()), hex);
        QString concatenated;
        // encodeChar gives the same codes, one character at a time.
        int bytes = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QString code = encodeChar(QStringView(text).mid(i, text[i].isHighSurrogate() ? 2 : 1));
            if (text[i].isHighSurrogate()) {
                ++i;
            }
            if (bytes + code.size() / 2 > width) {
                break;
            }
            bytes += static_cast<int>(code.size() / 2);
            concatenated += code;
        }
        while (bytes++ < width) {
            concatenated += encodeChar({});
        }
        QCOMPARE(concatenated, hex);
    }

    void encodeCharSingle() {
        QCOMPARE(encodeChar(u"A"), QStringLiteral("41"));
        QCOMPARE(encodeChar({}), QStringLiteral("FF"));
        QCOMPARE(encodeChar(u"0"), QStringLiteral("30"));
        QCOMPARE(encodeChar(QStringLiteral("中")), QStringLiteral("D6D0"));
    }

    void decodeField_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("autoDial");
        QTest::addColumn<QString>("text");
        QTest::newRow("FF skipped") << QByteArray::fromHex("41FF42FFFF") << false << "AB";
        QTest::newRow("all FF") << QByteArray::fromHex("FFFFFFFF") << false << "";
        QTest::newRow("Chinese") << QByteArray::fromHex("D6D0CEC4FF") << false << QStringLiteral("中文");
        QTest::newRow("FF between the two bytes of a character")
            << QByteArray::fromHex("D6FFD0") << false << QStringLiteral("中");
        QTest::newRow("lone lead byte at the end skipped") << QByteArray::fromHex("41D6FFFF") << false << "A";
        QTest::newRow("lead byte without a trail byte skipped")
            << QByteArray::fromHex("D620") << false << " ";
        QTest::newRow("unassigned pair skipped") << QByteArray::fromHex("A140") << false << "@";
        QTest::newRow("80 is the euro sign") << QByteArray::fromHex("80") << false << QStringLiteral("€");
        QTest::newRow("control characters kept")
            << QByteArray::fromHex("0001") << false << QStringLiteral("\u0000\u0001");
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
        GbkText::encode(u"1020", reinterpret_cast<quint8*>(out.data()), 16, GbkText::Field::AutoDial);
        QCOMPARE(out, QByteArray::fromHex("313A323AFFFFFFFFFFFFFFFFFFFFFFFF"));
        GbkText::encode(u"12345678901234567", reinterpret_cast<quint8*>(out.data()), 16,
                        GbkText::Field::AutoDial);
        QCOMPARE(out, QByteArray::fromHex("3132333435363738393A313233343536"));
    }

    void everyPairRoundTrips() {
        // Every two-byte sequence either decodes to a character that encodes back to
        // bytes that read the same, or is skipped without leaving an unencodable character.
        int characters = 0;
        int aliases = 0;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                const quint8 in[2] = {static_cast<quint8>(lead), static_cast<quint8>(trail)};
                const QString text = GbkText::decode(in, 2);
                QVERIFY(!GbkText::firstUnencodable(text).has_value());
                if (text.size() == 1 && text[0].unicode() >= 0x80) {
                    ++characters;
                    quint8 out[2] = {0, 0};
                    GbkText::encode(text, out, 2);
                    // The same two bytes, except where glibc maps two codes to one
                    // character (A2E3 and 80 are both the euro sign): then it reads the same.
                    if (out[0] != in[0] || out[1] != in[1]) {
                        ++aliases;
                        QCOMPARE(GbkText::decode(out, 2), text);
                    }
                }
            }
        }
        QVERIFY2(characters > 20000, qPrintable(QString::number(characters)));
        QVERIFY2(aliases < 10, qPrintable(QString::number(aliases)));
    }

    void unencodable() {
        QVERIFY(!GbkText::firstUnencodable(QStringLiteral("ABC中文€")).has_value());
        QCOMPARE(GbkText::firstUnencodable(QStringLiteral("A\U0001F600")).value(),
                 QStringLiteral("\U0001F600"));
        QCOMPARE(GbkText::firstUnencodable(QStringLiteral("Aß")).value(), QStringLiteral("ß"));
    }
};

QTEST_APPLESS_MAIN(TestHexHelpers)
#include "test_hex_helpers.moc"
