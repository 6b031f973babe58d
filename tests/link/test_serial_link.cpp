// Sessions through the real serial port code against the virtual radio program
// on a pseudo-terminal, with real timers.

#include "common/scripted_prompter.h"
#include "core/editor/editing_state.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/link/link_session.h"
#include "core/link/port_texts.h"
#include "core/link/port_opener.h"
#include "core/link/port_selection.h"
#include "core/link/serial_open_failure.h"
#include "core/link/serial_transport.h"
#include "core/project/project_file.h"
#include "common/link_test_support.h"
#include "common/sim_process.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#endif

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The program's side of a session on a serial transport: the values a write
// sends and a recorder of what the session reports. No band question arises
// (the radio and the values share band 0).
struct SerialSession {
    StateSnapshot state;
    bool calibration = false;
    SessionRecorder observer;
    LinkSession session;

    explicit SerialSession(Transport* transport) {
        session.setTransport(transport);
        observer.attach(session);
    }

    // Runs one session with real timers until its result.
    std::optional<Ended> run(SessionCommand command) {
        const bool started = command == SessionCommand::Read
                                 ? session.startRead()
                                 : session.startWrite(WriteRequest::of(state, calibration));
        if (!started || !QTest::qWaitFor([this] { return !observer.results.isEmpty(); }, 10000)) {
            return std::nullopt;
        }
        return observer.results.constFirst();
    }
};

// The resident memory of a process in KiB (VmRSS of /proc/PID/status); -1 when unknown.
qint64 residentKiB(qint64 pid) {
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
        }
    }
    return -1;
}

QList<int> writtenAddresses(const QStringList& frames) {
    QList<int> addresses;
    for (const QString& frame : frames) {
        if (frame.startsWith(QLatin1String("W "))) {
            addresses.append(frame.mid(2, 4).toInt(nullptr, 16));
        }
    }
    return addresses;
}

} // namespace

class TestSerialLink : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { setUiLanguage(Language::English); }
    void fullRead_data();
    void fullRead();
    void fullWrite_data();
    void fullWrite();
    void silentRadioTimesOut();
    void staleInputIsDropped();
    void floodIsBounded_data();
    void floodIsBounded();
    void openFailuresAreToldApart_data();
    void openFailuresAreToldApart();

private:
    QTemporaryDir dir_;
    QString loadPath_;
};

void TestSerialLink::initTestCase() {
    QVERIFY(QFileInfo::exists(simProgram()));
    QVERIFY(dir_.isValid());
    loadPath_ = dir_.filePath(QStringLiteral("radio.DAT"));
    QVERIFY(!ProjectFile::write(loadPath_, patternImage(11)));
}

void TestSerialLink::fullRead_data() {
    QTest::addColumn<QStringList>("simArguments");
    QTest::newRow("plain") << QStringList{};
    QTest::newRow("answers in 5 pieces") << QStringList{QStringLiteral("--split"), QStringLiteral("5")};
    QTest::newRow("paced at 9600 baud") << QStringList{QStringLiteral("--paced")};
}

void TestSerialLink::fullRead() {
    QFETCH(QStringList, simArguments);
    SimProcess sim(simArguments + QStringList{QStringLiteral("--load"), loadPath_});
    QVERIFY(sim.start());

    auto opened = SerialTransport::open(sim.device, sim.device);
    QVERIFY2(opened.transport, qPrintable(opened.detail));
    SerialSession link(opened.transport.get());
    const LinkSession& session = link.session;

    QCOMPARE(link.run(SessionCommand::Read), Ended::Success);
    QVERIFY(opened.transport->flush());

    // Every byte as the radio holds it: the image (FF and 00 bytes included)
    // and FF beyond it.
    const QByteArray image = patternImage(11).toByteArray();
    QCOMPARE(session.readMemory().size(), 1024);
    QCOMPARE(session.readMemory().first(848).toHex(), image.toHex());
    QCOMPARE(session.readMemory().sliced(848), QByteArray(1024 - 848, '\xFF'));
    QVERIFY(link.observer.failures.isEmpty());

    QVERIFY(sim.stop());
    const QStringList frames = sim.frames();
    QCOMPARE(frames.first(), QStringLiteral("wake-up"));
    QCOMPARE(frames.count(QStringLiteral("end")), 1);
    QCOMPARE(frames.constLast(), QStringLiteral("end"));
    QCOMPARE(frames.filter(QRegularExpression(QStringLiteral("^R "))).size(), 16);
}

void TestSerialLink::fullWrite_data() {
    QTest::addColumn<bool>("calibration");
    QTest::newRow("calibration locked") << false;
    QTest::newRow("calibration unlocked") << true;
}

void TestSerialLink::fullWrite() {
    QFETCH(bool, calibration);
    const QString dumpPath = dir_.filePath(QStringLiteral("dump-%1.DAT").arg(calibration));
    SimProcess sim({QStringLiteral("--load"), loadPath_, QStringLiteral("--dump"), dumpPath});
    QVERIFY(sim.start());

    auto opened = SerialTransport::open(sim.device, sim.device);
    QVERIFY2(opened.transport, qPrintable(opened.detail));
    SerialSession link(opened.transport.get());
    link.state = decodeImage(patternImage(77));
    fitFrequenciesToBand(link.state);
    link.state.functionSettings.model = 0;
    link.calibration = calibration;
    const QByteArray image = encodeImage(link.state).toByteArray();

    QCOMPARE(link.run(SessionCommand::Write), Ended::Success);
    QVERIFY(opened.transport->flush());
    QCOMPARE(link.observer.bandQuestions, 0);
    QCOMPARE(link.observer.outcomes.constFirst().image.toByteArray(), image);
    QVERIFY(sim.stop());

    // The radio's memory: the written blocks byte for byte, everything else as it was.
    const QList<int> addresses = writtenAddresses(sim.frames());
    QCOMPARE(addresses.size(), calibration ? 47 : 46);
    QCOMPARE(addresses.contains(0x0180), calibration);
    QByteArray expected = patternImage(11).toByteArray();
    for (const int a : addresses) {
        expected.replace(a - 0x10, 16, image.sliced(a - 0x10, 16));
    }
    const auto dumped = ProjectFile::read(dumpPath);
    QCOMPARE(dumped.error, ProjectFile::ReadError::None);
    QCOMPARE(dumped.image.toByteArray().toHex(), expected.toHex());
}

void TestSerialLink::silentRadioTimesOut() {
    SimProcess sim({QStringLiteral("--silent")});
    QVERIFY(sim.start());
    auto opened = SerialTransport::open(sim.device, sim.device);
    QVERIFY(opened.transport);
    SerialSession link(opened.transport.get());
    const QByteArray before = encodeImage(link.state).toByteArray();

    QCOMPARE(link.run(SessionCommand::Read), Ended::TimedOut);
    QVERIFY(opened.transport->flush());
    QCOMPARE(link.observer.failures.size(), 1);
    QCOMPARE(link.observer.failures[0].timeOut.step, SessionStep::WakeUp);
    QVERIFY(!link.session.running());
    QCOMPARE(encodeImage(link.state).toByteArray(), before);
    QVERIFY(sim.stop());
    QCOMPARE(sim.frames(), (QStringList{QStringLiteral("wake-up"), QStringLiteral("end")}));
}

void TestSerialLink::staleInputIsDropped() {
    // An answer left unread by the program that used the line before must not
    // be taken for an answer of the next session.
    SimProcess sim({});
    QVERIFY(sim.start());
    {
        auto earlier = SerialTransport::open(sim.device, sim.device);
        QVERIFY(earlier.transport);
        earlier.transport->writeBytes(QByteArrayView("QV-PROG"));
        QVERIFY(earlier.transport->flush());
        QThread::msleep(200); // the radio answers; nobody reads it
    }
    auto opened = SerialTransport::open(sim.device, sim.device);
    QVERIFY(opened.transport);
    SerialSession link(opened.transport.get());
    QCOMPARE(link.run(SessionCommand::Read), Ended::Success);
    QVERIFY(opened.transport->flush());
    QVERIFY(sim.stop());
    const QStringList frames = sim.frames();
    QCOMPARE(frames.count(QStringLiteral("identify")), 1);
    QCOMPARE(frames.count(QStringLiteral("wake-up")), 2);
}

void TestSerialLink::floodIsBounded_data() {
    QTest::addColumn<QStringList>("simArguments");
    QTest::newRow("plain") << QStringList{};
    QTest::newRow("paced at 9600 baud") << QStringList{QStringLiteral("--paced")};
}

void TestSerialLink::floodIsBounded() {
#ifdef Q_OS_LINUX
    // A program floods the radio with megabytes of read requests and never
    // reads an answer: the radio keeps no more than its line holds, and a
    // session afterwards gets fresh answers.
    QFETCH(QStringList, simArguments);
    QProcess sim; // without --log: a flood of frames would be a flood of lines
    sim.setProgram(simProgram());
    sim.setArguments(simArguments + QStringList{QStringLiteral("--load"), loadPath_});
    // Under AddressSanitizer freed memory is held back (up to 256 MiB by default)
    // to catch late uses: the radio's resident size would then count what it
    // freed. Holding nothing back lets the size show only what it keeps; other
    // builds ignore the variable.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString sanitizerOptions = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizerOptions + (sanitizerOptions.isEmpty() ? u""_s : u":"_s) +
                           u"quarantine_size_mb=0:thread_local_quarantine_size_kb=0"_s);
    sim.setProcessEnvironment(environment);
    const QString device = sim::startAndReadDevice(sim);
    QVERIFY(device.startsWith(u'/'));
    const qint64 idle = residentKiB(sim.processId());
    QVERIFY(idle > 0);

    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    termios settings{};
    QCOMPARE(tcgetattr(fd, &settings), 0);
    cfmakeraw(&settings);
    QCOMPARE(tcsetattr(fd, TCSANOW, &settings), 0);
    // Its bytes start no other frame, so the radio finds the frames again after a loss.
    const QByteArray request("R\x00\x10\x40", 4);
    const QByteArray flood = QByteArray("QV-PROG") + request.repeated(2 * 1024 * 1024); // 8 MiB
    qint64 peak = idle;
    qint64 sent = 0;
    qint64 nextSample = 0;
    QDeadlineTimer deadline(60000);
    while (sent < flood.size()) {
        QVERIFY2(!deadline.hasExpired(), "the radio stopped taking input");
        const ssize_t n = ::write(fd, flood.constData() + sent, static_cast<size_t>(flood.size() - sent));
        if (n < 0) {
            QCOMPARE(errno, EAGAIN);
            pollfd writable{fd, POLLOUT, 0};
            ::poll(&writable, 1, 100);
            continue;
        }
        sent += n;
        if (sent >= nextSample) {
            peak = std::max(peak, residentKiB(sim.processId()));
            nextSample += 256 * 1024;
        }
    }
    // What is still on its way is soon answered or lost: the line goes quiet
    // (nothing more for a second, however busy the machine).
    qint64 stale = 0;
    QElapsedTimer quiet;
    quiet.start();
    while (!deadline.hasExpired()) {
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            stale += n;
            quiet.restart();
        } else if (quiet.elapsed() >= 1000) {
            break;
        } else {
            pollfd readable{fd, POLLIN, 0};
            ::poll(&readable, 1, 50);
        }
        peak = std::max(peak, residentKiB(sim.processId()));
    }
    ::close(fd);
    QVERIFY2(!deadline.hasExpired(), qPrintable(u"%1 bytes of old answers and more"_s.arg(stale)));
    // The line's own bytes and what the terminal buffers, not megabytes.
    QVERIFY2(stale < 256 * 1024, qPrintable(QString::number(stale)));
    QVERIFY2(peak - idle < 16 * 1024, qPrintable(u"idle %1 KiB, peak %2 KiB"_s.arg(idle).arg(peak)));

    auto opened = SerialTransport::open(device, device);
    QVERIFY(opened.transport);
    SerialSession link(opened.transport.get());
    QCOMPARE(link.run(SessionCommand::Read), Ended::Success);
    QCOMPARE(link.session.readMemory().first(848).toHex(), patternImage(11).toByteArray().toHex());
    QVERIFY(opened.transport->flush());
    opened.transport->close();

    sim.terminate();
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitCode(), 0);
    // The radio says what its line lost.
    const QString said = QString::fromLocal8Bit(sim.readAllStandardError());
    QVERIFY2(said.contains(u"mzc216-sim: note: the line lost "_s), qPrintable(said));
#else
    QSKIP("pseudo-terminals and /proc are Linux matters here");
#endif
}

void TestSerialLink::openFailuresAreToldApart_data() {
    QTest::addColumn<QString>("situation");
    QTest::newRow("pseudo-terminal closed") << u"vanished"_s;
    QTest::newRow("held by the command-line tool") << u"held"_s;
    QTest::newRow("no permission") << u"forbidden"_s;
}

void TestSerialLink::openFailuresAreToldApart() {
    // The real serial port code on a radio's pseudo-terminal, as a user meets
    // each failure: the message names the cause and the device.
    QFETCH(QString, situation);
    SimProcess sim({QStringLiteral("--silent")});
    QVERIFY(sim.start());
    const QString device = sim.device;
    QProcess cli;
    PortOpenError expected = PortOpenError::None;
    QString message;
    if (situation == QLatin1String("vanished")) {
        QVERIFY(sim.stop());
        if (QFileInfo::exists(device)) {
            QSKIP("another program took the pseudo-terminal's number at once");
        }
        expected = PortOpenError::NotFound;
        message = u"Serial port %1 was not found: the device is not there (the cable is unplugged or the device "
                  u"was closed). Check the cable and choose the port again, or choose another port in the menu "
                  u"'Communication port'."_s.arg(device);
    } else if (situation == QLatin1String("held")) {
        // The tool waits for the silent radio for about three seconds.
        cli.start(cliProgram(), {u"read"_s, u"--port"_s, device, u"-o"_s, dir_.filePath(u"held.DAT"_s)});
        QVERIFY(cli.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!portLockHolder(device).isEmpty(), 5000);
        expected = PortOpenError::InUse;
        message = u"Serial port %1 is in use by another program (mzc216-cli, PID %2). Close that program, or "
                  u"choose another port."_s.arg(device).arg(cli.processId());
    } else {
#ifdef Q_OS_UNIX
        if (::geteuid() == 0) {
            QSKIP("the administrator may open every device");
        }
        QVERIFY(::chmod(QFile::encodeName(device).constData(), 0) == 0);
        const QFileInfo info(device);
        expected = PortOpenError::PermissionDenied;
        message = LinkTexts::portPermissionDenied(device, device, info.group(), info.owner());
#else
        QSKIP("device permissions are a Unix matter");
#endif
    }

    ScriptedPrompter prompter;
    PortSelection selection(prompter);
    const bool selected = selection.selectNamedPort(device);
    const auto result = openPort(*PortName::parse(device));
    // Other tests running beside this one open pseudo-terminals too: the freed
    // number may be taken again at any moment before the port is opened.
    if (situation == QLatin1String("vanished") && QFileInfo::exists(device)) {
        QSKIP("another program took the pseudo-terminal's number");
    }
    QVERIFY(!selected);
    QCOMPARE(prompter.texts(), QStringList{message});
    QVERIFY(!selection.isOpen());
    QVERIFY(!result.transport);
    QCOMPARE(result.error, expected);
    if (cli.state() != QProcess::NotRunning) {
        QVERIFY(cli.waitForFinished(10000));
    }
}

QTEST_GUILESS_MAIN(TestSerialLink)
#include "test_serial_link.moc"
