// Channels as comma-separated values: the written layout, reading every column
// by the grid's entry rules, numbering for import and paste, what an import
// changes, and texts that are malformed or hostile.
#include "core/records/band_limits.h"
#include "core/editor/channel_table.h"
#include "core/i18n/ui_language.h"
#include "core/project/channel_csv.h"
#include "core/project/channel_csv_texts.h"
#include "core/project/csv_text.h"
#include "core/project/text_excerpt.h"

#include <QtTest>

using namespace mzc;
using namespace Qt::StringLiterals;
namespace Texts = mzc::ChannelCsvTexts;

// Registering ChannelRow as a metatype lets it serve as a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(mzc::ChannelRow)

namespace {

// The 21 columns writeChannelsCsv emits, in this order. csv() puts this header above the rows by
// default, so a written text compares equal to csv() of its data lines.
const QByteArray header =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// The band every read below uses: 400-500 MHz.
BandLimits band() {
    // The refused rows below show that the range includes 400.000000 and excludes 500.000000.
    return bandLimits(0);
}

Signalling tone(const char* code) {
    return Signalling::fromCode(QString::fromLatin1(code));
}
Signalling off() {
    // off() is signalling set to off. Signalling::empty() is a different value, and rows without a
    // transmit frequency carry it on their transmit side.
    return Signalling::off();
}

// Options in the order power, forbid, bandwidth, scan.
ChannelRow channelRow(const char* rx, const char* tx, Signalling txTone, Signalling rxTone,
                      std::array<qint16, channelOptionCount> options = {1, 1, 1, 1}) {
    // Builds a channel in use. The options default to position 1 each, which is what a full data
    // row with FM, no Skip and 5.0W reads back as.
    ChannelRow row;
    row.rxFrequency = QString::fromLatin1(rx);
    row.txFrequency = QString::fromLatin1(tx);
    row.txQtDqt = txTone;
    row.rxQtDqt = rxTone;
    row.optionIndex = options;
    return row;
}

QByteArray csv(std::initializer_list<QByteArray> rows, const QByteArray& head = header) {
    // For example, csv({}) is the header and one CRLF. Each row adds itself and a CRLF, matching
    // the line ends the writer produces.
    QByteArray text = head + "\r\n";
    for (const QByteArray& row : rows) {
        text += row + "\r\n";
    }
    return text;
}

ChannelCsvReadResult import(const QByteArray& text, const ChannelTable& table) {
    // Reads with Location numbering. The table's current rows are passed because a channel in use
    // keeps its busy lock.
    return readChannelsCsv(text, table.rows(), band(), ChannelCsvNumbering::byLocation());
}

QList<ChannelCsvNote> refusals(const ChannelCsvReadResult& result) {
    // Keeps only the Refused notes, in the order the reader reported them.
    QList<ChannelCsvNote> out;
    for (const auto& note : result.notes) {
        if (note.kind == ChannelCsvNote::Kind::Refused) {
            out.append(note);
        }
    }
    return out;
}

int adjustedCount(const ChannelCsvReadResult& result) {
    // Counts the Adjusted notes, those for values stored otherwise than written.
    return static_cast<int>(
        std::count_if(result.notes.begin(), result.notes.end(),
                      [](const ChannelCsvNote& n) { return n.kind == ChannelCsvNote::Kind::Adjusted; }));
}

QList<int> acceptedChannels(const ChannelCsvReadResult& result) {
    // The channels of the accepted rows, in the order the result holds them, which the tests
    // compare exactly.
    QList<int> out;
    for (const auto& a : result.accepted) {
        out.append(a.channel);
    }
    return out;
}

ChannelCsvNote refused(int line, const QString& reason) {
    return {ChannelCsvNote::Kind::Refused, line, reason};
}

} // namespace

// Each slot is a test case. init runs before every one, and the _data slots supply the rows read
// by QFETCH.
class TestChannelCsv : public QObject {
    Q_OBJECT

private slots:
    // Setting English before each test makes the Texts:: messages and the English note strings
    // match, whatever the previous test chose.
    void init() { setUiLanguage(Language::English); }
    // After the last test, the UI language is set to Simplified.
    void cleanupTestCase() { setUiLanguage(Language::Simplified); }

    void csvQuoting() {
        // The fields cover each reason for quoting: a comma, a double quote and a line break. The
        // empty last field writes nothing.
        const QStringList fields{QStringLiteral("a"), QStringLiteral("b,c"), QStringLiteral("d\"e"),
                                 QStringLiteral("f\r\ng"), QString()};
        const QString line = csvLine(fields);
        // Embedded quotes are doubled, the quoted line break is kept as is, and the line ends in
        // CRLF.
        QCOMPARE(line, QStringLiteral("a,\"b,c\",\"d\"\"e\",\"f\r\ng\",\r\n"));
        // Two copies of the line read back as two records with the original fields.
        const CsvReadResult back = readCsv(line + line, {10, 10});
        QCOMPARE(back.records.size(), std::size_t{2});
        QCOMPARE(back.records[0].fields, fields);
        QCOMPARE(back.records[1].line, 3); // the quoted line break counts
    }

    // One channel in use (channel 3) written after the header.
    void write_data() {
        // Each row sets channel 3 alone and gives the single data line the writer must produce for
        // it.
        QTest::addColumn<ChannelRow>("row");
        QTest::addColumn<QByteArray>("line");
        // Unused columns get fixed fillers: 88.5 in both tone columns, 023 for both codes, NN and
        // Tone->Tone. FM stands for wide and 5.0W for high power, and an empty Skip means scanned.
        // TStep is 6.25 for the ...00625 frequencies and 5.00 for the others below.
        QTest::newRow("simplex, Off/Off, wide, high, scanned")
            << channelRow("446.00625", "446.00625", off(), off())
            << QByteArray("3,,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,5.0W,,,,,");
        // Transmit 440.00000 minus receive 435.00000 gives duplex + and Offset 5.000000. The
        // options {0,1,0,0} give 1.0W, NFM and Skip S.
        QTest::newRow("plus offset, Tone, narrow, low, skipped")
            << channelRow("435.00000", "440.00000", tone("100.0"), off(), {0, 1, 0, 0})
            << QByteArray(
                   "3,,435.000000,+,5.000000,Tone,100.0,88.5,023,NN,023,Tone->Tone,NFM,5.00,S,1.0W,,,,,");
        // 445.00000 minus 434.99375 gives duplex - and Offset 10.006250. One tone on both sides
        // writes TSQL, with the tone in both columns.
        QTest::newRow("minus offset, TSQL")
            << channelRow("445.00000", "434.99375", tone("123.0"), tone("123.0"))
            << QByteArray(
                   "3,,445.000000,-,10.006250,TSQL,123.0,123.0,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,");
        // With no transmit frequency, Duplex is off, Offset is 0 and the Tone column is empty.
        QTest::newRow("no transmit frequency")
            << channelRow("446.10000", "", Signalling::empty(), off())
            << QByteArray("3,,446.100000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,");
        // The same code on both sides stays DTCS even when the polarities differ. DtcsPolarity
        // gives transmit then receive, and inverted is written as R.
        QTest::newRow("DTCS, RX inverted")
            << channelRow("446.00625", "446.00625", tone("D023N"), tone("D023I"))
            << QByteArray("3,,446.006250,,0.000000,DTCS,88.5,88.5,023,NR,023,Tone->Tone,FM,6.25,,5.0W,,,,,");
        QTest::newRow("DTCS, both inverted")
            << channelRow("446.00625", "446.00625", tone("D754I"), tone("D754I"))
            << QByteArray("3,,446.006250,,0.000000,DTCS,88.5,88.5,754,RR,023,Tone->Tone,FM,6.25,,5.0W,,,,,");
        // Two different tones make a Cross row. rToneFreq carries the transmit tone, cToneFreq the
        // receive tone, and CrossMode names the two kinds.
        QTest::newRow("Cross Tone->Tone")
            << channelRow("446.00625", "446.00625", tone("100.0"), tone("123.0"))
            << QByteArray(
                   "3,,446.006250,,0.000000,Cross,100.0,123.0,023,NN,023,Tone->Tone,FM,6.25,,5.0W,,,,,");
        // A DCS receive code goes to RxDtcsCode and sets the second polarity letter. The transmit
        // side's letter stays N.
        QTest::newRow("Cross Tone->DTCS")
            << channelRow("446.00625", "446.00625", tone("67.0"), tone("D754I"))
            << QByteArray("3,,446.006250,,0.000000,Cross,67.0,88.5,023,NR,754,Tone->DTCS,FM,6.25,,5.0W,,,,,");
        // A DCS transmit code goes to DtcsCode with the first letter, here R, and the receive tone
        // goes to cToneFreq.
        QTest::newRow("Cross DTCS->Tone")
            << channelRow("446.00625", "446.00625", tone("D131I"), tone("254.1"))
            << QByteArray(
                   "3,,446.006250,,0.000000,Cross,88.5,254.1,131,RN,023,DTCS->Tone,FM,6.25,,5.0W,,,,,");
        // A transmit side that is off leaves the part before the arrow empty.
        QTest::newRow("Cross ->Tone")
            << channelRow("446.00625", "446.00625", off(), tone("88.5"))
            << QByteArray("3,,446.006250,,0.000000,Cross,88.5,88.5,023,NN,023,->Tone,FM,6.25,,5.0W,,,,,");
        QTest::newRow("Cross ->DTCS")
            << channelRow("446.00625", "446.00625", off(), tone("D065N"))
            << QByteArray("3,,446.006250,,0.000000,Cross,88.5,88.5,023,NN,065,->DTCS,FM,6.25,,5.0W,,,,,");
        QTest::newRow("Cross DTCS->")
            << channelRow("446.00625", "446.00625", tone("D051I"), off())
            << QByteArray("3,,446.006250,,0.000000,Cross,88.5,88.5,051,RN,023,DTCS->,FM,6.25,,5.0W,,,,,");
        // Two different codes use both code columns.
        QTest::newRow("Cross DTCS->DTCS, two codes")
            << channelRow("446.00625", "446.00625", tone("D032N"), tone("D315I"))
            << QByteArray("3,,446.006250,,0.000000,Cross,88.5,88.5,032,NR,315,DTCS->DTCS,FM,6.25,,5.0W,,,,,");
    }
    void write() {
        // Setting only channel 3 shows that free channels produce no lines at all.
        QFETCH(ChannelRow, row);
        QFETCH(QByteArray, line);
        ChannelTable table;
        table.setRow(3, row);
        QCOMPARE(writeChannelsCsv(table.rows()), csv({line}));
    }

    void writeOrderAndSelection() {
        ChannelTable table;
        // The channels are set out of order, to show that the writer sorts them.
        for (const int channel : {16, 2, 5}) {
            table.setRow(channel, channelRow("446.00625", "446.00625", off(), off()));
        }
        // A row without frequencies counts as free and is not written.
        ChannelRow free = channelRow("", "", Signalling::empty(), Signalling::empty());
        table.setRow(7, free);
        const QByteArray all = writeChannelsCsv(table.rows());
        // The text starts straight with the header, without a UTF-8 byte-order mark.
        QVERIFY(!all.startsWith("\xEF\xBB\xBF"));
        // The header plus three rows gives four CRLFs, and four LFs overall shows there is no bare
        // LF line end.
        QCOMPARE(all.count("\r\n"), 4);
        QCOMPARE(all.count('\n'), 4);
        // Splitting on LF leaves each line with its trailing CR, so only the starts of the lines
        // are checked.
        const QList<QByteArray> lines = all.split('\n');
        QVERIFY(lines[1].startsWith("2,"));
        QVERIFY(lines[2].startsWith("5,"));
        QVERIFY(lines[3].startsWith("16,"));

        // A selection: its channels in use, in channel order, each under its own number.
        const QByteArray some = writeChannelsCsv(table.rows(), {16, 7, 2, 2, 0, 17});
        const QList<QByteArray> picked = some.split('\n');
        QCOMPARE(picked.size(), 4); // header, two rows, the empty end
        QVERIFY(picked[1].startsWith("2,"));
        QVERIFY(picked[2].startsWith("16,"));
        // A selection of free channels alone yields just the header.
        QCOMPARE(writeChannelsCsv(table.rows(), {7}), csv({}));
    }

    // Every combination the signalling table names, both duplex directions, no
    // transmit frequency and both positions of every option come back unchanged.
    void roundTrip() {
        // Channel c takes pairs[c % 13], so channel 13 takes the first pair. Channel 12 takes the
        // last pair, whose empty transmit side clears the transmit frequency.
        const std::array<std::pair<Signalling, Signalling>, 13> pairs{{
            {off(), off()},
            {tone("67.0"), off()},
            {tone("88.5"), tone("88.5")},
            {tone("D023N"), tone("D023I")},
            {tone("D754I"), tone("D754I")},
            {tone("100.0"), tone("123.0")},
            {off(), tone("254.1")},
            {off(), tone("D131N")},
            {tone("D051I"), off()},
            {tone("71.9"), tone("D065N")},
            {tone("D116N"), tone("94.8")},
            {tone("D032N"), tone("D315I")},
            {Signalling::empty(), off()},
        }};
        ChannelTable source;
        for (int channel = 1; channel <= ChannelTable::channelCount; ++channel) {
            // Channels 6 and 11 are left free, so 14 rows are written.
            if (channel == 6 || channel == 11) {
                continue; // free channels have no row and stay free
            }
            const auto& pair = pairs[static_cast<std::size_t>(channel) % pairs.size()];
            // The receive frequency is 4, then c plus 10, then .00625 for odd c or .12500 for even
            // c. Channel 3 gives 413.00625 and channel 16 gives 426.12500.
            const QString rx = QStringLiteral("4%1.%2")
                                   .arg(channel + 10)
                                   .arg(channel % 2 ? QLatin1String("00625") : QLatin1String("12500"));
            QString tx = rx;
            // Transmit above: channel 1 gets 421.00000 against 411.00625. Transmit below: channel
            // 2 gets 402.99375 against 412.12500. Channels divisible by 3 stay simplex.
            if (channel % 3 == 1) {
                tx = QStringLiteral("4%1.00000").arg(channel + 20); // above
            } else if (channel % 3 == 2) {
                tx = QStringLiteral("40%1.99375").arg(channel % 10); // below
            }
            if (pair.first.isEmpty()) {
                tx.clear();
            }
            ChannelRow row;
            row.rxFrequency = rx;
            row.txFrequency = tx;
            row.txQtDqt = pair.first;
            row.rxQtDqt = pair.second;
            // The four options are bits of c: channel 13, binary 1101, gets {1,0,1,1}. So each
            // option, the busy lock included, takes both positions across the channels.
            row.optionIndex = {static_cast<qint16>(channel % 2), static_cast<qint16>((channel / 2) % 2),
                               static_cast<qint16>((channel / 4) % 2),
                               static_cast<qint16>((channel / 8) % 2)};
            source.setRow(channel, row);
        }
        const QByteArray text = writeChannelsCsv(source.rows());
        // Read against the source itself, so that every channel keeps its own busy lock.
        const ChannelCsvReadResult result = import(text, source);
        // Not even an adjustment is reported, so every written value reads back exactly.
        QVERIFY2(result.notes.empty(), qPrintable(channelCsvReport(result).join(u'\n')));
        // That is the 16 channels minus the two free ones.
        QCOMPARE(result.accepted.size(), std::size_t{14});
        ChannelTable target;
        // Applied to an empty table, the result must reproduce the source, free channels included.
        target.setRows(applyChannelCsv(target.rows(), result));
        for (int channel = 1; channel <= ChannelTable::channelCount; ++channel) {
            QCOMPARE(target.row(channel), source.row(channel));
        }
        // Writing the rebuilt table yields the very same text.
        QCOMPARE(writeChannelsCsv(target.rows()), text);
    }

    // One data row read into an empty table: the channel it names and what it becomes.
    void read_data() {
        // Each row gives a whole text with one data row, the channel it must land on, the expected
        // row and how many Adjusted notes it causes.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("channel");
        QTest::addColumn<ChannelRow>("row");
        QTest::addColumn<int>("adjusted");
        // A new channel's busy lock is Carrier (position 1).
        QTest::newRow("simplex FM high")
            << csv({"1,,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,5.0W,,,,,"}) << 1
            << channelRow("446.00625", "446.00625", off(), off(), {1, 1, 1, 1}) << 0;
        // 435 plus the + Offset of 5 gives transmit 440.00000. S means not scanned, and 1.0W is
        // low power.
        QTest::newRow("plus offset, Tone, NFM, skipped, low")
            << csv({"2,,435.000000,+,5.000000,Tone,100.0,88.5,023,NN,023,Tone->Tone,NFM,5.00,S,1.0W,,,,,"})
            << 2 << channelRow("435.00000", "440.00000", tone("100.0"), off(), {0, 1, 0, 0}) << 0;
        // 445 minus 10 gives 435.00000. TSQL takes its tone from cToneFreq, here 123.0, and
        // ignores the 67.0 in rToneFreq.
        QTest::newRow("minus offset, TSQL takes cToneFreq")
            << csv({"3,,445.000000,-,10.0,TSQL,67.0,123.0,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,"}) << 3
            << channelRow("445.00000", "435.00000", tone("123.0"), tone("123.0")) << 0;
        // With split, the Offset cell is the transmit frequency itself, not a difference.
        QTest::newRow("split takes Offset as TX")
            << csv({"4,,430.000000,split,439.987500,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,"})
            << 4 << channelRow("430.00000", "439.98750", off(), off()) << 0;
        // off empties both the transmit frequency and its signalling.
        QTest::newRow("duplex off: no TX frequency, empty TX cell")
            << csv({"5,,446.100000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,"}) << 5
            << channelRow("446.10000", "", Signalling::empty(), off()) << 0;
        // Duplex is matched in any case, and a Cross row still sets the receive tone from
        // cToneFreq.
        QTest::newRow("duplex upper case OFF keeps an RX tone")
            << csv({"5,,446.100000,OFF,0.000000,Cross,88.5,94.8,023,NN,023,->Tone,FM,5.00,,5.0W,,,,,"}) << 5
            << channelRow("446.10000", "", Signalling::empty(), tone("94.8")) << 0;
        QTest::newRow("DTCS with polarities")
            << csv({"6,,446.006250,,0.000000,DTCS,88.5,88.5,023,NR,023,Tone->Tone,FM,6.25,,5.0W,,,,,"}) << 6
            << channelRow("446.00625", "446.00625", tone("D023N"), tone("D023I")) << 0;
        // Polarity letters are read in any case: i for the transmit side gives inverted, and n for
        // the receive side gives normal.
        QTest::newRow("DTCS polarity I read as R")
            << csv({"6,,446.006250,,0.000000,dtcs,88.5,88.5,754,in,023,Tone->Tone,FM,6.25,,5.0W,,,,,"}) << 6
            << channelRow("446.00625", "446.00625", tone("D754I"), tone("D754N")) << 0;
        // 0023 is read as code 023 on both sides.
        QTest::newRow("DTCS code with leading zeros")
            << csv({"6,,446.006250,,0.000000,DTCS,88.5,88.5,0023,NN,023,Tone->Tone,FM,6.25,,5.0W,,,,,"}) << 6
            << channelRow("446.00625", "446.00625", tone("D023N"), tone("D023N")) << 0;
        QTest::newRow("Cross Tone->Tone")
            << csv({"7,,446.006250,,0.000000,Cross,100.0,123.0,023,NN,023,Tone->Tone,FM,6.25,,5.0W,,,,,"})
            << 7 << channelRow("446.00625", "446.00625", tone("100.0"), tone("123.0")) << 0;
        // The second polarity letter R makes the receive code 754 inverted.
        QTest::newRow("Cross Tone->DTCS")
            << csv({"7,,446.006250,,0.000000,Cross,67.0,88.5,023,NR,754,Tone->DTCS,FM,6.25,,5.0W,,,,,"}) << 7
            << channelRow("446.00625", "446.00625", tone("67.0"), tone("D754I")) << 0;
        QTest::newRow("Cross DTCS->Tone")
            << csv({"7,,446.006250,,0.000000,Cross,88.5,254.1,131,RN,023,DTCS->Tone,FM,6.25,,5.0W,,,,,"}) << 7
            << channelRow("446.00625", "446.00625", tone("D131I"), tone("254.1")) << 0;
        QTest::newRow("Cross ->Tone")
            << csv({"7,,446.006250,,0.000000,Cross,88.5,88.5,023,NN,023,->Tone,FM,6.25,,5.0W,,,,,"}) << 7
            << channelRow("446.00625", "446.00625", off(), tone("88.5")) << 0;
        // Polarity NR makes the receive code D065I here, whereas the writer wrote NN for D065N.
        QTest::newRow("Cross ->DTCS")
            << csv({"7,,446.006250,,0.000000,Cross,88.5,88.5,023,NR,065,->DTCS,FM,6.25,,5.0W,,,,,"}) << 7
            << channelRow("446.00625", "446.00625", off(), tone("D065I")) << 0;
        QTest::newRow("Cross DTCS->")
            << csv({"7,,446.006250,,0.000000,Cross,88.5,88.5,051,RN,023,DTCS->,FM,6.25,,5.0W,,,,,"}) << 7
            << channelRow("446.00625", "446.00625", tone("D051I"), off()) << 0;
        QTest::newRow("Cross DTCS->DTCS")
            << csv({"7,,446.006250,,0.000000,Cross,88.5,88.5,032,NR,315,DTCS->DTCS,FM,6.25,,5.0W,,,,,"}) << 7
            << channelRow("446.00625", "446.00625", tone("D032N"), tone("D315I")) << 0;
        // 446.003000 is off the raster and becomes 446.00000. The simplex transmit frequency ends
        // up equal, and only one Adjusted note is counted.
        QTest::newRow("RX moved onto the raster")
            << csv({"8,,446.003000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,"}) << 8
            << channelRow("446.00000", "446.00000", off(), off()) << 1;
        // 435 plus 0.003 gives a transmit frequency of 435.003000, which is moved to 435.00000
        // with one note.
        QTest::newRow("TX moved onto the raster")
            << csv({"8,,435.000000,+,0.003000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,"}) << 8
            << channelRow("435.00000", "435.00000", off(), off()) << 1;
        // The lower band edge itself is accepted without a note.
        QTest::newRow("band start included")
            << csv({"8,,400.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,"}) << 8
            << channelRow("400.00000", "400.00000", off(), off()) << 0;
        // Code 024 is kept as given on both sides and reported with a single note.
        QTest::newRow("DCS code outside the list, both sides: one note")
            << csv({"9,,446.006250,,0.000000,DTCS,88.5,88.5,024,NN,023,Tone->Tone,FM,6.25,,5.0W,,,,,"}) << 9
            << channelRow("446.00625", "446.00625", tone("D024N"), tone("D024N")) << 1;
        QTest::newRow("CTCSS tone outside the list")
            << csv({"9,,446.006250,,0.000000,Tone,100.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,5.0W,,,,,"}) << 9
            << channelRow("446.00625", "446.00625", tone("100.5"), off()) << 1;
        // One note per side: tone 100.5 on transmit and code 777 on receive.
        QTest::newRow("tones outside the list on both sides")
            << csv({"9,,446.006250,,0.000000,Cross,100.5,88.5,023,NN,777,Tone->DTCS,FM,6.25,,5.0W,,,,,"}) << 9
            << channelRow("446.00625", "446.00625", tone("100.5"), tone("D777N")) << 2;
        // Columns are matched by name, in any case and any order, and unknown columns are ignored.
        // Without Duplex, transmit equals receive, and without Power the power is low.
        QTest::newRow("names in any case and order, extra columns")
            << csv({"446.1,x,5,Tone,88.5,FM,extra"}, "frequency,EXTRA,LOCATION,tone,RTONEFREQ,mode,Other")
            << 5 << channelRow("446.10000", "446.10000", tone("88.5"), off(), {0, 1, 1, 1}) << 0;
        // Only the two required columns are present, so every other setting takes a new channel's
        // default, and 400 is stored as 400.00000.
        QTest::newRow("only Location and Frequency: a new channel's defaults")
            << csv({"10,400"}, "Location,Frequency") << 10
            << channelRow("400.00000", "400.00000", off(), off(), {0, 1, 1, 1}) << 0;
        // Every field is quoted. The Comment holds a comma, doubled quotes and a CRLF, yet the
        // row's line is still 2, where it starts. NFM gives bandwidth 0.
        QTest::newRow("quoted fields, comment with comma, quote and line break")
            << csv({"\"11\",\"\",\"446.012500\",\"\",\"0.000000\",\"Tone\",\"88.5\",\"88.5\",\"023\",\"NN\","
                    "\"023\","
                    "\"Tone->Tone\",\"NFM\",\"6.25\",\"\",\"5.0W\",\"a, \"\"b\"\"\r\nc\",,,,"})
            << 11 << channelRow("446.01250", "446.01250", tone("88.5"), off(), {1, 1, 0, 1}) << 0;
        // Fields that the row lacks read as empty cells.
        QTest::newRow("short row: missing fields read as empty")
            << csv({"12,,446.012500"}) << 12
            << channelRow("446.01250", "446.01250", off(), off(), {0, 1, 1, 1}) << 0;
        // Spaces around each value are trimmed. + with Offset 1 gives 447.01250, and TSQL uses
        // cToneFreq 88.5 although rToneFreq is empty. nfm and s match in any case, and 4.0W is
        // high.
        QTest::newRow("spaces around values")
            << csv({" 13 ,, 446.0125 , + , 1 , TSQL ,, 88.5 ,,,,, nfm ,, s , 4.0W "}) << 13
            << channelRow("446.01250", "447.01250", tone("88.5"), tone("88.5"), {1, 1, 0, 0}) << 0;
    }
    void read() {
        QFETCH(QByteArray, text);
        QFETCH(int, channel);
        QFETCH(ChannelRow, row);
        QFETCH(int, adjusted);
        // In an empty table every channel counts as free, so new rows get a new channel's busy
        // lock.
        const ChannelTable table;
        const ChannelCsvReadResult result = import(text, table);
        QVERIFY2(!result.refused(), qPrintable(result.error));
        QVERIFY2(refusals(result).isEmpty(), qPrintable(channelCsvReport(result).join(u'\n')));
        QCOMPARE(result.accepted.size(), std::size_t{1});
        QCOMPARE(result.accepted[0].channel, channel);
        QCOMPARE(result.accepted[0].line, 2);
        QCOMPARE(result.accepted[0].row, row);
        QCOMPARE(adjustedCount(result), adjusted);
        // Any note, such as a raster adjustment, refers to that same line.
        for (const auto& note : result.notes) {
            QCOMPARE(note.line, 2);
        }
    }

    // A tone is stored with one decimal, as the grid stores a typed one. Every
    // tone stored otherwise than given is reported with both values; a value
    // that is a list entry, however written, is not reported.
    void toneNotes_data() {
        // The language is stored as an int column and cast back before use.
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>(
            "signalling"); // Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode
        QTest::addColumn<ChannelRow>("row");
        QTest::addColumn<QStringList>("notes");
        const int en = Language::English;
        // Every row is the same simplex channel, and only its signalling differs.
        const auto row = [](Signalling tx, Signalling rx) {
            return channelRow("446.00625", "446.00625", tx, rx);
        };
        // The list entry 88.5, written plainly, with a trailing zero or with leading zeros,
        // produces no note.
        QTest::newRow("a list entry") << en << QByteArray("Tone,88.5,88.5,023,NN,023,Tone->Tone")
                                      << row(tone("88.5"), off()) << QStringList();
        QTest::newRow("a list entry with a trailing zero")
            << en << QByteArray("Tone,88.50,88.5,023,NN,023,Tone->Tone") << row(tone("88.5"), off())
            << QStringList();
        QTest::newRow("a list entry with leading zeros")
            << en << QByteArray("TSQL,88.5,088.500,023,NN,023,Tone->Tone") << row(tone("88.5"), tone("88.5"))
            << QStringList();
        // A value that rounds onto a list entry is noted with the text as given and the tone as
        // stored.
        QTest::newRow("rounded onto a list entry")
            << en << QByteArray("Tone,88.50000001,88.5,023,NN,023,Tone->Tone") << row(tone("88.5"), off())
            << QStringList{u"the tone in rToneFreq was adjusted: 88.50000001 → 88.5"_s};
        // 67.04 rounds down to 67.0, the lowest tone.
        QTest::newRow("rounded down onto the lowest tone")
            << en << QByteArray("TSQL,88.5,67.04,023,NN,023,Tone->Tone") << row(tone("67.0"), tone("67.0"))
            << QStringList{u"the tone in cToneFreq was adjusted: 67.04 → 67.0"_s};
        // 88.55 is stored as 88.6. The note adds that the list lacks 88.6, but the value is still
        // kept.
        QTest::newRow("rounded onto a tone the list lacks")
            << en << QByteArray("Tone,88.55,88.5,023,NN,023,Tone->Tone") << row(tone("88.6"), off())
            << QStringList{
                   u"the tone in rToneFreq was adjusted: 88.55 → 88.6, a tone the radio's tone list lacks"_s};
        // 88.6 needs no rounding, so it gets the other note, for a tone kept as given.
        QTest::newRow("a tone the list lacks, as given")
            << en << QByteArray("Tone,88.6,88.5,023,NN,023,Tone->Tone") << row(tone("88.6"), off())
            << QStringList{u"the tone 88.6 is not in the radio's tone list; it is kept as given"_s};
        // Each side is noted with its own column name, transmit before receive.
        QTest::newRow("both sides of a cross pair, each with its column")
            << en << QByteArray("Cross,100.04,254.06,023,NN,023,Tone->Tone")
            << row(tone("100.0"), tone("254.1"))
            << QStringList{u"the tone in rToneFreq was adjusted: 100.04 → 100.0"_s,
                           u"the tone in cToneFreq was adjusted: 254.06 → 254.1"_s};
        // Equal values on both sides still give two notes, one per column.
        QTest::newRow("the same value on both sides: one note each column")
            << en << QByteArray("Cross,88.55,88.55,023,NN,023,Tone->Tone") << row(tone("88.6"), tone("88.6"))
            << QStringList{
                   u"the tone in rToneFreq was adjusted: 88.55 → 88.6, a tone the radio's tone list lacks"_s,
                   u"the tone in cToneFreq was adjusted: 88.55 → 88.6, a tone the radio's tone list lacks"_s};
        // Unlike a tone, a DCS code with an extra leading zero counts as no adjustment.
        QTest::newRow("a DCS code with a leading zero more is not adjusted")
            << en << QByteArray("Cross,88.5,88.5,0023,NN,023,DTCS->") << row(tone("D023N"), off())
            << QStringList();
        // The Simplified and Traditional rows check the note texts in the other UI languages.
        QTest::newRow("Simplified")
            << int{Language::Simplified} << QByteArray("Tone,88.55,88.5,023,NN,023,Tone->Tone")
            << row(tone("88.6"), off())
            << QStringList{u"rToneFreq 中的亚音频已调整：88.55 → 88.6，且 88.6 不在本机的亚音频列表中"_s};
        QTest::newRow("Traditional") << int{Language::Traditional}
                                     << QByteArray("Tone,67.04,88.5,023,NN,023,Tone->Tone")
                                     << row(tone("67.0"), off())
                                     << QStringList{u"rToneFreq 中的亞音頻已調整：67.04 → 67.0"_s};
    }
    void toneNotes() {
        QFETCH(int, language);
        QFETCH(QByteArray, signalling);
        QFETCH(ChannelRow, row);
        QFETCH(QStringList, notes);
        // Overrides, for this row, the English set by init.
        setUiLanguage(static_cast<UiLanguage>(language));
        const ChannelTable table;
        const ChannelCsvReadResult result =
            import(csv({"3,,446.006250,,0.000000," + signalling + ",FM,6.25,,5.0W,,,,,"}), table);
        QVERIFY2(refusals(result).isEmpty(), qPrintable(channelCsvReport(result).join(u'\n')));
        QCOMPARE(result.accepted.size(), std::size_t{1});
        QCOMPARE(result.accepted[0].row, row);
        QStringList reasons;
        for (const auto& note : result.notes) {
            // Tone notes are all Adjusted, so none of them refuses the row.
            QCOMPARE(note.kind, ChannelCsvNote::Kind::Adjusted);
            QCOMPARE(note.line, 2);
            reasons.append(note.reason);
        }
        // The notes must come in exactly this order.
        QCOMPARE(reasons, notes);
    }

    // Mode, Skip and Power columns into bandwidth, scan and power positions.
    void options_data() {
        // Each row gives the Mode, Skip and Power cells and the positions they must produce.
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QByteArray>("skip");
        QTest::addColumn<QByteArray>("power");
        QTest::addColumn<int>("bandwidth");
        QTest::addColumn<int>("scan");
        QTest::addColumn<int>("powerPosition");
        // Power is high from 3 W up, so 2.99W and 0.5W are low, while 3W, 5.0W and a plain 5 are
        // high. Low and h are read as words. Skip S or P means not scanned, and any other letter
        // means scanned. An empty Power is low, and an empty Mode is wide.
        QTest::newRow("FM, scanned, 5.0W")
            << QByteArray("FM") << QByteArray("") << QByteArray("5.0W") << 1 << 1 << 1;
        QTest::newRow("NFM, S, 1.0W")
            << QByteArray("NFM") << QByteArray("S") << QByteArray("1.0W") << 0 << 0 << 0;
        QTest::newRow("P skips") << QByteArray("fm") << QByteArray("P") << QByteArray("4.0W") << 1 << 0 << 1;
        QTest::newRow("other Skip scans")
            << QByteArray("FM") << QByteArray("X") << QByteArray("0.5W") << 1 << 1 << 0;
        QTest::newRow("plain number") << QByteArray("FM") << QByteArray("") << QByteArray("5") << 1 << 1 << 1;
        QTest::newRow("just below 3 W")
            << QByteArray("FM") << QByteArray("") << QByteArray("2.99W") << 1 << 1 << 0;
        QTest::newRow("3 W is high") << QByteArray("FM") << QByteArray("") << QByteArray("3W") << 1 << 1 << 1;
        QTest::newRow("Low") << QByteArray("FM") << QByteArray("") << QByteArray("Low") << 1 << 1 << 0;
        QTest::newRow("H") << QByteArray("FM") << QByteArray("") << QByteArray("h") << 1 << 1 << 1;
        QTest::newRow("empty power is low")
            << QByteArray("NFM") << QByteArray("") << QByteArray("") << 0 << 1 << 0;
        QTest::newRow("empty mode is wide")
            << QByteArray("") << QByteArray("") << QByteArray("High") << 1 << 1 << 1;
    }
    void options() {
        QFETCH(QByteArray, mode);
        QFETCH(QByteArray, skip);
        QFETCH(QByteArray, power);
        QFETCH(int, bandwidth);
        QFETCH(int, scan);
        QFETCH(int, powerPosition);
        const ChannelTable table;
        const auto result = import(
            csv({"1,446.0," + mode + "," + skip + "," + power}, "Location,Frequency,Mode,Skip,Power"), table);
        QCOMPARE(result.accepted.size(), std::size_t{1});
        const ChannelRow& row = result.accepted[0].row;
        QCOMPARE(row.option(ChannelOption::Bandwidth), bandwidth);
        QCOMPARE(row.option(ChannelOption::Scan), scan);
        QCOMPARE(row.option(ChannelOption::Power), powerPosition);
    }

    // One data row that is refused, and the reason given for line 2.
    void refusedRow_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("reason");
        // tail gives FM, 5.00, no Skip and 5.0W. plain gives simplex signalling fillers.
        const QByteArray tail = ",FM,5.00,,5.0W,,,,,";
        const QByteArray plain = ",,88.5,88.5,023,NN,023,Tone->Tone";
        QTest::newRow("mode AM") << QByteArray("1,,446.000000,,0.000000" + plain + ",AM,5.00,,5.0W,,,,,")
                                 << Texts::modeNotAvailable(QStringLiteral("AM"));
        QTest::newRow("mode DV") << QByteArray("1,,446.000000,,0.000000" + plain + ",DV,5.00,,5.0W,,,,,")
                                 << Texts::modeNotAvailable(QStringLiteral("DV"));
        // 520 lies above the band.
        QTest::newRow("RX above the band") << QByteArray("1,,520.000000,,0.000000" + plain + tail)
                                           << Texts::receiveOutOfBand(QStringLiteral("520.000000"), band());
        // The band's upper limit itself lies outside the band.
        QTest::newRow("RX at the excluded upper limit")
            << QByteArray("1,,500.000000,,0.000000" + plain + tail)
            << Texts::receiveOutOfBand(QStringLiteral("500.000000"), band());
        // A frequency just below 400 is refused as out of band.
        QTest::newRow("RX below the band, in the raster")
            << QByteArray("1,,399.999000,,0.000000" + plain + tail)
            << Texts::receiveOutOfBand(QStringLiteral("399.999000"), band());
        // Receive 495 is in the band, but 495 plus 10 gives a transmit frequency of 505.000000,
        // which is quoted as computed.
        QTest::newRow("TX above the band by offset")
            << QByteArray("1,,495.000000,+,10.000000" + plain + tail)
            << Texts::transmitOutOfBand(QStringLiteral("505.000000"), band());
        // 400 minus 500 gives a negative transmit frequency, quoted as -100.000000.
        QTest::newRow("TX below zero") << QByteArray("1,,400.000000,-,500.000000" + plain + tail)
                                       << Texts::transmitOutOfBand(QStringLiteral("-100.000000"), band());
        // A split transmit frequency is quoted as written, 390.0.
        QTest::newRow("split TX outside the band")
            << QByteArray("1,,446.000000,split,390.0" + plain + tail)
            << Texts::transmitOutOfBand(QStringLiteral("390.0"), band());
        // The value is quoted so that its comma stays in one field, and a decimal comma does not
        // read as a number.
        QTest::newRow("frequency with a decimal comma")
            << QByteArray("1,,\"446,5\",,0.000000" + plain + tail)
            << Texts::frequencyNotNumber(QStringLiteral("Frequency"), QStringLiteral("446,5"));
        QTest::newRow("frequency empty") << QByteArray("1,,,,0.000000" + plain + tail)
                                         << Texts::frequencyNotNumber(QStringLiteral("Frequency"), QString());
        // + with an empty Offset cell is refused, naming the Offset column.
        QTest::newRow("plus without offset")
            << QByteArray("1,,446.000000,+," + plain + tail)
            << Texts::frequencyNotNumber(QStringLiteral("Offset"), QString());
        // An Offset must not be negative, because the sign comes from Duplex.
        QTest::newRow("negative offset")
            << QByteArray("1,,446.000000,+,-5" + plain + tail)
            << Texts::frequencyNotNumber(QStringLiteral("Offset"), QStringLiteral("-5"));
        // Only known Duplex values are accepted.
        QTest::newRow("duplex unknown") << QByteArray("1,,446.000000,x,0.000000" + plain + tail)
                                        << Texts::duplexNotAvailable(QStringLiteral("x"));
        // Tones above 254.1 or below 67.0 are refused. In-range values missing from the list are
        // instead kept with a note.
        QTest::newRow("CTCSS above 254.1")
            << QByteArray("1,,446.000000,,0.000000,Tone,300.0,88.5,023,NN,023,Tone->Tone" + tail)
            << Texts::ctcssNotAvailable(QStringLiteral("rToneFreq"), QStringLiteral("300.0"));
        QTest::newRow("CTCSS below 67.0")
            << QByteArray("1,,446.000000,,0.000000,TSQL,88.5,60.0,023,NN,023,Tone->Tone" + tail)
            << Texts::ctcssNotAvailable(QStringLiteral("cToneFreq"), QStringLiteral("60.0"));
        // A DCS code text is not accepted in a CTCSS column.
        QTest::newRow("CTCSS column holding a DCS text")
            << QByteArray("1,,446.000000,,0.000000,Tone,D023N,88.5,023,NN,023,Tone->Tone" + tail)
            << Texts::ctcssNotAvailable(QStringLiteral("rToneFreq"), QStringLiteral("D023N"));
        // Tone with an empty rToneFreq is refused. In read_data, TSQL accepted an empty rToneFreq
        // because TSQL reads cToneFreq.
        QTest::newRow("CTCSS empty") << QByteArray(
                                            "1,,446.000000,,0.000000,Tone,,88.5,023,NN,023,Tone->Tone" + tail)
                                     << Texts::ctcssNotAvailable(QStringLiteral("rToneFreq"), QString());
        // A code containing 8 is refused, as is one above 777.
        QTest::newRow("DCS with digit 8")
            << QByteArray("1,,446.000000,,0.000000,DTCS,88.5,88.5,089,NN,023,Tone->Tone" + tail)
            << Texts::dcsNotAvailable(QStringLiteral("DtcsCode"), QStringLiteral("089"));
        QTest::newRow("DCS above 777")
            << QByteArray("1,,446.000000,,0.000000,DTCS,88.5,88.5,1000,NN,023,Tone->Tone" + tail)
            << Texts::dcsNotAvailable(QStringLiteral("DtcsCode"), QStringLiteral("1000"));
        // With ->DTCS the receive code is used, so an empty RxDtcsCode is refused.
        QTest::newRow("DCS RX code empty")
            << QByteArray("1,,446.000000,,0.000000,Cross,88.5,88.5,023,NN,,->DTCS" + tail)
            << Texts::dcsNotAvailable(QStringLiteral("RxDtcsCode"), QString());
        QTest::newRow("polarity unknown")
            << QByteArray("1,,446.000000,,0.000000,DTCS,88.5,88.5,023,NX,023,Tone->Tone" + tail)
            << Texts::polarityNotAvailable(QStringLiteral("NX"));
        // Polarity needs two letters, even when only the transmit side uses a code.
        QTest::newRow("polarity one letter")
            << QByteArray("1,,446.000000,,0.000000,Cross,88.5,88.5,023,N,023,DTCS->" + tail)
            << Texts::polarityNotAvailable(QStringLiteral("N"));
        QTest::newRow("tone mode unknown")
            << QByteArray("1,,446.000000,,0.000000,DTCS-R,88.5,88.5,023,NN,023,Tone->Tone" + tail)
            << Texts::toneModeNotAvailable(QStringLiteral("DTCS-R"));
        // Cross modes are matched by their full name, so DCS in place of DTCS is refused, and so
        // is a mode without an arrow.
        QTest::newRow("cross mode unknown")
            << QByteArray("1,,446.000000,,0.000000,Cross,88.5,88.5,023,NN,023,Tone->DCS" + tail)
            << Texts::crossModeNotAvailable(QStringLiteral("Tone->DCS"));
        QTest::newRow("cross mode without arrow")
            << QByteArray("1,,446.000000,,0.000000,Cross,88.5,88.5,023,NN,023,Tone" + tail)
            << Texts::crossModeNotAvailable(QStringLiteral("Tone"));
        // A power value that is neither a number of watts nor a known word.
        QTest::newRow("power unreadable")
            << QByteArray("1,,446.000000,,0.000000" + plain + ",FM,5.00,,lots,,,,,")
            << Texts::powerNotReadable(QStringLiteral("lots"));
        // -1 is refused as not a number, like x.
        QTest::newRow("location not a number") << QByteArray("x,,446.000000,,0.000000" + plain + tail)
                                               << Texts::locationNotNumber(QStringLiteral("x"));
        QTest::newRow("location negative") << QByteArray("-1,,446.000000,,0.000000" + plain + tail)
                                           << Texts::locationNotNumber(QStringLiteral("-1"));
        // 17 lies past channel 16, the last one.
        QTest::newRow("location 17") << QByteArray("17,,446.000000,,0.000000" + plain + tail)
                                     << Texts::beyondLastChannel(17, 16);
        // A 500-character mode is quoted only as the shortened excerpt that textExcerpt makes.
        QTest::newRow("long value quoted shortened")
            << QByteArray("1,,446.000000,,0.000000" + plain + "," + QByteArray(500, 'A') + ",5.00,,5.0W,,,,,")
            << Texts::modeNotAvailable(textExcerpt(QString(500, u'A')));
        // The open quote runs to the end of the text, and it refuses this row, not the whole text.
        QTest::newRow("unterminated quote")
            << QByteArray("1,,\"446.000000,,0.000000" + plain + tail) << Texts::unterminatedQuote();
    }
    void refusedRow() {
        QFETCH(QByteArray, row);
        QFETCH(QString, reason);
        // Channel 1 is in use, to show that a refused row leaves it as it was.
        ChannelTable table;
        table.setRow(1, channelRow("440.00000", "440.00000", off(), off()));
        const ChannelRow before = table.row(1);
        const ChannelCsvReadResult result = import(csv({row}), table);
        // A refused row is not a refused text, so result.error stays clear.
        QVERIFY2(!result.refused(), qPrintable(result.error));
        QVERIFY(result.accepted.empty());
        QCOMPARE(result.notes.size(), std::size_t{1});
        QCOMPARE(result.notes[0], refused(2, reason));
        // Every reason must stay short, even when it quotes the input.
        QVERIFY(reason.size() < 260); // quotes at most a short excerpt
        table.setRows(applyChannelCsv(table.rows(), result));
        QCOMPARE(table.row(1), before);
        const QStringList report = channelCsvReport(result);
        // The report is the line note, followed by the line saying nothing changed.
        QCOMPARE(report, (QStringList{Texts::lineNote(2, reason), Texts::nothingChanged()}));
    }

    // Texts refused whole: nothing is accepted and no row is reported.
    void refusedText_data() {
        // Each row is a text refused as a whole, with the error it must give.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QByteArray large = csv({});
        // Pads a bare header with spaces to one byte past channelCsvMaxBytes.
        large += QByteArray(channelCsvMaxBytes - large.size() + 1, ' ');
        QTest::newRow("over 1 MiB") << large << Texts::textTooLarge(channelCsvMaxBytes);
        // Bytes that are not valid UTF-8 refuse the whole text.
        QTest::newRow("GBK text, not UTF-8")
            << QByteArray("Location,Frequency\r\n1,446.0,\xD6\xD0\xCE\xC4\r\n") << Texts::notUtf8();
        QTest::newRow("empty") << QByteArray() << Texts::emptyText();
        // Blank lines and a row of only commas count as no content, like an empty text or a lone
        // byte-order mark.
        QTest::newRow("blank lines only") << QByteArray("\r\n\r\n,,,\n") << Texts::emptyText();
        QTest::newRow("BOM only") << QByteArray("\xEF\xBB\xBF") << Texts::emptyText();
        QTest::newRow("no Frequency column") << QByteArray("Location,Freq\r\n1,446.0\r\n")
                                             << Texts::missingColumns(QStringLiteral("Frequency"));
        // Without a header, the first row is read as one, so both required columns are reported
        // missing.
        QTest::newRow("no header") << QByteArray("1,,446.006250,,0.000000\r\n")
                                   << Texts::missingColumns(QStringLiteral("Location, Frequency"));
        // An open quote in the header swallows the rest of the text, and this is reported as an
        // unreadable header.
        QTest::newRow("header with open quote") << QByteArray("Location,\"Frequency\r\n1,446.0\r\n")
                                                << Texts::headerNotReadable(channelCsvMaxFields);
        // 300 extra commas make the header wider than the field limit.
        QTest::newRow("header too wide")
            << QByteArray("Location,Frequency" + QByteArray(300, ',') + "\r\n1,446\r\n")
            << Texts::headerNotReadable(channelCsvMaxFields);
        QByteArray many = "Location,Frequency\n";
        // The loop runs channelCsvMaxRows plus one times, one row more than allowed.
        for (qsizetype i = 0; i <= channelCsvMaxRows; ++i) {
            many += "1,446.0\n";
        }
        QTest::newRow("too many rows") << many << Texts::tooManyRows(channelCsvMaxRows);
    }
    void refusedText() {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const ChannelTable table;
        const ChannelCsvReadResult result = import(text, table);
        QCOMPARE(result.error, error);
        QVERIFY(result.accepted.empty());
        QVERIFY(result.notes.empty());
        // The report of a refused text is its error alone.
        QCOMPARE(channelCsvReport(result), QStringList{error});
    }

    // The same channel in every form a text may take.
    void textForms_data() {
        // Each row spells the same channel 3 differently, and all of them must read the same.
        QTest::addColumn<QByteArray>("text");
        const QByteArray head = "Location,Frequency,Tone,rToneFreq";
        QTest::newRow("CR LF") << QByteArray(head + "\r\n3,446.0125,Tone,88.5\r\n");
        QTest::newRow("LF") << QByteArray(head + "\n3,446.0125,Tone,88.5\n");
        QTest::newRow("no final line break") << QByteArray(head + "\n3,446.0125,Tone,88.5");
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF" + head + "\r\n3,446.0125,Tone,88.5\r\n");
        // Empty lines and comma-only rows are skipped anywhere in the text, without notes.
        QTest::newRow("blank and empty spreadsheet rows")
            << QByteArray(head + "\r\n\r\n,,,\r\n3,446.0125,Tone,88.5\r\n,,,\r\n\r\n");
        QTest::newRow("every field quoted")
            << QByteArray("\"Location\",\"Frequency\",\"Tone\",\"rToneFreq\"\r\n"
                          "\"3\",\"446.0125\",\"Tone\",\"88.5\"\r\n");
    }
    void textForms() {
        QFETCH(QByteArray, text);
        const ChannelTable table;
        const ChannelCsvReadResult result = import(text, table);
        QVERIFY2(!result.refused(), qPrintable(result.error));
        QVERIFY(result.notes.empty());
        QCOMPARE(acceptedChannels(result), QList<int>{3});
        // Without Power, Mode or Skip, the power is low, the bandwidth wide and scanning on.
        QCOMPARE(result.accepted[0].row,
                 channelRow("446.01250", "446.01250", tone("88.5"), off(), {0, 1, 1, 1}));
    }

    void numbering_data() {
        // The locations are separated by spaces, one data row each. channels lists the accepted
        // channels in order, and beyondLines the lines of the refused rows.
        QTest::addColumn<QByteArray>("locations"); // one row per character group, comma-free
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QList<int>>("beyondLines");
        QTest::newRow("1 .. 16") << QByteArray("1 2 16 17") << QList<int>{1, 2, 16} << QList<int>{5};
        QTest::newRow("a row with 0 counts from 0")
            << QByteArray("1 0 15 16") << QList<int>{2, 1, 16} << QList<int>{5};
        // The 0 in the last row shifts the 3 before it to channel 4, so the whole text is read
        // before any row is numbered.
        QTest::newRow("0 in the last row") << QByteArray("3 0") << QList<int>{4, 1} << QList<int>{};
        QTest::newRow("huge location") << QByteArray("99999999999 1") << QList<int>{1} << QList<int>{2};
    }
    void numbering() {
        QFETCH(QByteArray, locations);
        QFETCH(QList<int>, channels);
        QFETCH(QList<int>, beyondLines);
        QByteArray text = "Location,Frequency\r\n";
        for (const QByteArray& location : locations.split(' ')) {
            text += location + ",446.0\r\n";
        }
        const ChannelTable table;
        const ChannelCsvReadResult result = import(text, table);
        QCOMPARE(acceptedChannels(result), channels);
        QList<int> lines;
        for (const auto& note : refusals(result)) {
            lines.append(note.line);
        }
        QCOMPARE(lines, beyondLines);
    }

    // Pasting goes to consecutive channels whatever Location says; a refused row
    // keeps its place; rows past channel 16 are refused.
    void paste() {
        const QByteArray text = csv({"9,,446.000000", "1,,446.100000,,,,,,,,,,AM", "x,,446.200000",
                                     "1,,446.300000", "1,,446.400000"});
        const ChannelTable table;
        const ChannelCsvReadResult result =
            readChannelsCsv(text, table.rows(), band(), ChannelCsvNumbering::fromChannel(13));
        // Row by row: channel 13 first, then the AM row, which is refused yet still takes channel
        // 14. Then come 15 and 16, whatever Location says, and the fifth row would go to 17.
        QCOMPARE(acceptedChannels(result), (QList<int>{13, 15, 16}));
        QCOMPARE(result.accepted[0].row.rxFrequency, QStringLiteral("446.00000"));
        QCOMPARE(result.accepted[1].row.rxFrequency, QStringLiteral("446.20000"));
        QCOMPARE(result.accepted[2].row.rxFrequency, QStringLiteral("446.30000"));
        const QList<ChannelCsvNote> notes = refusals(result);
        QCOMPARE(notes.size(), 2);
        QCOMPARE(notes[0], refused(3, Texts::modeNotAvailable(QStringLiteral("AM"))));
        QCOMPARE(notes[1], refused(6, Texts::beyondLastChannel(17, 16)));
    }

    // Two rows for one channel: the later wins, the earlier is reported (and its
    // own adjustments are no longer reported).
    void laterRowWins() {
        const QByteArray text = csv({"3,,446.003000", "4,,446.000000", "3,,447.000000", "3,,448.000000"});
        const ChannelTable table;
        const ChannelCsvReadResult result = import(text, table);
        QCOMPARE(acceptedChannels(result), (QList<int>{4, 3}));
        QCOMPARE(result.accepted[1].row.rxFrequency, QStringLiteral("448.00000"));
        QCOMPARE(result.accepted[1].line, 5);
        const std::vector<ChannelCsvNote> expected{refused(2, Texts::replacedByLaterRow(3, 4)),
                                                   refused(4, Texts::replacedByLaterRow(3, 5))};
        QCOMPARE(result.notes, expected);
    }

    void twoHundredRows() {
        // 200 full rows with Locations 1 to 200.
        QByteArray text = header + "\r\n";
        for (int location = 1; location <= 200; ++location) {
            text += QByteArray::number(location) +
                    ",,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,"
                    "5.0W,,,,,\r\n";
        }
        const ChannelTable table;
        const ChannelCsvReadResult result = import(text, table);
        QCOMPARE(result.accepted.size(), std::size_t{16});
        QCOMPARE(result.notes.size(), std::size_t{184});
        QCOMPARE(result.notes.front(), refused(18, Texts::beyondLastChannel(17, 16)));
        QCOMPARE(result.notes.back(), refused(201, Texts::beyondLastChannel(200, 16)));

        // The same channel 200 times: the last row wins, the 199 others are reported.
        QByteArray same = "Location,Frequency\n";
        // Each row moves up by 0.005 MHz. The 200th is 400 plus 199 times 0.005, which is 400.995,
        // stored as 400.99500.
        for (int i = 0; i < 200; ++i) {
            same += "5," + QByteArray::number(400.0 + i * 0.005, 'f', 3) + "\n";
        }
        const ChannelCsvReadResult repeated = import(same, table);
        QCOMPARE(acceptedChannels(repeated), QList<int>{5});
        QCOMPARE(repeated.accepted[0].row.rxFrequency, QStringLiteral("400.99500"));
        QCOMPARE(repeated.notes.size(), std::size_t{199});
    }

    // A channel in use keeps its busy lock; a free one gets a new channel's lock
    // (Carrier), whatever positions it kept while free.
    void busyLock() {
        // Channel 2 is in use with busy lock at position 0. Channel 3 has no frequencies, so it is
        // free despite its own position 0.
        ChannelTable table;
        table.setRow(2, channelRow("440.00000", "440.00000", off(), off(), {1, 0, 1, 1}));
        ChannelRow free;
        free.optionIndex = {1, 0, 0, 0};
        table.setRow(3, free);
        const ChannelCsvReadResult result = import(csv({"2,,446.000000", "3,,446.100000"}), table);
        QCOMPARE(result.accepted.size(), std::size_t{2});
        // The busy lock is the option Forbid.
        QCOMPARE(result.accepted[0].row.option(ChannelOption::Forbid), 0);
        // The free channel gets Carrier, position 1.
        QCOMPARE(result.accepted[1].row.option(ChannelOption::Forbid), 1);
    }

    // Only the channels that accepted rows name change, in one change of the table.
    void applyChangesOnlyNamedChannels() {
        // Channels 1 to 4 are all in use before the import.
        ChannelTable table;
        for (int channel = 1; channel <= 4; ++channel) {
            table.setRow(channel, channelRow("440.00000", "440.00000", off(), off()));
        }
        const auto before = table.rows();
        // The row for channel 3 is refused for its AM mode, so only channel 2 is accepted.
        const ChannelCsvReadResult result =
            import(csv({"2,,446.000000", "3,,446.000000,,,,,,,,,,AM"}), table);
        int changes = 0;
        // Connected after the import, so only the apply is counted, and the whole change must be
        // one dataChanged signal.
        connect(&table, &QAbstractItemModel::dataChanged, this, [&changes] { ++changes; });
        table.setRows(applyChannelCsv(table.rows(), result));
        QCOMPARE(changes, 1);
        for (int channel = 1; channel <= ChannelTable::channelCount; ++channel) {
            if (channel == 2) {
                QCOMPARE(table.row(channel).rxFrequency, QStringLiteral("446.00000"));
            } else {
                QCOMPARE(table.row(channel), before[static_cast<std::size_t>(channel - 1)]);
            }
        }
    }

    // A quoted field with a line break moves the line numbers of the rows after it.
    void lineNumbersCountQuotedBreaks() {
        const QByteArray text = csv({"1,\"two\r\nlines\",446.000000", "2,,446.000000,,,,,,,,,,AM"});
        const ChannelTable table;
        const ChannelCsvReadResult result = import(text, table);
        QCOMPARE(acceptedChannels(result), QList<int>{1});
        QCOMPARE(result.notes,
                 (std::vector<ChannelCsvNote>{refused(4, Texts::modeNotAvailable(QStringLiteral("AM")))}));
    }

    void reportInChinese() {
        // Switches to Simplified for this test. init sets English again before the next one.
        setUiLanguage(Language::Simplified);
        const ChannelTable table;
        const ChannelCsvReadResult result = import(csv({"1,,446.000000,,,,,,,,,,AM"}), table);
        const QStringList report = channelCsvReport(result);
        QCOMPARE(report.size(), 2);
        QVERIFY2(report[0].startsWith(QStringLiteral("第 2 行：Mode“AM”不可用")), qPrintable(report[0]));
        QVERIFY(report[1].startsWith(QStringLiteral("没有更改任何信道")));
    }

    // Hostile texts: no crash, no hang, each message short.
    void hostile_data() {
        // Each row is a hostile text and the number of rows it must refuse. None of them may be
        // refused as a whole.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("refusedRows");
        QByteArray nul = "Location,Frequency\r\n1,446";
        // NUL bytes inside the frequency, and as fields of their own, refuse both data rows.
        nul.append('\0').append(".0\r\n").append('\0').append(',').append('\0').append("\r\n");
        QTest::newRow("NUL bytes") << nul << 2;
        // 900000 digits stay within the whole-text limit, so only the row is refused.
        QTest::newRow("huge field") << QByteArray("Location,Frequency\r\n1," + QByteArray(900000, '9') +
                                                  "\r\n")
                                    << 1;
        // 600000 quote characters inside a quoted field read as doubled quotes.
        QTest::newRow("huge quoted field with doubled quotes")
            << QByteArray("Location,Frequency\r\n1,\"" + QByteArray(600000, '"') + "\"\r\n") << 1;
        // The open quote on row 2 swallows row 3, so only one row is refused.
        QTest::newRow("open quote swallows the rest")
            << QByteArray("Location,Frequency\r\n1,446.0\r\n2,\"446.0\r\n3,446.0\r\n") << 1;
        // 5000 trailing commas make the row too wide, and it is refused alone.
        QTest::newRow("row too wide")
            << QByteArray("Location,Frequency\r\n1,446.0" + QByteArray(5000, ',') + "\r\n") << 1;
        // Bare CRs end lines too, so the zzz frequency of the second row is the one refusal.
        QTest::newRow("lone CRs") << QByteArray("Location,Frequency\r1,446.0\r2,zzz\r") << 1;
        // Quotes in the middle of unquoted fields, and text after a closing quote, refuse both
        // rows.
        QTest::newRow("stray quotes")
            << QByteArray("Location,Frequency\r\n1\"\",4\"46\r\n\"1\"x\"\",446.0\r\n") << 2;
    }
    void hostile() {
        QFETCH(QByteArray, text);
        QFETCH(int, refusedRows);
        const ChannelTable table;
        const ChannelCsvReadResult result = import(text, table);
        // Whatever the input, the text as a whole is not refused here.
        QVERIFY2(!result.refused(), qPrintable(result.error));
        QCOMPARE(refusals(result).size(), refusedRows);
        for (const auto& note : result.notes) {
            // The cut at 300 characters only shortens the failure message.
            QVERIFY2(note.reason.size() < 260, qPrintable(note.reason.left(300)));
        }
    }
};

// Runs the slots under a QCoreApplication without a GUI.
QTEST_GUILESS_MAIN(TestChannelCsv)
#include "test_channel_csv.moc"
