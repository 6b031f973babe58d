// The trace of a session: its text form read back, the replaying radio, and a
// read recorded with --trace that the virtual radio replays so that a second
// read gets the same image.
#include "common/sim_process.h"
#include "core/link/line_trace.h"
#include "core/link/trace_replay.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace mzc;
using namespace Qt::Literals::StringLiterals;

namespace {

using D = TraceChunk::Direction;

// Gives an empty array when the file cannot be opened, so a missing trace or project file compares
// as empty instead of stopping the test here.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the command-line program under the test environment's own variables and waits up to 60
// seconds. It returns -1 if the program does not finish in that time or ends abnormally, and
// otherwise its exit code. Standard error is copied into err only when the caller passes one,
// after the program has finished.
int runCli(const QStringList& arguments, QByteArray* err = nullptr) {
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    cli.setProcessEnvironment(environment);
    cli.start(test::cliProgram(), arguments);
    if (!cli.waitForFinished(60000)) {
        return -1;
    }
    if (err) {
        *err = cli.readAllStandardError();
    }
    // A crash gives -1, which no test row expects, so an abnormal end fails the comparison instead
    // of passing as exit code 0.
    return cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
}

} // namespace

// Checks the trace's text form and its parser, the replay of a trace, and the command line's
// --trace option against a simulated radio.
class TestLineTrace : public QObject {
    Q_OBJECT

private slots:
    // Four calls to record leave three chunks, because the empty ToRadio write is dropped. The
    // Break with no bytes is still kept.
    void textRoundTrip() {
        LineTrace trace(u"/dev/ttyUSB0"_s);
        trace.record(D::ToRadio, "QV-PROG"_ba);
        trace.record(D::FromRadio, "\x06"_ba);
        trace.record(D::Break, {});
        trace.record(D::ToRadio, {}); // nothing crossed: no line
        const QByteArray text = trace.text();
        QVERIFY(text.startsWith("# mzc216 trace 1\n# port /dev/ttyUSB0\n"));
        // Each byte is written as two lowercase hex digits: Q is 51 and - is 2d. The line's time
        // comes first and its value is not checked, only the space before the direction mark.
        QVERIFY(text.contains(" > 51 56 2d 50 52 4f 47\n"));
        QVERIFY(text.contains(" < 06\n"));
        const auto parsed = LineTrace::parse(text);
        QVERIFY(parsed);
        // The parsed list must equal the recorded one, time and direction included, and not just
        // the bytes.
        QCOMPARE(*parsed, trace.chunks());
        QCOMPARE(parsed->size(), 3);
    }

    void refusesWhatIsNoTrace_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("where");
        QTest::newRow("no header") << "0 > 51\n"_ba << u"line 1"_s;
        QTest::newRow("no time") << "# mzc216 trace 1\nx > 51\n"_ba << u"line 2"_s;
        QTest::newRow("no direction") << "# mzc216 trace 1\n5 = 51\n"_ba << u"line 2"_s;
        QTest::newRow("not hex") << "# mzc216 trace 1\n# c\n5 > 5g\n"_ba << u"line 3"_s;
        // Three digits cannot make whole bytes, so the line is refused even though each digit is
        // valid hex.
        QTest::newRow("odd digits") << "# mzc216 trace 1\n5 < 516\n"_ba << u"line 2"_s;
        QTest::newRow("too large") << QByteArray("# mzc216 trace 1\n") + QByteArray(LineTrace::fileLimit, '#')
                                   << u"line 0"_s;
    }
    // A refused text yields no chunks and fills error, which must begin with the row's line
    // reference.
    void refusesWhatIsNoTrace() {
        QFETCH(QByteArray, text);
        QFETCH(QString, where);
        QString error;
        QVERIFY(!LineTrace::parse(text, &error));
        QVERIFY2(error.startsWith(where), qPrintable(error));
    }

    // The trace has a leading "stray" answer that no request asked for, a wake-up written in two
    // pieces, and "I" and "D" split by a Break. The expected answers show that neither the stray
    // bytes nor the Break reach the program. They also show that "I" and "D" come back as one
    // answer, "ID".
    void replayAnswers_data() {
        QTest::addColumn<QList<QByteArray>>("received");
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<bool>("finished");
        // "QV-PROG\x02" in one write completes two steps at once and gets both answers, "\x06" and
        // then "ID".
        QTest::newRow("in one piece")
            << QList<QByteArray>{"QV-PROG\x02"_ba} << QList<QByteArray>{"\x06"_ba, "ID"_ba} << true;
        // Nothing is answered until a step is complete. "QV-" and "PRO" get nothing, "G" brings
        // "\x06", and "\x02" brings "ID".
        QTest::newRow("byte by byte") << QList<QByteArray>{"QV-"_ba, "PRO"_ba, "G"_ba, "\x02"_ba}
                                      << QList<QByteArray>{"\x06"_ba, "ID"_ba} << true;
        // The leading "xxQ" bytes are passed over and QV-PROG still brings "\x06". The "\x02" step
        // is still due, so the replay is not finished.
        QTest::newRow("noise first") << QList<QByteArray>{"xxQQV-PROG"_ba} << QList<QByteArray>{"\x06"_ba}
                                     << false;
        // One wrong byte means the step never matches, so nothing is answered.
        QTest::newRow("wrong bytes") << QList<QByteArray>{"QV-PRIG"_ba} << QList<QByteArray>{} << false;
    }
    void replayAnswers() {
        QFETCH(QList<QByteArray>, received);
        QFETCH(QList<QByteArray>, answers);
        QFETCH(bool, finished);
        // The program wrote the wake-up in two pieces and the radio answered the
        // identification in two: pieces in one direction make one step.
        TraceReplay replay({{0, D::FromRadio, "stray"_ba},
                            {0, D::ToRadio, "QV-"_ba},
                            {1, D::ToRadio, "PROG"_ba},
                            {2, D::FromRadio, "\x06"_ba},
                            {3, D::ToRadio, "\x02"_ba},
                            {4, D::FromRadio, "I"_ba},
                            {4, D::Break, {}},
                            {5, D::FromRadio, "D"_ba}});
        // Answers from all receive calls are gathered in order, so the split rows must give the
        // same list as the single write.
        QList<QByteArray> got;
        for (const QByteArray& bytes : received) {
            got += replay.receive(bytes);
        }
        QCOMPARE(got, answers);
        QCOMPARE(replay.finished(), finished);
        if (finished) {
            // Once every step is used, even the opening request gets no answer.
            QVERIFY(replay.receive("QV-PROG"_ba).isEmpty()); // quiet after the trace
        }
    }

    // A read recorded from the virtual radio, replayed by the virtual radio: the
    // second read gets the very same project file without the original radio.
    void recordedReadReplays() {
        // The inner braces end the first simulator's lifetime before the replaying one is started.
        QTemporaryDir dir;
        const QString trace = dir.filePath(u"read.trace"_s);
        const QString first = dir.filePath(u"first.DAT"_s);
        const QString second = dir.filePath(u"second.DAT"_s);
        {
            test::SimProcess radio({u"--load"_s, QStringLiteral(MZC_TEST_DATA "/rich.DAT")});
            QVERIFY(radio.start());
            QCOMPARE(runCli({u"read"_s, u"--port"_s, radio.device, u"-o"_s, first, u"--no-backup"_s,
                             u"--trace"_s, trace}),
                     0);
        }
        const QByteArray text = fileBytes(trace);
        QVERIFY(text.startsWith("# mzc216 trace 1\n"));
        const auto chunks = LineTrace::parse(text);
        QVERIFY(chunks);
        // Only bytes the radio sent are added up. More than 1024 of them shows the memory dump
        // itself was recorded, not just the handshake.
        qsizetype fromRadio = 0;
        for (const TraceChunk& chunk : *chunks) {
            fromRadio += chunk.direction == D::FromRadio ? chunk.bytes.size() : 0;
        }
        QVERIFY2(fromRadio > 1024, "the trace holds the whole memory the radio sent");

        // The second read runs without --trace. Its only source is the recorded file.
        test::SimProcess replay({u"--replay"_s, trace});
        QVERIFY(replay.start());
        QCOMPARE(runCli({u"read"_s, u"--port"_s, replay.device, u"-o"_s, second, u"--no-backup"_s}), 0);
        // Both reads must agree byte for byte, and the first must equal the image the simulator
        // was loaded with.
        QCOMPARE(fileBytes(second), fileBytes(first));
        QCOMPARE(fileBytes(first), fileBytes(QStringLiteral(MZC_TEST_DATA "/rich.DAT")));
    }

    // A failed read keeps its trace too: that is when support needs it.
    void failedReadKeepsTrace() {
        // A --silent simulator never answers, so the read fails with exit code 1.
        QTemporaryDir dir;
        const QString trace = dir.filePath(u"silent.trace"_s);
        test::SimProcess radio({u"--silent"_s});
        QVERIFY(radio.start());
        QCOMPARE(runCli({u"read"_s, u"--port"_s, radio.device, u"-o"_s, dir.filePath(u"x.DAT"_s),
                         u"--no-backup"_s, u"--trace"_s, trace}),
                 1);
        // Even so, the trace parses and begins with the wake-up the program sent. No project file
        // is left behind.
        const auto chunks = LineTrace::parse(fileBytes(trace));
        QVERIFY(chunks && !chunks->isEmpty());
        QCOMPARE(chunks->constFirst().bytes, "QV-PROG"_ba);
        QVERIFY(!QFile::exists(dir.filePath(u"x.DAT"_s)));
    }

    // Two --port options, or a trace path that is the project file itself, must be refused with
    // exit code 2.
    void writeTrace_data() {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("one port") << QStringList{} << 0;
        QTest::newRow("two ports") << QStringList{u"--port"_s, u"sim"_s} << 2;
        QTest::newRow("trace over the project") << QStringList{u"PROJECT"_s} << 2;
    }
    void writeTrace() {
        QFETCH(QStringList, extra);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        const QString project = dir.filePath(u"startup.DAT"_s);
        QVERIFY(QFile::copy(QStringLiteral(MZC_TEST_DATA "/startup.DAT"), project));
        QString trace = dir.filePath(u"write.trace"_s);
        // The PROJECT row is a marker, not an argument. It points the trace at the project file
        // and is cleared so the word itself is never passed.
        if (extra == QStringList{u"PROJECT"_s}) {
            trace = project;
            extra.clear();
        }
        test::SimProcess radio({});
        QVERIFY(radio.start());
        QByteArray err;
        // Arguments become: write --port device, then the row's extra options, then the project
        // and --trace with its path.
        QCOMPARE(runCli(QStringList{u"write"_s, u"--port"_s, radio.device} + extra +
                            QStringList{project, u"--trace"_s, trace},
                        &err),
                 exitCode);
        // A refused write must say why on standard error and leave the project file identical to
        // the test data, so the trace did not overwrite it.
        if (exitCode != 0) {
            QVERIFY(!err.isEmpty());
            QCOMPARE(fileBytes(project), fileBytes(QStringLiteral(MZC_TEST_DATA "/startup.DAT")));
            return;
        }
        const auto chunks = LineTrace::parse(fileBytes(trace));
        QVERIFY(chunks);
        // A successful write is a long exchange: more than ten chunks, starting with the wake-up.
        QVERIFY(chunks->size() > 10);
        QCOMPARE(chunks->constFirst().bytes, "QV-PROG"_ba);
        // The radio's last acknowledgement, then the end byte that sends it to sleep.
        QCOMPARE(chunks->at(chunks->size() - 2).direction, D::FromRadio);
        QCOMPARE(chunks->constLast().bytes, "E"_ba);
    }
};

QTEST_GUILESS_MAIN(TestLineTrace)
#include "test_line_trace.moc"
