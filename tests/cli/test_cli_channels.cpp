// mzc216-cli export and import, run as a program: hand-made channel lists read
// channel by channel (checked through dump), what is reported for each refused or
// adjusted row, export followed by import, and the exit codes.

#include "common/cli_process.h"
#include "common/file_bytes.h"
#include "common/image_fixtures.h"
#include "mzc216_version.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using mzc::test::channelsInUse;
using mzc::test::dataFile;
using mzc::test::ProgramRun;
using mzc::test::readAll;
using mzc::test::runCli;
using mzc::test::writeAll;

namespace {

// Column names in the order export writes them; the tests use this as the first line of every
// hand-made list and check that exported text begins with it followed by CR LF.
const QByteArray header =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// The header and the rows, each line ended by CR LF.
QByteArray csv(const QList<QByteArray>& rows, const QByteArray& head = header) {
    // An empty list of rows still gives the header and its CR LF, which the "a header without
    // rows" case needs.
    QByteArray text = head + "\r\n";
    for (const QByteArray& row : rows) {
        text += row + "\r\n";
    }
    return text;
}

// A row of the written layout from its parts: "Duplex,Offset", the seven signalling
// columns "Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode" and
// "Mode,Skip,Power"; Name, TStep and the columns after Power are empty.
QByteArray row(int location, const QByteArray& frequency, const QByteArray& duplexOffset,
               const QByteArray& signalling, const QByteArray& modeSkipPower) {
    // modeSkipPower holds three comma-separated parts, and an empty Skip stays as an empty middle
    // part. For example, "FM,,5.0W" splits into "FM", "" and "5.0W".
    const QList<QByteArray> msp = modeSkipPower.split(',');
    // Guards the 21-column layout. Two Duplex/Offset parts, seven signalling parts and the five
    // columns built around them make up the 21 names of header. A miscounted argument would
    // otherwise shift every later column without warning.
    Q_ASSERT(msp.size() == 3 && duplexOffset.count(',') == 1 && signalling.count(',') == 6);
    return QByteArray::number(location) + ",," + frequency + "," + duplexOffset + "," + signalling + "," +
           msp[0] + ",," + msp[1] + "," + msp[2] + ",,,,,";
}
// Off both ways: an empty Tone and the unused columns as written.
const QByteArray unusedSignalling = ",88.5,88.5,023,NN,023,Tone->Tone";

// A state document: the start-up state with the given band and channels (index
// 0..15 → object with the eight channel keys).
QByteArray document(int model, const QMap<int, QJsonObject>& channels) {
    // Starts from the start-up state so that every key not set here keeps its start-up value. Only
    // the channels array and the model inside functionSettings are changed.
    QJsonObject doc = QJsonDocument::fromJson(mzc::test::startupDocument()).object();
    QJsonArray list = doc.value(QLatin1String("channels")).toArray();
    for (auto it = channels.begin(); it != channels.end(); ++it) {
        // Each channel named in the map replaces the whole object at its index. Indexes not in the
        // map keep the start-up channel.
        list.replace(it.key(), it.value());
    }
    doc.insert(QLatin1String("channels"), list);
    QJsonObject settings = doc.value(QLatin1String("functionSettings")).toObject();
    // The model value is the band number; exportThenImportGivesTheSameBytes reads it back from the
    // same place to pass as --band.
    settings.insert(QLatin1String("model"), model);
    doc.insert(QLatin1String("functionSettings"), settings);
    return QJsonDocument(doc).toJson();
}

// Builds one channel object with the eight keys that document() writes. The frequencies and tones
// are kept as the strings the program stores, and an empty tx string is a channel without
// transmit, as channel 16 of the project test shows.
QJsonObject channel(const char* rx, const char* tx, const char* rxQt, const char* txQt, int power, int forbid,
                    int bandwidth, int scan) {
    return {{QLatin1String("rxFrequency"), QLatin1String(rx)},
            {QLatin1String("txFrequency"), QLatin1String(tx)},
            {QLatin1String("rxQtDqt"), QLatin1String(rxQt)},
            {QLatin1String("txQtDqt"), QLatin1String(txQt)},
            {QLatin1String("power"), power},
            {QLatin1String("forbid"), forbid},
            {QLatin1String("bandwidth"), bandwidth},
            {QLatin1String("scan"), scan}};
}

} // namespace

// Runs the built command-line program as a separate process through runCli. Each slot checks its
// exit code, its standard output and error, and the files it writes or leaves alone.
class TestCliChannels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Every later slot starts the program, so a missing or non-executable program stops the
        // whole run here and names the path it looked for.
        QVERIFY2(QFileInfo(mzc::test::cliProgram()).isExecutable(), qPrintable(mzc::test::cliProgram()));
    }

    // A hand-made list imported over the start-up state: the channels that result
    // (every channel in use, "N: rx tx rxQtDqt txQtDqt power forbid bandwidth scan";
    // a channel entered from empty has the busy lock of a new channel, 1) and the
    // report on standard error, one line per refused or adjusted row, in line order.
    void import_data() {
        // Each row is one import run. When exitCode is non-zero, the test only checks that no
        // output exists, so channels stays empty.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("options");  // beside the file and -o
        QTest::addColumn<QStringList>("channels"); // every channel in use afterwards
        QTest::addColumn<QStringList>("report");   // each line begins so, after "FILE: "
        QTest::addColumn<int>("exitCode");

        // The TSQL row takes its tone from cToneFreq in both directions. NFM gives bandwidth 0,
        // Skip "S" gives scan 0 and 5.0W gives power 1.
        const QByteArray tsqlNarrowSkippedHigh =
            row(1, "446.006250", ",0.000000", "TSQL,88.5,88.5,023,NN,023,Tone->Tone", "NFM,S,5.0W");
        // The offset is 0, so the transmit frequency repeats the receive one. The trailing "1 1 0
        // 0" are power, busy lock (a new channel's 1), bandwidth and scan.
        const QStringList tsqlChannel{QStringLiteral("1: 446.00625 446.00625 88.5 88.5 1 1 0 0")};
        QTest::newRow("TSQL, narrow, not scanned, high power")
            << csv({tsqlNarrowSkippedHigh}) << QStringList() << tsqlChannel << QStringList() << 0;
        // The same row with a UTF-8 byte-order mark and bare LF line ends must give the same
        // channel. The parser therefore accepts both line-end styles and drops the mark before
        // reading the header.
        QTest::newRow("LF line ends and a byte-order mark")
            << "\xEF\xBB\xBF" + header + "\n" + tsqlNarrowSkippedHigh + "\n"
            << QStringList() << tsqlChannel << QStringList() << 0;
        // A file that ends in the middle of its last row, with no line end, must still yield that
        // row.
        QTest::newRow("no line end after the last row")
            << header + "\r\n" + tsqlNarrowSkippedHigh << QStringList() << tsqlChannel << QStringList() << 0;

        // Because a Location 0 appears, locations count from 0, so 0 becomes channel 1 and 15
        // becomes channel 16. The first row's Tone mode puts rToneFreq 100.0 on transmit only and
        // leaves receive Off. 1.0W gives power 0.
        QTest::newRow("Location 0 counts every location from 0")
            << csv({row(0, "435.125000", ",0.000000", "Tone,100.0,88.5,023,NN,023,Tone->Tone", "FM,,1.0W"),
                    row(15, "435.250000", ",0.000000", unusedSignalling, "FM,,5.0W")})
            << QStringList()
            << QStringList{QStringLiteral("1: 435.12500 435.12500 Off 100.0 0 1 1 1"),
                           QStringLiteral("16: 435.25000 435.25000 Off Off 1 1 1 1")}
            << QStringList() << 0;

        // Quoted fields with commas, doubled quotes and a line break: the row after
        // the broken comment begins on line 4.
        QTest::newRow("quoted fields")
            << csv({"\"2\",\"Name, with "
                    "comma\",\"435.025000\",\"+\",\"5.000000\",\"Tone\",\"100.0\",\"88.5\","
                    "\"023\",\"NN\",\"023\",\"Tone->Tone\",\"FM\",\"\",\"\",\"1.0W\",\"say \"\"hi\"\"\r\n"
                    "and more\",,,,",
                    row(3, "146.520000", ",0.000000", unusedSignalling, "FM,,1.0W")})
            << QStringList() << QStringList{QStringLiteral("2: 435.02500 440.02500 Off 100.0 0 1 1 1")}
            << QStringList{QStringLiteral("Line 4: the receive frequency 146.520000 is beyond the frequency "
                                          "range 400-500MHz")}
            << 0;

        // Columns are found by name, ignoring case and order. Every absent column takes a default:
        // tones Off, power 0, bandwidth 1 and scan 1. Without a Location 0, Location 4 is channel
        // 4.
        QTest::newRow("only Location and Frequency, in another order and case")
            << QByteArray("FREQUENCY,location\r\n446.1,4\r\n") << QStringList()
            << QStringList{QStringLiteral("4: 446.10000 446.10000 Off Off 0 1 1 1")} << QStringList() << 0;

        // The polarity pair "RN" gives transmit D754I and receive D754N, and minus 10 gives 420.
        // Cross "Tone->DTCS" sends rToneFreq 67.0 and listens on RxDtcsCode 047 with the second
        // polarity letter. Duplex "off" leaves transmit frequency and tone empty. "DTCS->" sends
        // DtcsCode 125 and receives Off. Skip "P" also gives scan 0, and "H"/"L" give power 1/0.
        QTest::newRow("DCS with polarities, minus offset, duplex off, cross")
            << csv({row(5, "430.000000", "-,10.000000", "DTCS,88.5,88.5,754,RN,023,Tone->Tone", "FM,,4.0W"),
                    row(6, "431.000000", "split,432.500000", "Cross,67.0,88.5,023,NR,047,Tone->DTCS",
                        "NFM,P,H"),
                    row(7, "440.000000", "off,0.000000", "Cross,88.5,107.2,023,NN,023,->Tone", "FM,,L"),
                    row(8, "441.000000", ",0.000000", "Cross,88.5,88.5,125,NN,023,DTCS->", "FM,,0.5W")})
            << QStringList()
            << QStringList{QStringLiteral("5: 430.00000 420.00000 D754N D754I 1 1 1 1"),
                           QStringLiteral("6: 431.00000 432.50000 D047I 67.0 1 1 0 0"),
                           QStringLiteral("7: 440.00000  107.2  0 1 1 1"),
                           QStringLiteral("8: 441.00000 441.00000 Off D125N 0 1 1 1")}
            << QStringList() << 0;

        // Values outside the radio's lists: a tone outside 67.0 .. 254.1 or a code
        // that is not octal refuses its row; a tone or code in range that the list
        // lacks is kept and reported.
        QTest::newRow("tones outside the list")
            << csv({row(1, "440.000000", ",0.000000", "Tone,69.4,88.5,023,NN,023,Tone->Tone", "FM,,1.0W"),
                    row(2, "440.100000", ",0.000000", "Tone,254.2,88.5,023,NN,023,Tone->Tone", "FM,,1.0W"),
                    row(3, "440.200000", ",0.000000", "DTCS,88.5,88.5,089,NN,089,Tone->Tone", "FM,,1.0W"),
                    row(4, "440.300000", ",0.000000", "TSQL,88.5,Off,023,NN,023,Tone->Tone", "FM,,1.0W"),
                    row(5, "440.400000", ",0.000000", "DTCS,88.5,88.5,777,NN,777,Tone->Tone", "FM,,1.0W")})
            << QStringList()
            << QStringList{QStringLiteral("1: 440.00000 440.00000 Off 69.4 0 1 1 1"),
                           QStringLiteral("5: 440.40000 440.40000 D777N D777N 0 1 1 1")}
            << QStringList{QStringLiteral("Line 2: the tone 69.4 is not in the radio's tone list"),
                           QStringLiteral("Line 3: rToneFreq \"254.2\" is not an available CTCSS tone"),
                           QStringLiteral("Line 4: DtcsCode \"089\" is not an available DCS code"),
                           QStringLiteral("Line 5: cToneFreq \"Off\" is not an available CTCSS tone"),
                           QStringLiteral("Line 6: the tone D777N is not in the radio's tone list")}
            << 0;

        // A tone given with more than one decimal is stored rounded, as the grid
        // stores it typed: each such tone is reported with both values. A list
        // entry written otherwise (88.50) is no adjustment.
        QTest::newRow("tones stored otherwise than given")
            << csv({row(1, "440.000000", ",0.000000", "Tone,88.50000001,88.5,023,NN,023,Tone->Tone",
                        "FM,,1.0W"),
                    row(2, "440.100000", ",0.000000", "TSQL,88.5,67.04,023,NN,023,Tone->Tone", "FM,,1.0W"),
                    row(3, "440.200000", ",0.000000", "Tone,88.55,88.5,023,NN,023,Tone->Tone", "FM,,1.0W"),
                    row(4, "440.300000", ",0.000000", "Tone,88.50,88.5,023,NN,023,Tone->Tone", "FM,,1.0W")})
            << QStringList()
            << QStringList{QStringLiteral("1: 440.00000 440.00000 Off 88.5 0 1 1 1"),
                           QStringLiteral("2: 440.10000 440.10000 67.0 67.0 0 1 1 1"),
                           QStringLiteral("3: 440.20000 440.20000 Off 88.6 0 1 1 1"),
                           QStringLiteral("4: 440.30000 440.30000 Off 88.5 0 1 1 1")}
            << QStringList{QStringLiteral("Line 2: the tone in rToneFreq was adjusted: 88.50000001 → 88.5"),
                           QStringLiteral("Line 3: the tone in cToneFreq was adjusted: 67.04 → 67.0"),
                           QStringLiteral(
                               "Line 4: the tone in rToneFreq was adjusted: 88.55 → 88.6, a tone the "
                               "radio's tone list lacks")}
            << 0;

        // The first two rows lie in 136-174MHz and the third in 400-500MHz, so each band refuses
        // the rows of the other.
        const QList<QByteArray> vhf{
            row(1, "146.520000", ",0.000000", "Tone,88.5,88.5,023,NN,023,Tone->Tone", "FM,,5.0W"),
            row(2, "145.000000", "-,0.600000", "Tone,88.5,88.5,023,NN,023,Tone->Tone", "FM,,5.0W"),
            row(3, "435.000000", ",0.000000", "Tone,88.5,88.5,023,NN,023,Tone->Tone", "FM,,5.0W")};
        QTest::newRow("frequencies outside the band 400-500MHz")
            << csv(vhf) << QStringList()
            << QStringList{QStringLiteral("3: 435.00000 435.00000 Off 88.5 1 1 1 1")}
            << QStringList{QStringLiteral("Line 2: the receive frequency 146.520000 is beyond the frequency "
                                          "range 400-500MHz"),
                           QStringLiteral("Line 3: the receive frequency 145.000000 is beyond")}
            << 0;
        // With band 5, the minus offset of 0.6 takes 145.000 to a transmit frequency of 144.400.
        QTest::newRow("the same rows in the band 136-174MHz")
            << csv(vhf) << QStringList{QStringLiteral("--band"), QStringLiteral("5")}
            << QStringList{QStringLiteral("1: 146.52000 146.52000 Off 88.5 1 1 1 1"),
                           QStringLiteral("2: 145.00000 144.40000 Off 88.5 1 1 1 1")}
            << QStringList{QStringLiteral("Line 4: the receive frequency 435.000000 is beyond the frequency "
                                          "range 136-174MHz")}
            << 0;
        // 435.0063 is not on the raster and is stored as the nearest raster step, 435.00625. The
        // report shows both values.
        QTest::newRow("a frequency moved onto the raster")
            << csv({row(1, "435.0063", ",0.000000", "Tone,88.5,88.5,023,NN,023,Tone->Tone", "FM,,5.0W")})
            << QStringList() << QStringList{QStringLiteral("1: 435.00625 435.00625 Off 88.5 1 1 1 1")}
            << QStringList{QStringLiteral("Line 2: the receive frequency 435.0063 was moved onto the channel "
                                          "raster: 435.00625")}
            << 0;

        QTest::newRow("two rows for one channel: the later wins")
            << csv({row(9, "440.000000", ",0.000000", "Tone,88.5,88.5,023,NN,023,Tone->Tone", "FM,,5.0W"),
                    row(9, "441.000000", ",0.000000", "Tone,88.5,88.5,023,NN,023,Tone->Tone", "NFM,,1.0W")})
            << QStringList() << QStringList{QStringLiteral("9: 441.00000 441.00000 Off 88.5 0 1 0 1")}
            << QStringList{QStringLiteral("Line 2: channel 9 is taken by line 3 instead")} << 0;

        // 200 rows, Location 1 .. 200: sixteen channels, and every later row reported.
        QList<QByteArray> many;
        QStringList manyChannels;
        QStringList beyond;
        for (int location = 1; location <= 200; ++location) {
            // Frequencies step by 12.5 kHz, so location 16 is 440.2. Six decimals match the
            // written layout.
            const QByteArray frequency = QByteArray::number(440.0 + 0.0125 * location, 'f', 6);
            many << row(location, frequency, ",0.000000", "Tone,88.5,88.5,023,NN,023,Tone->Tone", "FM,,5.0W");
            if (location <= 16) {
                // The channel list shows five decimals, so 440.0125 prints as 440.01250.
                const QString mhz = QString::number(440.0 + 0.0125 * location, 'f', 5);
                manyChannels << QStringLiteral("%1: %2 %2 Off 88.5 1 1 1 1").arg(location).arg(mhz);
            } else {
                beyond << QStringLiteral("Line %1: it would go to channel %2, beyond the last channel 16")
                              .arg(location + 1)
                              .arg(location);
            }
        }
        QTest::newRow("200 rows") << csv(many) << QStringList() << manyChannels << beyond << 0;

        // Each row fails on a different column: Mode AM, Duplex "x", an empty Frequency and a
        // Location that is not a number. When no row survives, a closing line follows, the exit
        // code is 2 and no file is written.
        QTest::newRow("every row refused: nothing is written")
            << csv({row(1, "440.000000", ",0.000000", "Tone,88.5,88.5,023,NN,023,Tone->Tone", "AM,,5.0W"),
                    row(2, "440.100000", "x,1.000000", "Tone,88.5,88.5,023,NN,023,Tone->Tone", "FM,,5.0W"),
                    row(3, "", ",0.000000", "Tone,88.5,88.5,023,NN,023,Tone->Tone", "FM,,5.0W"),
                    "x,,440.0,,,,,,,,,,,,,,,,,,"})
            << QStringList() << QStringList()
            << QStringList{QStringLiteral("Line 2: Mode \"AM\" is not available"),
                           QStringLiteral("Line 3: Duplex \"x\" is not available"),
                           QStringLiteral("Line 4: Frequency \"\" is not a frequency in MHz"),
                           QStringLiteral("Line 5: Location \"x\" is not a channel number"),
                           QStringLiteral("No channel was changed: every row was refused.")}
            << 2;
        // A header with no rows ends the same way as all-refused rows: exit 2 and nothing written.
        QTest::newRow("a header without rows") << csv({}) << QStringList() << QStringList()
                                               << QStringList{QStringLiteral("No channel was changed")} << 2;
        // "Freq" does not count as Frequency, so the list is refused before any row is read.
        QTest::newRow("no Frequency column")
            << QByteArray("Location,Freq\r\n1,440.0\r\n") << QStringList() << QStringList()
            << QStringList{QStringLiteral("The first line lacks the column Frequency")} << 2;
        // The Comment column holds bytes that do not form UTF-8. The whole text is refused, not
        // just the row.
        QTest::newRow("not UTF-8") << csv({"1,,440.000000,,,,,,,,,,,,,,Gr\xFC\xDF,,,,"}) << QStringList()
                                   << QStringList() << QStringList{QStringLiteral("The text is not UTF-8.")}
                                   << 2;
    }
    void import() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, options);
        QFETCH(QStringList, channels);
        QFETCH(QStringList, report);
        QFETCH(int, exitCode);
        // Each run gets its own directory, so an output left by one row cannot satisfy the "no
        // output" check of another.
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("channels.csv"));
        const QString output = dir.filePath(QStringLiteral("out.DAT"));
        writeAll(input, text);

        // The input file comes first and -o last, with the row's options between them. This order
        // matches the usage line that errors_data expects.
        const ProgramRun r = runCli(QStringList{QStringLiteral("import"), input} + options +
                                    QStringList{QStringLiteral("-o"), output});

        QCOMPARE(r.exitCode, exitCode);
        // Import writes nothing to standard output; its whole report goes to standard error.
        QCOMPARE(r.out, QByteArray());
        const QList<QByteArray> lines = r.errorLines();
        QCOMPARE(lines.size(), report.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Each expected line is prefixed with the input path and ": ". Only the start is
            // compared, so the tail of a line, such as an operating-system reason, may vary.
            const QByteArray expected = (input + QStringLiteral(": ") + report.at(i)).toUtf8();
            QVERIFY2(lines.at(i).startsWith(expected), lines.at(i).constData());
        }
        // A refused import must not create the output file.
        if (exitCode != 0) {
            QVERIFY(!QFileInfo::exists(output));
            return;
        }
        // Every written project has exactly this size. The short.DAT case in errors_data shows
        // that 852 bytes is reported as damaged.
        QCOMPARE(readAll(output).size(), 853);
        // Listing through the program reads the channels back from the written file rather than
        // trusting the report.
        QCOMPARE(channelsInUse(output), channels);
    }

    // Rows go over a project: the channels they name are replaced (keeping their
    // busy lock), every other channel and every setting stays.
    void importIntoAProjectChangesOnlyTheNamedChannels() {
        QTemporaryDir dir;
        const QString project = dir.filePath(QStringLiteral("project.DAT"));
        const QString json = dir.filePath(QStringLiteral("project.json"));
        // The project has channels 1, 2 and 16 in use with mixed busy locks. Index 1 has busy lock
        // 0 and is about to be overwritten, so the test shows that an existing channel's lock
        // survives the import.
        writeAll(json, document(0, {{0, channel("435.12500", "435.12500", "88.5", "D023N", 1, 0, 1, 1)},
                                    {1, channel("436.00000", "436.00000", "Off", "Off", 0, 0, 0, 0)},
                                    {15, channel("439.00000", "", "67.0", "", 0, 1, 1, 0)}}));
        // build turns the state document into the project file that --into will read.
        QCOMPARE(runCli({QStringLiteral("build"), json, QStringLiteral("-o"), project}).exitCode, 0);
        const QString input = dir.filePath(QStringLiteral("channels.csv"));
        // Locations 2 and 3 are one-based here (there is no Location 0), so they replace indexes 1
        // and 2. The second row has an empty Tone, which gives Off both ways.
        writeAll(input,
                 csv({row(2, "445.500000", ",0.000000", "TSQL,88.5,123.0,023,NN,023,Tone->Tone", "FM,,5.0W"),
                      row(3, "445.600000", ",0.000000", ",88.5,88.5,023,NN,023,Tone->Tone", "NFM,S,1.0W")}));
        const QString output = dir.filePath(QStringLiteral("out.DAT"));

        const ProgramRun r = runCli({QStringLiteral("import"), input, QStringLiteral("--into"), project,
                                     QStringLiteral("-o"), output});

        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        // Channel 2 keeps the project's busy lock 0. Channel 3 was empty and gets a new channel's
        // 1. TSQL with cToneFreq 123.0 sets both tones to 123.0.
        QCOMPARE(channelsInUse(output),
                 (QStringList{QStringLiteral("1: 435.12500 435.12500 88.5 D023N 1 0 1 1"),
                              QStringLiteral("2: 445.50000 445.50000 123.0 123.0 1 0 1 1"),
                              QStringLiteral("3: 445.60000 445.60000 Off Off 0 1 0 0"),
                              QStringLiteral("16: 439.00000  67.0  0 1 1 0")}));
        // Nothing but those two channels differs from the project.
        const QByteArray before = runCli({QStringLiteral("dump"), project}).out;
        const QByteArray after = runCli({QStringLiteral("dump"), output}).out;
        QJsonObject a = QJsonDocument::fromJson(before).object();
        QJsonObject b = QJsonDocument::fromJson(after).object();
        // take() removes the channels array from both objects, so the QCOMPARE that follows covers
        // every other setting at once.
        QJsonArray channelsA = a.take(QLatin1String("channels")).toArray();
        QJsonArray channelsB = b.take(QLatin1String("channels")).toArray();
        QCOMPARE(a, b);
        for (int i = 0; i < 16; ++i) {
            // Indexes 1 and 2 are the two channels the rows replaced; all others must match
            // exactly.
            if (i != 1 && i != 2) {
                QCOMPARE(channelsB.at(i), channelsA.at(i));
            }
        }
    }

    // Export writes what import reads: a project exported and imported again (over
    // itself, or over the start-up state in its band when every busy lock is a new
    // channel's) gives the same bytes.
    void exportThenImportGivesTheSameBytes_data() {
        QTest::addColumn<QByteArray>("project"); // a state document
        QTest::addColumn<bool>("into");          // import --into the project, else --band
        // The channels mix busy locks, tones, DCS polarities, a channel without transmit, split
        // frequencies at both band edges, and all power, bandwidth and scan values.
        const QMap<int, QJsonObject> varied{
            {0, channel("435.12500", "435.12500", "88.5", "D023N", 1, 0, 1, 1)},
            {1, channel("435.00625", "440.00625", "D754I", "D754I", 0, 1, 0, 0)},
            {3, channel("446.00625", "", "67.0", "", 0, 0, 0, 1)},
            {4, channel("499.99500", "400.00000", "Off", "Off", 1, 1, 1, 1)},
            {6, channel("420.00000", "419.00000", "254.1", "D047N", 1, 0, 1, 0)},
            {9, channel("430.50000", "430.50000", "Off", "100.0", 0, 1, 1, 1)},
            {15, channel("450.00000", "450.00000", "D023I", "D023N", 1, 1, 0, 1)}};
        QTest::newRow("busy locks kept --into the project") << document(0, varied) << true;
        // Import over the start-up state gives every channel busy lock 1. Setting every lock to 1
        // beforehand lets the round trip give identical bytes.
        QMap<int, QJsonObject> newLocks;
        for (auto it = varied.begin(); it != varied.end(); ++it) {
            QJsonObject c = it.value();
            c.insert(QLatin1String("forbid"), 1);
            newLocks.insert(it.key(), c);
        }
        QTest::newRow("over the start-up state in band 0") << document(0, newLocks) << false;
        // Band 5 covers 136-174MHz. Its channels therefore lie in that range, and --band 5 must be
        // passed so that import does not refuse them.
        QTest::newRow("over the start-up state in band 5")
            << document(5, {{0, channel("136.00625", "136.00625", "Off", "D754I", 0, 1, 0, 0)},
                            {1, channel("173.99500", "150.00000", "71.9", "71.9", 1, 1, 1, 1)}})
            << false;
        // With no channel in use, export writes only the header, and importing it takes the
        // refused path checked below.
        QTest::newRow("no channel in use --into the project") << document(3, {}) << true;
    }
    void exportThenImportGivesTheSameBytes() {
        QFETCH(QByteArray, project);
        QFETCH(bool, into);
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("project.json"));
        const QString original = dir.filePath(QStringLiteral("original.DAT"));
        writeAll(json, project);
        const ProgramRun built = runCli({QStringLiteral("build"), json, QStringLiteral("-o"), original});
        QVERIFY2(built.exitCode == 0, built.err.constData());
        const QString exported = dir.filePath(QStringLiteral("channels.csv"));
        const ProgramRun exportRun =
            runCli({QStringLiteral("export"), original, QStringLiteral("-o"), exported});
        QCOMPARE(exportRun.err, QByteArray());
        QCOMPARE(exportRun.exitCode, 0);

        const QString imported = dir.filePath(QStringLiteral("imported.DAT"));
        // The band for --band is read back from the same functionSettings.model that document()
        // set.
        const QString model = QString::number(QJsonDocument::fromJson(project)
                                                  .object()
                                                  .value(QLatin1String("functionSettings"))
                                                  .toObject()
                                                  .value(QLatin1String("model"))
                                                  .toInt());
        // --into merges the list back over the same project. --band starts from the start-up state
        // in that band.
        const QStringList where = into ? QStringList{QStringLiteral("--into"), original}
                                       : QStringList{QStringLiteral("--band"), model};
        const ProgramRun importRun = runCli(QStringList{QStringLiteral("import"), exported} + where +
                                            QStringList{QStringLiteral("-o"), imported});

        // This matches the "a header without rows" case: exit 2 and no file, even with --into.
        if (channelsInUse(original).isEmpty()) {
            // A list without rows changes nothing: refused, nothing written.
            QCOMPARE(importRun.exitCode, 2);
            QVERIFY(!QFileInfo::exists(imported));
            return;
        }
        QCOMPARE(importRun.err, QByteArray());
        QCOMPARE(importRun.exitCode, 0);
        // Byte-for-byte equality also covers every setting and the channels not in the list, not
        // only the channel values.
        QCOMPARE(readAll(imported), readAll(original));
    }

    // Without -o the list goes to standard output, byte for byte what -o writes.
    void exportToStandardOutput() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("rich.csv"));
        // The first run writes to a file and must print nothing. The second run omits -o, and its
        // standard output is compared with that file.
        const ProgramRun toFile =
            runCli({QStringLiteral("export"), dataFile("rich.DAT"), QStringLiteral("-o"), file});
        QCOMPARE(toFile.exitCode, 0);
        QCOMPARE(toFile.out, QByteArray());
        const ProgramRun toOut = runCli({QStringLiteral("export"), dataFile("rich.DAT")});
        QCOMPARE(toOut.exitCode, 0);
        QCOMPARE(toOut.err, QByteArray());
        // Both ways of output must agree byte for byte, including the CR LF line ends.
        QCOMPARE(toOut.out, readAll(file));
        QVERIFY(toOut.out.startsWith(header + "\r\n"));
        // Channel 1 of the fixture sends DCS 023 and listens for CTCSS 88.5.
        QVERIFY(toOut.out.contains("\r\n1,,435.125000,,0.000000,Cross,88.5,88.5,023,NN,023,DTCS->Tone,FM,"));
    }

    // Bad arguments and inputs: exit 2, one line on standard error, nothing written.
    void errors_data() {
        QTest::addColumn<QStringList>("args"); // OUT stands for the output, CSV for a valid list
        QTest::addColumn<QString>("message");  // the line begins so; CSV and OUT replaced
        // The folder does not exist, so reading or writing this path fails and the message ends
        // with the system's reason, which is not compared.
        const QString missing = QStringLiteral("/nonexistent/dir/x.csv");
        QTest::newRow("import without -o")
            << QStringList{QStringLiteral("import"), QStringLiteral("CSV")}
            << QStringLiteral("import: -o OUT.DAT is required (usage: mzc216-cli import CHANNELS.csv [--into "
                              "FILE.DAT] [--band N] -o OUT.DAT)");
        // Options alone with no list given is reported as a missing argument before any file is
        // opened.
        QTest::newRow("import without a list")
            << QStringList{QStringLiteral("import"), QStringLiteral("-o"), QStringLiteral("OUT")}
            << QStringLiteral("import: missing argument");
        // Only the first two bands are checked in the message's list of band numbers. The test
        // matches a prefix, so the rest of the list is not compared.
        QTest::newRow("band 7") << QStringList{QStringLiteral("import"), QStringLiteral("CSV"),
                                               QStringLiteral("--band"), QStringLiteral("7"),
                                               QStringLiteral("-o"),     QStringLiteral("OUT")}
                                << QStringLiteral(
                                       "import: --band '7' is not a band; give its number: 0 400-500MHz, "
                                       "1 450-490MHz");
        QTest::newRow("band x") << QStringList{QStringLiteral("import"), QStringLiteral("CSV"),
                                               QStringLiteral("--band"), QStringLiteral("x"),
                                               QStringLiteral("-o"),     QStringLiteral("OUT")}
                                << QStringLiteral("import: --band 'x' is not a band");
        // --band and --into both choose the starting state, so giving both is refused.
        QTest::newRow("band and into")
            << QStringList{QStringLiteral("import"), QStringLiteral("CSV"),    QStringLiteral("--band"),
                           QStringLiteral("1"),      QStringLiteral("--into"), dataFile("rich.DAT"),
                           QStringLiteral("-o"),     QStringLiteral("OUT")}
            << QStringLiteral("import: --band and --into cannot be combined");
        // Only the start of the message is fixed. After ": " comes the reason the file could not
        // be read.
        QTest::newRow("a missing list")
            << QStringList{QStringLiteral("import"), missing, QStringLiteral("-o"), QStringLiteral("OUT")}
            << QStringLiteral("cannot read /nonexistent/dir/x.csv: ");
        // short.DAT is read as a project and refused by its size, 852 bytes.
        QTest::newRow("into a damaged project")
            << QStringList{QStringLiteral("import"), QStringLiteral("CSV"), QStringLiteral("--into"),
                           dataFile("short.DAT"),    QStringLiteral("-o"),  QStringLiteral("OUT")}
            << QStringLiteral(MZC_TEST_DATA "/short.DAT is a damaged project file: 852 bytes");
        QTest::newRow("into a file that is not a project")
            << QStringList{QStringLiteral("import"),     QStringLiteral("CSV"), QStringLiteral("--into"),
                           dataFile("wrong_header.DAT"), QStringLiteral("-o"),  QStringLiteral("OUT")}
            << QStringLiteral(MZC_TEST_DATA "/wrong_header.DAT is not a project file");
        // Device files are refused before reading, so an endless source such as /dev/zero never
        // stalls the program.
        QTest::newRow("/dev/zero as the list")
            << QStringList{QStringLiteral("import"), QStringLiteral("/dev/zero"), QStringLiteral("-o"),
                           QStringLiteral("OUT")}
            << QStringLiteral("cannot read /dev/zero: it is a device, not a regular file, so it is not read");
        // A binary project passed as the list reaches the UTF-8 check and is refused there, with
        // the path as prefix.
        QTest::newRow("a project file as the list")
            << QStringList{QStringLiteral("import"), dataFile("rich.DAT"), QStringLiteral("-o"),
                           QStringLiteral("OUT")}
            << QStringLiteral(MZC_TEST_DATA "/rich.DAT: The text is not UTF-8.");
        QTest::newRow("import into a missing folder")
            << QStringList{QStringLiteral("import"), QStringLiteral("CSV"), QStringLiteral("-o"),
                           QStringLiteral("/nonexistent/dir/x.DAT")}
            << QStringLiteral("cannot write /nonexistent/dir/x.DAT: ");
        QTest::newRow("export of a file that is not a project")
            << QStringList{QStringLiteral("export"), dataFile("wrong_header.DAT"), QStringLiteral("-o"),
                           QStringLiteral("OUT")}
            << QStringLiteral(MZC_TEST_DATA "/wrong_header.DAT is not a project file");
        QTest::newRow("export into a missing folder")
            << QStringList{QStringLiteral("export"), dataFile("rich.DAT"), QStringLiteral("-o"), missing}
            << QStringLiteral("cannot write /nonexistent/dir/x.csv: ");
        // An empty -o counts as no -o at all, so export must not fall back to standard output.
        QTest::newRow("export with an empty -o")
            << QStringList{QStringLiteral("export"), dataFile("rich.DAT"), QStringLiteral("-o"), QString()}
            << QStringLiteral("export: -o CHANNELS.csv is required");
    }
    void errors() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("channels.csv"));
        // A valid one-row list, so that each failure comes from the arguments under test rather
        // than from the list.
        writeAll(list, csv({row(1, "440.000000", ",0.000000", "Tone,88.5,88.5,023,NN,023,Tone->Tone",
                                "FM,,5.0W")}));
        const QString output = dir.filePath(QStringLiteral("out"));
        // Placeholders are replaced inside the strings, so paths that depend on the temporary
        // directory can appear in rows that are built ahead of time.
        args.replaceInStrings(QStringLiteral("CSV"), list);
        args.replaceInStrings(QStringLiteral("OUT"), output);

        const ProgramRun r = runCli(args);

        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.startsWith(message.toUtf8()), r.err.constData());
        QCOMPARE(r.errorLines().size(), 1);
        // Every refusal leaves the directory without the output.
        QVERIFY(!QFileInfo::exists(output));
    }

    // A refused import leaves an existing output as it was.
    void refusedImportKeepsTheOutput() {
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("channels.csv"));
        // 146 MHz lies outside the start-up band 400-500MHz, so the only row is refused and the
        // import fails as a whole.
        writeAll(list, csv({row(1, "146.000000", ",0.000000", "Tone,88.5,88.5,023,NN,023,Tone->Tone",
                                "FM,,5.0W")}));
        const QString output = dir.filePath(QStringLiteral("kept.DAT"));
        // Content that is not a project at all makes any overwrite visible.
        writeAll(output, QByteArray("old"));
        const ProgramRun r = runCli({QStringLiteral("import"), list, QStringLiteral("-o"), output});
        QCOMPARE(r.exitCode, 2);
        // The file must keep its three bytes, so a refused import neither truncates nor replaces
        // the output.
        QCOMPARE(readAll(output), QByteArray("old"));
    }

    // The list may come from standard input; its report then names it so.
    void importFromStandardInput() {
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.DAT"));
        // "-" as the list makes the program read the text passed to runCli on its standard input.
        const ProgramRun r =
            runCli({QStringLiteral("import"), QStringLiteral("-"), QStringLiteral("-o"), output},
                   csv({row(1, "440.000000", ",0.000000", unusedSignalling, "FM,,5.0W"),
                        row(2, "140.000000", ",0.000000", unusedSignalling, "FM,,5.0W")}));
        QCOMPARE(r.exitCode, 0);
        // "standard input" replaces the file path as the prefix of each report line. The row at
        // 140 MHz is refused while the row at 440 MHz is kept, so the exit code is still 0.
        QVERIFY2(r.err.startsWith("standard input: Line 3: the receive frequency 140.000000 is beyond"),
                 r.err.constData());
        QCOMPARE(channelsInUse(output),
                 QStringList{QStringLiteral("1: 440.00000 440.00000 Off Off 1 1 1 1")});
    }

    // An output that exists and is not a regular file (here a pipe) is refused and
    // kept: an atomic write would put a regular file in its place.
    void outputThatIsNotARegularFileIsKept_data() {
        QTest::addColumn<QStringList>("args"); // NODE stands for the pipe
        QTest::newRow("export") << QStringList{QStringLiteral("export"), dataFile("rich.DAT"),
                                               QStringLiteral("-o"), QStringLiteral("NODE")};
        QTest::newRow("import") << QStringList{QStringLiteral("import"), QStringLiteral("LIST"),
                                               QStringLiteral("-o"), QStringLiteral("NODE")};
        QTest::newRow("report") << QStringList{QStringLiteral("report"), dataFile("rich.DAT"),
                                               QStringLiteral("-o"), QStringLiteral("NODE.html")};
    }
    void outputThatIsNotARegularFileIsKept() {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("channels.csv"));
        writeAll(list, csv({row(1, "440.000000", ",0.000000", unusedSignalling, "FM,,5.0W")}));
        // The report row's output name ends in .html, so the pipe is given that ending too. The
        // other rows use a plain name.
        const QString node =
            dir.filePath(args.constLast().endsWith(QLatin1String(".html")) ? QStringLiteral("node.html")
                                                                           : QStringLiteral("node"));
        // The pipe must exist before the run. Mode 0600 keeps it to the test's user.
        QCOMPARE(::mkfifo(QFile::encodeName(node).constData(), 0600), 0);
        args.replaceInStrings(QStringLiteral("LIST"), list);
        // The last argument is always the output, whatever placeholder the row put there.
        args.last() = node;

        const ProgramRun r = runCli(args);

        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.startsWith((QStringLiteral("cannot write ") + node +
                                   QStringLiteral(": it exists and is not a regular file"))
                                      .toUtf8()),
                 r.err.constData());
        // The pipe must still be there and still not be a regular file, so it was neither replaced
        // nor removed.
        QVERIFY(QFileInfo(node).exists() && !QFileInfo(node).isFile());
        // Only the list and the pipe may remain, so no temporary file from an attempted write is
        // left. QDir::System is needed for the pipe to be listed at all.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
                 2);
    }

    void versionAndHelp() {
        const ProgramRun version = runCli({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        // The version that project() in CMakeLists.txt gives, through the generated header.
        QCOMPARE(version.out, QByteArray("mzc216-cli ") + mzc::programVersion + "\n");
        // The version must be two numbers joined by a dot, such as 1.4.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+$"))
                    .match(QLatin1String(mzc::programVersion))
                    .hasMatch());
        const ProgramRun help = runCli({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains("  export FILE.DAT [-o CHANNELS.csv]\n"));
        QVERIFY(help.out.contains("  import CHANNELS.csv [--into FILE.DAT] [--band N] -o OUT.DAT\n"));
        QVERIFY(help.out.contains("--version"));
    }
};

// Runs the slots without a GUI application object; every check works through processes and files.
QTEST_GUILESS_MAIN(TestCliChannels)
#include "test_cli_channels.moc"
