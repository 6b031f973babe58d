// mzc216-cli dump and build, run as a program.

#include "common/cli_process.h"
#include "common/file_bytes.h"
#include "common/image_fixtures.h"
#include "core/project/project_file.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using mzc::test::cliProgram;
using mzc::test::dataFile;
using mzc::test::runCli;
using mzc::test::runProgram;
using Run = mzc::test::ProgramRun;

// Path of the simulator program in the build folder. The rows that end in a pipe or a device use
// it to check that mzc216-sim --dump refuses such a node with the same message the CLI gives,
// apart from its "mzc216-sim: " prefix.
QString simPath() {
    return QStringLiteral(MZC_BINARY_DIR "/src/sim/mzc216-sim");
}

// The rich document with one field of one section replaced by a JSON value.
QByteArray richWith(const QString& section, const QString& key, const QJsonValue& value) {
    // QJsonObject is a value type, so the edited section has to be inserted back into doc. Without
    // that step the change would be lost. The result is written out again by QJsonDocument, so its
    // layout may differ from the fixture; only the refusal message is compared.
    QJsonObject doc = QJsonDocument::fromJson(mzc::test::readAll(dataFile("rich.json"))).object();
    QJsonObject part = doc.value(section).toObject();
    part.insert(key, value);
    doc.insert(section, part);
    return QJsonDocument(doc).toJson();
}

// The rich document with the text of one key replaced (the first occurrence).
QByteArray richReplaced(const QByteArray& from, const QByteArray& to) {
    // Edits the raw text, so the rest of the fixture keeps its exact bytes. It can also insert
    // what QJsonDocument cannot hold or write, such as 1e400, a number with a million digits, or
    // 9000 open brackets.
    QByteArray doc = mzc::test::readAll(dataFile("rich.json"));
    const qsizetype at = doc.indexOf(from);
    Q_ASSERT(at >= 0);
    return doc.replace(at, from.size(), to);
}

using mzc::test::readAll;
using mzc::test::writeAll;

// The bytes the layout gives for the start-up state, behind the file header: built
// here from the layout table, not by the codec.
QByteArray startupFile() {
    // The 5 header bytes plus the 848-byte image give 853 bytes, the size every built file is
    // checked against.
    return QByteArray("KPL48") + mzc::test::startupImageBytes();
}

} // namespace

// Each test runs mzc216-cli as a separate process through runCli, which returns the exit code and
// the raw bytes of standard output and standard error. Files live in a QTemporaryDir that is
// removed when the test function returns.
class TestCli : public QObject {
    Q_OBJECT

private slots:
    // Every later test needs the program, so this fails once with the path that was looked for,
    // instead of failing in each test.
    void initTestCase() { QVERIFY2(QFileInfo(cliProgram()).isExecutable(), qPrintable(cliProgram())); }

    void buildOfTheStartupDocumentWritesTheStartupBytes() {
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("state.json"));
        const QString dat = dir.filePath(QStringLiteral("out.DAT"));
        writeAll(json, mzc::test::startupDocument());
        // On success build must print nothing to standard error.
        const Run r = runCli({QStringLiteral("build"), json, QStringLiteral("-o"), dat});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        const QByteArray bytes = readAll(dat);
        // The size is compared first, so a wrong length is reported as two numbers rather than as
        // a long byte comparison.
        QCOMPARE(bytes.size(), 853);
        QCOMPARE(bytes, startupFile());
    }

    // This is the reverse of the previous test: bytes made from the layout table, not by the
    // codec, must dump to exactly the start-up document text.
    void dumpPrintsTheStartupDocumentBack() {
        QTemporaryDir dir;
        const QString dat = dir.filePath(QStringLiteral("startup.DAT"));
        writeAll(dat, startupFile());
        const Run r = runCli({QStringLiteral("dump"), dat});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, mzc::test::startupDocument());
    }

    // Checks the round trip both ways. The fixture image dumps to the fixture JSON, and building
    // that JSON and dumping it again gives the same text.
    void richFixture() {
        const Run dump = runCli({QStringLiteral("dump"), dataFile("rich.DAT")});
        QCOMPARE(dump.exitCode, 0);
        QCOMPARE(dump.out, readAll(dataFile("rich.json")));
        // build of that document, then dump again, prints it again.
        QTemporaryDir dir;
        const QString dat = dir.filePath(QStringLiteral("rich.DAT"));
        QCOMPARE(runCli({QStringLiteral("build"), dataFile("rich.json"), QStringLiteral("-o"), dat}).exitCode,
                 0);
        const Run again = runCli({QStringLiteral("dump"), dat});
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.out, dump.out);
    }

    void buildReadsStandardInput() {
        QTemporaryDir dir;
        const QString dat = dir.filePath(QStringLiteral("in.DAT"));
        // "-" as the input file makes build read the document from standard input, which runCli
        // fills from its second argument.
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
        // The existing file is 2000 bytes, longer than the 853 that build writes. Equality
        // afterwards shows nothing of the old tail is left behind.
        writeAll(dat, QByteArray(2000, 'x'));
        QCOMPARE(runCli({QStringLiteral("build"), json, QStringLiteral("-o"), dat}).exitCode, 0);
        QCOMPARE(readAll(dat), startupFile());
    }

    void dumpThenBuildNeverFails() {
        // Odd images (hex digits in frequencies, odd signalling words, any text bytes)
        // dump to documents that build accepts, and build writes the state again.
        QTemporaryDir dir;
        // The fixed seed 31337 gives the same 25 images on every run. Odd i uses gen.bytes (any
        // bytes at all); even i uses gen.imageLike.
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
            // The check compares the first and second dumps, not the raw image bytes. The odd
            // bytes only have to survive as far as the document shows them.
            QCOMPARE(again.out, dump.out);
        }
    }

    // Each row gives the arguments and the start of the single error line. Rows where the
    // operating system's reason follows ": " give only the text before it, because errors()
    // compares prefixes.
    void errors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        const QString missing = QStringLiteral("/nonexistent/dir/x.DAT");
        QTest::newRow("no arguments to dump")
            << QStringList{QStringLiteral("dump")} << QByteArray("dump: missing argument");
        QTest::newRow("two files to dump")
            << QStringList{QStringLiteral("dump"), dataFile("rich.DAT"), dataFile("rich.DAT")}
            << QByteArray("dump: unexpected argument");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("dump"), QStringLiteral("--frob"), dataFile("rich.DAT")}
            << QByteArray("dump: Unknown option 'frob'");
        QTest::newRow("missing project file") << QStringList{QStringLiteral("dump"), missing}
                                              << QByteArray("cannot read /nonexistent/dir/x.DAT: ");
        QTest::newRow("wrong header") << QStringList{QStringLiteral("dump"), dataFile("wrong_header.DAT")}
                                      << QByteArray(MZC_TEST_DATA "/wrong_header.DAT is not a project file");
        // short.DAT has 852 bytes, one less than the 853 a project file has, and the message gives
        // both counts.
        QTest::newRow("short file") << QStringList{QStringLiteral("dump"), dataFile("short.DAT")}
                                    << QByteArray(MZC_TEST_DATA
                                                  "/short.DAT is a damaged project file: 852 "
                                                  "bytes, a project file has 853 (it was cut short)");
        QTest::newRow("empty file") << QStringList{QStringLiteral("dump"), dataFile("empty.DAT")}
                                    << QByteArray(MZC_TEST_DATA
                                                  "/empty.DAT is not a project file (the file is "
                                                  "empty)");
        QTest::newRow("build without -o") << QStringList{QStringLiteral("build"), dataFile("rich.json")}
                                          << QByteArray("build: -o FILE.DAT is required");
        QTest::newRow("build without input")
            << QStringList{QStringLiteral("build"), QStringLiteral("-o"), QStringLiteral("x.DAT")}
            << QByteArray("build: missing argument");
        QTest::newRow("build of a missing document")
            << QStringList{QStringLiteral("build"), missing, QStringLiteral("-o"), QStringLiteral("x.DAT")}
            << QByteArray("cannot read /nonexistent/dir/x.DAT: ");
        // A project file handed to build is read as JSON and refused by the parser, not by a check
        // of its header.
        QTest::newRow("build of a project file")
            << QStringList{QStringLiteral("build"), dataFile("rich.DAT"), QStringLiteral("-o"),
                           QStringLiteral("x.DAT")}
            << QByteArray(MZC_TEST_DATA "/rich.DAT: document: not valid JSON: ");
        QTest::newRow("build into a missing folder")
            << QStringList{QStringLiteral("build"), dataFile("rich.json"), QStringLiteral("-o"), missing}
            << QByteArray("cannot write /nonexistent/dir/x.DAT: ");
    }
    void errors() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        const Run r = runCli(args);
        // Every refusal in the table exits with status 2 and writes nothing to standard output.
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.startsWith(message), r.err.constData());
        // The message is one line, ended by exactly one newline.
        QVERIFY2(r.err.endsWith('\n') && r.err.count('\n') == 1, r.err.constData());
        // Several rows name a relative x.DAT. This shows that no such file appeared in the working
        // directory after a refusal.
        QVERIFY(!QFileInfo::exists(QStringLiteral("x.DAT")));
    }

    void refusedDocumentWritesNothing() {
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("bad.json"));
        const QString dat = dir.filePath(QStringLiteral("kept.DAT"));
        QByteArray doc = readAll(dataFile("rich.json"));
        // Replaces the first channel's receive signalling with a value the build refuses, so the
        // whole document is refused.
        doc.replace("\"rxQtDqt\": \"88.5\"", "\"rxQtDqt\": \"D99N\"");
        writeAll(json, doc);
        writeAll(dat, QByteArray("old"));
        const Run r = runCli({QStringLiteral("build"), json, QStringLiteral("-o"), dat});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(
            r.err,
            (json + QStringLiteral(": channels[0].rxQtDqt: \"D99N\" is not a signalling value\n")).toUtf8());
        QCOMPARE(readAll(dat), QByteArray("old"));
        // The same refusal with an output that does not exist yet must not create it.
        const QString fresh = dir.filePath(QStringLiteral("fresh.DAT"));
        QCOMPARE(runCli({QStringLiteral("build"), json, QStringLiteral("-o"), fresh}).exitCode, 2);
        QVERIFY(!QFileInfo::exists(fresh));
    }

    void buildIntoADirectoryFails() {
        QTemporaryDir dir;
        const Run r =
            runCli({QStringLiteral("build"), dataFile("rich.json"), QStringLiteral("-o"), dir.path()});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(
            r.err.startsWith((QStringLiteral("cannot write ") + dir.path() + QStringLiteral(": ")).toUtf8()),
            r.err.constData());
        QVERIFY(QFileInfo(dir.path()).isDir());
    }

    // Untrusted documents: refused with exit 2 and one short line, never a crash, an
    // abort or a read without end; nothing is written.
    void untrustedDocumentIsRefused_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QByteArray>("message"); // after "FILE: "
        // 47600 open brackets, far beyond the limit of 8 levels. The expected message shows the
        // depth is refused with its own message, not as invalid JSON.
        QTest::newRow("47600 levels of arrays")
            << QByteArray(47600, '[')
            << QByteArray("document: nested deeper than 8 levels (a state document has 3)");
        // 9000 brackets inside an otherwise valid document hit the same depth limit. Only the
        // common prefix of the message is checked.
        QTest::newRow("deep nesting inside the document")
            << richReplaced("\"version\": 1,", "\"version\": 1, \"x\": " + QByteArray(9000, '[') + ",")
            << QByteArray("document: nested deeper than 8 levels");
        // 1e400 is beyond the range of a double, so the parser reports a number overflow and
        // quotes the token.
        QTest::newRow("1e400") << richReplaced("\"version\": 1", "\"version\": 1e400")
                               << QByteArray("document: not valid JSON: number overflow parsing '1e400'");
        // A one followed by a million nines (a nine and a million more). The message quotes only
        // the start of the number, so only ten nines are expected before the check stops.
        QTest::newRow("a million digits")
            << richReplaced("\"txLowPower\": ", "\"txLowPower\": 9" + QByteArray(1000000, '9'))
            << QByteArray("document: not valid JSON: number overflow parsing '9999999999");
        // 10 << 20 is 10485760 characters, far above the 1048576-byte limit. The size is refused
        // before any field is looked at.
        QTest::newRow("a 10 MB infoLine1")
            << richWith(QStringLiteral("embeddedInfo"), QStringLiteral("infoLine1"), QString(10 << 20, u'x'))
            << QByteArray("document: larger than 1048576 bytes (1 MiB)");
        // 40 ASCII characters take 40 bytes in GBK, one byte each, against the 32 the field holds.
        QTest::newRow("a 40-character infoLine1")
            << richWith(QStringLiteral("embeddedInfo"), QStringLiteral("infoLine1"), QString(40, u'a'))
            << "embeddedInfo.infoLine1: \"" + QByteArray(40, 'a') +
                   "\" takes 40 bytes in GBK, the field holds 32 (a character outside ASCII takes two)";
        // 500000 digits are quoted as their first 60 followed by "…". The message still counts all
        // 500000 bytes, and it stays under the 400 bytes checked below.
        QTest::newRow("a 500 KB idCode")
            << richWith(QStringLiteral("optionalFunctions"), QStringLiteral("idCode"), QString(500000, u'7'))
            << "optionalFunctions.idCode: \"" + QByteArray(60, '7') +
                   "…\" takes 500000 bytes in GBK, the field holds 10 (a character outside ASCII takes two)";
        QTest::newRow("scan delay hello")
            << richWith(QStringLiteral("optionalFunctions"), QStringLiteral("scanReceiveDelayTime"),
                        QStringLiteral("hello"))
            << QByteArray(
                   "optionalFunctions.scanReceiveDelayTime: \"hello\" is not a scan delay (empty, or a whole "
                   "number of seconds -32768..32767)");
        // 8 and 9 are not octal digits, so D089N is refused with the hint about DCS codes.
        QTest::newRow("DCS D089N") << richReplaced("\"rxQtDqt\": \"88.5\"", "\"rxQtDqt\": \"D089N\"")
                                   << QByteArray(
                                          "channels[0].rxQtDqt: \"D089N\" is not a signalling value (a DCS "
                                          "code has three octal digits, 0 to 7)");
    }
    void untrustedDocumentIsRefused() {
        QFETCH(QByteArray, document);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("untrusted.json"));
        writeAll(input, document);
        const QString dat = dir.filePath(QStringLiteral("out.DAT"));
        const Run r = runCli({QStringLiteral("build"), input, QStringLiteral("-o"), dat});
        QCOMPARE(r.exitCode, 2);
        // The message must follow the input path and ": ". left(400) keeps a failure report short
        // even if the program printed the whole document.
        QVERIFY2(r.err.startsWith(input.toUtf8() + ": " + message), r.err.left(400).constData());
        QVERIFY2(r.err.endsWith('\n') && r.err.count('\n') == 1, r.err.left(400).constData());
        // Bounds the whole line, so no row can echo a large part of the document back.
        QVERIFY2(r.err.size() < 400, r.err.left(400).constData());
        QVERIFY(!QFileInfo::exists(dat));
    }

    void dumpReadsOnlyTheProjectFile() {
        // A project file followed by 4 MB of anything dumps as the project file.
        QTemporaryDir dir;
        const QString dat = dir.filePath(QStringLiteral("long.DAT"));
        // 4 << 20 is 4194304 bytes of 0xAB after the 853 bytes of the start-up file. The dump must
        // equal the plain start-up document, so the trailing bytes change nothing.
        writeAll(dat, startupFile() + QByteArray(4 << 20, '\xAB'));
        const Run r = runCli({QStringLiteral("dump"), dat});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, mzc::test::startupDocument());
    }

    // An output that exists and is not a regular file is never replaced (an atomic
    // write renames a new file over its target: as root, -o /dev/null would replace
    // the system's device).
    void outputThatIsNotARegularFileIsKept_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args"); // TARGET stands for the node
        QTest::addColumn<bool>("device");      // the node is a character device, else a pipe
        QTest::addColumn<QString>("prefix");   // of the message
        // Each "TARGET" in the arguments is replaced by the node's path before the program runs.
        const QString target = QStringLiteral("TARGET");
        const QStringList build{QStringLiteral("build"), dataFile("rich.json"), QStringLiteral("-o"), target};
        // An empty prefix means the message starts with "cannot write" itself.
        QTest::newRow("build -o a pipe") << cliProgram() << build << false << QString();
        QTest::newRow("build -o a device") << cliProgram() << build << true << QString();
        // The port does not exist, yet the expected message is about the output. So the output
        // must be refused before the port is opened.
        QTest::newRow("read -o a pipe")
            << cliProgram()
            << QStringList{QStringLiteral("read"), QStringLiteral("--port"),
                           QStringLiteral("/nonexistent/port"), QStringLiteral("-o"), target}
            << false << QString();
        // "OTHER" becomes other.DAT in the test's folder. Only the --json output is the node, so
        // the node check applies to that output as well.
        QTest::newRow("read --json a device") << cliProgram()
                                              << QStringList{QStringLiteral("read"),
                                                             QStringLiteral("--port"),
                                                             QStringLiteral("/nonexistent/port"),
                                                             QStringLiteral("-o"),
                                                             QStringLiteral("OTHER"),
                                                             QStringLiteral("--json"),
                                                             target}
                                              << true << QString();
        QTest::newRow("mzc216-sim --dump a pipe")
            << simPath() << QStringList{QStringLiteral("--dump"), target} << false
            << QStringLiteral("mzc216-sim: ");
        QTest::newRow("mzc216-sim --dump a device")
            << simPath() << QStringList{QStringLiteral("--dump"), target} << true
            << QStringLiteral("mzc216-sim: ");
    }
    void outputThatIsNotARegularFileIsKept() {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(bool, device);
        QFETCH(QString, prefix);
        QTemporaryDir dir;
        const QString node = dir.filePath(QStringLiteral("node"));
        const QByteArray native = QFile::encodeName(node);
        // Making a character device usually needs privileges. When mknod or mkfifo fails, the row
        // is skipped rather than failed.
        const int made = device
                             ? ::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) // the null device
                             : ::mkfifo(native.constData(), 0600);
        if (made != 0) {
            QSKIP("this process may not make such a node");
        }
        // lstat does not follow links. The mode and inode taken here identify the node itself.
        struct stat before {};
        QCOMPARE(::lstat(native.constData(), &before), 0);
        // "OTHER" is replaced first, then every "TARGET" becomes the node's path.
        args.replaceInStrings(QStringLiteral("OTHER"), dir.filePath(QStringLiteral("other.DAT")));
        args.replaceInStrings(QStringLiteral("TARGET"), node);

        const Run r = runProgram(program, args);

        QCOMPARE(r.exitCode, 2);
        QCOMPARE(QString::fromUtf8(r.err),
                 prefix +
                     QStringLiteral("cannot write %1: it exists and is not a regular file (it is a device, "
                                    "folder, pipe or the like), so it is not replaced; choose another file "
                                    "name\n")
                         .arg(node));
        struct stat after {};
        QCOMPARE(::lstat(native.constData(), &after), 0);
        // The same mode and the same inode show the node was not renamed over or recreated.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        // QDir::System is needed to list FIFOs and device nodes. The single entry "node" shows
        // that no temporary file was left behind and that other.DAT was never written.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{QStringLiteral("node")});
    }

    void longArgumentsAreQuotedShort_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        // 5000 characters, far longer than any message may quote.
        const QString longText(5000, u'z');
        QTest::newRow("unknown command")
            << QStringList{longText}
            << "unknown command '" + QByteArray(60, 'z') + "…' (see mzc216-cli --help)\n";
        QTest::newRow("unexpected argument")
            << QStringList{QStringLiteral("dump"), dataFile("rich.DAT"), longText}
            << "dump: unexpected argument '" + QByteArray(60, 'z') + "…' (usage: mzc216-cli dump FILE.DAT)\n";
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("dump"), QStringLiteral("--") + longText}
            << "dump: Unknown option '" + QByteArray(44, 'z') + "… (usage: mzc216-cli dump FILE.DAT)\n";
    }
    void longArgumentsAreQuotedShort() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        const Run r = runCli(args);
        QCOMPARE(r.exitCode, 2);
        // The whole message, newline included, must match, so nothing more of the long argument
        // appears.
        QCOMPARE(r.err, message);
    }

    void helpListsBothCommands() {
        // --help exits with status 0 and prints to standard output a usage line for each of the
        // two commands.
        const Run r = runCli({QStringLiteral("--help")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains("dump FILE.DAT"));
        QVERIFY(r.out.contains("build STATE.json -o FILE.DAT"));
    }
};

// Generates main with a QCoreApplication, no GUI, and runs every private slot in order.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
