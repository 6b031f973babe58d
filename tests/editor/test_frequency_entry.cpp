// Frequency entry: the raster snap, the key filter and the end of an edit with
// its band test, new-channel defaults and channel deletion.
#include "common/scripted_prompter.h"
#include "core/editor/channel_table.h"
#include "core/records/decimal_number.h"
#include "core/editor/frequency_cell_edit.h"
#include "core/i18n/ui_language.h"

#include <QLocale>
#include <QtTest>

using namespace mzc;

// Registers FrequencyEditResult so that endEdit_data can use it as a data column.
Q_DECLARE_METATYPE(mzc::FrequencyEditResult)

namespace {

// The options {1, 0, 0, 0} differ from the new-channel defaults in every position, so
// firstFrequencyFillsDefaults can see each default replace the old value.
ChannelRow programmedRow(const QString& rx, const QString& tx) {
    ChannelRow row;
    row.rxFrequency = rx;
    row.txFrequency = tx;
    row.rxQtDqt = Signalling::fromCode(QStringLiteral("88.5"));
    row.txQtDqt = Signalling::fromCode(QStringLiteral("D023N"));
    row.optionIndex = {1, 0, 0, 0};
    return row;
}

} // namespace

class TestFrequencyEntry : public QObject {
    Q_OBJECT

private slots:
    // Resets to Simplified before each test, because outOfBandMessagePerLanguage switches the
    // language.
    void init() { setUiLanguage(Language::Simplified); }

    // Snapping goes down to the nearest point on the 5 kHz or the 6.25 kHz raster, whichever
    // leaves the smaller remainder. For 435.12345 the 5 kHz point 435.12000 leaves 3.45 kHz and
    // the 6.25 kHz point 435.11875 leaves 4.7 kHz, so 435.12000 wins. For 435.00700, 435.00625
    // leaves 0.75 kHz against 2 kHz on 435.00500.
    void snap_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::newRow("5 kHz remainder smaller") << "435.12345" << "435.12000";
        QTest::newRow("6.25 kHz remainder smaller") << "435.00700" << "435.00625";
        QTest::newRow("on 6.25 kHz raster") << "435.01250" << "435.01250";
        QTest::newRow("on 5 kHz raster") << "435.00500" << "435.00500";
        QTest::newRow("four decimals padded") << "435.0125" << "435.01250";
        QTest::newRow("four decimals snapped") << "435.0137" << "435.01250";
        QTest::newRow("just above band start") << "400.001" << "400.00000";
        QTest::newRow("last step of a block") << "173.99999" << "173.99500";
        QTest::newRow("whole MHz") << "136" << "136.00000";
        QTest::newRow("trailing point") << "446." << "446.00000";
        QTest::newRow("sixth decimal rounds up") << "1.2345678" << "1.23125";
    }
    void snap() {
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        const auto f = parseFrequency(typed);
        QVERIFY(f.has_value());
        // The snapped value is always formatted with five decimals, so short input such as 136 is
        // padded.
        QCOMPARE(formatFrequency(snapFrequency(*f)), cell);
    }

    // Only digits with at most one point and at least one digit parse; a sign, an exponent or a
    // comma all fail.
    void notANumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("two points") << "4.3.5";
        QTest::newRow("point only") << ".";
        QTest::newRow("letters") << "abc";
        QTest::newRow("exponent") << "4e2";
        QTest::newRow("comma decimal") << "435,125";
        QTest::newRow("sign") << "-435";
    }
    void notANumber() {
        QFETCH(QString, typed);
        QVERIFY(!parseFrequency(typed).has_value());
    }

    // The German default locale writes a comma as the decimal point. The default is restored
    // before any check, so a failing check cannot leave it set for later tests.
    void decimalPointIgnoresLocale() {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto f = parseFrequency(QStringLiteral("435.125"));
        QLocale::setDefault(saved);
        QVERIFY(f.has_value());
        // One Frequency unit is 10 Hz: 435.125 MHz is 43512500.
        QCOMPARE(*f, Frequency{43512500});
    }

    // Digits, the point and backspace pass the key filter. Letters, comma, signs, space, slash and
    // CJK characters are dropped.
    void keyFilter_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("allowed");
        for (const char c : QByteArrayView("0123456789.")) {
            QTest::addRow("'%c' passes", c) << QString(QLatin1Char(c)) << true;
        }
        QTest::newRow("backspace passes") << QStringLiteral("\b") << true;
        for (const char c : QByteArrayView("aDdNe,+- /")) {
            QTest::addRow("'%c' discarded", c) << QString(QLatin1Char(c)) << false;
        }
        QTest::newRow("CJK discarded") << QStringLiteral("频") << false;
    }
    void keyFilter() {
        QFETCH(QString, character);
        QFETCH(bool, allowed);
        QCOMPARE(frequencyKeyAllowed(character.at(0)), allowed);
    }

    // Ending an edit on channel 5 with the given band, cell state and typed text.
    void endEdit_data() {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<FrequencyEditResult>("result");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        // Short aliases keep the rows below on fewer lines.
        const auto W = FrequencyEditResult::Written;
        const auto O = FrequencyEditResult::OutOfBand;
        const auto U = FrequencyEditResult::Unchanged;
        const auto D = FrequencyEditResult::Deleted;
        QTest::newRow("136-174: 136 accepted") << 136 << 174 << true << 1 << "136" << W << "136.00000" << "150.00000";
        QTest::newRow("136-174: 173.99999 snapped") << 136 << 174 << true << 1 << "173.99999" << W << "173.99500"
                                                    << "150.00000";
        // 174 lies outside the 136-174 band because the high limit is excluded; the cell keeps its
        // old 150.00000.
        QTest::newRow("136-174: 174 refused") << 136 << 174 << true << 1 << "174" << O << "150.00000" << "150.00000";
        QTest::newRow("400-500: 399.99999 refused") << 400 << 500 << true << 1 << "399.99999" << O << "450.00000"
                                                    << "450.00000";
        QTest::newRow("400-500: 400 accepted") << 400 << 500 << true << 1 << "400" << W << "400.00000" << "450.00000";
        QTest::newRow("400-500: 500 refused") << 400 << 500 << true << 1 << "500" << O << "450.00000" << "450.00000";
        QTest::newRow("400-500: 499.99999 accepted") << 400 << 500 << true << 3 << "499.99999" << W << "450.00000"
                                                     << "499.99500";
        QTest::newRow("band test before snapping") << 400 << 500 << true << 3 << "400.00001" << W << "450.00000"
                                                   << "400.00000";
        QTest::newRow("tx changes only tx") << 400 << 500 << true << 3 << "446.00625" << W << "450.00000"
                                            << "446.00625";
        // Text that does not parse ends the edit as Unchanged with no message and no change.
        QTest::newRow("two points dropped") << 400 << 500 << true << 1 << "4.3.5" << U << "450.00000" << "450.00000";
        // An empty TX cell keeps the channel as it was, while an empty RX cell deletes the whole
        // row. On a free channel the result is still reported as Deleted.
        QTest::newRow("empty tx keeps channel") << 400 << 500 << true << 3 << "" << U << "450.00000" << "450.00000";
        QTest::newRow("empty rx deletes channel") << 400 << 500 << true << 1 << "" << D << "" << "";
        QTest::newRow("empty rx on free channel") << 400 << 500 << false << 1 << "" << D << "" << "";
        // An out-of-band value on a free channel shows the message and leaves the row empty.
        QTest::newRow("out of band on free channel") << 400 << 500 << false << 1 << "600" << O << "" << "";
    }
    void endEdit() {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(bool, inUse);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(FrequencyEditResult, result);
        QFETCH(QString, rx);
        QFETCH(QString, tx);

        ChannelTable table;
        // The existing frequency lies inside whichever band the case uses, so the row starts
        // valid.
        const QString existing = low == 136 ? QStringLiteral("150.00000") : QStringLiteral("450.00000");
        if (inUse) {
            table.setRow(5, programmedRow(existing, existing));
        }
        const ChannelRow before = table.row(5);
        test::ScriptedPrompter prompter;
        QCOMPARE(endFrequencyEdit(table, 5, column, typed, {low, high}, prompter), result);
        QCOMPARE(table.row(5).rxFrequency, rx);
        QCOMPARE(table.row(5).txFrequency, tx);
        // Only an out-of-band result shows a message, and exactly one.
        if (result == FrequencyEditResult::OutOfBand) {
            QCOMPARE(prompter.shown.size(), 1);
            // The message names the band's limits.
            QCOMPARE(prompter.shown.at(0).text,
                     QStringLiteral("超出频段范围 %1-%2MHz（含 %1MHz，不含 %2MHz），请更正频率").arg(low).arg(high));
            // Unlike the band question, this message has type 0 and no title.
            QCOMPARE(prompter.shown.at(0).type, 0);
            QVERIFY(prompter.shown.at(0).title.isEmpty());
        } else {
            QVERIFY(prompter.shown.isEmpty());
        }
        if (result == FrequencyEditResult::Written && inUse) {
            // A channel in use changes only the edited cell.
            ChannelRow expected = before;
            expected.rxFrequency = rx;
            expected.txFrequency = tx;
            QCOMPARE(table.row(5), expected);
        }
        if (result == FrequencyEditResult::Deleted) {
            QCOMPARE(table.row(5), ChannelRow{});
        }
        // Every other channel must stay a default row, so the edit touches channel 5 only.
        for (int other = 1; other <= ChannelTable::channelCount; ++other) {
            if (other != 5) {
                QCOMPARE(table.row(other), ChannelRow{});
            }
        }
    }

    void firstFrequencyFillsDefaults() {
        ChannelTable table;
        // A row cleared by New keeps its old positions; the defaults replace them.
        table.setRow(2, programmedRow(QStringLiteral("430.00000"), QStringLiteral("430.00000")));
        table.clearGrid1();
        test::ScriptedPrompter prompter;
        // The first RX on a free row also sets TX to the same value.
        QCOMPARE(endFrequencyEdit(table, 2, 1, QStringLiteral("446.00625"), {400, 500}, prompter),
                 FrequencyEditResult::Written);
        const ChannelRow& row = table.row(2);
        QCOMPARE(row.rxFrequency, QStringLiteral("446.00625"));
        QCOMPARE(row.txFrequency, QStringLiteral("446.00625"));
        QVERIFY(row.rxQtDqt.isOff());
        QVERIFY(row.txQtDqt.isOff());
        QCOMPARE(row.option(ChannelOption::Power), 0);
        QCOMPARE(row.option(ChannelOption::Forbid), 1);
        QCOMPARE(row.option(ChannelOption::Bandwidth), 1);
        QCOMPARE(row.option(ChannelOption::Scan), 1);
        QStringList cells;
        // This collects the data cells 1 to ColumnCount - 1, leaving out the channel number
        // column.
        for (int column = 1; column < ChannelTable::ColumnCount; ++column) {
            cells << table.cellText(2, column);
        }
        QCOMPARE(cells, QStringLiteral("446.00625,关闭,446.00625,关闭,低,载波,宽带,有").split(QLatin1Char(',')));
    }

    // The language is an int so that 7, which names no language, can be tried; it falls back to
    // English.
    void outOfBandMessagePerLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("Simplified") << 0 << "超出频段范围 400-500MHz（含 400MHz，不含 500MHz），请更正频率";
        QTest::newRow("English") << 1 << "The frequency is outside the band 400-500 MHz. Enter a frequency of at least 400 MHz and below 500 MHz.";
        QTest::newRow("Traditional") << 2 << "超出頻段範圍 400-500MHz（含 400MHz，不含 500MHz），請更正頻率";
        QTest::newRow("other value as English") << 7 << "The frequency is outside the band 400-500 MHz. Enter a frequency of at least 400 MHz and below 500 MHz.";
    }
    void outOfBandMessagePerLanguage() {
        QFETCH(int, language);
        QFETCH(QString, text);
        setUiLanguage(static_cast<UiLanguage>(language));
        ChannelTable table;
        test::ScriptedPrompter prompter;
        // 100 lies below the 400-500 band, so exactly one message is shown.
        endFrequencyEdit(table, 1, 1, QStringLiteral("100"), {400, 500}, prompter);
        QCOMPARE(prompter.texts(), QStringList{text});
    }

    // DecimalNumber compares the numbers themselves rather than the strings. Leading and trailing
    // zeros do not count, and .5 is above 0.49. compare returns -1, 0 or 1.
    void decimalCompare_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("equal with zeros") << "0400.50" << "400.5" << 0;
        QTest::newRow("fraction decides") << "399.99999" << "400" << -1;
        QTest::newRow("length decides") << "1000" << "999.9" << 1;
        QTest::newRow("leading point") << ".5" << "0.49" << 1;
    }
    void decimalCompare() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        // parse is dereferenced, so every string in the table must parse.
        QCOMPARE(DecimalNumber::parse(a)->compare(*DecimalNumber::parse(b)), order);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestFrequencyEntry)
#include "test_frequency_entry.moc"
