// Write and verify: the comparison of what the radio holds with what was sent,
// and the run of write, wake-up and read-back against a virtual radio, on a
// hand-driven line and on the built-in one.

#include "common/link_test_support.h"
#include "common/scripted_prompter.h"
#include "core/editor/editing_state.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/link/link_protocol.h"
#include "core/link/sim_transport.h"
#include "core/link/write_verify.h"
#include "link_texts/link_texts.h"

#include <QSignalSpy>
#include <QtTest>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(mzc::WriteVerifyResult)

namespace {

QList<int> writeBlocks(bool calibration) {
    QList<int> blocks;
    for (int a = 0x0010; a <= 0x0170; a += 0x10) {
        blocks.append(a);
    }
    if (calibration) {
        blocks.append(0x0180);
    }
    blocks.append(0x01B8);
    for (int a = 0x0200; a <= 0x0350; a += 0x10) {
        blocks.append(a);
    }
    return blocks;
}

// An image a write can send: a pattern decoded, its frequencies in band 0.
CodeplugImage sendableImage(int seed) {
    StateSnapshot state = decodeImage(patternImage(seed));
    fitFrequenciesToBand(state);
    state.functionSettings.model = 0;
    return encodeImage(state);
}

// The verdict in words.
QString messageOf(const WriteVerifyResult& result) {
    return LinkTexts::writeVerifyMessage(result);
}

const QByteArray endFrame(1, 'E');

struct Bench {
    StateSnapshot state;
    ScriptedPrompter prompter;
    ScriptedLine line;
    LinkSession session;
    std::optional<WriteVerify> verify;
    QList<WriteVerifyResult> results;

    // quietAfterWrite: the radio stops answering as the write ends (connected
    // before the run's own listener, so before its first wake-up string).
    explicit Bench(bool quietAfterWrite = false) {
        state = decodeImage(sendableImage(3), state);
        state.functionSettings.model = 0;
        session.setManualTimers(true);
        session.setTransport(&line);
        if (quietAfterWrite) {
            QObject::connect(&session, &LinkSession::finished, [this] { line.radioAnswers = false; });
        }
        // The band question, asked once the bytes that raised it are handled.
        QObject::connect(
            &session, &LinkSession::bandQuestionRaised, &session,
            [this] {
                session.answerBandQuestion(prompter.localMessageBox(LinkTexts::bandQuestion(),
                                                                    MessageType::YesNoInformation, {}) ==
                                           ButtonId::Yes);
            },
            Qt::QueuedConnection);
        verify.emplace(session);
        verify->setManualTimers(true);
        QObject::connect(&*verify, &WriteVerify::finished,
                         [this](const WriteVerifyResult& r) { results.append(r); });
    }

    // Lets the radio answer and queued starts run until nothing moves.
    void settle() {
        for (int i = 0; i < 10; ++i) {
            line.pump();
            QCoreApplication::processEvents();
        }
    }
};

// Runs a started write and verify into its phase: 0 writing (some blocks
// sent), 1 waking the radio after the write, 2 reading back.
void runUntilPhase(Bench& b, int phase) {
    if (phase == 0) {
        b.line.pumpEvents(10);
    } else {
        b.line.pump();
        if (phase == 2) {
            QCoreApplication::processEvents(); // the read starts
            b.line.pumpEvents(7);
        }
    }
}

} // namespace

class TestWriteVerify : public QObject {
    Q_OBJECT

private slots:
    void init() { setUiLanguage(Language::English); }
    void differences_data();
    void differences();
    void verifiedOnScriptedLine();
    void corruptByteFound();
    void writeFailureEndsRun();
    void noAnswerAfterWrite();
    void cancel_data();
    void cancel();
    void failureAfterTheWrite_data();
    void failureAfterTheWrite();
    void againstBuiltInRadio_data();
    void againstBuiltInRadio();
};

void TestWriteVerify::differences_data() {
    QTest::addColumn<int>("address");      // radio address changed in the radio's memory; 0: none
    QTest::addColumn<bool>("calibration"); // the calibration block was written
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("identical") << 0 << false << QStringList{};
    QTest::newRow("byte no field covers")
        << 0x0133 << false << QStringList{QStringLiteral("address 0x0133: sent 00, the radio holds FF")};
    QTest::newRow("identifier after the decoded part")
        << 0x0340 << false << QStringList{QStringLiteral("address 0x0340: sent 4B, the radio holds B4")};
    QTest::newRow("calibration block not written") << 0x0185 << false << QStringList{};
    QTest::newRow("block never written") << 0x0190 << true << QStringList{};
    QTest::newRow("gap never written") << 0x01D0 << true << QStringList{};
    QTest::newRow("beyond the image") << 0x0380 << true << QStringList{};
}

void TestWriteVerify::differences() {
    QFETCH(int, address);
    QFETCH(bool, calibration);
    QFETCH(QStringList, expected);

    const CodeplugImage sent = sendableImage(5);
    QByteArray radio = sent.toByteArray() + QByteArray(1024 - CodeplugImage::size, '\xFF');
    if (address != 0) {
        const qsizetype offset = address - 0x10;
        radio[offset] = static_cast<char>(address == 0x0133 ? 0xFF : ~radio[offset]);
    }
    QCOMPARE(LinkTexts::verifyDifferenceLines(writtenBlockDifferences(sent, radio, writeBlocks(calibration))),
             expected);
}

void TestWriteVerify::verifiedOnScriptedLine() {
    Bench b;
    const StateSnapshot before = b.state;
    QVERIFY(b.verify->start(WriteRequest::of(b.state, false)));
    QVERIFY(b.verify->running());
    b.settle();

    QCOMPARE(b.results.size(), 1);
    QCOMPARE(b.results[0].outcome, WriteVerifyResult::Outcome::Verified);
    QCOMPARE(messageOf(b.results[0]), LinkTexts::writeVerified());
    QVERIFY(b.results[0].differences.isEmpty());
    QVERIFY(!b.verify->running());
    QVERIFY(b.state == before);
    // Write, its end byte, one wake-up closed at once, then a whole read.
    QStringList frames;
    for (const auto& f : b.line.radio.frameLog()) {
        frames << f.toString();
    }
    const qsizetype firstEnd = frames.indexOf(QStringLiteral("end"));
    QCOMPARE(frames.mid(firstEnd, 4), (QStringList{u"end"_s, u"wake-up"_s, u"end"_s, u"wake-up"_s}));
    QCOMPARE(frames.count(QStringLiteral("R 0010 40")), 1);
    QCOMPARE(frames.constLast(), QStringLiteral("end"));
    QCOMPARE(b.line.frameAddresses('W'), writeBlocks(false));
}

void TestWriteVerify::corruptByteFound() {
    Bench b;
    auto radioFaults = b.line.radio.faults();
    radioFaults.corruptAddress = 0x0010; // the first byte of channel 1
    b.line.radio.setFaults(radioFaults);
    const StateSnapshot before = b.state;
    QVERIFY(b.verify->start(WriteRequest::of(b.state, false)));
    b.settle();

    QCOMPARE(b.results.size(), 1);
    const WriteVerifyResult& r = b.results[0];
    QCOMPARE(r.outcome, WriteVerifyResult::Outcome::Mismatch);
    QVERIFY(!r.verified());
    QCOMPARE(r.differences.size(), 1);
    const QString line = LinkTexts::verifyDifferenceLines(r.differences).constFirst();
    QVERIFY2(line.startsWith(QStringLiteral("channel 1 rx frequency: sent \"")), qPrintable(line));
    QCOMPARE(messageOf(r), LinkTexts::verifyMismatch(1));
    // The read-back went into a state of its own.
    QVERIFY(b.state == before);
}

void TestWriteVerify::writeFailureEndsRun() {
    Bench b;
    b.line.radio.setBandCode(0x21); // another band: the question is answered No
    b.prompter.answers = {ButtonId::No};
    QVERIFY(b.verify->start(WriteRequest::of(b.state, false)));
    b.settle();
    QCOMPARE(b.results.size(), 1);
    QCOMPARE(b.results[0].outcome, WriteVerifyResult::Outcome::WriteFailed);
    QVERIFY(b.results[0].sessionFailure);
    QCOMPARE(b.results[0].sessionFailure->kind, SessionFailure::Kind::BandRefused);
    QCOMPARE(messageOf(b.results[0]), LinkTexts::bandQuestion());
    QCOMPARE(b.line.count(LinkProtocol::wakeUp()), 1);
    QCOMPARE(b.line.lastWrite(), endFrame);
}

void TestWriteVerify::noAnswerAfterWrite() {
    Bench b(true);
    QVERIFY(b.verify->start(WriteRequest::of(b.state, false)));
    b.line.pump();
    const QByteArray wakeUp = LinkProtocol::wakeUp();
    QCOMPARE(b.line.count(wakeUp), 2); // the write's and the first of the run
    // Every 500 ms another, for 5 s in all.
    for (int tick = 1; tick < WriteVerify::wakeUpTickLimit; ++tick) {
        b.verify->onWakeUpTick();
        QVERIFY(b.results.isEmpty());
    }
    QCOMPARE(b.line.count(wakeUp), 1 + WriteVerify::wakeUpTickLimit);
    b.verify->onWakeUpTick();
    QCOMPARE(b.results.size(), 1);
    QCOMPARE(b.results[0].outcome, WriteVerifyResult::Outcome::NoAnswer);
    QCOMPARE(messageOf(b.results[0]), LinkTexts::verifyNoAnswer());
    QCOMPARE(b.line.lastWrite(), endFrame);
    QCOMPARE(b.line.count(wakeUp), 1 + WriteVerify::wakeUpTickLimit);
    b.verify->onWakeUpTick();
    QCOMPARE(b.results.size(), 1);
}

void TestWriteVerify::cancel_data() {
    QTest::addColumn<int>("phase"); // 0 writing, 1 waking up, 2 reading
    QTest::newRow("while writing") << 0;
    QTest::newRow("while waking the radio") << 1;
    QTest::newRow("while reading back") << 2;
}

void TestWriteVerify::cancel() {
    QFETCH(int, phase);
    Bench b(phase == 1); // waking up: the wake-up stays unanswered
    const StateSnapshot before = b.state;
    QVERIFY(b.verify->start(WriteRequest::of(b.state, false)));
    runUntilPhase(b, phase);
    QVERIFY(b.results.isEmpty());
    b.verify->cancel();
    b.settle();

    QCOMPARE(b.results.size(), 1);
    QCOMPARE(b.results[0].outcome, WriteVerifyResult::Outcome::Cancelled);
    // After the last block the radio holds the whole image; only the check is missing.
    QCOMPARE(messageOf(b.results[0]), phase == 0 ? LinkTexts::writeCancelledPartially() : LinkTexts::verifyCancelled());
    QCOMPARE(b.line.lastWrite(), endFrame);
    QVERIFY(!b.verify->running());
    QVERIFY(b.state == before);
    // Nothing runs on: no more frames after the end byte.
    const qsizetype written = b.line.writes.size();
    b.settle();
    QCOMPARE(b.line.writes.size(), written);
}

// The line goes away or the radio falls silent: once the write has ended, the
// message says both that the write finished and why it was not verified.
void TestWriteVerify::failureAfterTheWrite_data() {
    QTest::addColumn<int>("phase"); // 0 writing, 1 waking up, 2 reading
    QTest::addColumn<bool>("lost"); // the device goes away; otherwise the radio stops answering
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("failure"); // the session's failure; -1: none (the wake-up wait)
    QTest::addColumn<QString>("message");
    setUiLanguage(Language::English); // the texts below are made before init()
    using O = WriteVerifyResult::Outcome;
    QTest::newRow("device lost while writing")
        << 0 << true << int(O::WriteFailed) << int(SessionFailure::Kind::DeviceLost)
        << LinkTexts::deviceLost(u"scripted"_s);
    QTest::newRow("device lost while waking the radio")
        << 1 << true << int(O::NoAnswer) << -1
        << LinkTexts::verifyDeviceLost(u"scripted"_s);
    QTest::newRow("device lost while reading back")
        << 2 << true << int(O::ReadFailed) << int(SessionFailure::Kind::DeviceLost)
        << LinkTexts::verifyDeviceLost(u"scripted"_s);
    QTest::newRow("radio silent while reading back")
        << 2 << false << int(O::ReadFailed) << int(SessionFailure::Kind::TimedOut)
        << LinkTexts::verifyReadTimedOut();
}

void TestWriteVerify::failureAfterTheWrite() {
    QFETCH(int, phase);
    QFETCH(bool, lost);
    QFETCH(int, outcome);
    QFETCH(int, failure);
    QFETCH(QString, message);
    Bench b(phase == 1);
    QVERIFY(b.verify->start(WriteRequest::of(b.state, false)));
    runUntilPhase(b, phase);
    QVERIFY(b.results.isEmpty());
    if (lost) {
        b.line.loseDevice();
    } else {
        b.line.radioAnswers = false;
        for (int tick = 0; tick < LinkSession::timeoutTickLimit; ++tick) {
            b.verify->readSession().onTimeoutTick();
        }
    }
    b.settle();

    QCOMPARE(b.results.size(), 1);
    QCOMPARE(int(b.results[0].outcome), outcome);
    QCOMPARE(b.results[0].sessionFailure ? int(b.results[0].sessionFailure->kind) : -1, failure);
    QCOMPARE(b.results[0].lostPort.has_value(), phase == 1);
    QCOMPARE(messageOf(b.results[0]), message);
    QVERIFY(!b.verify->running());
    // The run words nothing itself: the window or the command line does.
    QVERIFY(b.prompter.shown.isEmpty());
}

void TestWriteVerify::againstBuiltInRadio_data() {
    QTest::addColumn<int>("corruptAddress");
    QTest::addColumn<bool>("calibration");
    QTest::addColumn<int>("outcome");
    QTest::newRow("verified") << 0 << false << int(WriteVerifyResult::Outcome::Verified);
    QTest::newRow("verified with calibration") << 0 << true << int(WriteVerifyResult::Outcome::Verified);
    QTest::newRow("a stored byte changed") << 0x0211 << false << int(WriteVerifyResult::Outcome::Mismatch);
    QTest::newRow("calibration byte changed") << 0x0181 << true << int(WriteVerifyResult::Outcome::Mismatch);
    QTest::newRow("calibration byte changed, not written")
        << 0x0181 << false << int(WriteVerifyResult::Outcome::Verified);
}

void TestWriteVerify::againstBuiltInRadio() {
    QFETCH(int, corruptAddress);
    QFETCH(bool, calibration);
    QFETCH(int, outcome);

    auto radio = std::make_shared<VirtualRadio>();
    radio->setMemory(patternMemory(2));
    VirtualRadio::Faults radioFaults;
    radioFaults.corruptAddress = corruptAddress;
    radio->setFaults(radioFaults);
    SimTransport line(radio);
    StateSnapshot state = decodeImage(sendableImage(8));
    state.functionSettings.model = 0;
    LinkSession session;
    session.setTransport(&line);
    int bandQuestions = 0;
    QObject::connect(&session, &LinkSession::bandQuestionRaised, &session, [&] { ++bandQuestions; });
    WriteVerify verify(session);
    QSignalSpy finished(&verify, &WriteVerify::finished);
    QVERIFY(verify.start(WriteRequest::of(state, calibration)));
    QVERIFY(finished.wait(20000));
    const auto result = finished.at(0).at(0).value<WriteVerifyResult>();
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.differences.isEmpty(), outcome == int(WriteVerifyResult::Outcome::Verified));
    QCOMPARE(bandQuestions, 0);
}

QTEST_GUILESS_MAIN(TestWriteVerify)
#include "test_write_verify.moc"
