// mzc216-cli dump and build, run as a program (contracts/cli.md).

#include "common/file_bytes.h"
#include "core/project/project_file.h"
#include "image/image_fixtures.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString cliPath() {
    return QStringLiteral(MZC_BINARY_DIR "/src/cli/mzc216-cli");
}
QString fixture(const char* name) {
    return QStringLiteral(MZC_TEST_DATA "/") + QLatin1String(name);
}

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runCli(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(cliPath(), args);
    Run r;
    if (!p.waitForStarted(10000)) {
        return r;
    }
    if (!input.isEmpty()) {
        p.write(input);
    }
    p.closeWriteChannel();
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        return r;
    }
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

using mzc::test::readAll;
using mzc::test::writeAll;

// The bytes the layout gives for the start-up state, behind the file header: built
// here from the layout table, not by the codec.
QByteArray startupFile() {
    return QByteArray("KPL48") + mzc::test::startupImageBytes();
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QFileInfo(cliPath()).isExecutable(), qPrintable(cliPath())); }

    void buildOfTheStartupDocumentWritesTheStartupBytes() {
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("state.json"));
        const QString dat = dir.filePath(QStringLiteral("out.DAT"));
        writeAll(json, mzc::test::startupDocument());
        const Run r = runCli({QStringLiteral("build"), json, QStringLiteral("-o"), dat});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        const QByteArray bytes = readAll(dat);
        QCOMPARE(bytes.size(), 853);
        QCOMPARE(bytes, startupFile());
    }

    void dumpPrintsTheStartupDocumentBack() {
        QTemporaryDir dir;
        const QString dat = dir.filePath(QStringLiteral("startup.DAT"));
        writeAll(dat, startupFile());
        const Run r = runCli({QStringLiteral("dump"), dat});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, mzc::test::startupDocument());
    }

    void richFixture() {
        const Run dump = runCli({QStringLiteral("dump"), fixture("rich.DAT")});
        QCOMPARE(dump.exitCode, 0);
        QCOMPARE(dump.out, readAll(fixture("rich.json")));
        // build of that document, then dump again, prints it again.
        QTemporaryDir dir;
        const QString dat = dir.filePath(QStringLiteral("rich.DAT"));
        QCOMPARE(runCli({QStringLiteral("build"), fixture("rich.json"), QStringLiteral("-o"), dat}).exitCode,
                 0);
        const Run again = runCli({QStringLiteral("dump"), dat});
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.out, dump.out);
    }

    void buildReadsStandardInput() {
        QTemporaryDir dir;
        const QString dat = dir.filePath(QStringLiteral("in.DAT"));
        const Run r = runCli({QStringLiteral("build"), QStringLiteral("-"), QStringLiteral("-o"), dat},
                             mzc::test::startupDocument());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(readAll(dat), startupFile());
    }

    void buildReplacesALongerFile() {
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("state.json"));
        const QString dat = dir.filePath(QStringLiteral("old.DAT"));
        writeAll(json, mzc::test::startupDocument());
        writeAll(dat, QByteArray(2000, 'x'));
        QCOMPARE(runCli({QStringLiteral("build"), json, QStringLiteral("-o"), dat}).exitCode, 0);
        QCOMPARE(readAll(dat), startupFile());
    }

    void dumpThenBuildNeverFails() {
        // Odd images (hex digits in frequencies, odd signalling words, any text bytes)
        // dump to documents that build accepts, and build writes the state again.
        QTemporaryDir dir;
        mzc::test::StateGenerator gen(31337);
        for (int i = 0; i < 25; ++i) {
            const QString dat = dir.filePath(QStringLiteral("odd%1.DAT").arg(i));
            writeAll(dat, QByteArray("KPL48") + (i % 2 ? gen.bytes(848) : gen.imageLike(848)));
            const Run dump = runCli({QStringLiteral("dump"), dat});
            QCOMPARE(dump.exitCode, 0);
            const QString json = dir.filePath(QStringLiteral("odd%1.json").arg(i));
            writeAll(json, dump.out);
            const QString rebuilt = dir.filePath(QStringLiteral("rebuilt%1.DAT").arg(i));
            const Run build = runCli({QStringLiteral("build"), json, QStringLiteral("-o"), rebuilt});
            QVERIFY2(build.exitCode == 0, build.err.constData());
            QCOMPARE(readAll(rebuilt).size(), 853);
            const Run again = runCli({QStringLiteral("dump"), rebuilt});
            QCOMPARE(again.exitCode, 0);
            QCOMPARE(again.out, dump.out);
        }
    }

    void errors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        const QString missing = QStringLiteral("/nonexistent/dir/x.DAT");
        QTest::newRow("no arguments to dump")
            << QStringList{QStringLiteral("dump")} << QByteArray("dump: missing argument");
        QTest::newRow("two files to dump")
            << QStringList{QStringLiteral("dump"), fixture("rich.DAT"), fixture("rich.DAT")}
            << QByteArray("dump: unexpected argument");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("dump"), QStringLiteral("--frob"), fixture("rich.DAT")}
            << QByteArray("dump: Unknown option 'frob'");
        QTest::newRow("missing project file") << QStringList{QStringLiteral("dump"), missing}
                                              << QByteArray("cannot read /nonexistent/dir/x.DAT: ");
        QTest::newRow("wrong header") << QStringList{QStringLiteral("dump"), fixture("wrong_header.DAT")}
                                      << QByteArray(MZC_TEST_DATA "/wrong_header.DAT is not a project file");
        QTest::newRow("short file") << QStringList{QStringLiteral("dump"), fixture("short.DAT")}
                                    << QByteArray(MZC_TEST_DATA
                                                  "/short.DAT is not a project file (852 bytes");
        QTest::newRow("build without -o") << QStringList{QStringLiteral("build"), fixture("rich.json")}
                                          << QByteArray("build: -o FILE.DAT is required");
        QTest::newRow("build without input")
            << QStringList{QStringLiteral("build"), QStringLiteral("-o"), QStringLiteral("x.DAT")}
            << QByteArray("build: missing argument");
        QTest::newRow("build of a missing document")
            << QStringList{QStringLiteral("build"), missing, QStringLiteral("-o"), QStringLiteral("x.DAT")}
            << QByteArray("cannot read /nonexistent/dir/x.DAT: ");
        QTest::newRow("build of a project file")
            << QStringList{QStringLiteral("build"), fixture("rich.DAT"), QStringLiteral("-o"),
                           QStringLiteral("x.DAT")}
            << QByteArray(MZC_TEST_DATA "/rich.DAT: document: not valid JSON: ");
        QTest::newRow("build into a missing folder")
            << QStringList{QStringLiteral("build"), fixture("rich.json"), QStringLiteral("-o"), missing}
            << QByteArray("cannot write /nonexistent/dir/x.DAT: ");
    }
    void errors() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        const Run r = runCli(args);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.startsWith(message), r.err.constData());
        QVERIFY2(r.err.endsWith('\n') && r.err.count('\n') == 1, r.err.constData());
        QVERIFY(!QFileInfo::exists(QStringLiteral("x.DAT")));
    }

    void refusedDocumentWritesNothing() {
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("bad.json"));
        const QString dat = dir.filePath(QStringLiteral("kept.DAT"));
        QByteArray doc = readAll(fixture("rich.json"));
        doc.replace("\"rxQtDqt\": \"88.5\"", "\"rxQtDqt\": \"D99N\"");
        writeAll(json, doc);
        writeAll(dat, QByteArray("old"));
        const Run r = runCli({QStringLiteral("build"), json, QStringLiteral("-o"), dat});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(
            r.err,
            (json + QStringLiteral(": channels[0].rxQtDqt: \"D99N\" is not a signalling value\n")).toUtf8());
        QCOMPARE(readAll(dat), QByteArray("old"));
        const QString fresh = dir.filePath(QStringLiteral("fresh.DAT"));
        QCOMPARE(runCli({QStringLiteral("build"), json, QStringLiteral("-o"), fresh}).exitCode, 2);
        QVERIFY(!QFileInfo::exists(fresh));
    }

    void buildIntoADirectoryFails() {
        QTemporaryDir dir;
        const Run r =
            runCli({QStringLiteral("build"), fixture("rich.json"), QStringLiteral("-o"), dir.path()});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(
            r.err.startsWith((QStringLiteral("cannot write ") + dir.path() + QStringLiteral(": ")).toUtf8()),
            r.err.constData());
        QVERIFY(QFileInfo(dir.path()).isDir());
    }

    void helpListsBothCommands() {
        const Run r = runCli({QStringLiteral("--help")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains("dump FILE.DAT"));
        QVERIFY(r.out.contains("build STATE.json -o FILE.DAT"));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
