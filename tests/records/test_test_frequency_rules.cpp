// The raster of the test-frequency grid: remainders, the receive and transmit
// end-of-edit rules with the channel grid's band test, and when an edit may start.
#include "core/records/test_frequency_rules.h"

#include <QtTest>

// Lets TestFrequencyPair be used as a QTest column type and fetched with QFETCH.
Q_DECLARE_METATYPE(mzc::TestFrequencyPair)

using namespace Qt::Literals::StringLiterals;

namespace mzc {

using namespace TestFrequencyRules;

class TestFrequencyRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Units are 1e-8 MHz, so "435.12345" is 43512345000, and an eighth decimal is one unit. A
    // ninth decimal rounds half to even: 0.5 unit gives 0 and 1.5 gives 2. Text after the number
    // is ignored, text with no number reads 0, and too many digits are held at valueLimit.
    void cellValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("units");
        QTest::newRow("five decimals") << QStringLiteral("435.12345") << Q_INT64_C(43512345000);
        QTest::newRow("whole MHz") << QStringLiteral("136") << Q_INT64_C(13600000000);
        QTest::newRow("eighth decimal") << QStringLiteral("0.00000001") << Q_INT64_C(1);
        QTest::newRow("ninth decimal, half to even") << QStringLiteral("0.000000005") << Q_INT64_C(0);
        QTest::newRow("ninth decimal, above half") << QStringLiteral("0.000000015") << Q_INT64_C(2);
        QTest::newRow("trailing text") << QStringLiteral("440.01MHz") << Q_INT64_C(44001000000);
        QTest::newRow("abc") << QStringLiteral("abc") << Q_INT64_C(0);
        QTest::newRow("held at the limit") << QStringLiteral("123456789012345678901") << valueLimit;
    }
    void cellValue() {
        QFETCH(QString, text);
        QFETCH(qint64, units);
        QCOMPARE(TestFrequencyRules::cellValue(text), units);
    }

    // The remainder is the value modulo the step, both in units; step5kHz is 500000 units and
    // step6250Hz is 625000. Example: 43512345000 = 87024 × 500000 + 345000, and also 69619 ×
    // 625000 + 470000.
    void rasterRemainder_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("step");
        QTest::addColumn<qint64>("remainder");
        QTest::newRow("435.12345 / 5 kHz") << QStringLiteral("435.12345") << step5kHz << Q_INT64_C(345000);
        QTest::newRow("435.12345 / 6.25 kHz") << QStringLiteral("435.12345") << step6250Hz << Q_INT64_C(470000);
        QTest::newRow("435.007 / 5 kHz") << QStringLiteral("435.007") << step5kHz << Q_INT64_C(200000);
        QTest::newRow("435.007 / 6.25 kHz") << QStringLiteral("435.007") << step6250Hz << Q_INT64_C(75000);
        QTest::newRow("on the 6.25 kHz raster") << QStringLiteral("435.0125") << step6250Hz << Q_INT64_C(0);
        QTest::newRow("on the 5 kHz raster") << QStringLiteral("435.005") << step5kHz << Q_INT64_C(0);
        // A positive value below the step is its own remainder, since 300000 < 500000.
        QTest::newRow("below the step") << QStringLiteral("0.003") << step5kHz << Q_INT64_C(300000);
        QTest::newRow("zero") << QStringLiteral("0") << step5kHz << Q_INT64_C(0);
        QTest::newRow("negative") << QStringLiteral("-2") << step5kHz << Q_INT64_C(-200000000);
        QTest::newRow("exactly one step") << QStringLiteral("0.005") << step5kHz << Q_INT64_C(0);
        QTest::newRow("one unit above a raster point") << QStringLiteral("435.00500001") << step5kHz
                                                       << Q_INT64_C(1);
        // Far above any band the quotient has 13 whole digits, so 15 significant
        // digits keep only two decimals of it: 0.002 and 0.998 count as whole.
        QTest::newRow("15 digits round the fraction away") << QStringLiteral("9999999999.00001") << step5kHz
                                                           << Q_INT64_C(0);
        QTest::newRow("15 digits round up to whole") << QStringLiteral("9999999999.00499") << step5kHz
                                                     << Q_INT64_C(0);
        // Trace: 999999999900300000 / 500000 = 1999999999800.6. The .6 survives the two kept
        // decimals, so the remainder is 0.6 × 500000 = 300000. The .00499 row gives .998, which
        // rounds up to the next whole number.
        QTest::newRow("15 digits keep a larger fraction") << QStringLiteral("9999999999.00300") << step5kHz
                                                          << Q_INT64_C(300000);
    }
    void rasterRemainder() {
        QFETCH(QString, value);
        QFETCH(qint64, step);
        QFETCH(qint64, remainder);
        QCOMPARE(TestFrequencyRules::rasterRemainder(TestFrequencyRules::cellValue(value), step), remainder);
    }

    // The text always has five decimals, so rounding happens at 1000 units. Leftovers of 499 units
    // round down and 500 round up, which is half up, not half to even as in cellValue.
    void formatFrequency_data() {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << Q_INT64_C(0) << QStringLiteral("0.00000");
        QTest::newRow("raster point") << Q_INT64_C(43500625000) << QStringLiteral("435.00625");
        QTest::newRow("rounded down") << Q_INT64_C(43500000499) << QStringLiteral("435.00000");
        QTest::newRow("half rounded up") << Q_INT64_C(43500000500) << QStringLiteral("435.00001");
        QTest::newRow("small") << Q_INT64_C(500000) << QStringLiteral("0.00500");
        QTest::newRow("large") << Q_INT64_C(999999999900001000) << QStringLiteral("9999999999.00001");
    }
    void formatFrequency() {
        QFETCH(qint64, units);
        QFETCH(QString, text);
        QCOMPARE(TestFrequencyRules::formatFrequency(units), text);
    }

    // Bands of the band list: position 0 is 400-500 MHz, 5 is 136-174 MHz.
    void receiveEdit_data() {
        QTest::addColumn<int>("band");
        QTest::addColumn<TestFrequencyPair>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<TestFrequencyPair>("after");
        QTest::addColumn<int>("result");
        const TestFrequencyPair empty;
        const TestFrequencyPair set{u"436.00000"_s, u"440.00000"_s};
        const auto both = [](const QString& text) { return TestFrequencyPair{text, text}; };
        const int written = int(FrequencyEditResult::Written);
        const int unchanged = int(FrequencyEditResult::Unchanged);
        const int outOfBand = int(FrequencyEditResult::OutOfBand);
        // The raster: the nearer lower point of the 5 kHz and the 6.25 kHz raster.
        QTest::newRow("435.12345") << 0 << empty << u"435.12345"_s << both(u"435.12000"_s) << written;
        // Trace 435.12345: the 5 kHz point below is 435.12000, 0.00345 away, and the 6.25 kHz
        // point is 435.11875, 0.0047 away; the nearer, 435.12000, goes into both cells. For
        // 435.007, 435.00500 is 0.002 below and 435.00625 only 0.00075 below, so the 6.25 kHz
        // point wins.
        QTest::newRow("435.007") << 0 << empty << u"435.007"_s << both(u"435.00625"_s) << written;
        QTest::newRow("435.0125") << 0 << empty << u"435.0125"_s << both(u"435.01250"_s) << written;
        QTest::newRow("435.005") << 0 << empty << u"435.005"_s << both(u"435.00500"_s) << written;
        // 435.01000 is 0.0037 below and 435.01250 is 0.0012 below, so 435.01250 is used.
        QTest::newRow("435.0137") << 0 << empty << u"435.0137"_s << both(u"435.01250"_s) << written;
        QTest::newRow("400.001") << 0 << empty << u"400.001"_s << both(u"400.00000"_s) << written;
        // 173.99500 is 0.00499 below, while the 6.25 kHz point 173.99375 is 0.00624 below, so
        // 173.99500 is used.
        QTest::newRow("173.99999") << 5 << empty << u"173.99999"_s << both(u"173.99500"_s) << written;
        QTest::newRow("whole MHz") << 5 << empty << u"136"_s << both(u"136.00000"_s) << written;
        QTest::newRow("overwrites the transmit cell") << 0 << set << u"435.12345"_s << both(u"435.12000"_s)
                                                      << written;
        // The band, as in the channel grid: low included, high not, the value as typed.
        QTest::newRow("lower limit") << 0 << set << u"400"_s << both(u"400.00000"_s) << written;
        // The band test runs on the typed value. 399.99999 is refused even though the lower limit
        // 400 is in band, and the row keeps its texts.
        QTest::newRow("below the band") << 0 << set << u"399.99999"_s << set << outOfBand;
        // The upper limit itself is outside the band: 500 in 400-500, and 174 in 136-174 below.
        QTest::newRow("upper limit") << 0 << set << u"500"_s << set << outOfBand;
        QTest::newRow("520") << 0 << set << u"520"_s << set << outOfBand;
        QTest::newRow("9999.99999") << 0 << set << u"9999.99999"_s << set << outOfBand;
        QTest::newRow("174 in 136-174") << 5 << empty << u"174"_s << empty << outOfBand;
        QTest::newRow("435 in 136-174") << 5 << set << u"435"_s << set << outOfBand;
        // 0.004 is far below 400, so it ends as OutOfBand with the row untouched.
        QTest::newRow("below both steps") << 0 << set << u"0.004"_s << set << outOfBand;
        // An edit that changed nothing changes nothing, not even the transmit cell.
        QTest::newRow("receive left as it was") << 0 << set << u"436.00000"_s << set << unchanged;
        // "436" has the same value as the receive text 436.00000 but not the same text, so it is
        // Written and the transmit cell is overwritten. The row above, typed exactly as stored, is
        // Unchanged.
        QTest::newRow("receive retyped shorter") << 0 << set << u"436"_s << both(u"436.00000"_s) << written;
        // Not a number: the row keeps its texts.
        QTest::newRow("abc") << 0 << set << u"abc"_s << set << unchanged;
        QTest::newRow("abc in an empty row") << 0 << empty << u"abc"_s << empty << unchanged;
        QTest::newRow("two points") << 0 << set << u"4.3.5"_s << set << unchanged;
        QTest::newRow("negative") << 0 << set << u"-5"_s << set << unchanged;
        // cellValue on its own reads this text as 440.01, but an edit refuses anything beyond
        // digits and one point as Unchanged.
        QTest::newRow("trailing text") << 0 << set << u"440.01MHz"_s << set << unchanged;
        QTest::newRow("exponent") << 0 << set << u"4.35e2"_s << set << unchanged;
    }
    void receiveEdit() {
        QFETCH(int, band);
        QFETCH(TestFrequencyPair, before);
        QFETCH(QString, typed);
        QFETCH(TestFrequencyPair, after);
        QFETCH(int, result);
        const EditEnd end = endReceiveEdit(before, typed, bandLimits(band));
        QCOMPARE(end.row, after);
        QCOMPARE(int(end.result), result);
    }

    // An empty receive text deletes the whole pair, transmit included.
    void emptiedReceiveCellEmptiesTheRow() {
        const EditEnd end = endReceiveEdit({u"435.00000"_s, u"440.00000"_s}, QString(), bandLimits(0));
        QCOMPARE(end.row, TestFrequencyPair{});
        QCOMPARE(end.result, FrequencyEditResult::Deleted);
    }

    void transmitEdit_data() {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("receive");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("outcome");
        const int written = int(FrequencyEditResult::Written);
        const int unchanged = int(FrequencyEditResult::Unchanged);
        const int outOfBand = int(FrequencyEditResult::OutOfBand);
        // The transmit value follows the raster of the receive value. 435.01250 lies only on the
        // 6.25 kHz raster, so 440.01 goes down to 440.00625. 435.00500 lies only on the 5 kHz
        // raster, so 440.01 stays at 440.01000.
        QTest::newRow("6.25 kHz receive") << 0 << u"435.01250"_s << u"440.01"_s << u"440.00625"_s << written;
        QTest::newRow("5 kHz receive") << 0 << u"435.00500"_s << u"440.01"_s << u"440.01000"_s << written;
        // A receive value on both rasters lets the nearer lower point win: 440.009 is 0.004 above
        // 440.00500 and 0.00275 above 440.00625, so 440.00625 is used.
        QTest::newRow("receive on both rasters") << 0 << u"435.00000"_s << u"440.009"_s << u"440.00625"_s
                                                 << written;
        // An emptied transmit cell takes the receive text as it stands.
        QTest::newRow("emptied takes the receive text") << 0 << u"435.01250"_s << QString() << u"435.01250"_s
                                                        << written;
        QTest::newRow("left as it was") << 0 << u"435.00500"_s << u"440.00000"_s << u"440.00000"_s << unchanged;
        QTest::newRow("abc keeps the cell") << 0 << u"435.00500"_s << u"abc"_s << u"440.00000"_s << unchanged;
        QTest::newRow("520 keeps the cell") << 0 << u"435.00500"_s << u"520"_s << u"440.00000"_s << outOfBand;
        // Receive 150.00500 lies on the 5 kHz raster only, so 173.99999 goes down to 173.99500.
        QTest::newRow("in 136-174") << 5 << u"150.00500"_s << u"173.99999"_s << u"173.99500"_s << written;
        // The edit is refused and the transmit cell keeps 440.00000, although that value is also
        // outside 136-174.
        QTest::newRow("upper limit of 136-174") << 5 << u"150.00000"_s << u"174"_s << u"440.00000"_s << outOfBand;
    }
    void transmitEdit() {
        QFETCH(int, band);
        QFETCH(QString, receive);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, outcome);
        // Every row starts with transmit 440.00000, and the receive cell must come back exactly as
        // it went in.
        const EditEnd end = endTransmitEdit({receive, u"440.00000"_s}, typed, bandLimits(band));
        QCOMPARE(end.row.rxFrequency, receive);
        QCOMPARE(end.row.txFrequency, result);
        QCOMPARE(int(end.result), outcome);
    }

    // Column 0 is the pair number, 1 is receive and 2 is transmit. In these rows the number is not
    // editable, receive is, and transmit is only once the row has a receive text.
    void canEdit_data() {
        QTest::addColumn<QString>("receive");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("editable");
        QTest::newRow("receive of an empty row") << QString() << 1 << true;
        QTest::newRow("transmit of an empty row") << QString() << 2 << false;
        QTest::newRow("transmit with receive") << QStringLiteral("435.00000") << 2 << true;
        QTest::newRow("pair number") << QStringLiteral("435.00000") << 0 << false;
    }
    void canEdit() {
        QFETCH(QString, receive);
        QFETCH(int, column);
        QFETCH(bool, editable);
        QCOMPARE(TestFrequencyRules::canEdit({receive, QString()}, column), editable);
    }
};

} // namespace mzc

QTEST_GUILESS_MAIN(mzc::TestFrequencyRulesTest)
#include "test_test_frequency_rules.moc"
