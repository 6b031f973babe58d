// Channels outside the band of their own table: which ones, the marks the table
// gives their cells, and the notice after an open or a read.
#include "common/scripted_prompter.h"
#include "core/editor/band_choice.h"
#include "core/editor/channel_band_check.h"
#include "core/editor/editing_state.h"
#include "core/i18n/ui_language.h"

#include <QBrush>
#include <QSignalSpy>
#include <QtTest>

using namespace mzc;

namespace {

// The rows below show the rule: 400 MHz lies inside this band and 500 MHz does not.
constexpr BandLimits uhf{400, 500};

// Builds a row with the two frequencies as text and signalling off in both directions. Every other
// field keeps its default.
ChannelRow channelOn(const QString& rx, const QString& tx) {
    ChannelRow row;
    row.rxFrequency = rx;
    row.txFrequency = tx;
    row.rxQtDqt = Signalling::off();
    row.txQtDqt = Signalling::off();
    return row;
}

// Writes each result as "channel:rx/tx". Only the out-of-band frequency is filled in, so
// "3:/399.99999" means only the transmit frequency of channel 3 is outside.
QStringList described(const QList<ChannelOutsideBand>& channels) {
    QStringList out;
    for (const ChannelOutsideBand& c : channels) {
        out << QStringLiteral("%1:%2/%3").arg(c.channel).arg(c.rxFrequency, c.txFrequency);
    }
    return out;
}

// Builds count results numbered from 1. Each receives on 520.00000, above the uhf band, and has no
// transmit frequency.
QList<ChannelOutsideBand> channelsOneTo(int count) {
    QList<ChannelOutsideBand> channels;
    for (int channel = 1; channel <= count; ++channel) {
        channels.append({channel, QStringLiteral("520.00000"), {}});
    }
    return channels;
}

} // namespace

// Checks which channels fall outside their table's band, the marks and tooltips the table gives
// those cells, and the notice shown after an open or a read.
class TestChannelBandCheck : public QObject {
    Q_OBJECT

private slots:
    void init() { setUiLanguage(Language::English); }
    // Going back to Simplified after each test keeps a language set by one row out of the next
    // test.
    void cleanup() { setUiLanguage(Language::Simplified); }

    // Each row puts one channel at number 3. A frequency that is not a number, "4x0", counts as
    // outside. An empty receive frequency means a free channel, so its transmit frequency is not
    // checked. An empty transmit frequency is not reported.
    void channelsOutside_data() {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QStringList>("outside");
        QTest::newRow("inside") << "450.00000"
                                << "499.99500" << QStringList{};
        QTest::newRow("lower limit included") << "400.00000"
                                              << "400.00000" << QStringList{};
        QTest::newRow("upper limit excluded") << "500.00000"
                                              << "450.00000" << QStringList{QStringLiteral("3:500.00000/")};
        QTest::newRow("transmit below") << "450.00000"
                                        << "399.99999" << QStringList{QStringLiteral("3:/399.99999")};
        QTest::newRow("both outside") << "520.00000"
                                      << "99.00000" << QStringList{QStringLiteral("3:520.00000/99.00000")};
        QTest::newRow("no number") << "4x0"
                                   << "450.00000" << QStringList{QStringLiteral("3:4x0/")};
        QTest::newRow("free channel") << ""
                                      << "520.00000" << QStringList{};
        QTest::newRow("empty transmit") << "450.00000"
                                        << "" << QStringList{};
    }
    void channelsOutside() {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QStringList, outside);
        ChannelTable table;
        table.setRow(3, channelOn(rx, tx));
        // setRow takes the channel number, which comes back unchanged in the result, as 3.
        QCOMPARE(described(channelsOutsideBand(table.rows(), uhf)), outside);
    }

    // At most ten channels are named; the rest are counted.
    void noticeListsTenChannels_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("end");
        // The notice names the band with its two limits and says which one is included.
        QTest::newRow("one") << 1
                             << "lie outside its band 400-500 MHz (400 MHz included, 500 MHz not):\n"
                                "channel 1 (receive 520.00000).\n";
        QTest::newRow("ten") << 10 << "; channel 10 (receive 520.00000).\n";
        // Past the tenth channel the rest are only counted. The noun is singular for one, "1 more
        // channel", and plural otherwise, "6 more channels".
        QTest::newRow("eleven") << 11 << "; channel 10 (receive 520.00000); and 1 more channel.\n";
        QTest::newRow("sixteen") << 16 << "; channel 10 (receive 520.00000); and 6 more channels.\n";
    }
    void noticeListsTenChannels() {
        QFETCH(int, count);
        QFETCH(QString, end);
        // Given a file path, the notice names that file in quotes.
        const QString notice =
            channelsOutsideBandNotice(channelsOneTo(count), uhf, QStringLiteral("/data/a.DAT"));
        QVERIFY2(notice.startsWith(QStringLiteral("Channels of \"/data/a.DAT\" lie outside its band")),
                 qPrintable(notice));
        QVERIFY2(notice.contains(end), qPrintable(notice));
        QVERIFY(!notice.contains(QStringLiteral("channel 11 ")));
        QVERIFY(
            notice.endsWith(QStringLiteral("Correct these frequencies (or delete these channels): until then "
                                           "nothing can be written to a radio.")));
    }

    // Eleven channels: ten named, one counted, in each language.
    void noticeInEveryLanguage_data() {
        // The language travels as int in the test data and is cast back when the row runs. An
        // empty file name produces the "read from the radio" wording instead of a file name.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("English read")
            << int(Language::English) << ""
            << "Channels read from the radio lie outside its band 400-500 MHz (400 MHz included, 500 MHz "
               "not):\n"
               "channel 1 (receive 520.00000, transmit 99.00000); channel 2 (receive 520.00000); "
            << "; channel 10 (receive 520.00000); and 1 more channel.\nThey are marked in red in the table.";
        QTest::newRow("Simplified file")
            << int(Language::Simplified) << "a.DAT"
            << "文件“a.DAT”中，有信道的频率超出它的频段 400-500MHz（含 400MHz，不含 500MHz）：\n"
               "信道1（接收 520.00000，发射 99.00000）、信道2（接收 520.00000）、"
            << "、信道10（接收 520.00000），另有 1 个信道。\n这些频率在表中以红色标出。";
        QTest::newRow("Traditional read")
            << int(Language::Traditional) << ""
            << "從對講機讀出的信道中，有頻率超出頻段 400-500MHz（含 400MHz，不含 500MHz）：\n"
               "信道1（接收 520.00000，發射 99.00000）、"
            << "，另有 1 個信道。\n這些頻率在表中以紅色標出。";
    }
    void noticeInEveryLanguage() {
        QFETCH(int, language);
        QFETCH(QString, fileName);
        QFETCH(QString, start);
        QFETCH(QString, end);
        setUiLanguage(static_cast<UiLanguage>(language));
        QList<ChannelOutsideBand> channels = channelsOneTo(11);
        // Giving channel 1 a transmit frequency of 99 MHz shows that both frequencies are listed
        // when both are outside.
        channels[0].txFrequency = QStringLiteral("99.00000");
        const QString notice = channelsOutsideBandNotice(channels, uhf, fileName);
        QVERIFY2(notice.startsWith(start), qPrintable(notice));
        QVERIFY2(notice.contains(end), qPrintable(notice));
    }

    // The table marks the frequency cells outside the band of its state, and
    // follows the band.
    void tableMarksCells() {
        EditingState state;
        loadBand(state, 0); // 400-500 MHz
        state.channels.setRow(2, channelOn(QStringLiteral("520.00000"), QStringLiteral("450.00000")));
        state.channels.setRow(3, channelOn(QStringLiteral("450.00000"), QStringLiteral("450.00000")));
        // Channel numbers map to model rows as channel - 1. A cell counts as marked when it has
        // any background.
        const auto marked = [&](int channel, int column) {
            return state.channels.index(channel - 1, column).data(Qt::BackgroundRole).isValid();
        };
        const QModelIndex rx2 = state.channels.index(1, ChannelTable::RxFrequencyColumn);
        QCOMPARE(rx2.data(Qt::BackgroundRole).value<QBrush>().color(), ChannelTable::outsideBandBackground());
        QCOMPARE(rx2.data(Qt::ForegroundRole).value<QBrush>().color(), ChannelTable::outsideBandForeground());
        QCOMPARE(rx2.data(Qt::ToolTipRole).toString(),
                 QStringLiteral(
                     "The receive frequency 520.00000 lies outside the band 400-500 MHz (400 MHz "
                     "included, 500 MHz not). Nothing can be written to a radio until it is corrected."));
        QVERIFY(!marked(2, ChannelTable::TxFrequencyColumn));
        QVERIFY(!marked(2, ChannelTable::ChannelColumn));
        QVERIFY(!marked(2, ChannelTable::RxQtDqtColumn));
        QVERIFY(!marked(3, ChannelTable::RxFrequencyColumn));
        // Channel 3 is inside the band, so its cell in column 1 has no tooltip either.
        QVERIFY(!state.channels.index(2, 1).data(Qt::ToolTipRole).isValid());

        // A state put back with another band: the views are told, the marks follow.
        QSignalSpy changes(&state.channels, &QAbstractItemModel::dataChanged);
        // Changing the model in a snapshot and restoring it switches the state to band 1. The
        // table must emit dataChanged so views repaint the marks.
        StateSnapshot other = state.snapshot();
        other.functionSettings.model = 1;
        other.functionSettings.confirmedModelIndex = 1;
        state.restore(other);
        QVERIFY(!changes.isEmpty());
        const BandLimits second = bandLimits(1);
        // The expected marks follow band 1's own limits with the same rule, low included and high
        // excluded, so the test holds whatever that band is.
        const bool inside520 = 520 >= second.low && 520 < second.high;
        QCOMPARE(marked(2, ChannelTable::RxFrequencyColumn), !inside520);
        QCOMPARE(marked(3, ChannelTable::RxFrequencyColumn), !(450 >= second.low && 450 < second.high));

        // A table of no state marks nothing.
        ChannelTable alone;
        // Without an editing state the table has no band, so even 520 MHz gets no background.
        alone.setRow(2, channelOn(QStringLiteral("520.00000"), QStringLiteral("520.00000")));
        QVERIFY(!alone.index(1, ChannelTable::RxFrequencyColumn).data(Qt::BackgroundRole).isValid());
    }

    // With every channel inside the band, nothing is shown and false is returned. One outside
    // transmit frequency then gives a single warning naming it, and true is returned.
    void tellOnlyWhenOutside() {
        EditingState state;
        loadBand(state, 0);
        test::ScriptedPrompter prompter;
        state.channels.setRow(5, channelOn(QStringLiteral("450.00000"), QStringLiteral("450.00000")));
        QVERIFY(!tellChannelsOutsideBand(prompter, state.snapshot(), QStringLiteral("a.DAT")));
        QVERIFY(prompter.shown.isEmpty());
        state.channels.setRow(6, channelOn(QStringLiteral("450.00000"), QStringLiteral("530.00000")));
        QVERIFY(tellChannelsOutsideBand(prompter, state.snapshot(), QStringLiteral("a.DAT")));
        QCOMPARE(prompter.shown.size(), 1);
        QCOMPARE(prompter.shown.at(0).type, MessageType::Warning);
        QVERIFY(prompter.shown.at(0).text.contains(QStringLiteral("channel 6 (transmit 530.00000)")));
    }
};

QTEST_GUILESS_MAIN(TestChannelBandCheck)
#include "test_channel_band_check.moc"
