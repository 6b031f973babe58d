// mzc216-cli write to several radios at once, write and verify, cancelling by
// signal, a device that goes away, backups of reads and options given twice,
// against the virtual radio program on pseudo-terminals.

#include "common/link_test_support.h"
#include "common/sim_process.h"
#include "core/editor/editing_state.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/project/project_file.h"
#include "link_texts/link_texts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Outcome of one run of the command-line tool: exitCode stays -1 when runCli gave up or the tool
// did not exit normally, and out and err hold the non-empty lines of standard output and standard
// error.
struct CliRun {
    int exitCode = -1;
    QStringList out;
    QStringList err;
};

// Decodes with the local 8-bit encoding and drops empty parts, so a trailing newline adds no
// entry; checks such as comparing err to a one-element list rely on this.
QStringList lines(const QByteArray& bytes) {
    return QString::fromLocal8Bit(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Waits until the radio has received a frame that starts with the prefix.
bool waitForFrame(SimProcess& sim, const QString& prefix) {
    // Polls at most 200 times with a wait of up to 100 ms each, so it gives up after about 20
    // seconds; frames received before the call count too, since the whole list is searched each
    // time.
    for (int i = 0; i < 200; ++i) {
        const QStringList frames = sim.frames();
        if (std::any_of(frames.cbegin(), frames.cend(),
                        [&](const QString& f) { return f.startsWith(prefix); })) {
            return true;
        }
        // Blocks until the virtual radio's process has output or 100 ms pass, then the frame list
        // is checked again.
        sim.process.waitForReadyRead(100);
    }
    return false;
}

} // namespace

// Each slot with a _data companion runs once per row of that table; all rows share the temporary
// folder, the two project files and the environment prepared once in initTestCase.
class TestCliFleet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fleet_data();
    void fleet();
    void signalCancels_data();
    void signalCancels();
    void deviceGoesAway();
    void deviceGoesAwayDuringTheVerify();
    void samePortUnderTwoNames_data();
    void samePortUnderTwoNames();
    void relativePortPath_data();
    void relativePortPath();
    void backups_data();
    void backups();
    void optionGivenTwice_data();
    void optionGivenTwice();

private:
    // Every file the tests make or name lives in dir_, which QTemporaryDir removes when the test
    // object is destroyed.
    QString path(const QString& name) const { return dir_.filePath(name); }
    // An empty environment means environment_; an empty working directory makes QProcess start the
    // tool in the test's own current folder.
    CliRun runCli(const QStringList& arguments, const QProcessEnvironment& environment = {},
                  const QString& workingDirectory = {});

    // Holds radio.DAT, write.DAT, the dumps, the backup homes and the per-row folders of links.
    QTemporaryDir dir_;
    // Encoded bytes of the same state written to write.DAT, kept so fleet can compare what the
    // good radios dumped.
    QByteArray fileImage_;
    // System environment with XDG_DATA_HOME redirected into dir_; the default for every tool run.
    QProcessEnvironment environment_;
};

// Waits up to 30 s; on a time-out or a crash the tool is killed and reaped, and the returned
// CliRun keeps exitCode -1 and empty lists, so the caller's checks fail instead of hanging.
CliRun TestCliFleet::runCli(const QStringList& arguments, const QProcessEnvironment& environment,
                            const QString& workingDirectory) {
    QProcess cli;
    // An isEmpty environment falls back to environment_, so a caller passing its own must build it
    // from environment_, as backups does, to keep the redirected data folder.
    cli.setProcessEnvironment(environment.isEmpty() ? environment_ : environment);
    cli.setWorkingDirectory(workingDirectory);
    cli.start(cliProgram(), arguments);
    CliRun run;
    if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit) {
        cli.kill();
        cli.waitForFinished();
        return run;
    }
    run.exitCode = cli.exitCode();
    run.out = lines(cli.readAllStandardOutput());
    run.err = lines(cli.readAllStandardError());
    return run;
}

// Runs once before every test; the negated checks on ProjectFile::write require it to report no
// error.
void TestCliFleet::initTestCase() {
    setUiLanguage(Language::English); // the tool speaks English
    QVERIFY(QFileInfo::exists(simProgram()));
    QVERIFY(QFileInfo::exists(cliProgram()));
    QVERIFY(dir_.isValid());
    // radio.DAT, from one pattern, is what every virtual radio is loaded with before a session.
    QVERIFY(!ProjectFile::write(path(QStringLiteral("radio.DAT")), patternImage(11)));
    // write.DAT is made from another pattern, adjusted through the editing helpers before
    // encoding.
    StateSnapshot state = decodeImage(patternImage(77));
    fitFrequenciesToBand(state);
    makeCleanPlan(state); // the plan check has nothing to tell
    state.functionSettings.model = 0;
    // Taken from the same encoding that write.DAT receives below, so the two always hold the same
    // bytes.
    fileImage_ = encodeImage(state).toByteArray();
    QVERIFY(!ProjectFile::write(path(QStringLiteral("write.DAT")), encodeImage(state)));
    // Backups of reads go to a folder of the test.
    environment_ = QProcessEnvironment::systemEnvironment();
    // Backups made by reads land under dir_ instead of the user's data folder.
    environment_.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
}

// In every row only the third radio gets the fault options; the first two always run fault-free.
void TestCliFleet::fleet_data() {
    QTest::addColumn<QStringList>("faulty"); // the third radio's faults
    QTest::addColumn<bool>("verify");
    // Matched as a prefix, so any detail the tool appends after this text is allowed.
    QTest::addColumn<QString>("thirdError"); // start of its result line after "PORT: "
    QTest::addColumn<bool>("thirdDifferences");

    QTest::newRow("write, one radio silent")
        << QStringList{QStringLiteral("--silent")} << false
        << QStringLiteral(
               "The radio did not answer. Check the cable, the port and that the radio is an MZ-C216 "
               "switched on. (time-out: no answer to the wake-up string)")
        << false;
    QTest::newRow("write and verify, one radio changes a byte")
        << QStringList{QStringLiteral("--corrupt-byte"), QStringLiteral("0010")} << true
        << QStringLiteral("Verify failed: the radio differs from what was written in 1 place(s)") << true;
    QTest::newRow("write and verify, one radio stalls")
        << QStringList{QStringLiteral("--stall"), QStringLiteral("20")} << true
        << QStringLiteral(
               "The radio did not answer. Check the cable, the port and that the radio is an MZ-C216 "
               "switched on. (time-out: no acknowledgement of the block written at 0x0120)")
        << false;
}

// Three virtual radios each load radio.DAT and dump to dump-N.DAT; one write session names all
// three ports, and the test checks that the fault of the third does not stop the other two.
void TestCliFleet::fleet() {
    QFETCH(QStringList, faulty);
    QFETCH(bool, verify);
    QFETCH(QString, thirdError);
    QFETCH(bool, thirdDifferences);

    std::vector<std::unique_ptr<SimProcess>> radios;
    QStringList arguments{QStringLiteral("write")};
    for (int i = 0; i < 3; ++i) {
        const QStringList extra = i == 2 ? faulty : QStringList{};
        radios.push_back(std::make_unique<SimProcess>(
            extra + QStringList{QStringLiteral("--load"), path(QStringLiteral("radio.DAT")),
                                QStringLiteral("--dump"), path(QStringLiteral("dump-%1.DAT").arg(i))}));
        QVERIFY(radios.back()->start());
        // Ports are listed in radio order, so radios[i] matches the i-th --port.
        arguments << QStringLiteral("--port") << radios.back()->device;
    }
    arguments << path(QStringLiteral("write.DAT"));
    if (verify) {
        arguments << QStringLiteral("--verify");
    }
    const CliRun run = runCli(arguments);

    // Exit code 1 when at least one radio failed, though two succeeded.
    QCOMPARE(run.exitCode, 1);
    const QString good = verify ? QStringLiteral("verified") : QStringLiteral("ok");
    // filter matches substrings, so exactly two stdout lines carry the success word, checked per
    // device below.
    QCOMPARE(run.out.filter(QStringLiteral(": ") + good).size(), 2);
    QVERIFY(run.out.contains(radios[0]->device + QStringLiteral(": ") + good));
    QVERIFY(run.out.contains(radios[1]->device + QStringLiteral(": ") + good));
    // The faulty radio produces exactly one stderr line, starting with its device and ": ".
    QCOMPARE(run.err.size(), 1);
    QVERIFY2(run.err[0].startsWith(radios[2]->device + QStringLiteral(": ") + thirdError),
             qPrintable(run.err[0]));
    // Difference details are stdout lines of the device followed by ":" and three spaces; with the
    // changed byte there is exactly one, naming channel 1's rx frequency.
    const QStringList differences = run.out.filter(radios[2]->device + QStringLiteral(":   "));
    QCOMPARE(differences.size(), thirdDifferences ? 1 : 0);
    if (thirdDifferences) {
        QVERIFY2(differences[0].contains(QStringLiteral("channel 1 rx frequency: sent ")),
                 qPrintable(differences[0]));
    }
    for (int i = 0; i < 3; ++i) {
        QVERIFY(radios[i]->stop());
        const QStringList frames = radios[i]->frames();
        // Each session, the failed one included, ended with the end frame.
        QCOMPARE(frames.constLast(), QStringLiteral("end"));
        if (i < 2) {
            // The good radios hold the file in every block written.
            const auto dumped = ProjectFile::read(path(QStringLiteral("dump-%1.DAT").arg(i)));
            QCOMPARE(dumped.error, ProjectFile::ReadError::None);
            // Only the first 0x170 bytes are compared, as hex so a mismatch prints readably.
            QCOMPARE(dumped.image.toByteArray().sliced(0, 0x170).toHex(),
                     fileImage_.sliced(0, 0x170).toHex());
            // This read frame shows up once when verifying, from the read-back, and never in a
            // plain write.
            QCOMPARE(frames.count(QStringLiteral("R 0010 40")), verify ? 1 : 0);
        }
    }
}

// The placeholders are replaced in signalCancels once the radio's device and the paths are known.
void TestCliFleet::signalCancels_data() {
    QTest::addColumn<QStringList>("arguments"); // {dev} and {out} are filled in
    QTest::addColumn<QString>("frame");         // the signal comes once the radio got this frame
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("error");

    const QString cancelledRead =
        QStringLiteral("The transfer was cancelled; nothing in the radio was changed.");
    QTest::newRow("read, SIGINT") << QStringList{u"read"_s, u"--port"_s, u"{dev}"_s, u"-o"_s, u"{out}"_s}
                                  << u"R 0090"_s << SIGINT << cancelledRead;
    QTest::newRow("read, SIGTERM") << QStringList{u"read"_s, u"--port"_s, u"{dev}"_s, u"-o"_s, u"{out}"_s}
                                   << u"R 0050"_s << SIGTERM << cancelledRead;
    // The terminal going away (SIGHUP) and its quit key (SIGQUIT) cancel as well.
    QTest::newRow("read, SIGHUP") << QStringList{u"read"_s, u"--port"_s, u"{dev}"_s, u"-o"_s, u"{out}"_s}
                                  << u"R 0050"_s << SIGHUP << cancelledRead;
    QTest::newRow("read, SIGQUIT") << QStringList{u"read"_s, u"--port"_s, u"{dev}"_s, u"-o"_s, u"{out}"_s}
                                   << u"R 0050"_s << SIGQUIT << cancelledRead;
    const QString cancelledWrite = QStringLiteral(
        "The transfer was cancelled during the write: the radio now holds a partial image and should be "
        "written again.");
    // Adds one write row per signal, each sent after the radio got the frame W 0050.
    for (const auto& [name, number] : {std::pair{"SIGINT", SIGINT}, std::pair{"SIGTERM", SIGTERM},
                                       std::pair{"SIGHUP", SIGHUP}, std::pair{"SIGQUIT", SIGQUIT}}) {
        QTest::addRow("write, %s", name) << QStringList{u"write"_s, u"--port"_s, u"{dev}"_s, u"{file}"_s}
                                         << u"W 0050"_s << number << cancelledWrite;
    }
    // Only this row's expected text begins with the device, so the {dev} placeholder is also
    // replaced in the error column.
    QTest::newRow("write and verify, SIGINT during the read-back")
        << QStringList{u"write"_s, u"--port"_s, u"{dev}"_s, u"{file}"_s, u"--verify"_s} << u"R 0050"_s
        << SIGINT
        << QStringLiteral(
               "{dev}: The transfer was cancelled after the write: the radio holds the whole new image, "
               "but it was not verified. Read it to compare.");
}

// The signal is sent once the radio has received the row's frame; the tool must then end by itself
// with code 1, print only the row's message and leave no output file.
void TestCliFleet::signalCancels() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, frame);
    QFETCH(int, signal);
    QFETCH(QString, error);

    SimProcess radio(
        {QStringLiteral("--paced"), QStringLiteral("--load"), path(QStringLiteral("radio.DAT"))});
    QVERIFY(radio.start());
    const QString out = path(QStringLiteral("cancelled.DAT"));
    // Chained replace fills every placeholder in each argument in place.
    for (QString& a : arguments) {
        a.replace(QLatin1String("{dev}"), radio.device)
            .replace(QLatin1String("{out}"), out)
            .replace(QLatin1String("{file}"), path(QStringLiteral("write.DAT")));
    }
    error.replace(QLatin1String("{dev}"), radio.device);
    QProcess cli;
    cli.setProcessEnvironment(environment_);
    cli.start(cliProgram(), arguments);
    QVERIFY(cli.waitForStarted());
    QVERIFY2(waitForFrame(radio, frame), qPrintable(radio.frames().join(u',')));
    // POSIX kill returns 0 when the signal was delivered to the tool's process id.
    QCOMPARE(::kill(static_cast<pid_t>(cli.processId()), signal), 0);
    QVERIFY(cli.waitForFinished(10000));

    // A normal exit shows the tool handled the signal; ending by the signal's default action would
    // be a crash exit instead.
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 1);
    QCOMPARE(lines(cli.readAllStandardError()), QStringList{error});
    // A cancelled read leaves no project file behind.
    QVERIFY(!QFile::exists(out));
    QVERIFY(radio.stop());
    const QStringList frames = radio.frames();
    QCOMPARE(frames.constLast(), QStringLiteral("end"));
    // The session stopped where it was: a read never got its last block, a
    // write never sent its last one, and the end byte closed it.
    QCOMPARE(frames.filter(QStringLiteral("R 03D0")).size(), 0);
    // W 0350 is sent only in the verify row, where the whole write finished before the read-back
    // was cancelled.
    QCOMPARE(frames.filter(QStringLiteral("W 0350")).size(),
             arguments.contains(QStringLiteral("--verify")) ? 1 : 0);
    // One end byte per dialogue: a verify also closed its write and its wake-up.
    QCOMPARE(frames.count(QStringLiteral("end")), arguments.contains(QStringLiteral("--verify")) ? 3 : 1);
}

// Killing the virtual radio mid-read removes its pseudo-terminal; the tool must say the device of
// that port went away, exit 1 and write no file.
void TestCliFleet::deviceGoesAway() {
    auto radio = std::make_unique<SimProcess>(QStringList{QStringLiteral("--paced")});
    QVERIFY(radio->start());
    const QString device = radio->device;
    QProcess cli;
    cli.setProcessEnvironment(environment_);
    cli.start(cliProgram(), {QStringLiteral("read"), QStringLiteral("--port"), device, QStringLiteral("-o"),
                             path(QStringLiteral("lost.DAT"))});
    QVERIFY(cli.waitForStarted());
    QVERIFY(waitForFrame(*radio, QStringLiteral("R 0050")));
    radio->process.kill(); // the pseudo-terminal goes away with its program
    QVERIFY(cli.waitForFinished(10000));
    QCOMPARE(cli.exitCode(), 1);
    const QStringList err = lines(cli.readAllStandardError());
    QCOMPARE(err.size(), 1);
    QVERIFY2(err[0].startsWith(
                 QStringLiteral("The connection was lost: the device of port %1 went away").arg(device)),
             qPrintable(err[0]));
    QVERIFY(!QFile::exists(path(QStringLiteral("lost.DAT"))));
}

// Because a write reads nothing, the frame R 0050 can only come from the read-back, so the kill
// lands in the verify.
void TestCliFleet::deviceGoesAwayDuringTheVerify() {
    auto radio = std::make_unique<SimProcess>(
        QStringList{u"--paced"_s, u"--load"_s, path(QStringLiteral("radio.DAT"))});
    QVERIFY(radio->start());
    const QString device = radio->device;
    QProcess cli;
    cli.setProcessEnvironment(environment_);
    cli.start(cliProgram(),
              {u"write"_s, u"--port"_s, device, path(QStringLiteral("write.DAT")), u"--verify"_s});
    QVERIFY(cli.waitForStarted());
    QVERIFY(waitForFrame(*radio, QStringLiteral("R 0050"))); // only the read-back reads
    radio->process.kill();
    QVERIFY(cli.waitForFinished(10000));
    QCOMPARE(cli.exitCode(), 1);
    // The write is told as finished, and the verify as not done, with why.
    QCOMPARE(lines(cli.readAllStandardError()),
             QStringList{device + u": "_s + LinkTexts::verifyDeviceLost(device)});
    // Also pins the message's start, so it keeps telling that the write finished before the loss.
    QVERIFY(
        LinkTexts::verifyDeviceLost(device).startsWith(u"The write finished: the radio holds the whole new "
                                                       "image. Then the connection was lost"_s));
}

// One radio given under two names of its pseudo-terminal would get two
// sessions at once, and both would fail: the write refuses before either.
void TestCliFleet::samePortUnderTwoNames_data() {
    // Link names are resolved in a per-row folder that is the tool's working directory, so
    // "./link-a" and the bare names point there.
    QTest::addColumn<QStringList>(
        "ports");                   // {dev} the radio, {other} a second radio; link-* are links to {dev}
    QTest::addColumn<int>("first"); // the two ports named, by position in ports
    QTest::addColumn<int>("second");
    QTest::newRow("the device and a link to it") << QStringList{u"{dev}"_s, u"link-a"_s} << 0 << 1;
    QTest::newRow("two links, after another radio")
        << QStringList{u"{other}"_s, u"link-a"_s, u"link-b"_s} << 1 << 2;
    QTest::newRow("a link through a relative path") << QStringList{u"./link-a"_s, u"{dev}"_s} << 0 << 1;
    QTest::newRow("a link to a link") << QStringList{u"link-of-link"_s, u"{other}"_s, u"{dev}"_s} << 0 << 2;
}

// The tool must refuse with exit code 2 before opening any port: nothing on stdout, and neither
// radio got a single frame.
void TestCliFleet::samePortUnderTwoNames() {
    QFETCH(QStringList, ports);
    QFETCH(int, first);
    QFETCH(int, second);
    SimProcess radio({u"--load"_s, path(QStringLiteral("radio.DAT"))});
    SimProcess other({u"--load"_s, path(QStringLiteral("radio.DAT"))});
    QVERIFY(radio.start());
    QVERIFY(other.start());
    // Each row gets its own folder named by its tag, since QFile::link does not replace an
    // existing link.
    const QDir folder(path(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(QDir().mkpath(folder.path()));
    QVERIFY(QFile::link(radio.device, folder.filePath(u"link-a"_s)));
    QVERIFY(QFile::link(radio.device, folder.filePath(u"link-b"_s)));
    // link-of-link points at link-a, so reaching the device takes two hops.
    QVERIFY(QFile::link(folder.filePath(u"link-a"_s), folder.filePath(u"link-of-link"_s)));
    QStringList arguments{u"write"_s};
    for (QString& port : ports) {
        // ports is changed in place, so ports[first] and ports[second] in the expected message
        // carry the real device paths.
        port.replace(u"{dev}"_s, radio.device).replace(u"{other}"_s, other.device);
        arguments << u"--port"_s << port;
    }
    arguments << path(QStringLiteral("write.DAT"));

    const CliRun run = runCli(arguments, {}, folder.path());

    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, QStringList{u"write: "_s + LinkTexts::samePortDevice(ports[first], ports[second])});
    QVERIFY(run.out.isEmpty());
    QVERIFY(radio.stop());
    QVERIFY(other.stop());
    QCOMPARE(radio.frames(), QStringList{});
    QCOMPARE(other.frames(), QStringList{});
}

// A port given by a path relative to the current folder is the file there,
// not a device under /dev.
void TestCliFleet::relativePortPath_data() {
    // {base} lets the "../" row climb out of the folder and back into it by name.
    QTest::addColumn<QString>("port"); // {base}: the name of the current folder
    QTest::newRow("./name") << u"./pty-link"_s;
    QTest::newRow("folder/name") << u"sub/pty-link"_s;
    QTest::newRow("../folder/name") << u"../{base}/pty-link"_s;
    QTest::newRow("a bare name only the current folder has") << u"pty-link"_s;
}

// Each row reads through a link in its own folder, run as the working directory; an empty stderr
// and exit 0 show the relative port was found.
void TestCliFleet::relativePortPath() {
    QFETCH(QString, port);
    SimProcess radio({u"--load"_s, path(QStringLiteral("radio.DAT"))});
    QVERIFY(radio.start());
    // Tags like "folder/name" contain '/', which would make nested folders, so it is replaced by
    // '_'.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u'/', u'_');
    const QDir folder(path(u"relative-"_s + tag));
    QVERIFY(QDir().mkpath(folder.filePath(u"sub"_s)));
    QVERIFY(QFile::link(radio.device, folder.filePath(u"pty-link"_s)));
    QVERIFY(QFile::link(radio.device, folder.filePath(u"sub/pty-link"_s)));
    const QString out = folder.filePath(u"read.DAT"_s);

    // --no-backup keeps the read from making a backup in the shared data folder.
    const CliRun run = runCli(
        {u"read"_s, u"--port"_s, port.replace(u"{base}"_s, folder.dirName()), u"-o"_s, out, u"--no-backup"_s},
        {}, folder.path());

    QVERIFY2(run.err.isEmpty(), qPrintable(run.err.join(u'\n')));
    QCOMPARE(run.exitCode, 0);
    // The file written by the read must hold exactly 853 bytes.
    QCOMPARE(QFileInfo(out).size(), 853);
    QVERIFY(radio.stop());
    // The session reached this radio through the link: its first frame is the wake-up.
    QCOMPARE(radio.frames().constFirst(), u"wake-up"_s);
}

void TestCliFleet::backups_data() {
    QTest::addColumn<bool>("noBackup");
    // A file stands where the data home folder would be made.
    QTest::addColumn<bool>("folderBlocked"); // the data folder is a file
    QTest::newRow("kept") << false << false;
    QTest::newRow("--no-backup") << true << false;
    QTest::newRow("folder cannot be made") << false << true;
}

// Each row uses its own data home named after its tag, so backups from other rows never appear in
// its folder.
void TestCliFleet::backups() {
    QFETCH(bool, noBackup);
    QFETCH(bool, folderBlocked);

    const QString dataHome =
        path(QStringLiteral("home-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    if (folderBlocked) {
        // Opening for writing creates an empty file at the data home path; it is closed when
        // blocker leaves the scope.
        QFile blocker(dataHome);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    QProcessEnvironment environment = environment_;
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    SimProcess radio({QStringLiteral("--band"), QStringLiteral("5"), QStringLiteral("--load"),
                      path(QStringLiteral("radio.DAT"))});
    QVERIFY(radio.start());
    const QString out = path(QStringLiteral("read-%1.DAT").arg(QString::fromLatin1(QTest::currentDataTag())));
    // The programming log is kept apart from the data folder this test blocks.
    QStringList arguments{QStringLiteral("read"),
                          QStringLiteral("--port"),
                          radio.device,
                          QStringLiteral("-o"),
                          out,
                          QStringLiteral("--log-db"),
                          path(QStringLiteral("backups-log.sqlite"))};
    if (noBackup) {
        arguments << QStringLiteral("--no-backup");
    }
    const CliRun run = runCli(arguments, environment);

    // A backup that cannot be kept never fails the read: exit code 0 and no stdout in every row.
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.isEmpty());
    QFile read(out);
    QVERIFY(read.open(QIODevice::ReadOnly));
    const QByteArray project = read.readAll();
    const QDir backups(dataHome + QStringLiteral("/mzc216/backups"));
    const QStringList kept = backups.entryList(QDir::Files);
    // When blocked, the only outcome checked is a single stderr line naming the folder that could
    // not be made.
    if (folderBlocked) {
        QCOMPARE(run.err.size(), 1);
        QVERIFY2(run.err[0].startsWith(QStringLiteral("backup not kept: cannot create the folder ")),
                 qPrintable(run.err[0]));
        return;
    }
    QVERIFY(run.err.isEmpty());
    // Without --no-backup exactly one file is kept.
    QCOMPARE(kept.size(), noBackup ? 0 : 1);
    if (!noBackup) {
        // The name must be two groups of digits, 8 and 6, then the fixed ending shown in the
        // pattern.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{8}-\\d{6}-000-136-174MHz\\.DAT$"))
                     .match(kept[0])
                     .hasMatch(),
                 qPrintable(kept[0]));
        QFile backup(backups.filePath(kept[0]));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        // The backup holds the same bytes as the file given with -o.
        QCOMPARE(backup.readAll(), project);
    }
}

// "sim" is no real device; each duplicate must be rejected while the arguments are checked.
void TestCliFleet::optionGivenTwice_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("-o twice") << QStringList{u"read"_s,  u"--port"_s, u"sim"_s,  u"-o"_s,
                                             u"a.DAT"_s, u"-o"_s,     u"b.DAT"_s}
                              << QStringLiteral("read: -o given more than once");
    QTest::newRow("--json twice") << QStringList{u"read"_s,   u"--port"_s, u"sim"_s,
                                                 u"-o"_s,     u"a.DAT"_s,  u"--json"_s,
                                                 u"a.json"_s, u"--json"_s, u"b.json"_s}
                                  << QStringLiteral("read: --json given more than once");
    QTest::newRow("read --port twice")
        << QStringList{u"read"_s, u"--port"_s, u"sim"_s, u"--port"_s, u"sim"_s, u"-o"_s, u"a.DAT"_s}
        << QStringLiteral("read: --port given more than once");
    QTest::newRow("write, the same port twice")
        << QStringList{u"write"_s, u"--port"_s, u"sim"_s, u"--port"_s, u"sim"_s, u"{file}"_s}
        << QStringLiteral("write: port sim given more than once");
}

// Output names ending in .DAT or .json become paths in dir_, so a file made by mistake lands where
// the a.DAT check looks; the filled-in {file} path already starts with '/' and is left as is.
void TestCliFleet::optionGivenTwice() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    for (QString& a : arguments) {
        a.replace(QLatin1String("{file}"), path(QStringLiteral("write.DAT")));
        if (a.endsWith(QLatin1String(".DAT")) || a.endsWith(QLatin1String(".json"))) {
            a = a.startsWith(u'/') ? a : path(a);
        }
    }
    const CliRun run = runCli(arguments);
    // Exit code 2 for a rejected command line, as in samePortUnderTwoNames.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err.size(), 1);
    QVERIFY2(run.err[0].startsWith(error), qPrintable(run.err[0]));
    QVERIFY(!QFile::exists(path(QStringLiteral("a.DAT"))));
}

// Provides main with a QCoreApplication, so no GUI is needed to run the tests.
QTEST_GUILESS_MAIN(TestCliFleet)
#include "test_cli_fleet.moc"
