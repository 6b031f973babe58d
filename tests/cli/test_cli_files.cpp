// mzc216-cli and the files around a command: an input that is not a regular file
// is refused at once (a pipe without a writer never holds the tool), an output is
// never one of the command's inputs, a read-only file or a loop of links, and
// several copies writing one output at once all succeed.

#include "common/cli_process.h"
#include "common/file_bytes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The files of one case in a folder of its own; in arguments, the names in
// capitals stand for them.
struct Files {
    // The folder and all it holds are removed when the Files object is destroyed, so every case
    // starts empty.
    QTemporaryDir dir;

    // A name with a slash, such as "out/plan.DAT", gives a path in a subfolder, which has to exist
    // before anything is written there.
    QString path(const QString& name) const { return dir.filePath(name); }

    // A project, its state document and a channel list of it: P.DAT, S.json, C.csv.
    void makeInputs() {
        // The tests work on copies of the fixtures, so a command that wrote over an input would
        // not damage the shared test data.
        QVERIFY(QFile::copy(dataFile("rich.DAT"), path(u"P.DAT"_s)));
        QVERIFY(QFile::copy(dataFile("rich.json"), path(u"S.json"_s)));
        // C.csv is exported from P.DAT, so the channel list matches the project it is later
        // imported into.
        const ProgramRun csv = runCli({u"export"_s, path(u"P.DAT"_s), u"-o"_s, path(u"C.csv"_s)});
        QCOMPARE(csv.exitCode, 0);
    }

    // Each argument exactly equal to one of the listed names becomes its path in the folder;
    // options, command names, "sim" and /dev/zero pass unchanged. Example: {"dump", "FIFO"}
    // becomes {"dump", "<folder>/FIFO"}.
    QStringList arguments(QStringList args) const {
        for (QString& arg : args) {
            for (const QString& name :
                 {u"P.DAT"_s, u"S.json"_s, u"C.csv"_s, u"FIFO"_s, u"LINK"_s, u"HARD"_s, u"X.DAT"_s,
                  u"LINKX"_s, u"RO"_s, u"LOOP"_s, u"OUT"_s, u"PLAN.html"_s}) {
                if (arg == name) {
                    arg = path(name);
                }
            }
        }
        return args;
    }

    // Every file of the folder with its bytes (links as their targets).
    QMap<QString, QByteArray> snapshot() const {
        // Compared before and after a command to show that it created, replaced or changed nothing
        // in the folder.
        QMap<QString, QByteArray> files;
        const QDir folder(dir.path());
        for (const QFileInfo& entry :
             folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            // Links are recorded by their target, so a dangling link or a loop still gives an
            // entry; any entry that is neither a link nor a file is recorded only as a marker,
            // without being read.
            files.insert(entry.fileName(), entry.isSymLink() ? ("-> " + entry.symLinkTarget().toUtf8())
                                           : entry.isFile()  ? readAll(entry.filePath())
                                                             : QByteArray("node"));
        }
        return files;
    }
};

} // namespace

class TestCliFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QFileInfo(cliProgram()).isExecutable(), qPrintable(cliProgram())); }

    // Every command that reads a file refuses a pipe (that nobody writes to) or a
    // device at once, naming it, and writes nothing.
    void inputThatIsNotARegularFileIsRefusedAtOnce_data() {
        // Arguments use the capital names; input is the name as given, mapped later; cause is the
        // reason text that follows the name in the message.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("input"); // the file named in the message
        QTest::addColumn<QString>("cause");
        const QString pipe = u"it is a pipe (FIFO), not a regular file, so it is not read"_s;
        const QString device = u"it is a device, not a regular file, so it is not read"_s;
        QTest::newRow("dump") << QStringList{u"dump"_s, u"FIFO"_s} << u"FIFO"_s << pipe;
        QTest::newRow("diff, first") << QStringList{u"diff"_s, u"FIFO"_s, u"P.DAT"_s} << u"FIFO"_s << pipe;
        QTest::newRow("diff, second") << QStringList{u"diff"_s, u"P.DAT"_s, u"FIFO"_s} << u"FIFO"_s << pipe;
        QTest::newRow("export") << QStringList{u"export"_s, u"FIFO"_s, u"-o"_s, u"OUT"_s} << u"FIFO"_s
                                << pipe;
        QTest::newRow("import of a pipe")
            << QStringList{u"import"_s, u"FIFO"_s, u"-o"_s, u"OUT"_s} << u"FIFO"_s << pipe;
        // The project given with --into is an input too, so it is refused just like the main
        // input.
        QTest::newRow("import into a pipe")
            << QStringList{u"import"_s, u"C.csv"_s, u"--into"_s, u"FIFO"_s, u"-o"_s, u"OUT"_s} << u"FIFO"_s
            << pipe;
        QTest::newRow("build") << QStringList{u"build"_s, u"FIFO"_s, u"-o"_s, u"OUT"_s} << u"FIFO"_s << pipe;
        QTest::newRow("report") << QStringList{u"report"_s, u"FIFO"_s, u"-o"_s, u"PLAN.html"_s} << u"FIFO"_s
                                << pipe;
        QTest::newRow("write") << QStringList{u"write"_s, u"--port"_s, u"sim"_s, u"FIFO"_s} << u"FIFO"_s
                               << pipe;
        // /dev/zero is not one of the folder names, so it is used as given; reading it would never
        // end, so the case can only finish if the tool refuses it before reading.
        QTest::newRow("dump of a device")
            << QStringList{u"dump"_s, u"/dev/zero"_s} << u"/dev/zero"_s << device;
        QTest::newRow("build of a device")
            << QStringList{u"build"_s, u"/dev/zero"_s, u"-o"_s, u"OUT"_s} << u"/dev/zero"_s << device;
    }
    void inputThatIsNotARegularFileIsRefusedAtOnce() {
        QFETCH(QStringList, args);
        QFETCH(QString, input);
        QFETCH(QString, cause);
        Files files;
        files.makeInputs();
        // The pipe gets mode 0600, and no process ever opens it for writing, so a blocking read of
        // it would wait forever.
        QCOMPARE(::mkfifo(QFile::encodeName(files.path(u"FIFO"_s)).constData(), 0600), 0);
        const auto before = files.snapshot();
        QProcess cli;
        // QProcess is used directly instead of runCli, so a tool that hangs can be stopped after
        // the timeout.
        cli.start(cliProgram(), files.arguments(args));
        // The tool ends by itself; a tool that waits for the pipe is stopped here.
        const bool ended = cli.waitForFinished(15000);
        if (!ended) {
            // The tool is killed and then waited for before the check fails, so no running copy is
            // left behind.
            cli.kill();
            cli.waitForFinished();
        }
        QVERIFY2(ended, "the tool waited for the pipe");
        QCOMPARE(cli.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(cli.readAllStandardError()),
                 u"cannot read %1: %2\n"_s.arg(files.arguments({input}).constFirst(), cause));
        // Equal snapshots show that no output and no partial file was created.
        QCOMPARE(files.snapshot(), before);
    }

    // An output that is one of the command's inputs (by any name), or that two
    // outputs share, is refused before anything is read or written.
    void outputOntoAnInputIsRefused_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message"); // names replaced by their paths
        // The placeholders are the command, the output as written, the word input or the option
        // that named the clashing input, and that input; the --into row shows the second form.
        const QString input =
            u"%1: the output -o %2 is the %3 %4: writing it would replace what the command reads; "
            "choose another output file\n"_s;
        QTest::newRow("export onto its project")
            << QStringList{u"export"_s, u"P.DAT"_s, u"-o"_s, u"P.DAT"_s}
            << input.arg(u"export"_s, u"P.DAT"_s, u"input"_s, u"P.DAT"_s);
        // LINK is a symbolic link to P.DAT, so the clash has to be found by where the name leads,
        // not by comparing the strings.
        QTest::newRow("export onto a link to its project")
            << QStringList{u"export"_s, u"P.DAT"_s, u"-o"_s, u"LINK"_s}
            << input.arg(u"export"_s, u"LINK"_s, u"input"_s, u"P.DAT"_s);
        // HARD is a second hard link to the same file, so only comparing file identity, not paths,
        // can find the clash.
        QTest::newRow("export onto another name of its project")
            << QStringList{u"export"_s, u"P.DAT"_s, u"-o"_s, u"HARD"_s}
            << input.arg(u"export"_s, u"HARD"_s, u"input"_s, u"P.DAT"_s);
        QTest::newRow("build onto its document")
            << QStringList{u"build"_s, u"S.json"_s, u"-o"_s, u"S.json"_s}
            << input.arg(u"build"_s, u"S.json"_s, u"input"_s, u"S.json"_s);
        QTest::newRow("import onto its list") << QStringList{u"import"_s, u"C.csv"_s, u"-o"_s, u"C.csv"_s}
                                              << input.arg(u"import"_s, u"C.csv"_s, u"input"_s, u"C.csv"_s);
        QTest::newRow("import onto the project it goes into")
            << QStringList{u"import"_s, u"C.csv"_s, u"--into"_s, u"P.DAT"_s, u"-o"_s, u"LINK"_s}
            << input.arg(u"import"_s, u"LINK"_s, u"--into"_s, u"P.DAT"_s);
        // PLAN.html is made a symbolic link to P.DAT below, so a report output with an
        // ordinary-looking name still lands on the input.
        QTest::newRow("report onto its project")
            << QStringList{u"report"_s, u"P.DAT"_s, u"-o"_s, u"PLAN.html"_s}
            << input.arg(u"report"_s, u"PLAN.html"_s, u"input"_s, u"P.DAT"_s);
        const QString outputs =
            u"read: the outputs -o %1 and --json %2 are the same file; give each output a file "
            "of its own\n"_s;
        QTest::newRow("read, both outputs one file")
            << QStringList{u"read"_s, u"--port"_s, u"sim"_s, u"-o"_s, u"X.DAT"_s, u"--json"_s, u"X.DAT"_s}
            << outputs.arg(u"X.DAT"_s, u"X.DAT"_s);
        // LINKX points to X.DAT, which does not exist yet, so the clash has to be found through
        // the link's target before either output exists.
        QTest::newRow("read, both outputs one file not there yet through a link")
            << QStringList{u"read"_s, u"--port"_s, u"sim"_s, u"-o"_s, u"X.DAT"_s, u"--json"_s, u"LINKX"_s}
            << outputs.arg(u"X.DAT"_s, u"LINKX"_s);
        // P.DAT is not an input of read, so two names of one existing file give the two-outputs
        // message, not the input one.
        QTest::newRow("read onto an existing file twice")
            << QStringList{u"read"_s, u"--port"_s, u"sim"_s, u"-o"_s, u"P.DAT"_s, u"--json"_s, u"HARD"_s}
            << outputs.arg(u"P.DAT"_s, u"HARD"_s);
    }
    void outputOntoAnInputIsRefused() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        Files files;
        files.makeInputs();
        // QFile::link makes symbolic links, while ::link makes a hard link that gives the same
        // file a second name.
        QVERIFY(QFile::link(files.path(u"P.DAT"_s), files.path(u"LINK"_s)));
        QCOMPARE(::link(QFile::encodeName(files.path(u"P.DAT"_s)).constData(),
                        QFile::encodeName(files.path(u"HARD"_s)).constData()),
                 0);
        QVERIFY(QFile::link(files.path(u"P.DAT"_s), files.path(u"PLAN.html"_s)));
        QVERIFY(QFile::link(files.path(u"X.DAT"_s), files.path(u"LINKX"_s))); // leads nowhere yet
        // Taken after all links exist, so the later comparison covers them too.
        const auto before = files.snapshot();

        const ProgramRun r = runCli(files.arguments(args));

        QCOMPARE(r.exitCode, 2);
        QString expected = message;
        // Only a name that follows a space is replaced, which turns " LINK" into " <folder>/LINK"
        // in the expected message.
        for (const QString& name : {u"P.DAT"_s, u"S.json"_s, u"C.csv"_s, u"LINK"_s, u"HARD"_s, u"X.DAT"_s,
                                    u"LINKX"_s, u"PLAN.html"_s}) {
            expected.replace(u' ' + name, u' ' + files.path(name));
        }
        QCOMPARE(QString::fromUtf8(r.err), expected);
        QCOMPARE(files.snapshot(), before);
    }

    // The same file named twice as an input is fine: only outputs replace files.
    void sameInputTwiceIsFine() {
        // Exit 0, because an input named twice compares equal and no output is involved.
        const ProgramRun r = runCli({u"diff"_s, dataFile("rich.DAT"), dataFile("rich.DAT")});
        QCOMPARE(r.exitCode, 0);
    }

    // A read-only output (mode 444, which the superuser could write all the same)
    // and a loop of symbolic links are refused before anything is written.
    void outputThatMayNotBeReplacedIsKept_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("cause");
        const QString readOnly =
            u"the file is read-only, so it is not replaced; make it writable or choose another file name"_s;
        const QString loop =
            u"it is a loop of symbolic links that leads to no file, so nothing is written there; "
            "remove the links or choose another file name"_s;
        QTest::newRow("build -o a read-only file")
            << QStringList{u"build"_s, u"S.json"_s, u"-o"_s, u"RO"_s} << u"RO"_s << readOnly;
        QTest::newRow("export -o a read-only file")
            << QStringList{u"export"_s, u"P.DAT"_s, u"-o"_s, u"RO"_s} << u"RO"_s << readOnly;
        QTest::newRow("import -o a read-only file")
            << QStringList{u"import"_s, u"C.csv"_s, u"-o"_s, u"RO"_s} << u"RO"_s << readOnly;
        QTest::newRow("read -o a read-only file")
            << QStringList{u"read"_s, u"--port"_s, u"sim"_s, u"-o"_s, u"RO"_s} << u"RO"_s << readOnly;
        // X.DAT is a free -o output, so only the --json output hits the read-only file; each
        // output is checked on its own.
        QTest::newRow("read --json a read-only file")
            << QStringList{u"read"_s, u"--port"_s, u"sim"_s, u"-o"_s, u"X.DAT"_s, u"--json"_s, u"RO"_s}
            << u"RO"_s << readOnly;
        QTest::newRow("build -o a loop of links")
            << QStringList{u"build"_s, u"S.json"_s, u"-o"_s, u"LOOP"_s} << u"LOOP"_s << loop;
        QTest::newRow("export -o a loop of links")
            << QStringList{u"export"_s, u"P.DAT"_s, u"-o"_s, u"LOOP"_s} << u"LOOP"_s << loop;
        QTest::newRow("read -o a loop of links")
            << QStringList{u"read"_s, u"--port"_s, u"sim"_s, u"-o"_s, u"LOOP"_s} << u"LOOP"_s << loop;
    }
    void outputThatMayNotBeReplacedIsKept() {
        QFETCH(QStringList, args);
        QFETCH(QString, target);
        QFETCH(QString, cause);
        Files files;
        files.makeInputs();
        // Known content lets the snapshot show that the file was neither replaced nor emptied.
        writeAll(files.path(u"RO"_s), QByteArray("kept as it is"));
        // Because the superuser could still open the file for writing, the refusal expected below
        // cannot rely on a failed open when the tests run as root.
        QCOMPARE(::chmod(QFile::encodeName(files.path(u"RO"_s)).constData(), 0444), 0);
        // LOOP and LOOP.other point at each other, so resolving either name never reaches a file.
        QVERIFY(QFile::link(files.path(u"LOOP.other"_s), files.path(u"LOOP"_s)));
        QVERIFY(QFile::link(files.path(u"LOOP"_s), files.path(u"LOOP.other"_s)));
        const auto before = files.snapshot();

        const ProgramRun r = runCli(files.arguments(args));

        QCOMPARE(r.exitCode, 2);
        QCOMPARE(QString::fromUtf8(r.err), u"cannot write %1: %2\n"_s.arg(files.path(target), cause));
        QCOMPARE(files.snapshot(), before);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(files.path(u"RO"_s)).constData(), &status), 0);
        // Masking with 07777 drops the file type bits, so only the permission bits are compared.
        QCOMPARE(status.st_mode & 07777, mode_t(0444));
    }

    // Copies of the tool building one file at the same moment all succeed: each
    // writes through a temporary file of its own, and none is left.
    void buildsOfOneFileAtOnceAllSucceed() {
        // Six rounds of twelve copies started together give 72 builds in all.
        constexpr int rounds = 6;
        constexpr int copies = 12;
        Files files;
        files.makeInputs();
        // The output sits in its own subfolder, so the listing after each round shows only what
        // the builds left there.
        const QString out = files.path(u"out/plan.DAT"_s);
        QVERIFY(QDir().mkpath(files.path(u"out"_s)));
        // One build on its own gives the expected bytes; removing its output makes the first round
        // start with no file present.
        const ProgramRun reference = runCli({u"build"_s, files.path(u"S.json"_s), u"-o"_s, out});
        QCOMPARE(reference.exitCode, 0);
        const QByteArray built = readAll(out);
        QVERIFY(QFile::remove(out));
        for (int round = 0; round < rounds; ++round) {
            // unique_ptr is needed because a QProcess can be neither copied nor moved into the
            // vector.
            std::vector<std::unique_ptr<QProcess>> running;
            for (int k = 0; k < copies; ++k) {
                auto cli = std::make_unique<QProcess>();
                cli->start(cliProgram(), {u"build"_s, files.path(u"S.json"_s), u"-o"_s, out});
                // All copies are started before any is waited for, so their writes overlap.
                running.push_back(std::move(cli));
            }
            for (const auto& cli : running) {
                QVERIFY(cli->waitForFinished(60000));
                QVERIFY2(cli->exitStatus() == QProcess::NormalExit && cli->exitCode() == 0,
                         cli->readAllStandardError().constData());
            }
            // Whichever copy finished last, the file must equal the reference bytes as a whole,
            // not a mixture of writes.
            QCOMPARE(readAll(out), built);
            // plan.DAT must be the only entry, so a temporary file left by any copy fails the
            // round.
            QCOMPARE(
                QDir(files.path(u"out"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList{u"plan.DAT"_s});
        }
    }
};

// Runs without a GUI application, since the tests only start processes and inspect files.
QTEST_GUILESS_MAIN(TestCliFiles)
#include "test_cli_files.moc"
