// The raster of the test-frequency grid: remainders, the receive and transmit
// end-of-edit rules and when an edit may start.
#include "core/records/test_frequency_rules.h"

#include <QtTest>

namespace mzc {

using namespace TestFrequencyRules;

// Cells hold MHz as text, while the rules work on integer units of 1e-8 MHz: 435.12345 becomes
// 43512345000.
class TestFrequencyRulesTest : public QObject {
    Q_OBJECT

private slots:
    void cellValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("units");
        QTest::newRow("five decimals") << QStringLiteral("435.12345") << Q_INT64_C(43512345000);
        QTest::newRow("whole MHz") << QStringLiteral("136") << Q_INT64_C(13600000000);
        QTest::newRow("eighth decimal") << QStringLiteral("0.00000001") << Q_INT64_C(1);
        // 0.000000005 is half a unit and rounds to the even value 0; 0.000000015 is 1.5 units and
        // rounds to 2.
        QTest::newRow("ninth decimal, half to even") << QStringLiteral("0.000000005") << Q_INT64_C(0);
        QTest::newRow("ninth decimal, above half") << QStringLiteral("0.000000015") << Q_INT64_C(2);
        // Parsing stops at the first character that cannot belong to the number, and text with no
        // leading number gives 0.
        QTest::newRow("trailing text") << QStringLiteral("440.01MHz") << Q_INT64_C(44001000000);
        QTest::newRow("abc") << QStringLiteral("abc") << Q_INT64_C(0);
        // A value beyond the range is held at valueLimit rather than wrapping.
        QTest::newRow("held at the limit") << QStringLiteral("123456789012345678901") << valueLimit;
    }
    void cellValue() {
        QFETCH(QString, text);
        QFETCH(qint64, units);
        QCOMPARE(TestFrequencyRules::cellValue(text), units);
    }

    void rasterRemainder_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("step");
        QTest::addColumn<qint64>("remainder");
        // step5kHz is 500000 units: 43512345000 - 87024 × 500000 = 345000.
        QTest::newRow("435.12345 / 5 kHz") << QStringLiteral("435.12345") << step5kHz << Q_INT64_C(345000);
        // step6250Hz is 625000 units: 43512345000 - 69619 × 625000 = 470000.
        QTest::newRow("435.12345 / 6.25 kHz") << QStringLiteral("435.12345") << step6250Hz << Q_INT64_C(470000);
        QTest::newRow("435.007 / 5 kHz") << QStringLiteral("435.007") << step5kHz << Q_INT64_C(200000);
        QTest::newRow("435.007 / 6.25 kHz") << QStringLiteral("435.007") << step6250Hz << Q_INT64_C(75000);
        QTest::newRow("on the 6.25 kHz raster") << QStringLiteral("435.0125") << step6250Hz << Q_INT64_C(0);
        QTest::newRow("on the 5 kHz raster") << QStringLiteral("435.005") << step5kHz << Q_INT64_C(0);
        QTest::newRow("below the step") << QStringLiteral("0.003") << step5kHz << Q_INT64_C(300000);
        QTest::newRow("zero") << QStringLiteral("0") << step5kHz << Q_INT64_C(0);
        // A negative value comes back unreduced: the expected remainder is the whole value.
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
        // Here the quotient 1999999999800.6 keeps its .60, and 0.6 × 500000 = 300000.
        QTest::newRow("15 digits keep a larger fraction") << QStringLiteral("9999999999.00300") << step5kHz
                                                          << Q_INT64_C(300000);
    }
    void rasterRemainder() {
        QFETCH(QString, value);
        QFETCH(qint64, step);
        QFETCH(qint64, remainder);
        QCOMPARE(TestFrequencyRules::rasterRemainder(TestFrequencyRules::cellValue(value), step), remainder);
    }

    void formatFrequency_data() {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << Q_INT64_C(0) << QStringLiteral("0.00000");
        QTest::newRow("raster point") << Q_INT64_C(43500625000) << QStringLiteral("435.00625");
        // Output has five decimals, with half rounding up: 499 lies below half of the 1000 units a
        // decimal spans, while 500 goes up.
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

    // The typed receive value is pulled down onto whichever raster leaves the smaller remainder,
    // and the same text is written into both cells.
    void receiveEdit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("transmitBefore");
        QTest::addColumn<QString>("result"); // both cells
        // 345000 on 5 kHz beats 470000 on 6.25 kHz, so 435.12345 - 0.00345 = 435.12000.
        QTest::newRow("435.12345") << QStringLiteral("435.12345") << QString() << QStringLiteral("435.12000");
        // 75000 on 6.25 kHz beats 200000 on 5 kHz, giving 435.00625.
        QTest::newRow("435.007") << QStringLiteral("435.007") << QString() << QStringLiteral("435.00625");
        QTest::newRow("435.0125") << QStringLiteral("435.0125") << QString() << QStringLiteral("435.01250");
        QTest::newRow("435.005") << QStringLiteral("435.005") << QString() << QStringLiteral("435.00500");
        // 499000 on 5 kHz beats 624000 on 6.25 kHz, so the value goes down to 173.99500 even
        // though 174.00000 lies only one unit of the last decimal above it.
        QTest::newRow("173.99999") << QStringLiteral("173.99999") << QString() << QStringLiteral("173.99500");
        QTest::newRow("435.0137") << QStringLiteral("435.0137") << QString() << QStringLiteral("435.01250");
        // Both rasters leave 100000, and both lead to 400.00000.
        QTest::newRow("400.001") << QStringLiteral("400.001") << QString() << QStringLiteral("400.00000");
        QTest::newRow("whole MHz") << QStringLiteral("136") << QString() << QStringLiteral("136.00000");
        QTest::newRow("abc") << QStringLiteral("abc") << QString() << QStringLiteral("0.00000");
        // 0.004 lies below both steps, so it falls to zero on either raster.
        QTest::newRow("below both steps") << QStringLiteral("0.004") << QString() << QStringLiteral("0.00000");
        // 0.006 leaves 100000 on 5 kHz against 600000 on 6.25 kHz, giving 0.00500.
        QTest::newRow("between the steps") << QStringLiteral("0.006") << QString() << QStringLiteral("0.00500");
        // A negative receive value ends at zero.
        QTest::newRow("negative") << QStringLiteral("-5") << QString() << QStringLiteral("0.00000");
        QTest::newRow("overwrites the transmit cell")
            << QStringLiteral("435.12345") << QStringLiteral("440.00000") << QStringLiteral("435.12000");
    }
    void receiveEdit() {
        QFETCH(QString, typed);
        QFETCH(QString, transmitBefore);
        QFETCH(QString, result);
        const TestFrequencyPair after = afterReceiveEdit({typed, transmitBefore});
        QCOMPARE(after.rxFrequency, result);
        QCOMPARE(after.txFrequency, result);
    }

    // An emptied receive cell empties the transmit cell too, discarding its text.
    void emptiedReceiveCellEmptiesTheRow() {
        const TestFrequencyPair after = afterReceiveEdit({QString(), QStringLiteral("440.00000")});
        QCOMPARE(after, TestFrequencyPair{});
    }

    // A transmit edit pulls the typed value down onto the raster the receive frequency lies on and
    // leaves the receive cell as it is.
    void transmitEdit_data() {
        QTest::addColumn<QString>("receive");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // 435.01250 lies only on the 6.25 kHz raster, so 440.01 goes down to 70401 × 625000 =
        // 44000625000, shown as 440.00625.
        QTest::newRow("6.25 kHz receive") << QStringLiteral("435.01250") << QStringLiteral("440.01")
                                          << QStringLiteral("440.00625");
        QTest::newRow("5 kHz receive") << QStringLiteral("435.00500") << QStringLiteral("440.01")
                                       << QStringLiteral("440.01000");
        // 435.00000 lies on both rasters; 440.009 leaves 275000 on 6.25 kHz against 400000 on 5
        // kHz, and the row expects 440.00625.
        QTest::newRow("receive on both rasters") << QStringLiteral("435.00000") << QStringLiteral("440.009")
                                                 << QStringLiteral("440.00625");
        // An emptied transmit cell takes over the receive text unchanged.
        QTest::newRow("emptied takes the receive text") << QStringLiteral("435.01250") << QString()
                                                        << QStringLiteral("435.01250");
        QTest::newRow("abc") << QStringLiteral("435.00500") << QStringLiteral("abc") << QStringLiteral("0.00000");
    }
    void transmitEdit() {
        QFETCH(QString, receive);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        const TestFrequencyPair after = afterTransmitEdit({receive, typed});
        QCOMPARE(after.rxFrequency, receive);
        QCOMPARE(after.txFrequency, result);
    }

    // Column 0 is the pair number, 1 the receive cell and 2 the transmit cell; the transmit cell
    // becomes editable only once the receive cell has text.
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
#include "test_frequency_rules_test.moc"
