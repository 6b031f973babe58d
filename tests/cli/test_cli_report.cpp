// mzc216-cli report, run as a program: the page in each language as HTML or PDF,
// without a display, and the refusals.

#include "common/cli_process.h"
#include "common/file_bytes.h"

#include <QDate>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

using mzc::test::dataFile;
using mzc::test::ProgramRun;
using mzc::test::readAll;
using mzc::test::runCli;

class TestCliReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Every other test starts the built tool as a separate process. A missing or
        // non-executable binary therefore fails once here, with its path as the message, instead
        // of as a string of unexplained exit-code mismatches.
        QVERIFY2(QFileInfo(mzc::test::cliProgram()).isExecutable(), qPrintable(mzc::test::cliProgram()));
    }

    // The page of the rich fixture as HTML: its language, today's date, the
    // channels in use or all of them, its embedded information and test
    // frequencies, and no unsaved changes (a file has none).
    void html_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("contains");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<int>("channelRows"); // rows of the channel table, its header not counted
        // The report must carry the day it was made in ISO form (year-month-day), so the expected
        // text is computed while the data rows are built.
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        // With no options the report is in zh-Hans and lists only the channels in use. The rich
        // fixture has 4 of them, while --all-channels in the next row lists all 16.
        QTest::newRow("Simplified Chinese by default")
            << QStringList()
            << QStringList{QStringLiteral("<html lang=\"zh-Hans\">"), QString::fromUtf8("<th>接收频率</th>"),
                           today, QString::fromUtf8("<p class=\"section\">嵌入信息</p>"),
                           QString::fromUtf8("<p class=\"section\">测试频率</p>"), QStringLiteral("<td>785.63412</td>")}
            << QStringList{QString::fromUtf8("未保存")} << 4;
        QTest::newRow("English, all channels")
            << QStringList{QStringLiteral("--language"), QStringLiteral("en"),
                           QStringLiteral("--all-channels")}
            << QStringList{QStringLiteral("<html lang=\"en\">"), QStringLiteral("<th>RX frequency</th>"),
                           QStringLiteral("<td>Carrier</td>"), QStringLiteral("<td class=\"caption\">Line 2</td>"),
                           QStringLiteral("<p class=\"section\">Test frequencies</p>")}
            << QStringList{QStringLiteral("unsaved")} << 16;
        // The Traditional forms differ from the Simplified ones (頻 against 频). A report that fell
        // back to zh-Hans would therefore miss these texts.
        QTest::newRow("Traditional Chinese")
            << QStringList{QStringLiteral("--language"), QStringLiteral("zh-Hant")}
            << QStringList{QStringLiteral("<html lang=\"zh-Hant\">"), QString::fromUtf8("<th>接收頻率</th>"),
                           QString::fromUtf8("<td>載波</td>"), QString::fromUtf8("<p class=\"section\">測試頻率</p>")}
            << QStringList{QString::fromUtf8("未保存")} << 4;
    }
    void html() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, contains);
        QFETCH(QStringList, absent);
        QFETCH(int, channelRows);
        // The folder and the report in it are removed when dir goes out of scope, at the end of
        // each data row.
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("plan.html"));
        // No display: the command needs none.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables the program has no platform name or display to connect to. A
        // report path that needed one would fail, which the empty standard error and exit 0 below
        // catch.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // runProgram is used instead of runCli because only it takes an environment. Each row's
        // options are appended after the shared report, file and -o part.
        const ProgramRun r = mzc::test::runProgram(
            mzc::test::cliProgram(),
            QStringList{QStringLiteral("report"), dataFile("rich.DAT"), QStringLiteral("-o"), output} +
                options,
            {}, environment);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        const QString html = QString::fromUtf8(readAll(output));
        QVERIFY(html.startsWith(QLatin1String("<!DOCTYPE html>")));
        for (const QString& text : contains) {
            QVERIFY2(html.contains(text), qPrintable(text));
        }
        for (const QString& text : absent) {
            QVERIFY2(!html.contains(text), qPrintable(text));
        }
        // The table is cut from its opening tag to the first </table> after it. This keeps the
        // rows of the embedded-information and test-frequency tables out of the count.
        const qsizetype table = html.indexOf(QLatin1String("<table class=\"channels\""));
        const QString channels = html.mid(table, html.indexOf(QLatin1String("</table>"), table) - table);
        // One more <tr> than channelRows for the header, e.g. 1 + 4 = 5 by default and 1 + 16 = 17
        // with --all-channels.
        QCOMPARE(channels.count(QLatin1String("<tr>")), 1 + channelRows);
    }

    void pdf() {
        QTemporaryDir dir;
        // The upper-case extension succeeding shows that the PDF kind is recognised from PLAN.PDF
        // as well as from .pdf.
        const QString output = dir.filePath(QStringLiteral("PLAN.PDF"));
        const ProgramRun r = runCli({QStringLiteral("report"), dataFile("rich.DAT"), QStringLiteral("-o"),
                                     output, QStringLiteral("--language"), QStringLiteral("zh-Hant")});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        const QByteArray bytes = readAll(output);
        QVERIFY(bytes.startsWith("%PDF-"));
        // A PDF begins with %PDF-. The font name in the bytes shows that zh-Hant text made the
        // report name a Traditional Chinese font.
        QVERIFY(bytes.contains("NotoSansCJKtc"));
    }

    // Exit 2, one line on standard error, nothing written.
    void errors_data() {
        QTest::addColumn<QStringList>("args"); // OUT stands for a file in a fresh folder
        QTest::addColumn<QString>("message");  // the line begins so
        // The usage part of this message repeats the help line checked in helpListsTheReport, so
        // the two must change together.
        QTest::newRow("no -o") << QStringList{QStringLiteral("report"), dataFile("rich.DAT")}
                               << QStringLiteral(
                                      "report: -o PLAN.pdf is required (usage: mzc216-cli report FILE.DAT "
                                      "-o PLAN.pdf|PLAN.html [--language zh-Hans|en|zh-Hant] "
                                      "[--all-channels])");
        QTest::newRow("an output of another kind")
            << QStringList{QStringLiteral("report"), dataFile("rich.DAT"), QStringLiteral("-o"),
                           QStringLiteral("OUT.txt")}
            << QStringLiteral(
                   "report: OUT.txt names neither a PDF nor an HTML file; end it in .pdf or .html");
        QTest::newRow("an unknown language")
            << QStringList{QStringLiteral("report"),  dataFile("rich.DAT"),         QStringLiteral("-o"),
                           QStringLiteral("OUT.pdf"), QStringLiteral("--language"), QStringLiteral("fr")}
            << QStringLiteral(
                   "report: --language 'fr' is not a language of the program; choose zh-Hans, en or zh-Hant");
        // MZC_TEST_DATA is the same prefix dataFile uses, so the expected message holds the full
        // path the tool was given.
        QTest::newRow("a damaged project file")
            << QStringList{QStringLiteral("report"), dataFile("short.DAT"), QStringLiteral("-o"),
                           QStringLiteral("OUT.pdf")}
            << QStringLiteral(MZC_TEST_DATA "/short.DAT is a damaged project file");
        // Only the start of the line is compared, so whatever reason the system gives after the
        // colon does not matter.
        QTest::newRow("a missing folder")
            << QStringList{QStringLiteral("report"), dataFile("rich.DAT"), QStringLiteral("-o"),
                           QStringLiteral("/nonexistent/dir/plan.html")}
            << QStringLiteral("cannot write /nonexistent/dir/plan.html: ");
        QTest::newRow("two files") << QStringList{QStringLiteral("report"), dataFile("rich.DAT"),
                                                  dataFile("rich.DAT"), QStringLiteral("-o"),
                                                  QStringLiteral("OUT.pdf")}
                                   << QStringLiteral("report: unexpected argument");
    }
    void errors() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Rows with OUT get a path in the fresh folder, e.g. OUT.txt becomes dir/OUT.txt. Rows
        // without it, like the missing folder, keep their arguments as they are.
        const QString out = dir.filePath(QStringLiteral("OUT"));
        // replaceInStrings replaces substrings, which is what turns OUT.pdf and OUT.txt into full
        // paths. The message is rewritten the same way so both quote one path.
        args.replaceInStrings(QStringLiteral("OUT"), out);
        message.replace(QStringLiteral("OUT"), out);
        const ProgramRun r = runCli(args);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        // The output of the tool is the failure text, so a wrong message shows what was printed
        // instead.
        QVERIFY2(r.err.startsWith(message.toUtf8()), r.err.constData());
        QCOMPARE(r.errorLines().size(), 1);
        // An empty listing shows no file, complete or partial, was left behind. The missing-folder
        // row writes outside this folder, so there the check only confirms nothing appeared here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void helpListsTheReport() {
        const ProgramRun help = runCli({QStringLiteral("--help")});
        // The line must match exactly, including its two-space indent and line end, so any change
        // to the help layout must be repeated here.
        QVERIFY(help.out.contains(
            "  report FILE.DAT -o PLAN.pdf|PLAN.html [--language zh-Hans|en|zh-Hant] [--all-channels]\n"));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, so the test runner itself needs no display
// either.
QTEST_GUILESS_MAIN(TestCliReport)
#include "test_cli_report.moc"
