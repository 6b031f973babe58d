// encodeImage and decodeImage: the image layout, its edge cases,
// the range checks, round trips over random states and decoding of random buffers.

#include "core/records/band_list.h"
#include "core/editor/editing_state.h"
#include "core/image/image_codec.h"
#include "core/project/project_file.h"
#include "core/project/state_document.h"
#include "common/image_fixtures.h"

#include <QSignalSpy>
#include <QtTest>
#include <functional>

using namespace mzc;
using mzc::test::StateGenerator;

namespace {

// Flattens the encoder's image into plain bytes, so tests can slice it with left and mid or index
// single offsets.
QByteArray encoded(const StateSnapshot& state) {
    return encodeImage(state).toByteArray();
}

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Builds a programmed channel row. The four ints go into optionIndex in the order power, forbid,
// bandwidth, scan, which is the order the tests below compare as {power, forbid, bandwidth, scan}.
// Values are narrowed to qint16 without any check, so optionPositionOutsideTheList can store
// positions such as -1, 2, 7 and 5.
ChannelRow programmed(const char* rx, const char* tx, Signalling rxTone, Signalling txTone, int power,
                      int forbid, int bandwidth, int scan) {
    ChannelRow row;
    row.rxFrequency = QString::fromLatin1(rx);
    row.txFrequency = QString::fromLatin1(tx);
    row.rxQtDqt = std::move(rxTone);
    row.txQtDqt = std::move(txTone);
    row.optionIndex = {static_cast<qint16>(power), static_cast<qint16>(forbid),
                       static_cast<qint16>(bandwidth), static_cast<qint16>(scan)};
    return row;
}

// A start-up image with some bytes replaced.
QByteArray startupWith(std::initializer_list<std::pair<int, QByteArray>> patches) {
    QByteArray image = mzc::test::startupImageBytes();
    for (const auto& [offset, bytes] : patches) {
        // The replaced length equals the patch length, so a patch inside the image keeps it at its
        // full size and every other offset where the layout puts it. Patches apply in list order,
        // so a later patch that overlaps an earlier one wins.
        image.replace(offset, bytes.size(), bytes);
    }
    return image;
}

using Getter = std::function<QVariant(const StateSnapshot&)>;
using Setter = std::function<void(StateSnapshot&)>;

} // namespace

// Registering both function types lets QTest data columns carry a setter that prepares the state
// and a getter that reads the field under test. One data-driven test can then cover many fields.
Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(Setter)

class TestImageCodec : public QObject {
    Q_OBJECT

private slots:
    // The default snapshot must encode to exactly the fixture bytes. The byte loop reports the
    // first differing offset with both values as two-digit hex, which a plain QCOMPARE of the
    // arrays would not show.
    void startupStateEncodesAsTheLayoutSays() {
        StateSnapshot state;
        const QByteArray image = encoded(state);
        const QByteArray expected = mzc::test::startupImageBytes();
        // 848 bytes is the whole image; the channel records, the settings and the band copy at 828
        // all fall inside it.
        QCOMPARE(image.size(), 848);
        for (int i = 0; i < 848; ++i) {
            if (image[i] != expected[i]) {
                QFAIL(qPrintable(QStringLiteral("offset %1: %2 instead of %3")
                                     .arg(i)
                                     .arg(quint8(image[i]), 2, 16, QLatin1Char('0'))
                                     .arg(quint8(expected[i]), 2, 16, QLatin1Char('0'))));
            }
        }
        // The image's toHex gives upper-case text, hence toUpper on the fixture's lower-case hex.
        QCOMPARE(encodeImage(state).toHex(), QString::fromLatin1(expected.toHex().toUpper()));
    }

    void startupImageDecodesToStartupState() {
        StateSnapshot expected;
        StateSnapshot fresh;
        // decodeImage takes a base state and returns it with the fields the image sets. Decoding
        // into a default state must change nothing, so the fixture and the default snapshot agree
        // field for field.
        fresh = decodeImage(mzc::test::startupImageBytes(), fresh);
        QCOMPARE(mzc::test::firstDifference(fresh, expected), QString());
        // Change everything first, then decode the start-up image over it: the same,
        // except that delay boxes holding text take the stored 0 as "0".
        expected.optionalFunctions.scanReceiveDelayTime = QStringLiteral("0");
        expected.optionalFunctions.scanLaunchDelayTime = QStringLiteral("0");
        StateSnapshot state;
        // Seed 7 gives every field another value first. Any field the decode fails to overwrite
        // then shows up as a difference.
        StateGenerator(7).fill(state);
        state = decodeImage(mzc::test::startupImageBytes(), state);
        QCOMPARE(mzc::test::firstDifference(state, expected), QString());
    }

    void channelEdgeCases() {
        StateSnapshot state;
        std::array<ChannelRow, 16> rows{};
        rows[0] = programmed("136.12500", "136.12500", Signalling::fromCode(QStringLiteral("88.5")),
                             Signalling::fromCode(QStringLiteral("D023N")), 1, 0, 1, 1);
        state.channels = rows;
        const QByteArray image = encoded(state);
        // Channel 1's record starts with RX and TX 136.12500, each stored as 00 25 61 13. Read
        // from the last byte, these give the digits 1 3 6 1 2 5 0 0. The two tone words follow,
        // then the option bytes F0 F0 FC FF for power 1, forbid 0 and bandwidth 1.
        QCOMPARE(image.left(16), hex("00256113002561137503132"
                                     "8F0F0FCFF"));
        // Byte 366 holds the scan bits of channels 1 to 8, with channel 1 in bit 0, so scan on
        // channel 1 alone gives 01. Byte 367, for channels 9 to 16, stays 00.
        QCOMPARE(quint8(image[366]), quint8(0x01));
        QCOMPARE(quint8(image[367]), quint8(0x00));
    }

    void emptyTableEncoding() {
        StateSnapshot state;
        const QByteArray image = encoded(state);
        for (int n = 0; n < 16; ++n) {
            // An unprogrammed record is FF in its frequency and tone bytes but still carries the
            // option bytes F8 F0 FC FF. Record n sits at offset 16 × n.
            QCOMPARE(image.mid(16 * n, 16), hex("FFFFFFFFFFFFFFFFFFFFFFFFF8F0FCFF"));
        }
        QCOMPARE(image.mid(366, 2), hex("0000"));
    }

    void scanBitmapOrder() {
        StateSnapshot state;
        std::array<ChannelRow, 16> rows{};
        // Channels 1, 8, 9 and 16 sit at both ends of each bitmap byte, so a reversed bit order or
        // swapped bytes would change the result.
        for (int n : {1, 8, 9, 16}) {
            rows[static_cast<std::size_t>(n - 1)] =
                programmed("435.00000", "435.00000", Signalling::off(), Signalling::off(), 0, 1, 1, 1);
        }
        // Channel 2 is programmed but has scan 0, so it adds no bit. That gives 366 = 0x81
        // (channels 1 and 8) and 367 = 0x81 (channels 9 and 16).
        rows[1] = programmed("435.00000", "435.00000", Signalling::off(), Signalling::off(), 0, 1, 1, 0);
        state.channels = rows;
        const QByteArray image = encoded(state);
        QCOMPARE(image.mid(366, 2), hex("8181"));
        // Power Low, forbid Carrier, bandwidth Wide: F8 D0.
        QCOMPARE(image.mid(0, 16), hex("0000504300005043"
                                       "FFFFFFFFF8D0FCFF"));
        StateSnapshot back;
        back = decodeImage(image, back);
        // The decode must take each scan position from the bitmap: 0 for channel 2 and 1 for
        // channel 9.
        QCOMPARE(channelRow(back.channels, 2).option(ChannelOption::Scan), qint16(0));
        QCOMPARE(channelRow(back.channels, 9).option(ChannelOption::Scan), qint16(1));
        QCOMPARE(mzc::test::firstDifference(back, state), QString());
    }

    void optionPositionOutsideTheList() {
        // A position other than 0 or 1 shows an empty cell, so it is stored as an
        // empty cell: power, forbid and bandwidth 1, scan 0; the record keeps its size.
        StateSnapshot state;
        std::array<ChannelRow, 16> rows{};
        // Power 2, forbid -1, bandwidth 7 and scan 5 all fall outside 0..1. The empty TX frequency
        // and the Empty TX tone are both written as FF bytes.
        rows[0] = programmed("435.00000", "", Signalling::off(), Signalling::empty(), 2, -1, 7, 5);
        state.channels = rows;
        const QByteArray image = encoded(state);
        // The options come out as F8 F0, the same bytes as an unprogrammed record, and no scan bit
        // is set.
        QCOMPARE(image.mid(0, 16), hex("00005043FFFFFFFFFFFFFFFFF8F0FCFF"));
        QCOMPARE(image.mid(366, 2), hex("0000"));
    }

    void channelNotInUseIgnoresItsOptions() {
        StateSnapshot state;
        std::array<ChannelRow, 16> rows{};
        // Channel 5 is not programmed, so its record at offset 64 (4 × 16) must be the plain empty
        // record whatever positions it holds.
        rows[4].optionIndex = {0, 0, 0, 1}; // positions kept while not in use
        state.channels = rows;
        const QByteArray image = encoded(state);
        QCOMPARE(image.mid(64, 16), hex("FFFFFFFFFFFFFFFFFFFFFFFFF8F0FCFF"));
        // A scan position of 1 on an unused channel sets no bit in the bitmap.
        QCOMPARE(image.mid(366, 2), hex("0000"));
    }

    void emptyRxEmptiesTheWholeRow() {
        StateSnapshot state;
        std::array<ChannelRow, 16> rows{};
        // This row gives channel 3 (rows[2]) values before decoding, so the decode has to clear
        // them.
        rows[2] = programmed("400.00000", "400.00000", Signalling::fromCode(QStringLiteral("67.0")),
                             Signalling::off(), 1, 0, 0, 1);
        state.channels = rows;
        // Channel 3's RX frequency is FFFFFFFF but the rest of its record holds values.
        const QByteArray image = startupWith({{32, hex("FFFFFFFF00000044"
                                                       "9E020E29F0C0FCFF")},
                                              {366, hex("04")}});
        // Offset 32 is channel 3's record (2 × 16), and 04 at byte 366 sets bit 2, channel 3's
        // scan bit. Only the FFFFFFFF RX word can therefore make the row unprogrammed.
        state = decodeImage(image, state);
        const ChannelRow& row = channelRow(state.channels, 3);
        // An RX word of FFFFFFFF empties the whole row: TX frequency and both tone cells are
        // cleared although their bytes hold values.
        QVERIFY(!row.isProgrammed());
        QVERIFY(row.txFrequency.isEmpty());
        QVERIFY(row.rxQtDqt.isEmpty());
        QVERIFY(row.txQtDqt.isEmpty());
        EditingState shown;
        shown.restore(state);
        // The scan cell of an unprogrammed row shows nothing even though its scan bit is set.
        QCOMPARE(shown.channels.cellText(3, ChannelTable::ScanColumn), QString());
        // Its option positions are left as they were.
        QCOMPARE(row.optionIndex, (std::array<qint16, 4>{1, 0, 0, 1}));
    }

    // The TX tone word is decoded even when the TX frequency is empty. FFFF gives an Empty tone;
    // any other word gives its code.
    void emptyTxFrequency_data() {
        QTest::addColumn<QByteArray>("txWord");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::newRow("FFFF gives an empty cell") << hex("FFFF") << int(Signalling::Kind::Empty) << QString();
        QTest::newRow("a word gives its tone") << hex("7503") << int(Signalling::Kind::Code) << "88.5";
    }
    void emptyTxFrequency() {
        QFETCH(QByteArray, txWord);
        QFETCH(int, kind);
        QFETCH(QString, code);
        StateSnapshot state;
        // Channel 1 gets RX bytes 00 05 50 43 (435.00500), TX FFFFFFFF and RX tone FFFF. The TX
        // tone word from the data row follows, then the empty-record option bytes.
        state = decodeImage(startupWith({{0, hex("00055043FFFFFFFFFFFF") + txWord + hex("F8F0FCFF")}}), state);
        const ChannelRow& row = channelRow(state.channels, 1);
        QCOMPARE(row.rxFrequency, QStringLiteral("435.00500"));
        QVERIFY(row.txFrequency.isEmpty());
        // With an RX frequency present, an RX tone word of FFFF reads as Off, not Empty.
        QVERIFY(row.rxQtDqt.isOff());
        QCOMPARE(int(row.txQtDqt.kind), kind);
        QCOMPARE(row.txQtDqt.code, code);
    }

    void offSignallingWithTxFrequency() {
        StateSnapshot state;
        // Both frequency words are 00500043, so both are present, and both tone words are FFFF.
        state = decodeImage(startupWith({{0, hex("0050004300500043FFFFFFFFF0E0FCFF")}}), state);
        const ChannelRow& row = channelRow(state.channels, 1);
        QVERIFY(row.rxQtDqt.isOff());
        QVERIFY(row.txQtDqt.isOff());
        // F0: forbid Off; E0: power High, bandwidth Narrow. Scan bit 0: No.
        QCOMPARE(row.optionIndex, (std::array<qint16, 4>{1, 0, 0, 0}));
        EditingState shown;
        shown.restore(state);
        QCOMPARE(shown.channels.cellText(1, ChannelTable::RxQtDqtColumn), QStringLiteral("关闭"));
    }

    // Frequency bytes are read as hex nibbles and not checked as decimal digits, so A to F pass
    // through.
    void oddFrequencyAndToneDigits() {
        StateSnapshot state;
        state = decodeImage(startupWith({{0, hex("ABCDEF12"
                                         "12345678"
                                         "1320"
                                         "0500"
                                         "F8F0FCFF")}}), state);
        const ChannelRow& row = channelRow(state.channels, 1);
        // ABCDEF12 read from the last byte gives the nibbles 1 2 E F C D A B, printed with the
        // point after the third as 12E.FCDAB. In the same way 12345678 gives 785.63412.
        QCOMPARE(row.rxFrequency, QStringLiteral("12E.FCDAB"));
        QCOMPARE(row.txFrequency, QStringLiteral("785.63412"));
        QCOMPARE(row.rxQtDqt.code, QStringLiteral("D023N"));
        QCOMPARE(row.txQtDqt.code, QStringLiteral(".5"));
        // They encode back to the same frequency bytes and to words that read the same.
        const QByteArray again = encoded(state);
        // Only the frequency bytes must return identical. The tone words are checked by decoding
        // again and comparing states, so words that read the same also pass.
        QCOMPARE(again.left(8), hex("ABCDEF1212345678"));
        StateSnapshot back;
        back = decodeImage(again, back);
        QCOMPARE(mzc::test::firstDifference(back, state), QString());
    }

    // Settings: a stored byte and what it decodes to ("unchanged" rows keep a marker value).
    void settingDecoding_data() {
        // Each row patches stored at offset into the start-up image, runs before to put a marker
        // in the field, decodes, and compares get with expected. A rejected byte therefore shows
        // as the marker.
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<Setter>("before");
        QTest::addColumn<Getter>("get");
        QTest::addColumn<QVariant>("expected");

        const Getter timeOut = [](const StateSnapshot& s) { return QVariant(s.functionSettings.timeOut); };
        const Setter timeOut5 = [](StateSnapshot& s) { s.functionSettings.timeOut = 5; };
        // timeOut at 288 is stored as its index plus one. 00 means no selection (-1), 01 is index
        // 0, and 0x28 = 40 is index 39.
        QTest::newRow("timeOut 00 -> no selection")
            << 288 << hex("00") << timeOut5 << timeOut << QVariant(-1);
        QTest::newRow("timeOut 01 -> 0") << 288 << hex("01") << timeOut5 << timeOut << QVariant(0);
        QTest::newRow("timeOut 28 -> 39") << 288 << hex("28") << timeOut5 << timeOut << QVariant(39);
        // 0x29 = 41 would be index 40, past the list, so the marker 5 stays.
        QTest::newRow("timeOut 29 ignored") << 288 << hex("29") << timeOut5 << timeOut << QVariant(5);

        const Getter delay = [](const StateSnapshot& s) {
            return QVariant(s.optionalFunctions.firstDigitDelay);
        };
        const Setter delay7 = [](StateSnapshot& s) { s.optionalFunctions.firstDigitDelay = 7; };
        // firstDigitDelay stores milliseconds divided by 10, and its index counts 50 ms steps from
        // 100 ms. So 0x23 = 35 is 350 ms, index (350 − 100) / 50 = 5, and 0x64 = 100 is 1000 ms,
        // index 18.
        QTest::newRow("firstDigitDelay 0A -> 100 ms") << 258 << hex("0A") << delay7 << delay << QVariant(0);
        QTest::newRow("firstDigitDelay 23 -> 350 ms") << 258 << hex("23") << delay7 << delay << QVariant(5);
        QTest::newRow("firstDigitDelay 64 -> 1000 ms") << 258 << hex("64") << delay7 << delay << QVariant(18);
        // 0x09 (90 ms) lies below the list and 0x65 (1010 ms) above it. 0x0C (120 ms) is inside
        // the range but not on a 50 ms step, so all three keep the marker 7.
        QTest::newRow("firstDigitDelay 09 ignored") << 258 << hex("09") << delay7 << delay << QVariant(7);
        QTest::newRow("firstDigitDelay 65 ignored") << 258 << hex("65") << delay7 << delay << QVariant(7);
        QTest::newRow("firstDigitDelay 0C off the grid")
            << 258 << hex("0C") << delay7 << delay << QVariant(7);

        const Getter group = [](const StateSnapshot& s) {
            return QVariant(s.optionalFunctions.groupCallCode);
        };
        const Setter group3 = [](StateSnapshot& s) { s.optionalFunctions.groupCallCode = 3; };
        // groupCallCode 00 and FF both mean index 0, and 0x31 to 0x36 map to indexes 1 to 6. 0x30,
        // 0x37 and other bytes leave the marker 3.
        QTest::newRow("groupCallCode 00 off") << 262 << hex("00") << group3 << group << QVariant(0);
        QTest::newRow("groupCallCode FF off") << 262 << hex("FF") << group3 << group << QVariant(0);
        QTest::newRow("groupCallCode 31") << 262 << hex("31") << group3 << group << QVariant(1);
        QTest::newRow("groupCallCode 36 D") << 262 << hex("36") << group3 << group << QVariant(6);
        QTest::newRow("groupCallCode 30 ignored") << 262 << hex("30") << group3 << group << QVariant(3);
        QTest::newRow("groupCallCode 37 ignored") << 262 << hex("37") << group3 << group << QVariant(3);
        QTest::newRow("groupCallCode 01 ignored") << 262 << hex("01") << group3 << group << QVariant(3);

        const Getter retrace = [](const StateSnapshot& s) {
            return QVariant(s.optionalFunctions.retraceTimeA);
        };
        const Setter retrace9 = [](StateSnapshot& s) { s.optionalFunctions.retraceTimeA = 9; };
        // retraceTimeA reads both 00 and FF as 0 and any byte up to 0x5B = 91 as its own value.
        // 0x5C = 92 is out of range.
        QTest::newRow("retraceTimeA FF -> 0") << 338 << hex("FF") << retrace9 << retrace << QVariant(0);
        QTest::newRow("retraceTimeA 00 -> 0") << 338 << hex("00") << retrace9 << retrace << QVariant(0);
        QTest::newRow("retraceTimeA 5B -> 91") << 338 << hex("5B") << retrace9 << retrace << QVariant(91);
        QTest::newRow("retraceTimeA 5C ignored") << 338 << hex("5C") << retrace9 << retrace << QVariant(9);
        const Getter retraceB = [](const StateSnapshot& s) {
            return QVariant(s.optionalFunctions.retraceTimeB);
        };
        // retraceTimeB at 339 follows the same rule as retraceTimeA.
        QTest::newRow("retraceTimeB FF -> 0")
            << 339 << hex("FF") << Setter([](StateSnapshot& s) { s.optionalFunctions.retraceTimeB = 9; })
            << retraceB << QVariant(0);

        const Getter rxDelay = [](const StateSnapshot& s) {
            return QVariant(s.optionalFunctions.scanReceiveDelayTime);
        };
        const Setter rxDelayText = [](StateSnapshot& s) {
            s.optionalFunctions.scanReceiveDelayTime = QStringLiteral("x");
        };
        // The scan receive delay at 341 is a little-endian 16-bit value: 2C 01 is 0x012C = 300,
        // the largest accepted. 2D 01 (301) and FF FF are rejected, so the text stays "x".
        QTest::newRow("scanReceiveDelayTime 2C01 -> 300")
            << 341 << hex("2C01") << rxDelayText << rxDelay << QVariant(QStringLiteral("300"));
        QTest::newRow("scanReceiveDelayTime 0000 -> 0")
            << 341 << hex("0000") << rxDelayText << rxDelay << QVariant(QStringLiteral("0"));
        // A stored 0 leaves an empty box empty but replaces existing text with "0". Any other
        // accepted value is written as its decimal text.
        QTest::newRow("scanReceiveDelayTime 0000 leaves an empty box empty")
            << 341 << hex("0000") << Setter([](StateSnapshot&) {}) << rxDelay << QVariant(QString());
        QTest::newRow("scanReceiveDelayTime 0100 into an empty box")
            << 341 << hex("0100") << Setter([](StateSnapshot&) {}) << rxDelay << QVariant(QStringLiteral("1"));
        QTest::newRow("scanReceiveDelayTime 2D01 ignored")
            << 341 << hex("2D01") << rxDelayText << rxDelay << QVariant(QStringLiteral("x"));
        QTest::newRow("scanReceiveDelayTime FFFF ignored")
            << 341 << hex("FFFF") << rxDelayText << rxDelay << QVariant(QStringLiteral("x"));
        const Getter txDelay = [](const StateSnapshot& s) {
            return QVariant(s.optionalFunctions.scanLaunchDelayTime);
        };
        // 05 01 at 343 is 0x0105 = 261 for the launch delay.
        QTest::newRow("scanLaunchDelayTime 0501 -> 261") << 343 << hex("0501") << Setter([](StateSnapshot&) {})
                                                         << txDelay << QVariant(QStringLiteral("261"));

        const Getter preferred = [](const StateSnapshot& s) {
            return QVariant(s.optionalFunctions.preferredChannel);
        };
        const Setter preferred4 = [](StateSnapshot& s) { s.optionalFunctions.preferredChannel = 4; };
        // preferredChannel accepts 00 to 0F; 10 and FF keep the marker 4.
        QTest::newRow("preferredChannel 00") << 337 << hex("00") << preferred4 << preferred << QVariant(0);
        QTest::newRow("preferredChannel 0F") << 337 << hex("0F") << preferred4 << preferred << QVariant(15);
        QTest::newRow("preferredChannel 10 ignored")
            << 337 << hex("10") << preferred4 << preferred << QVariant(4);
        QTest::newRow("preferredChannel FF ignored")
            << 337 << hex("FF") << preferred4 << preferred << QVariant(4);

        const Getter beep = [](const StateSnapshot& s) { return QVariant(s.optionalFunctions.startupBeep); };
        // Only bit 0 of startupBeep is read, so FE gives 0 and 01 gives 1.
        QTest::newRow("startupBeep FE -> 0")
            << 302 << hex("FE") << Setter([](StateSnapshot&) {}) << beep << QVariant(0);
        QTest::newRow("startupBeep 01 -> 1 (bits 7..1 ignored)")
            << 302 << hex("01") << Setter([](StateSnapshot& s) { s.optionalFunctions.startupBeep = 0; })
            << beep << QVariant(1);
        QTest::newRow("startupBeep 00 -> 0")
            << 302 << hex("00") << Setter([](StateSnapshot&) {}) << beep << QVariant(0);

        const Getter pf1 = [](const StateSnapshot& s) { return QVariant(s.keySettings.pf1); };
        // pf1 accepts up to 0x0B, and 0C leaves the fresh snapshot's value of 10. In the same way
        // pf2 FF leaves its value of 6.
        QTest::newRow("pf1 0B") << 269 << hex("0B") << Setter([](StateSnapshot&) {}) << pf1 << QVariant(11);
        QTest::newRow("pf1 0C ignored")
            << 269 << hex("0C") << Setter([](StateSnapshot&) {}) << pf1 << QVariant(10);
        const Getter pf2 = [](const StateSnapshot& s) { return QVariant(s.keySettings.pf2); };
        QTest::newRow("pf2 00") << 270 << hex("00") << Setter([](StateSnapshot&) {}) << pf2 << QVariant(0);
        QTest::newRow("pf2 FF ignored")
            << 270 << hex("FF") << Setter([](StateSnapshot&) {}) << pf2 << QVariant(6);

        const Getter high = [](const StateSnapshot& s) { return QVariant(s.powerCalibration.txHightPower); };
        const Getter low = [](const StateSnapshot& s) { return QVariant(s.powerCalibration.txLowPower); };
        // The calibration bytes take any value. Offsets 371 and 376 lie in the block that
        // settingEncoding checks from 368.
        QTest::newRow("txHightPower any value")
            << 371 << hex("FF") << Setter([](StateSnapshot&) {}) << high << QVariant(255);
        QTest::newRow("txLowPower 00")
            << 376 << hex("00") << Setter([](StateSnapshot&) {}) << low << QVariant(0);

        // The single-byte lists with their limits (accepted below the limit, ignored at it).
        struct Limit {
            const char* name;
            int offset;
            int limit;
            std::function<int&(StateSnapshot&)> ref;
        };
        const Limit limits[] = {
            {"dtmfRate", 256, 4, [](StateSnapshot& s) -> int& { return s.optionalFunctions.dtmfRate; }},
            {"firstDigitTime", 257, 4,
             [](StateSnapshot& s) -> int& { return s.optionalFunctions.firstDigitTime; }},
            {"starHashTone", 259, 4,
             [](StateSnapshot& s) -> int& { return s.optionalFunctions.starHashTone; }},
            {"dKeySetting", 260, 17, [](StateSnapshot& s) -> int& { return s.optionalFunctions.dKeySetting; }},
            {"dtmfSideTone", 261, 2,
             [](StateSnapshot& s) -> int& { return s.optionalFunctions.dtmfSideTone; }},
            {"autoResetTimer", 263, 16,
             [](StateSnapshot& s) -> int& { return s.optionalFunctions.autoResetTimer; }},
            {"language", 287, 3, [](StateSnapshot& s) -> int& { return s.functionSettings.language; }},
            {"timeOutWarn", 289, 11, [](StateSnapshot& s) -> int& { return s.functionSettings.timeOutWarn; }},
            {"pttId", 290, 3, [](StateSnapshot& s) -> int& { return s.optionalFunctions.pttId; }},
            {"squelchGrade", 292, 10,
             [](StateSnapshot& s) -> int& { return s.functionSettings.squelchGrade; }},
            {"batterySave", 293, 2, [](StateSnapshot& s) -> int& { return s.functionSettings.batterySave; }},
            {"beep", 294, 2, [](StateSnapshot& s) -> int& { return s.functionSettings.beep; }},
            {"cancelOperation", 295, 2,
             [](StateSnapshot& s) -> int& { return s.optionalFunctions.cancelOperation; }},
            {"receivedBannedVox", 296, 2,
             [](StateSnapshot& s) -> int& { return s.optionalFunctions.receivedBannedVox; }},
            {"voxFunction", 297, 2, [](StateSnapshot& s) -> int& { return s.optionalFunctions.voxFunction; }},
            {"voxGbin", 298, 11, [](StateSnapshot& s) -> int& { return s.optionalFunctions.voxGbin; }},
            {"voxDelayTime", 299, 6,
             [](StateSnapshot& s) -> int& { return s.optionalFunctions.voxDelayTime; }},
            {"voxVolumeControl", 300, 2,
             [](StateSnapshot& s) -> int& { return s.optionalFunctions.voxVolumeControl; }},
            {"priority", 336, 3, [](StateSnapshot& s) -> int& { return s.optionalFunctions.priority; }},
            {"returnChannel", 340, 4,
             [](StateSnapshot& s) -> int& { return s.optionalFunctions.returnChannel; }},
        };
        // Each list gets four rows: limit − 1 and 0 are accepted, while the limit itself and FF
        // keep the marker. For dKeySetting, with limit 17, 0x10 and 00 are accepted and 0x11 and
        // FF are ignored.
        for (const Limit& l : limits) {
            const auto ref = l.ref;
            // 77 is above every limit in the table, so it can only survive a decode whose byte was
            // rejected.
            const Setter marker = [ref](StateSnapshot& s) { ref(s) = 77; };
            const Getter get = [ref](const StateSnapshot& s) {
                // ref takes a non-const state; the cast only lets the getter read through it.
                return QVariant(ref(const_cast<StateSnapshot&>(s)));
            };
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2 accepted").arg(QLatin1String(l.name)).arg(l.limit - 1)))
                << l.offset << QByteArray(1, char(l.limit - 1)) << marker << get << QVariant(l.limit - 1);
            QTest::newRow(qPrintable(QStringLiteral("%1 0 accepted").arg(QLatin1String(l.name))))
                << l.offset << QByteArray(1, char(0)) << marker << get << QVariant(0);
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 ignored").arg(QLatin1String(l.name)).arg(l.limit)))
                << l.offset << QByteArray(1, char(l.limit)) << marker << get << QVariant(77);
            QTest::newRow(qPrintable(QStringLiteral("%1 FF ignored").arg(QLatin1String(l.name))))
                << l.offset << QByteArray(1, char(0xFF)) << marker << get << QVariant(77);
        }
    }
    void settingDecoding() {
        QFETCH(int, offset);
        QFETCH(QByteArray, stored);
        QFETCH(Setter, before);
        QFETCH(Getter, get);
        QFETCH(QVariant, expected);
        StateSnapshot state;
        before(state);
        // Only the bytes at offset differ from the start-up image, so every other field decodes to
        // its start-up value.
        state = decodeImage(startupWith({{offset, stored}}), state);
        QCOMPARE(get(state), expected);
    }

    void settingEncoding_data() {
        QTest::addColumn<Setter>("set");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("expected");
        // Encoding is the inverse of decoding: index plus one, with -1 written as 00.
        QTest::newRow("timeOut 0 -> 01")
            << Setter([](StateSnapshot& s) { s.functionSettings.timeOut = 0; }) << 288 << hex("01");
        QTest::newRow("timeOut none -> 00")
            << Setter([](StateSnapshot& s) { s.functionSettings.timeOut = -1; }) << 288 << hex("00");
        QTest::newRow("timeOut 39 -> 28")
            << Setter([](StateSnapshot& s) { s.functionSettings.timeOut = 39; }) << 288 << hex("28");
        // Index 5 is 350 ms, written as 35 = 0x23.
        QTest::newRow("firstDigitDelay 350 ms -> 23")
            << Setter([](StateSnapshot& s) { s.optionalFunctions.firstDigitDelay = 5; }) << 258 << hex("23");
        QTest::newRow("firstDigitDelay 1000 ms -> 64")
            << Setter([](StateSnapshot& s) { s.optionalFunctions.firstDigitDelay = 18; }) << 258 << hex("64");
        QTest::newRow("groupCallCode D -> 36")
            << Setter([](StateSnapshot& s) { s.optionalFunctions.groupCallCode = 6; }) << 262 << hex("36");
        QTest::newRow("groupCallCode * -> 31")
            << Setter([](StateSnapshot& s) { s.optionalFunctions.groupCallCode = 1; }) << 262 << hex("31");
        // 0 is written as FF, not 00, although both decode to 0.
        QTest::newRow("retraceTimeA 0 -> FF")
            << Setter([](StateSnapshot& s) { s.optionalFunctions.retraceTimeA = 0; }) << 338 << hex("FF");
        QTest::newRow("retraceTimeB 91 -> 5B")
            << Setter([](StateSnapshot& s) { s.optionalFunctions.retraceTimeB = 91; }) << 339 << hex("5B");
        QTest::newRow("scanReceiveDelayTime 300 -> 2C 01") << Setter([](StateSnapshot& s) {
            s.optionalFunctions.scanReceiveDelayTime = QStringLiteral("300");
        }) << 341 << hex("2C01");
        // Text that is not a number is written as 0, and "-1" becomes FF FF, its 16-bit two's
        // complement.
        QTest::newRow("scanLaunchDelayTime abc -> 0") << Setter([](StateSnapshot& s) {
            s.optionalFunctions.scanLaunchDelayTime = QStringLiteral("abc");
        }) << 343 << hex("0000");
        QTest::newRow("scanLaunchDelayTime -1 -> FF FF")
            << Setter([](StateSnapshot& s) { s.optionalFunctions.scanLaunchDelayTime = QStringLiteral("-1"); })
            << 343 << hex("FFFF");
        // Values outside the signed 16-bit range are clamped. 99999 becomes 32767 (FF 7F) and
        // −40000 becomes −32768 (00 80), both little-endian.
        QTest::newRow("scan delay clamped high") << Setter([](StateSnapshot& s) {
            s.optionalFunctions.scanLaunchDelayTime = QStringLiteral("99999");
        }) << 343 << hex("FF7F");
        QTest::newRow("scan delay clamped low") << Setter([](StateSnapshot& s) {
            s.optionalFunctions.scanLaunchDelayTime = QStringLiteral("-40000");
        }) << 343 << hex("0080");
        QTest::newRow("startupBeep 0 -> FE")
            << Setter([](StateSnapshot& s) { s.optionalFunctions.startupBeep = 0; }) << 302 << hex("FE");
        QTest::newRow("preferredChannel 15 -> 0F")
            << Setter([](StateSnapshot& s) { s.optionalFunctions.preferredChannel = 15; }) << 337 << hex("0F");
        // Model 5 writes its band code 01 at 429, and the two bytes after it are checked to stay
        // F8 FF.
        QTest::newRow("band 136-174MHz -> 01")
            << Setter([](StateSnapshot& s) { s.functionSettings.model = 5; }) << 429 << hex("01F8FF");
        // The band code is written again at 828, followed by FF bytes, although decoding never
        // reads that copy.
        QTest::newRow("band copy at 828")
            << Setter([](StateSnapshot& s) { s.functionSettings.model = 5; }) << 828 << hex("01FFFFFF");
        QTest::newRow("band 600-720MHz -> 73")
            << Setter([](StateSnapshot& s) { s.functionSettings.model = 6; }) << 429 << hex("73");
        // With nothing set, 272 onwards holds the empty ID code as ten FF bytes. At 304 and 320
        // come the two launch codes, each one character followed by fifteen FF bytes.
        QTest::newRow("ID code, launch codes at start-up") << Setter([](StateSnapshot&) {}) << 272
                                                           << hex("FFFFFFFFFFFFFFFFFFFF"
                                                                  "FFFFFFFFFF"
                                                                  "0102010100"
                                                                  "010101010101010101"
                                                                  "FFFFFF"
                                                                  "31FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"
                                                                  "32FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
        // Auto-dial digits are ASCII except 0, which is stored as 0x3A, so "1020" becomes 31 3A 32
        // 3A with FF padding to 16 bytes. The 17th byte checked is the first byte of the next
        // memory, at 512.
        QTest::newRow("auto-dial 1020")
            << Setter([](StateSnapshot& s) { s.optionalFunctions.autoDialMemory[0] = QStringLiteral("1020"); })
            << 496 << hex("313A323AFFFFFFFFFFFFFFFFFFFFFFFF32");
        // Memory 7 starts at 496 + 7 × 16 = 608. A 17-character number is cut to 16 bytes, with
        // its 0 again written as 3A.
        QTest::newRow("auto-dial of 17 characters keeps 16") << Setter([](StateSnapshot& s) {
            s.optionalFunctions.autoDialMemory[7] = QStringLiteral("12345678901234567");
        }) << 608 << hex("3132333435363738393A313233343536");
        // The ID code stores 0 as 0x30, unlike auto-dial, and is cut to its 10 bytes at 272..281,
        // so byte 282 stays FF.
        QTest::newRow("ID code of 11 characters keeps 10")
            << Setter([](StateSnapshot& s) { s.optionalFunctions.idCode = QStringLiteral("0123456789A"); })
            << 272 << hex("30313233343536373839FF");
        // Pair 1 starts 8 bytes after pair 0, which is all FF. 435.12500 becomes 00 25 51 43 and
        // 440.00625 becomes 25 06 00 44, each read from the last byte.
        QTest::newRow("test frequencies") << Setter([](StateSnapshot& s) {
            s.testFrequencies.pairs[1].rxFrequency = QStringLiteral("435.12500");
            s.testFrequencies.pairs[1].txFrequency = QStringLiteral("440.00625");
        }) << 624
                                          << hex("FFFFFFFFFFFFFFFF"
                                                 "00255143"
                                                 "25060044"
                                                 "FFFF");
        QTest::newRow("embedded information")
            << Setter([](StateSnapshot& s) {
                   s.embeddedInfo.infoLine1 = QStringLiteral("MZ 中");
                   s.embeddedInfo.infoLine2 = QStringLiteral("0123456789012345678901234567890123");
               })
            << 780
            << hex("FFFFFFFF"
                   "30313233343536373839303132333435363738393031323334353637383930314B504C523438");
        QTest::newRow("embedded line start")
            << Setter([](StateSnapshot& s) { s.embeddedInfo.infoLine1 = QStringLiteral("MZ 中"); }) << 752
            << hex("4D5A20D6D0FF");
        // 368..375 stay FF apart from txHightPower, which is 255 at 371. txLowPower 0 is written
        // at 376, and 377 stays FF.
        QTest::newRow("power calibration") << Setter([](StateSnapshot& s) {
            s.powerCalibration.txHightPower = 255;
            s.powerCalibration.txLowPower = 0;
        }) << 368 << hex("FFFFFFFFFFFFFFFF00FF");
    }
    void settingEncoding() {
        QFETCH(Setter, set);
        QFETCH(int, offset);
        QFETCH(QByteArray, expected);
        StateSnapshot state;
        set(state);
        // Comparing upper-case hex makes a failure print readable bytes for both sides.
        QCOMPARE(encoded(state).mid(offset, expected.size()).toHex().toUpper(), expected.toHex().toUpper());
    }

    // Every bandList entry's code must decode back to its index. 00 and FF match no entry, so the
    // prior model 3 stays.
    void bandDecoding_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("model");
        for (int i = 0; i < 7; ++i) {
            QTest::newRow(bandList[static_cast<std::size_t>(i)].text)
                << int(bandList[static_cast<std::size_t>(i)].code) << i;
        }
        QTest::newRow("unknown 00 leaves the band") << 0x00 << 3;
        QTest::newRow("unknown FF leaves the band") << 0xFF << 3;
    }
    void bandDecoding() {
        QFETCH(int, code);
        QFETCH(int, model);
        StateSnapshot state;
        state.functionSettings.model = 3;
        // The decode must set both model and confirmedModelIndex from the band byte.
        state.functionSettings.confirmedModelIndex = 3;
        // Offset 828 is not read.
        state = decodeImage(startupWith({{429, QByteArray(1, char(code))}, {828, hex("73")}}), state);
        QCOMPARE(state.functionSettings.model, model);
        QCOMPARE(state.functionSettings.confirmedModelIndex, model);
    }

    void textDecoding_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<Getter>("get");
        QTest::addColumn<QString>("expected");
        const Getter info1 = [](const StateSnapshot& s) { return QVariant(s.embeddedInfo.infoLine1); };
        const Getter memory1 = [](const StateSnapshot& s) {
            return QVariant(s.optionalFunctions.autoDialMemory[0]);
        };
        const Getter id = [](const StateSnapshot& s) { return QVariant(s.optionalFunctions.idCode); };
        const Getter start = [](const StateSnapshot& s) {
            return QVariant(s.optionalFunctions.launchStartCode);
        };
        // FF bytes are skipped wherever they stand, not taken as an end: 41 42 FF 43 44 gives
        // "ABCD", and FF 39 gives "9".
        QTest::newRow("FF in the middle of a line") << 752 << hex("4142FF4344") << info1 << "ABCD";
        // Chinese characters take two bytes each, so D6 D0 CE C4 gives two characters.
        QTest::newRow("Chinese line") << 752 << hex("D6D0CEC4") << info1 << QStringLiteral("中文");
        QTest::newRow("auto-dial 1020") << 496 << hex("313A323A") << memory1 << "1020";
        // An all-FF memory decodes to the empty string.
        QTest::newRow("auto-dial all FF is empty") << 496 << QByteArray(16, char(0xFF)) << memory1 << "";
        QTest::newRow("ID code") << 272 << hex("2A23FF41") << id << "*#A";
        QTest::newRow("launch start code") << 304 << hex("FF39") << start << "9";
    }
    void textDecoding() {
        QFETCH(int, offset);
        QFETCH(QByteArray, stored);
        QFETCH(Getter, get);
        QFETCH(QString, expected);
        StateSnapshot state;
        state = decodeImage(startupWith({{offset, stored}}), state);
        QCOMPARE(get(state).toString(), expected);
    }

    void testFrequencyDecoding() {
        StateSnapshot state;
        state.testFrequencies.pairs[0].rxFrequency = QStringLiteral("999.99999");
        // FF at 624..627 empties pair 0's RX and clears the "999.99999" set before. 628 holds pair
        // 0's TX, 435.12500, and 632 holds pair 1's RX, 00 00 00 40, which gives 400.00000.
        state = decodeImage(startupWith({{624, hex("FFFFFFFF"
                                           "00255143"
                                           "00000040")}}), state);
        QCOMPARE(state.testFrequencies.pairs[0].rxFrequency, QString());
        QCOMPARE(state.testFrequencies.pairs[0].txFrequency, QStringLiteral("435.12500"));
        QCOMPARE(state.testFrequencies.pairs[1].rxFrequency, QStringLiteral("400.00000"));
    }

    // Decoded values put into the live state (a read, an open) reach every view
    // in one change of the rows and one announcement of the records.
    void decodedValuesNotifyOnce() {
        EditingState state;
        QSignalSpy records(&state, &EditingState::recordsChanged);
        QSignalSpy cells(&state.channels, &ChannelTable::dataChanged);
        StateSnapshot source;
        StateGenerator(3).fill(source);
        // The live state's own snapshot is the base, so fields the image does not set keep their
        // values. restore then takes the whole decoded snapshot at once.
        state.restore(decodeImage(encodeImage(source), state.snapshot()));
        // The whole restore must emit one recordsChanged and one dataChanged for the table, not
        // one per field or cell.
        QCOMPARE(records.count(), 1);
        QCOMPARE(cells.count(), 1);
        QCOMPARE(mzc::test::firstDifference(state.snapshot(), source), QString());
    }

    void bytesBeyond816AreNotRead() {
        StateSnapshot a;
        StateSnapshot b;
        QByteArray image = encoded(a);
        a = decodeImage(image, a);
        // 848 + 176 = 1024 bytes.
        image.append(QByteArray(176, char(0x00))); // 1024 bytes as a read hands over
        // Zeroing 816..847 also covers the band copy at 828. The two decodes must still agree, so
        // nothing from 816 on may be read.
        for (int i = 816; i < 848; ++i) {
            image[i] = char(0x00);
        }
        b = decodeImage(image, b);
        QCOMPARE(mzc::test::firstDifference(a, b), QString());
    }

    void shortBufferStopsAtTheFirstFieldBeyondItsEnd() {
        StateSnapshot source;
        StateGenerator(11).fill(source);
        // Language 0 differs from the default 1, so still reading 1 after the decode shows the
        // function settings were skipped.
        source.functionSettings.language = 0;
        source.optionalFunctions.idCode = QStringLiteral("123");
        const QByteArray image = encoded(source);
        StateSnapshot state;
        // 300 bytes: channels, DTMF block, keys and ID code are decoded; the function
        // settings at 287..302 are not all there, so decoding stops before them.
        state = decodeImage(QByteArrayView(image).first(300), state);
        QCOMPARE(channelRow(state.channels, 16).rxFrequency, channelRow(source.channels, 16).rxFrequency);
        QCOMPARE(state.optionalFunctions.idCode, QStringLiteral("123"));
        // The keys at 269 and 270 lie inside the 300 bytes.
        QCOMPARE(state.keySettings, source.keySettings);
        QCOMPARE(state.functionSettings.language, 1);
        // Scan positions come from the bitmap, which was not reached.
        for (int n = 1; n <= 16; ++n) {
            // The bitmap at 366..367 lies past the cut, so every channel keeps scan 0.
            QCOMPARE(channelRow(state.channels, n).option(ChannelOption::Scan), qint16(0));
        }
        // A record cut by the end of the data is not decoded.
        StateSnapshot partial;
        // 40 bytes hold channels 1 and 2 whole but only the first 8 bytes of channel 3, so channel
        // 3 stays a default row.
        partial = decodeImage(QByteArrayView(image).first(16 * 2 + 8), partial);
        QCOMPARE(channelRow(partial.channels, 3), ChannelRow());
        QCOMPARE(channelRow(partial.channels, 2).rxFrequency, channelRow(source.channels, 2).rxFrequency);
        // Nothing at all.
        StateSnapshot none;
        // An empty view decodes to the unchanged default state.
        none = decodeImage(QByteArrayView(), none);
        QCOMPARE(mzc::test::firstDifference(none, StateSnapshot()), QString());
    }

    void roundTripRandomStates() {
        // A fixed seed makes every run test the same 3000 states.
        StateGenerator gen(20240601);
        for (int i = 0; i < 3000; ++i) {
            StateSnapshot source;
            gen.fill(source);
            const CodeplugImage image = encodeImage(source);
            StateSnapshot back;
            // Each state must decode back to itself, and its re-encoding must match the first
            // image byte for byte.
            back = decodeImage(image, back);
            const QString diff = mzc::test::firstDifference(back, source);
            if (!diff.isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("state %1: %2").arg(i).arg(diff)));
            }
            QCOMPARE(encodeImage(back), image);
        }
    }

    void randomImagesDecodeToStatesThatEncodeAgain() {
        // Whatever an image holds, the state it decodes to encodes to an image that
        // decodes to the same state, and its document reads back (dump, then build).
        StateGenerator gen(99);
        for (int i = 0; i < 2000; ++i) {
            // Iterations alternate between the generator's two kinds of 848-byte buffers.
            const QByteArray bytes = i % 2 ? gen.bytes(848) : gen.imageLike(848);
            StateSnapshot first;
            // A random image need not encode back to itself, so the checks start from the state it
            // decodes to.
            first = decodeImage(bytes, first);
            const CodeplugImage again = encodeImage(first);
            StateSnapshot second;
            second = decodeImage(again, second);
            const QString diff = mzc::test::firstDifference(second, first);
            if (!diff.isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("image %1 (%2): %3")
                                     .arg(i)
                                     .arg(QString::fromLatin1(bytes.toHex()), diff)));
            }
            StateSnapshot fromDocument;
            // fromStateDocument returns an optional error text, and any error fails the test with
            // that text.
            const auto error = fromStateDocument(toStateDocument(first), fromDocument);
            if (error) {
                QFAIL(qPrintable(QStringLiteral("image %1: %2").arg(i).arg(*error)));
            }
            // The state rebuilt from the document must encode to the same bytes as the decoded
            // state.
            QCOMPARE(encodeImage(fromDocument), again);
        }
    }

    void randomBuffersDoNotCrash() {
        // Meaningful under the asan preset: any bytes, any length.
        StateGenerator gen(4242);
        StateSnapshot state;
        for (int i = 0; i < 5000; ++i) {
            // Random lengths, from empty to past the 1024-byte read size, make decoding stop at
            // many different points.
            const int length = gen.below(1101);
            QByteArray bytes = i % 3 ? gen.imageLike(length) : gen.bytes(length);
            // The state carries over between iterations, so each decode starts from whatever
            // earlier buffers left in it.
            state = decodeImage(bytes, state);
            if (i % 2 && length >= 5) {
                // Odd iterations with at least five bytes get the KPL48 header, so both parse
                // outcomes occur.
                bytes.replace(0, 5, "KPL48");
            }
            const ProjectFile::ReadResult result = ProjectFile::parse(bytes);
            // Parsing must succeed exactly when the buffer is at least 853 bytes (5 + 848) and
            // starts with the header. An even iteration passes only if its random bytes happen to
            // start with it.
            QCOMPARE(result.error == ProjectFile::ReadError::None,
                     length >= 853 && bytes.startsWith("KPL48"));
            if (result.error == ProjectFile::ReadError::None) {
                state = decodeImage(result.image, state);
            }
            // Encoding whatever state results must also complete; its result is discarded.
            encodeImage(state);
        }
    }
};

// Runs the tests under a QCoreApplication with no GUI. The .moc include below supplies the
// Q_OBJECT code for the class defined in this file.
QTEST_GUILESS_MAIN(TestImageCodec)
#include "test_image_codec.moc"
