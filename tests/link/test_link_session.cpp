// The read and write session state machine against a virtual radio on a
// hand-driven line, with hand-driven timer ticks.

#include "common/scripted_prompter.h"
#include "core/records/band_list.h"
#include "core/editor/editing_state.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/link/link_protocol.h"
#include "core/link/link_session.h"
#include "link_texts/link_texts.h"
#include "core/project/state_document.h"
#include "common/image_fixtures.h"
#include "common/link_test_support.h"
#include "common/transfer_bench.h"

#include <QtTest>
#include <QRandomGenerator>
#include <functional>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

// Registered so both types can be used as QTest data columns.
Q_DECLARE_METATYPE(mzc::VirtualRadio::Faults)
Q_DECLARE_METATYPE(mzc::SessionCommand)

namespace {

// The session with the desktop's controller that words its results.
struct Bench : TransferBench {};

// Builds a frame from int values. Each value is truncated to a char, so values such as 0xD0 give
// the same byte the protocol sends.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) {
        out.append(static_cast<char>(v));
    }
    return out;
}

// The single byte 'E' that closes every session. Most tests check that it was the last write and
// that it was sent exactly once.
const QByteArray endFrame(1, 'E');

// The write order: 23 blocks from 0x0010 to 0x0170, the calibration block at 0x0180 only when it
// is unlocked, the band block at 0x01B8, then 22 blocks from 0x0200 to 0x0350. That gives 23 + 1 +
// 22 = 46 blocks, or 47 with calibration.
QList<int> expectedWriteAddresses(bool calibration) {
    QList<int> addresses;
    for (int a = 0x0010; a <= 0x0170; a += 0x10) {
        addresses.append(a);
    }
    if (calibration) {
        addresses.append(0x0180);
    }
    addresses.append(0x01B8);
    for (int a = 0x0200; a <= 0x0350; a += 0x10) {
        addresses.append(a);
    }
    return addresses;
}

// Lets a data row give a fault set inline. The lambda edits a default Faults value, which is then
// returned.
VirtualRadio::Faults faults(std::function<void(VirtualRadio::Faults&)> set) {
    VirtualRadio::Faults f;
    set(f);
    return f;
}

} // namespace

class TestLinkSession : public QObject {
    Q_OBJECT

private slots:
    // Some tests switch the language, and the next test must start again in English, because most
    // expected texts are English.
    void init() { setUiLanguage(Language::English); }

    void startWithoutOpenPort_data();
    void startWithoutOpenPort();
    void readSession_data();
    void readSession();
    void readKeepsBandForUnknownCode();
    void writeSession_data();
    void writeSession();
    void writeKeepsFixedPriorityOnProgrammedChannel_data();
    void writeKeepsFixedPriorityOnProgrammedChannel();
    void timeoutEndsSession_data();
    void timeoutEndsSession();
    void identificationMatch_data();
    void identificationMatch();
    void answerOutOfTurnIsNotTaken_data();
    void answerOutOfTurnIsNotTaken();
    void breakDropsItsOwnByte_data();
    void breakDropsItsOwnByte();
    void bandQuestion_data();
    void bandQuestion();
    void timeoutSuspendedWhileQuestionOpen();
    void writeRefusedOutsideRadioBand_data();
    void writeRefusedOutsideRadioBand();
    void readEndsOnceWhileAViewAsks();
    void floodIsBounded();
    void blinkingEnd_data();
    void blinkingEnd();
    void statusBlinksDuringSession();
    void startWhileBusyIsIgnored();
    void texts_data();
    void texts();
    void cancelEndsSession_data();
    void cancelEndsSession();
    void cancelWhileBandQuestionOpen();
    void cancelAtRandomMoments();
    void cancelWithoutSessionDoesNothing();
    void deviceLostEndsSessionAtOnce_data();
    void deviceLostEndsSessionAtOnce();
    void cancelTexts_data();
    void cancelTexts();
    void bandQuestionWaitsForTheByteHandler();
    void failuresAreTyped_data();
    void failuresAreTyped();
    void outcomesAreTyped();
};

// Both rows end the same way: with no transport at all, or with a transport whose line is closed.
void TestLinkSession::startWithoutOpenPort_data() {
    QTest::addColumn<bool>("withTransport");
    QTest::newRow("no port") << false;
    QTest::newRow("port closed") << true;
}

// Starting without a port only informs the user. Nothing goes on the line, no session starts, and
// the commands are never disabled (commandsEnabled records no change).
void TestLinkSession::startWithoutOpenPort() {
    QFETCH(bool, withTransport);
    Bench b;
    b.line.open = false;
    if (!withTransport) {
        b.session.setTransport(nullptr);
    }
    QVERIFY(!b.start(SessionCommand::Read));
    QCOMPARE(b.prompter.shown.size(), 1);
    QCOMPARE(b.prompter.shown[0].text,
             QStringLiteral("No communication port is open. Choose the radio's port in the menu "
                            "'Communication port'."));
    QCOMPARE(b.prompter.shown[0].type, MessageType::Information);
    QVERIFY(b.prompter.shown[0].title.isEmpty());
    QVERIFY(b.line.writes.isEmpty());
    QVERIFY(b.commandsOn());
    QVERIFY(!b.transfers->busy());
    QVERIFY(b.commandsEnabled.isEmpty());
    QCOMPARE(b.observer.started, 0);
}

// Fault rows use band code 0x33, the code of band 0. The loop then adds one clean row per entry of
// bandList, and each code must give its index as the band. Splitting into 68 pieces sends a
// 68-byte block answer one byte at a time. breakFrame puts a line break before the given frame.
void TestLinkSession::readSession_data() {
    QTest::addColumn<VirtualRadio::Faults>("radioFaults");
    QTest::addColumn<int>("bandCode");
    QTest::addColumn<int>("expectedBand");

    QTest::newRow("plain") << VirtualRadio::Faults{} << 0x33 << 0;
    QTest::newRow("answers in 2 pieces") << faults([](auto& f) { f.splitPieces = 2; }) << 0x33 << 0;
    QTest::newRow("answers in 3 pieces") << faults([](auto& f) { f.splitPieces = 3; }) << 0x33 << 0;
    QTest::newRow("answers byte by byte") << faults([](auto& f) { f.splitPieces = 68; }) << 0x33 << 0;
    QTest::newRow("break before wake-up ack") << faults([](auto& f) { f.breakFrame = 1; }) << 0x33 << 0;
    QTest::newRow("break before identification") << faults([](auto& f) { f.breakFrame = 2; }) << 0x33 << 0;
    QTest::newRow("break before first block") << faults([](auto& f) { f.breakFrame = 4; }) << 0x33 << 0;
    QTest::newRow("break and split block") << faults([](auto& f) {
        f.breakFrame = 6;
        f.splitPieces = 4;
    }) << 0x33 << 0;
    for (int i = 0; i < bandCount; ++i) {
        const Band& band = bandList[static_cast<std::size_t>(i)];
        QTest::addRow("band code %02X", band.code) << VirtualRadio::Faults{} << int(band.code) << i;
    }
}

// A whole read, including on a line that breaks and splits answers. Every row must produce the
// same bytes, the same decoded state and the same progress.
void TestLinkSession::readSession() {
    QFETCH(VirtualRadio::Faults, radioFaults);
    QFETCH(int, bandCode);
    QFETCH(int, expectedBand);

    Bench b;
    const QByteArray memory = patternMemory(3);
    b.line.radio.setMemory(memory);
    b.line.radio.setBandCode(static_cast<quint8>(bandCode));
    b.line.radio.setFaults(radioFaults);
    // Unlocked beforehand so the test can show that the read locks calibration again.
    b.state.setCalibrationUnlocked(true);

    b.run(SessionCommand::Read);

    QCOMPARE(b.observer.results, QList<Ended>{Ended::Success});
    // Nothing is asked; the channels the pattern puts outside the band are told once.
    QVERIFY2(b.prompter.shown.size() <= 1, qPrintable(b.prompter.texts().join(u'|')));
    for (const auto& shown : std::as_const(b.prompter.shown)) {
        QVERIFY2(shown.text.startsWith(u"Channels read from the radio lie outside its band"_s), qPrintable(shown.text));
    }
    // Bytes on the line: wake-up, 0x02, 0x06, then 16 requests each followed by 0x06, then 'E'.
    QCOMPARE(b.line.writes.first(), QByteArray("QV-PROG"));
    QCOMPARE(b.line.writes.at(1), bytes({0x02}));
    QCOMPARE(b.line.writes.at(2), bytes({0x06}));
    QList<int> requested;
    // Sixteen requests of 0x40 bytes, from 0x0010 to 0x03D0: 16 × 64 = 1024 bytes, the size
    // checked below.
    for (int a = 0x0010; a <= 0x03D0; a += 0x40) {
        requested.append(a);
    }
    QCOMPARE(b.line.frameAddresses('R'), requested);
    QCOMPARE(b.line.writes.at(3), bytes({0x52, 0x00, 0x10, 0x40}));
    QCOMPARE(b.line.writes.at(b.line.writes.size() - 3), bytes({0x52, 0x03, 0xD0, 0x40}));
    // 3 handshake writes, plus 16 requests each followed by an acknowledgement, plus the end byte:
    // 3 + 32 + 1 = 36.
    QCOMPARE(b.line.writes.size(), 3 + 16 * 2 + 1);
    QCOMPARE(b.line.lastWrite(), endFrame);
    QCOMPARE(b.line.count(endFrame), 1);

    // The image exactly as sent, 1024 bytes.
    QCOMPARE(b.session.readMemory().size(), 1024);
    QCOMPARE(b.session.readMemory(), memory);

    // Decoded into the editor, the radio's band taken without a question.
    StateSnapshot expected = decodeImage(QByteArrayView(memory), EditingState().snapshot());
    expected.functionSettings.model = expectedBand;
    expected.functionSettings.confirmedModelIndex = expectedBand;
    QCOMPARE(b.state.functionSettings, expected.functionSettings);
    QCOMPARE(toStateDocument(b.state.snapshot()), toStateDocument(expected));
    QCOMPARE(b.session.radioBand(), expectedBand);
    QVERIFY(!b.state.calibrationUnlocked());

    // Progress: from 0, 17 steps of 25 up to 425, then the bar is hidden.
    QCOMPARE(b.observer.progressMaximum, 460);
    QCOMPARE(b.observer.progressValues.size(), 18);
    QCOMPARE(b.observer.progressValues.constFirst(), 0);
    QCOMPARE(b.observer.progressValues.constLast(), 425);
    QCOMPARE(b.progress->visibleChanges, (QList<bool>{true, false}));
    QCOMPARE(b.transfers->statusText(), QStringLiteral("The radio was read successfully."));
    QVERIFY(b.transfers->resultShown());
    QVERIFY(b.session.inactive());
    QVERIFY(!b.session.timeoutTimerEnabled());
    // After a success the result blinks and the commands stay off until the blink ends.
    QVERIFY(b.transfers->blinkTimerEnabled());
    QVERIFY(!b.commandsOn());
}

// The first read (0x43) sets band 2. The blink is run to its end so a second session may start.
// The unknown code 0x99 then changes neither the session's band nor the editor's.
void TestLinkSession::readKeepsBandForUnknownCode() {
    // An unknown band code leaves the band of the previous identification.
    Bench b;
    b.line.radio.setBandCode(0x43);
    b.run(SessionCommand::Read);
    for (int i = 0; i < TransferController::blinkTickLimit; ++i) {
        b.transfers->onBlinkTick();
    }
    QCOMPARE(b.state.functionSettings.model, 2);
    b.line.radio.setBandCode(0x99);
    b.run(SessionCommand::Read);
    QCOMPARE(b.observer.results.size(), 2);
    QCOMPARE(b.observer.results.constLast(), Ended::Success);
    QCOMPARE(b.session.radioBand(), 2);
    QCOMPARE(b.state.functionSettings.model, 2);
    QCOMPARE(b.state.functionSettings.confirmedModelIndex, 2);
}

// The third row breaks the line before frame 9 and delivers every acknowledgement in two pieces.
void TestLinkSession::writeSession_data() {
    QTest::addColumn<bool>("calibration");
    QTest::addColumn<VirtualRadio::Faults>("radioFaults");

    QTest::newRow("calibration locked") << false << VirtualRadio::Faults{};
    QTest::newRow("calibration unlocked") << true << VirtualRadio::Faults{};
    QTest::newRow("acks in pieces after a break") << false << faults([](auto& f) {
        f.breakFrame = 9;
        f.splitPieces = 2;
    });
}

// A whole write. The editor holds pattern 1 fitted to band 0, so the default radio asks no band
// question, and the radio's memory starts from a different pattern so that every written block is
// visible.
void TestLinkSession::writeSession() {
    QFETCH(bool, calibration);
    QFETCH(VirtualRadio::Faults, radioFaults);

    Bench b;
    decodeInto(patternImage(1), b.state);
    fitFrequenciesToBand(b.state);
    b.state.functionSettings.model = 0;
    b.state.setCalibrationUnlocked(calibration);
    const QByteArray before = patternMemory(5);
    b.line.radio.setMemory(before);
    b.line.radio.setFaults(radioFaults);
    const QByteArray image = encodeImage(b.state.snapshot()).toByteArray();

    // startWritePastPlanCheck is used so that the plan check does not stop the write.
    QVERIFY(b.startWritePastPlanCheck());
    b.settle();

    QCOMPARE(b.observer.results, QList<Ended>{Ended::Success});
    QVERIFY(b.prompter.shown.isEmpty());
    const QList<int> addresses = expectedWriteAddresses(calibration);
    QCOMPARE(addresses.size(), calibration ? 47 : 46);
    QCOMPARE(b.line.frameAddresses('W'), addresses);
    // A write frame is 'W' (0x57), the address in two bytes, the length 0x10, then sixteen bytes
    // of the image.
    QCOMPARE(b.line.writes.at(3), bytes({0x57, 0x00, 0x10, 0x10}) + image.first(16));
    // The radio address 0x01B8 is image offset 0x1A8, because the image starts at radio address
    // 0x10.
    const QByteArray bandBlock = bytes({0x57, 0x01, 0xB8, 0x10}) + image.sliced(0x1A8, 16);
    QCOMPARE(b.line.count(bandBlock), 1);
    QCOMPARE(b.line.lastWrite(), endFrame);
    QCOMPARE(b.line.count(endFrame), 1);

    // The radio holds the written blocks and nothing else changed.
    QByteArray expected = before;
    for (const int a : addresses) {
        // Each acknowledged block replaces its sixteen bytes; every other byte must keep the value
        // from before.
        expected.replace(a - 0x10, 16, image.sliced(a - 0x10, 16));
    }
    QCOMPARE(b.line.radio.memory(), expected);

    // Progress: from 0, 46 steps of 10 reach 460; a 47th acknowledgement adds nothing.
    QCOMPARE(b.observer.progressValues.constLast(), 460);
    QCOMPARE(b.observer.progressValues.size(), 47);
    QCOMPARE(b.observer.progressValues.constFirst(), 0);
    QCOMPARE(b.transfers->statusText(), QStringLiteral("The radio was written successfully."));
    QCOMPARE(b.progress->visibleChanges, (QList<bool>{true, false}));
}

// A project file may hold a fixed scan priority on an empty channel: the radio
// gets the priority on the lowest channel in use, or No with none in use.
void TestLinkSession::writeKeepsFixedPriorityOnProgrammedChannel_data() {
    // 1-based channel number given a frequency; 0 leaves every channel empty.
    QTest::addColumn<int>("usedChannel"); // 0: none
    QTest::addColumn<int>("priority");
    QTest::addColumn<int>("preferred");
    // The expected values are what the radio image holds: channel 7 in use gives preferredChannel
    // 6; no channel in use gives priority 0 with preferredChannel still 2.
    QTest::newRow("moves to the channel in use") << 7 << 1 << 6;
    QTest::newRow("none in use: No") << 0 << 0 << 2;
}

void TestLinkSession::writeKeepsFixedPriorityOnProgrammedChannel() {
    QFETCH(int, usedChannel);
    QFETCH(int, priority);
    QFETCH(int, preferred);
    Bench b;
    b.state.functionSettings.model = 0;
    if (usedChannel != 0) {
        ChannelRow row;
        // 435.00000 is a frequency inside band 0, the band the editor is set to.
        row.rxFrequency = QStringLiteral("435.00000");
        row.txFrequency = row.rxFrequency;
        b.state.channels.setRow(usedChannel, row);
    }
    b.state.optionalFunctions.priority = 1;
    b.state.optionalFunctions.preferredChannel = 2; // channel 3, empty
    b.run(SessionCommand::Write);
    QCOMPARE(b.observer.results, QList<Ended>{Ended::Success});
    // The priority fields are read back from the radio's memory, not from the editor.
    const StateSnapshot radio = decodeImage(QByteArrayView(b.line.radio.memory()));
    QCOMPARE(radio.optionalFunctions.priority, priority);
    QCOMPARE(radio.optionalFunctions.preferredChannel, preferred);
    // The write takes the editor's values as they are: it never changes the
    // editor (the window moves the priority as a step of its own, with a message).
    QCOMPARE(b.state.optionalFunctions.priority, 1);
    QCOMPARE(b.state.optionalFunctions.preferredChannel, 2);
}

// Each row names the fault, the step the session was waiting in when it timed out, and the block
// address it waited for. The address is 0 during the handshake steps. For the read rows, 0x0050 is
// the second read request (0x0010 + 0x40).
void TestLinkSession::timeoutEndsSession_data() {
    QTest::addColumn<SessionCommand>("command");
    QTest::addColumn<VirtualRadio::Faults>("radioFaults");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("address");

    using Step = LinkSession::Step;
    for (const SessionCommand command : {SessionCommand::Read, SessionCommand::Write}) {
        const char* kind = command == SessionCommand::Read ? "read" : "write";
        // The handshake faults act the same way for a read and a write, so they are added for both
        // commands.
        QTest::addRow("%s: no radio", kind)
            << command << faults([](auto& f) { f.silent = true; }) << int(Step::WakeUp) << 0;
        QTest::addRow("%s: identification without MZ216", kind)
            << command << faults([](auto& f) { f.noModelWord = true; }) << int(Step::Identification) << 0;
        QTest::addRow("%s: identification of 9 bytes", kind)
            << command << faults([](auto& f) { f.strayByteFrame = 2; }) << int(Step::Identification) << 0;
        QTest::addRow("%s: wake-up ack and more", kind)
            << command << faults([](auto& f) { f.strayByteFrame = 1; }) << int(Step::WakeUp) << 0;
        QTest::addRow("%s: stall after the identification", kind)
            << command << faults([](auto& f) { f.stallAfterFrames = 2; })
            << int(Step::IdentificationAcknowledge) << 0;
        QTest::addRow("%s: noise instead of answers", kind)
            << command << faults([](auto& f) { f.floodFrame = 3; }) << int(Step::IdentificationAcknowledge)
            << 0;
    }
    QTest::newRow("read: wrong address in reply")
        << SessionCommand::Read << faults([](auto& f) { f.wrongReadAddress = true; }) << int(Step::ReadBlock)
        << 0x0010;
    QTest::newRow("read: stall after 5 frames")
        << SessionCommand::Read << faults([](auto& f) { f.stallAfterFrames = 5; }) << int(Step::ReadBlock)
        << 0x0050;
    QTest::newRow("read: block ack and more")
        << SessionCommand::Read << faults([](auto& f) { f.strayByteFrame = 7; })
        << int(Step::BlockAcknowledge) << 0x0050;
    QTest::newRow("read: stall in the middle")
        << SessionCommand::Read << faults([](auto& f) { f.stallAfterFrames = 20; })
        << int(Step::BlockAcknowledge) << 0x0210;
    QTest::newRow("write: stall after 10 blocks")
        << SessionCommand::Write << faults([](auto& f) { f.stallAfterFrames = 13; }) << int(Step::WriteBlock)
        << 0x00B0;
    QTest::newRow("write: block ack and more")
        << SessionCommand::Write << faults([](auto& f) { f.strayByteFrame = 4; }) << int(Step::WriteBlock)
        << 0x0010;
}

// Whatever the fault, the session must end through the time-out and report the step and address it
// stopped at. The editor must not change, and nothing that arrives later may be acted on.
void TestLinkSession::timeoutEndsSession() {
    QFETCH(SessionCommand, command);
    QFETCH(VirtualRadio::Faults, radioFaults);
    QFETCH(int, step);
    QFETCH(int, address);

    Bench b;
    b.line.radio.setMemory(patternMemory(9));
    b.line.radio.setFaults(radioFaults);
    const QByteArray stateBefore = toStateDocument(b.state.snapshot());
    // The extra argument limits how much of the line is driven before the test takes over the
    // ticks. That way the session is still waiting when the ticks start.
    b.run(command, 4);
    QVERIFY(!b.commandsOn());
    QVERIFY(b.observer.results.isEmpty());

    // Five ticks pass; the sixth ends the session.
    QCOMPARE(b.tickUntilEnd(), LinkSession::timeoutTickLimit);
    QCOMPARE(b.observer.results, QList<Ended>{Ended::TimedOut});
    QCOMPARE(b.prompter.shown.size(), 1);
    QCOMPARE(b.prompter.shown[0].text,
             QStringLiteral("The radio did not answer. Check the cable, the port and that the radio is an "
                            "MZ-C216 switched on."));
    QCOMPARE(b.prompter.shown[0].type, MessageType::Critical);
    QCOMPARE(b.line.lastWrite(), endFrame);
    QCOMPARE(b.line.count(endFrame), 1);
    QCOMPARE(int(b.observer.failures.constLast().timeOut.step), step);
    QCOMPARE(b.observer.failures.constLast().timeOut.address, address);

    // The commands come back at once; nothing blinks; the editor is unchanged.
    QVERIFY(b.commandsOn());
    QVERIFY(!b.transfers->busy());
    QVERIFY(!b.transfers->statusVisible());
    QVERIFY(!b.progressVisible());
    QCOMPARE(toStateDocument(b.state.snapshot()), stateBefore);

    // Late answers of that session are ignored.
    const qsizetype written = b.line.writes.size();
    b.line.radio.setFaults({});
    b.line.inject(bytes({0x06}));
    b.line.inject(b.line.radio.identification());
    QCOMPARE(b.line.writes.size(), written);
    QCOMPARE(b.observer.results.size(), 1);
}

// Each row is a list of receive batches; the session sees their bytes in order.
void TestLinkSession::identificationMatch_data() {
    QTest::addColumn<QList<QByteArray>>("batches");
    QTest::addColumn<bool>("accepted");

    const QByteArray word("MZ216");
    // Exactly eight bytes containing "MZ216" anywhere are accepted, even when the word is split
    // across two batches. Seven, nine, a different word, or the word shifted by half a byte are
    // refused.
    QTest::newRow("model word first") << QList<QByteArray>{word + bytes({0x33, 0, 0})} << true;
    QTest::newRow("model word last") << QList<QByteArray>{bytes({1, 2, 3}) + word} << true;
    QTest::newRow("split over two batches")
        << QList<QByteArray>{QByteArray("MZ2"), QByteArray("16") + bytes({0x33, 0, 0})} << true;
    QTest::newRow("7 bytes") << QList<QByteArray>{word + bytes({0x33, 0})} << false;
    QTest::newRow("9 bytes") << QList<QByteArray>{word + bytes({0x33, 0, 0, 0})} << false;
    QTest::newRow("8 bytes without the word")
        << QList<QByteArray>{QByteArray("MZ-16") + bytes({0x33, 0, 0})} << false;
    // "MZ216" in hex is 4D5A323136; shifted by half a byte it is not the model word.
    QTest::newRow("model word shifted by a nibble")
        << QList<QByteArray>{bytes({0x04, 0xD5, 0xA3, 0x23, 0x13, 0x60, 0x33, 0x00})} << false;
}

// The radio is driven by hand. An acknowledgement answers the wake-up, and the session replies
// 0x02 to ask for the identification. Then each batch is fed in.
void TestLinkSession::identificationMatch() {
    QFETCH(QList<QByteArray>, batches);
    QFETCH(bool, accepted);

    Bench b;
    b.line.radioAnswers = false;
    QVERIFY(b.start(SessionCommand::Read));
    b.line.inject(bytes({0x06}));
    QCOMPARE(b.line.lastWrite(), bytes({0x02}));
    for (const QByteArray& batch : batches) {
        b.line.inject(batch);
    }
    QCOMPARE(!b.session.handshakePending(), accepted);
    // Once accepted, the session acknowledges with 0x06. Otherwise the 0x02 request stays the last
    // byte sent, because an unmatched identification gets no reply.
    QCOMPARE(b.line.lastWrite(), accepted ? bytes({0x06}) : bytes({0x02}));
    // Received bytes reset the idle count whether or not the identification matched.
    QCOMPARE(b.session.idleTicks(), 0);
}

void TestLinkSession::answerOutOfTurnIsNotTaken_data() {
    QTest::addColumn<bool>("blockFirst");
    QTest::newRow("acknowledgement instead of the block") << false;
    QTest::newRow("block repeated after its acknowledgement") << true;
}

void TestLinkSession::answerOutOfTurnIsNotTaken() {
    // An acknowledgement in answer to a read request must not skip the block,
    // and a block repeated after its acknowledgement must not be stored twice.
    QFETCH(bool, blockFirst);
    Bench b;
    // The handshake is fed by hand up to the first read request, so the out-of-turn answer can be
    // injected exactly where it counts.
    b.line.radioAnswers = false;
    QVERIFY(b.start(SessionCommand::Read));
    b.line.inject(bytes({0x06}));
    b.line.inject(b.line.radio.identification());
    b.line.inject(bytes({0x06}));
    QCOMPARE(b.line.lastWrite(), LinkProtocol::readRequestFrame(0x0010));
    const QByteArray block = LinkProtocol::dataBlockFrame(0x0010, QByteArray(64, 'x'));
    if (blockFirst) {
        b.line.inject(block);
        QCOMPARE(b.line.lastWrite(), bytes({0x06}));
    }
    const qsizetype written = b.line.writes.size();
    // Neither an acknowledgement in place of the block nor a repeated block may make the session
    // write anything.
    b.line.inject(blockFirst ? block : bytes({0x06}));
    QCOMPARE(b.line.writes.size(), written);
    // One 64-byte block is stored when it came first; a lone acknowledgement stores nothing.
    QCOMPARE(b.session.readMemory().size(), blockFirst ? 64 : 0);
    // Since the answer was not taken, the session stays waiting and ends only through the
    // time-out.
    QCOMPARE(b.tickUntilEnd(), LinkSession::timeoutTickLimit);
    QCOMPARE(b.observer.results, QList<Ended>{Ended::TimedOut});
}

void TestLinkSession::breakDropsItsOwnByte_data() {
    // Bytes on the line during a read, in receive events: "|" is a break, and
    // every event after a break begins with the NUL the break put in.
    QTest::addColumn<QList<QByteArray>>("events");
    QTest::addColumn<QByteArray>("expectedReply"); // the program's answer, empty for none

    // A default VirtualRadio provides a valid identification to cut into pieces.
    const QByteArray identification = VirtualRadio().identification();
    const QByteArray nul(1, '\0');
    // The reply 0x02 means the wake-up acknowledgement was taken after the break's NUL was
    // dropped. The reply 0x06 means the whole identification was taken.
    QTest::newRow("break before the acknowledgement")
        << QList<QByteArray>{"|", nul + bytes({0x06})} << bytes({0x02});
    QTest::newRow("break, its NUL alone, then the acknowledgement")
        << QList<QByteArray>{"|", nul, bytes({0x06})} << bytes({0x02});
    // The first byte waiting is part of the answer and stays.
    QTest::newRow("break inside the identification")
        << QList<QByteArray>{bytes({0x06}), identification.first(3), "|", nul + identification.sliced(3)}
        << bytes({0x06});
    QTest::newRow("break after the identification's first byte")
        << QList<QByteArray>{bytes({0x06}), identification.first(1), "|", nul, identification.sliced(1)}
        << bytes({0x06});
    // Without a break a NUL is data: the identification does not match.
    QTest::newRow("NUL without a break")
        << QList<QByteArray>{bytes({0x06}), identification.first(3), nul + identification.sliced(3)}
        << QByteArray();
}

// Each event is either a break, which must set breakSeen, or bytes, which must clear it again.
// written is updated before every event, so the reply is counted against the last one only.
void TestLinkSession::breakDropsItsOwnByte() {
    QFETCH(QList<QByteArray>, events);
    QFETCH(QByteArray, expectedReply);

    Bench b;
    b.line.radioAnswers = false;
    QVERIFY(b.start(SessionCommand::Read));
    qsizetype written = b.line.writes.size();
    for (const QByteArray& event : events) {
        written = b.line.writes.size();
        if (event == "|") {
            b.line.injectBreak();
            QVERIFY(b.session.breakSeen());
        } else {
            b.line.inject(event);
            QVERIFY(!b.session.breakSeen());
        }
    }
    if (expectedReply.isEmpty()) {
        QCOMPARE(b.line.writes.size(), written);
        QVERIFY(b.session.handshakePending());
    } else {
        QCOMPARE(b.line.writes.size(), written + 1);
        QCOMPARE(b.line.lastWrite(), expectedReply);
        // After a taken answer the receive buffer must be empty, so no leftover NUL remains to
        // spoil the next frame.
        QVERIFY(b.session.rxBytes().isEmpty());
    }
}

// Columns: the radio's band index, the editor's band, the scripted answer, how many questions are
// asked, and the expected end.
void TestLinkSession::bandQuestion_data() {
    QTest::addColumn<int>("radioBand");
    QTest::addColumn<int>("chosenBand");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("result");

    QTest::newRow("same band: no question")
        << 3 << 3 << int(ButtonId::No) << 0 << int(Ended::Success);
    QTest::newRow("600-720MHz radio, same band")
        << 6 << 6 << int(ButtonId::No) << 0 << int(Ended::Success);
    QTest::newRow("other band, Yes") << 1 << 0 << int(ButtonId::Yes) << 1 << int(Ended::Success);
    QTest::newRow("other band, No") << 1 << 0 << int(ButtonId::No) << 1 << int(Ended::BandRefused);
    QTest::newRow("600-720MHz radio, other band, No")
        << 6 << 5 << int(ButtonId::No) << 1 << int(Ended::BandRefused);
}

// The radio's band comes from the code in bandList. The editor's band is set directly. A question
// is asked only when the two differ.
void TestLinkSession::bandQuestion() {
    QFETCH(int, radioBand);
    QFETCH(int, chosenBand);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(int, result);

    Bench b;
    b.line.radio.setBandCode(bandList[static_cast<std::size_t>(radioBand)].code);
    const QByteArray before = b.line.radio.memory();
    b.state.functionSettings.model = chosenBand;
    b.prompter.answers = {answer};
    b.run(SessionCommand::Write);

    QCOMPARE(b.prompter.shown.size(), questions);
    if (questions > 0) {
        QCOMPARE(b.prompter.shown[0].text,
                 QStringLiteral("The radio's band differs from the band of these channels. Continue anyway?"));
        // No is the default button.
        QCOMPARE(b.prompter.shown[0].type, MessageType::YesNoInformation + MessageType::SecondButtonDefault);
    }
    QCOMPARE(b.observer.results, QList<Ended>{static_cast<Ended>(result)});
    QCOMPARE(b.line.lastWrite(), endFrame);
    // In every row the session reports the editor's band when the write is over.
    QCOMPARE(b.session.radioBand(), chosenBand);
    if (result == int(Ended::BandRefused)) {
        // Nothing was written; the question stays in the status line as the result.
        QVERIFY(b.line.frameAddresses('W').isEmpty());
        QCOMPARE(b.line.radio.memory(), before);
        QCOMPARE(b.transfers->statusText(), b.prompter.shown[0].text);
        QVERIFY(!b.progressVisible());
        QVERIFY(b.transfers->resultShown());
        QVERIFY(!b.commandsOn());
        // Progress starts at 0 and reaches 10 before the question, and then stops.
        QCOMPARE(b.observer.progressValues, (QList<int>{0, 10}));
    } else {
        QCOMPARE(b.line.frameAddresses('W').size(), 46);
    }
}

// While the band question is open, neither timer ticks nor stray bytes may move the session. The
// Yes answer then carries on to a normal write.
void TestLinkSession::timeoutSuspendedWhileQuestionOpen() {
    Bench b;
    b.line.radio.setBandCode(bandList[1].code);
    b.prompter.answers = {ButtonId::Yes};
    b.prompter.whileOpen = [&](const QString&) {
        // The user thinks for ten seconds while stray bytes arrive.
        for (int i = 0; i < 20; ++i) {
            b.session.onTimeoutTick();
        }
        b.line.inject(bytes({0x06}));
        QVERIFY(b.session.questionOpen());
        QCOMPARE(b.session.idleTicks(), 0);
        QVERIFY(b.observer.results.isEmpty());
    };
    b.run(SessionCommand::Write);
    QCOMPARE(b.prompter.shown.size(), 1);
    QCOMPARE(b.observer.results, QList<Ended>{Ended::Success});
    QCOMPARE(b.line.frameAddresses('W'), expectedWriteAddresses(false));
}

// Columns: the UI language, the band code the radio reports, the editor's band, channel
// frequencies and test pairs given as "rx tx" strings, and the expected message. For band 1
// (450-490MHz), 450.00000 is inside while 449.99375 and 490.00000 are outside, so the lower limit
// is inside and the upper one is not.
void TestLinkSession::writeRefusedOutsideRadioBand_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("radioBandCode");   // the band code of the identification
    QTest::addColumn<int>("chosenBand");      // the editor's band
    QTest::addColumn<QStringList>("channels"); // channel n: "rx tx" ("-": not in use)
    QTest::addColumn<QStringList>("tests");    // test pair n: "rx tx" (empty parts allowed)
    QTest::addColumn<QString>("message");      // empty: everything fits, the write goes on

    const QStringList none;
    QTest::newRow("all inside")
        << 1 << 0x21 << 1 << QStringList{u"450.00000 489.99375"_s, u"460.00000 460.00000"_s}
        << QStringList{u"450.00000 450.00000"_s} << QString();
    QTest::newRow("receive below")
        << 1 << 0x21 << 1 << QStringList{u"-"_s, u"-"_s, u"449.99375 450.00000"_s} << none
        << u"Nothing was written: the radio works in 450-490MHz, and these frequencies lie outside it:\n"
           u"channel 3: RX 449.99375\nCorrect them (or use a radio of their band), then write again."_s;
    QTest::newRow("transmit at the upper limit")
        << 1 << 0x21 << 1 << QStringList{u"460.00000 490.00000"_s} << none
        << u"Nothing was written: the radio works in 450-490MHz, and these frequencies lie outside it:\n"
           u"channel 1: TX 490.00000\nCorrect them (or use a radio of their band), then write again."_s;
    QTest::newRow("test frequency")
        << 1 << 0x21 << 1 << QStringList{u"460.00000 460.00000"_s}
        << QStringList{u""_s, u"460.00000 520.00000"_s}
        << u"Nothing was written: the radio works in 450-490MHz, and these frequencies lie outside it:\n"
           u"test frequency 2: TX 520.00000\nCorrect them (or use a radio of their band), then write again."_s;
    // The radio's band, not the editor's, decides; no band question is asked.
    QTest::newRow("radio of another band")
        << 1 << 0x21 << 0 << QStringList{u"420.00000 420.00000"_s, u"-"_s, u"460.00000 440.00000"_s}
        << QStringList{u"410.00000 410.00000"_s}
        << u"Nothing was written: the radio works in 450-490MHz, and these frequencies lie outside it:\n"
           u"channel 1: RX 420.00000\nchannel 1: TX 420.00000\nchannel 3: TX 440.00000\n"
           u"test frequency 1: RX 410.00000\ntest frequency 1: TX 410.00000\nCorrect them (or use a "
           u"radio of their band), then write again."_s;
    // A frequency that is not a number is listed as outside, written as it stands.
    QTest::newRow("not a number")
        << 1 << 0x33 << 0 << QStringList{u"4x0.00000 450.00000"_s} << none
        << u"Nothing was written: the radio works in 400-500MHz, and these frequencies lie outside it:\n"
           u"channel 1: RX 4x0.00000\nCorrect them (or use a radio of their band), then write again."_s;
    // An unknown band code: the editor's band is the only one known.
    QTest::newRow("unknown band code, inside the chosen band")
        << 1 << 0x99 << 0 << QStringList{u"420.00000 420.00000"_s} << none << QString();
    QTest::newRow("unknown band code, outside the chosen band")
        << 1 << 0x99 << 5 << QStringList{u"420.00000 420.00000"_s} << none
        << u"Nothing was written: the radio works in 136-174MHz, and these frequencies lie outside it:\n"
           u"channel 1: RX 420.00000\nchannel 1: TX 420.00000\nCorrect them (or use a radio of their "
           u"band), then write again."_s;
    QTest::newRow("Simplified") << 0 << 0x01 << 5 << QStringList{u"-"_s, u"150.00000 180.00000"_s} << none
                                << u"未写频：对讲机的频段为136-174MHz，以下频率超出该频段：\n信道2：发射 "
                                   u"180.00000\n请改正这些频率（或换用"
                                   u"该频段的对讲机）后再写频。"_s;
    QTest::newRow("Traditional")
        << 2 << 0x01 << 5 << QStringList{} << QStringList{u""_s, u""_s, u"130.00000 150.00000"_s}
        << u"未寫頻：對講機的頻段為136-174MHz，以下頻率超出該頻段：\n測試頻率3：接收 "
           u"130.00000\n請改正這些頻率（或"
           u"換用該頻段的對講機）後再寫頻。"_s;

    // Many frequencies outside: the first ten are listed one a line, in
    // channel order, and the others are counted.
    const auto channelsAt = [](int count, const QString& rxTx) { return QStringList(count, rxTx); };
    // The first ten lines of channels whose both frequencies are 520.00000.
    const auto lines = [](const QString& pattern, const QString& rx, const QString& tx) {
        QStringList out;
        for (int n = 1; out.size() < 10; ++n) {
            out << pattern.arg(n).arg(rx) << pattern.arg(n).arg(tx);
        }
        return out.join(u'\n');
    };
    const QString en = lines(u"channel %1: %2 520.00000"_s, u"RX"_s, u"TX"_s);
    QTest::newRow("ten, all listed")
        << 1 << 0x21 << 1 << channelsAt(5, u"520.00000 520.00000"_s) << none
        << u"Nothing was written: the radio works in 450-490MHz, and these frequencies lie outside it:\n"_s +
               en + u"\nCorrect them (or use a radio of their band), then write again."_s;
    // Channel 6 has only its RX outside, so eleven frequencies are outside: ten are listed and one
    // is counted.
    QTest::newRow("eleven, one counted")
        << 1 << 0x21 << 1 << channelsAt(5, u"520.00000 520.00000"_s) + QStringList{u"520.00000 460.00000"_s}
        << none
        << u"Nothing was written: the radio works in 450-490MHz, and these frequencies lie outside it:\n"_s +
               en + u"\nand 1 more\nCorrect them (or use a radio of their band), then write again."_s;
    // 15 channels × 2 = 30 frequencies outside, so 20 are counted.
    QTest::newRow("thirty, twenty counted")
        << 1 << 0x21 << 1 << channelsAt(15, u"520.00000 520.00000"_s) << none
        << u"Nothing was written: the radio works in 450-490MHz, and these frequencies lie outside it:\n"_s +
               en + u"\nand 20 more\nCorrect them (or use a radio of their band), then write again."_s;
    // The count includes the test frequencies after the channels.
    QTest::newRow("Simplified, sixteen channels and a test pair")
        << 0 << 0x21 << 1 << channelsAt(16, u"520.00000 520.00000"_s) << QStringList{u"520.00000 520.00000"_s}
        << u"未写频：对讲机的频段为450-490MHz，以下频率超出该频段：\n"_s +
               lines(u"信道%1：%2 520.00000"_s, u"接收"_s, u"发射"_s) +
               u"\n另有24个频率\n请改正这些频率（或换用该频段的对讲机）后再写频。"_s;
    // 6 channels × 2 = 12, so 2 are counted.
    QTest::newRow("Traditional, twelve")
        << 2 << 0x21 << 1 << channelsAt(6, u"520.00000 520.00000"_s) << none
        << u"未寫頻：對講機的頻段為450-490MHz，以下頻率超出該頻段：\n"_s +
               lines(u"信道%1：%2 520.00000"_s, u"接收"_s, u"發射"_s) +
               u"\n另有2個頻率\n請改正這些頻率（或換用該頻段的對講機）後再寫頻。"_s;
}

// The rows are taken, edited and set back in one step. Channels marked "-" keep their default row.
// Test pairs are set from index 0.
void TestLinkSession::writeRefusedOutsideRadioBand() {
    QFETCH(int, language);
    QFETCH(int, radioBandCode);
    QFETCH(int, chosenBand);
    QFETCH(QStringList, channels);
    QFETCH(QStringList, tests);
    QFETCH(QString, message);
    setUiLanguage(static_cast<UiLanguage>(language));

    Bench b;
    b.line.radio.setBandCode(static_cast<quint8>(radioBandCode));
    const QByteArray before = b.line.radio.memory();
    b.state.functionSettings.model = chosenBand;
    auto rows = b.state.channels.rows();
    for (int n = 0; n < channels.size(); ++n) {
        if (channels[n] != QLatin1String("-")) {
            rows[static_cast<std::size_t>(n)].rxFrequency = channels[n].section(QLatin1Char(' '), 0, 0);
            rows[static_cast<std::size_t>(n)].txFrequency = channels[n].section(QLatin1Char(' '), 1, 1);
        }
    }
    b.state.channels.setRows(rows);
    for (int n = 0; n < tests.size(); ++n) {
        b.state.testFrequencies.pairs[static_cast<std::size_t>(n)] = {tests[n].section(QLatin1Char(' '), 0, 0),
                                                                      tests[n].section(QLatin1Char(' '), 1, 1)};
    }
    // Yes is scripted so that a band question, if one were asked, would not stop the write. The
    // refusal must come from the band check itself.
    b.prompter.answers = {ButtonId::Yes};
    QVERIFY(b.startWritePastPlanCheck());
    b.settle();

    if (message.isEmpty()) {
        QCOMPARE(b.observer.results, QList<Ended>{Ended::Success});
        QCOMPARE(b.line.frameAddresses('W').size(), 46);
        return;
    }
    // Wake-up, identification request and acknowledgement, then only the end byte.
    QCOMPARE(b.line.writes, (QList<QByteArray>{"QV-PROG", bytes({0x02}), bytes({0x06}), endFrame}));
    QCOMPARE(b.line.radio.memory(), before);
    QCOMPARE(b.prompter.texts(), QStringList{message});
    QCOMPARE(b.prompter.shown[0].type, MessageType::Critical);
    QCOMPARE(b.observer.results, QList<Ended>{Ended::OutOfBand});
    // The text shown must equal the one LinkTexts builds from the reported failure, so the session
    // and the message agree on the list.
    QCOMPARE(LinkTexts::sessionFailureMessage(b.observer.failures.constLast()), message);
    QCOMPARE(b.transfers->statusText(), LinkTexts::outOfBandWriteStatus());
    QVERIFY(!b.progressVisible());
    QVERIFY(b.session.inactive());
    QVERIFY(!b.session.timeoutTimerEnabled());
    // The refusal blinks like any other result, then the commands come back.
    for (int i = 0; i < TransferController::blinkTickLimit; ++i) {
        QVERIFY(!b.commandsOn());
        b.transfers->onBlinkTick();
    }
    QVERIFY(b.commandsOn());
    QCOMPARE(b.observer.results.size(), 1);
}

void TestLinkSession::readEndsOnceWhileAViewAsks() {
    // A view that refreshes from the decoded records may open a message (the
    // Optional functions dialog does for a fixed priority on an empty channel).
    // While it is open time passes, late bytes arrive and the user may try to
    // start another session: the read still ends with one announcement and one
    // result, the success.
    Bench b;
    b.line.radio.setMemory(patternMemory(2));
    b.line.radio.setBandCode(bandList[1].code);
    int announcements = 0;
    int bandSeen = -1;
    bool checkedWhileOpen = false;
    QObject view;
    // Stands in for a view: on each records change it notes the band it sees and opens a message
    // of its own.
    QObject::connect(&b.state, &EditingState::recordsChanged, &view, [&] {
        ++announcements;
        bandSeen = b.state.functionSettings.confirmedModelIndex;
        b.prompter.localMessageBox(QStringLiteral("a view asks"), MessageType::Plain, {});
    });
    b.prompter.whileOpen = [&](const QString& text) {
        if (text != u"a view asks"_s) {
            return; // the notice of channels outside the band, once the read has ended
        }
        QVERIFY(b.session.inactive());
        QVERIFY(!b.session.timeoutTimerEnabled());
        QVERIFY(b.transfers->busy());
        // Three times the time-out limit of session and blink ticks passes while the view's
        // message is open.
        for (int i = 0; i < 3 * LinkSession::timeoutTickLimit; ++i) {
            b.session.onTimeoutTick();
            b.transfers->onBlinkTick();
        }
        const qsizetype written = b.line.writes.size();
        b.line.inject(bytes({0x06}));
        QVERIFY(!b.start(SessionCommand::Read));
        QCOMPARE(b.line.writes.size(), written);
        // The session had ended with its one result before the editor changed.
        QCOMPARE(b.observer.results, QList<Ended>{Ended::Success});
        checkedWhileOpen = true;
    };
    b.run(SessionCommand::Read);

    QVERIFY(checkedWhileOpen);
    QCOMPARE(announcements, 1);
    QCOMPARE(b.prompter.texts().constFirst(), QStringLiteral("a view asks"));
    QVERIFY(b.prompter.texts().size() <= 2);
    QCOMPARE(b.observer.results, QList<Ended>{Ended::Success});
    QCOMPARE(b.line.count(endFrame), 1);
    QCOMPARE(b.line.lastWrite(), endFrame);
    QCOMPARE(b.transfers->statusText(), QStringLiteral("The radio was read successfully."));
    // The view saw the radio's band already.
    QCOMPARE(bandSeen, 1);
    // The result blinks its two seconds from here.
    QVERIFY(b.transfers->blinkTimerEnabled());
    QVERIFY(b.transfers->resultShown());
    QCOMPARE(b.transfers->blinkTicks(), 0);
}

// A radio that floods the line from frame 2 fills the receive buffer only up to receiveLimit. The
// overflow is carried in the time-out failure, and the buffer is emptied when the session ends.
void TestLinkSession::floodIsBounded() {
    Bench b;
    b.line.radio.setFaults(faults([](auto& f) { f.floodFrame = 2; }));
    b.run(SessionCommand::Read, 100);
    QVERIFY(b.session.rxOverflowed());
    QCOMPARE(b.session.rxBytes().size(), LinkSession::receiveLimit);
    QCOMPARE(b.tickUntilEnd(), LinkSession::timeoutTickLimit);
    QCOMPARE(b.observer.results, QList<Ended>{Ended::TimedOut});
    QVERIFY(b.observer.failures.constLast().timeOut.overflowed);
    QCOMPARE(b.line.lastWrite(), endFrame);
    QCOMPARE(b.session.rxBytes().size(), 0);
}

// The third row uses a band-2 radio with No answered, so the question itself stays as the result.
void TestLinkSession::blinkingEnd_data() {
    QTest::addColumn<SessionCommand>("command");
    QTest::addColumn<int>("radioBand");
    QTest::addColumn<QString>("status");

    QTest::newRow("read") << SessionCommand::Read << 0 << QStringLiteral("The radio was read successfully.");
    QTest::newRow("write") << SessionCommand::Write << 0 << QStringLiteral("The radio was written successfully.");
    QTest::newRow("band refused") << SessionCommand::Write << 2
                                  << QStringLiteral(
                                         "The radio's band differs from the band of these channels. Continue anyway?");
}

// The same blink follows a read, a write and a refused band. commandsEnabled records each change
// of the commands, so {false} means they were switched off once and not yet back on.
void TestLinkSession::blinkingEnd() {
    QFETCH(SessionCommand, command);
    QFETCH(int, radioBand);
    QFETCH(QString, status);

    Bench b;
    b.line.radio.setBandCode(bandList[static_cast<std::size_t>(radioBand)].code);
    b.prompter.answers = {ButtonId::No};
    b.run(command);
    QCOMPARE(b.observer.results.size(), 1);
    QCOMPARE(b.transfers->statusText(), status);
    QCOMPARE(b.commandsEnabled, QList<bool>{false});

    // The result blinks for ten ticks of 200 ms; the commands stay disabled.
    for (int i = 1; i < TransferController::blinkTickLimit; ++i) {
        const bool visible = b.transfers->statusVisible();
        b.transfers->onBlinkTick();
        QCOMPARE(b.transfers->statusVisible(), !visible);
        QCOMPARE(b.transfers->blinkTicks(), i);
        QVERIFY(!b.commandsOn());
        QVERIFY(b.transfers->busy());
        b.session.onTimeoutTick(); // Timer1 is off: no effect
        QCOMPARE(b.observer.results.size(), 1);
    }
    b.transfers->onBlinkTick();
    QCOMPARE(b.commandsEnabled, (QList<bool>{false, true}));
    QVERIFY(!b.transfers->statusVisible());
    QVERIFY(!b.transfers->resultShown());
    QCOMPARE(b.transfers->blinkTicks(), 0);
    QVERIFY(!b.transfers->busy());
    QVERIFY(b.prompter.shown.size() <= 1);
}

// While a session runs, blink ticks only flip the status line on and off. blinkTicks stays 0
// because counting starts only once a result is shown.
void TestLinkSession::statusBlinksDuringSession() {
    Bench b;
    b.line.radioAnswers = false;
    QVERIFY(b.start(SessionCommand::Read));
    QCOMPARE(b.transfers->statusText(), QStringLiteral("Communicating with the radio, please wait…"));
    QCOMPARE(b.observer.started, 1);
    QList<bool> shown;
    for (int i = 0; i < 6; ++i) {
        b.transfers->onBlinkTick();
        QCOMPARE(b.transfers->statusVisible(), i % 2 == 0);
        QCOMPARE(b.transfers->blinkTicks(), 0);
        shown << !b.statusLine->message()->isHidden();
    }
    // The status line shows the text while it is visible.
    QCOMPARE(shown, (QList<bool>{true, false, true, false, true, false}));
}

// A second start while a read waits for the radio returns false, sends nothing, and leaves the
// running command as it was.
void TestLinkSession::startWhileBusyIsIgnored() {
    Bench b;
    b.line.radioAnswers = false;
    QVERIFY(b.start(SessionCommand::Read));
    const qsizetype written = b.line.writes.size();
    QVERIFY(!b.start(SessionCommand::Write));
    QCOMPARE(b.line.writes.size(), written);
    QCOMPARE(b.session.commandLetter(), 'R');
}

// The language value 7 names no language and falls back to the English texts.
void TestLinkSession::texts_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("communicating");
    QTest::addColumn<QString>("error");

    QTest::newRow("Simplified") << 0 << QStringLiteral("正在通信,请稍后……")
                                << QStringLiteral(
                                       "通信出错，请检查对讲机型号、故障、连线及计算机串口的选择！");
    QTest::newRow("Traditional") << 2 << QStringLiteral("正在通信,請稍後……")
                                 << QStringLiteral(
                                        "通信出錯，請檢查對講機型號、故障、連線及計算機串口的選擇！");
    QTest::newRow("English") << 1 << QStringLiteral("Communicating with the radio, please wait…")
                             << QStringLiteral("The radio did not answer. Check the cable, the port and that the radio is an "
                            "MZ-C216 switched on.");
    QTest::newRow("other value") << 7 << QStringLiteral("Communicating with the radio, please wait…")
                                 << QStringLiteral("The radio did not answer. Check the cable, the port and that the radio is an "
                            "MZ-C216 switched on.");
}

// A silent radio keeps the session waiting, so the status still shows the communicating text, and
// the time-out then shows only the error.
void TestLinkSession::texts() {
    QFETCH(int, language);
    QFETCH(QString, communicating);
    QFETCH(QString, error);

    setUiLanguage(static_cast<UiLanguage>(language));
    Bench b;
    b.line.radio.setFaults(faults([](auto& f) { f.silent = true; }));
    b.run(SessionCommand::Read);
    QCOMPARE(b.transfers->statusText(), communicating);
    b.tickUntilEnd();
    QCOMPARE(b.prompter.texts(), QStringList{error});
}

// answers counts the radio events delivered before the cancel. For a write, event 3 is the
// acknowledgement that sends the first block, so from 3 on the radio holds part of the new image.
void TestLinkSession::cancelEndsSession_data() {
    QTest::addColumn<SessionCommand>("command");
    QTest::addColumn<int>("answers"); // radio answers delivered before the cancel
    QTest::addColumn<bool>("partial"); // a write block had been sent

    QTest::newRow("read, at once") << SessionCommand::Read << 0 << false;
    QTest::newRow("read, after the wake-up") << SessionCommand::Read << 1 << false;
    QTest::newRow("read, after the identification") << SessionCommand::Read << 2 << false;
    QTest::newRow("read, in the middle") << SessionCommand::Read << 17 << false;
    QTest::newRow("read, before the last acknowledgement") << SessionCommand::Read << 34 << false;
    QTest::newRow("write, at once") << SessionCommand::Write << 0 << false;
    QTest::newRow("write, after the identification") << SessionCommand::Write << 2 << false;
    QTest::newRow("write, after the first block was sent") << SessionCommand::Write << 3 << true;
    QTest::newRow("write, before the last block's answer") << SessionCommand::Write << 48 << true;
}

// The cancel must end the session with one end byte, no message, an unchanged editor, and a status
// that says whether the radio was left with part of the new image. Only the blocks sent before the
// cancel may reach the radio.
void TestLinkSession::cancelEndsSession() {
    QFETCH(SessionCommand, command);
    QFETCH(int, answers);
    QFETCH(bool, partial);

    Bench b;
    b.line.radio.setMemory(patternMemory(5));
    decodeInto(patternImage(9), b.state);
    fitFrequenciesToBand(b.state);
    b.state.functionSettings.model = 0;
    const StateSnapshot before = b.state.snapshot();
    const QByteArray memoryBefore = b.line.radio.memory();

    QVERIFY(command == SessionCommand::Read ? b.start(command) : b.startWritePastPlanCheck());
    QCOMPARE(b.line.pumpEvents(answers), answers);
    QVERIFY(b.observer.results.isEmpty());
    QVERIFY(b.session.cancel());

    QCOMPARE(b.observer.results, QList<Ended>{Ended::Cancelled});
    QCOMPARE(b.line.lastWrite(), endFrame);
    QCOMPARE(b.line.count(endFrame), 1);
    QVERIFY(b.state.snapshot() == before);
    QVERIFY(b.prompter.shown.isEmpty());
    QVERIFY(b.commandsOn());
    QVERIFY(!b.transfers->busy());
    QVERIFY(!b.progressVisible());
    QVERIFY(b.session.readMemory().isEmpty());
    QCOMPARE(b.transfers->statusText(),
             partial ? LinkTexts::writeCancelledPartially() : LinkTexts::transferCancelled());
    const QList<int> sentBlocks = b.line.frameAddresses('W');
    QCOMPARE(!sentBlocks.isEmpty(), partial);
    QCOMPARE(b.observer.failures.constLast().blocksSent, partial);
    QCOMPARE(b.observer.failures.constLast().command, command);
    // Only the blocks sent before the cancel reached the radio.
    QByteArray expected = memoryBefore;
    // The image a write of the unchanged state sends with calibration locked; sent blocks are
    // compared against it.
    const QByteArray sent = WriteRequest::of(before, false).image.toByteArray();
    for (const int address : sentBlocks) {
        expected.replace(address - 0x10, 16, sent.sliced(address - 0x10, 16));
    }
    QCOMPARE(b.line.radio.memory().toHex(), expected.toHex());

    // Late answers change nothing, and the timers are off.
    b.line.pump();
    b.session.onTimeoutTick();
    b.transfers->onBlinkTick();
    QCOMPARE(b.observer.results.size(), 1);
    QVERIFY(b.state.snapshot() == before);
    QVERIFY(!b.session.cancel());

    // A new session works.
    b.run(SessionCommand::Read);
    QCOMPARE(b.observer.results.constLast(), Ended::Success);
}

// The cancel comes from inside the open band question. The Yes answer that follows must start
// nothing. A later read on a band-0 radio shows the session can be used again.
void TestLinkSession::cancelWhileBandQuestionOpen() {
    Bench b;
    b.line.radio.setBandCode(bandList[1].code);
    const QByteArray memoryBefore = b.line.radio.memory();
    const StateSnapshot before = b.state.snapshot();
    b.prompter.answers = {ButtonId::Yes};
    b.prompter.whileOpen = [&](const QString&) { QVERIFY(b.session.cancel()); };
    b.run(SessionCommand::Write);

    // The answer Yes came after the cancel: nothing was written.
    QCOMPARE(b.observer.results, QList<Ended>{Ended::Cancelled});
    QCOMPARE(b.line.lastWrite(), endFrame);
    QVERIFY(b.line.frameAddresses('W').isEmpty());
    QCOMPARE(b.line.radio.memory(), memoryBefore);
    QVERIFY(b.state.snapshot() == before);
    QVERIFY(!b.session.questionOpen());
    QCOMPARE(b.transfers->statusText(), LinkTexts::transferCancelled());
    b.prompter.whileOpen = nullptr;
    b.line.radio.setBandCode(bandList[0].code);
    b.run(SessionCommand::Read);
    QCOMPARE(b.observer.results.constLast(), Ended::Success);
}

void TestLinkSession::cancelAtRandomMoments() {
    // Answers arrive byte by byte; each session is cancelled after a random
    // number of them, from none to past the session's end.
    QRandomGenerator random(20261213);
    Bench b;
    b.line.radio.setFaults(faults([](auto& f) { f.splitPieces = 68; }));
    b.line.radio.setMemory(patternMemory(1));
    decodeInto(patternImage(4), b.state);
    fitFrequenciesToBand(b.state);
    b.state.functionSettings.model = 0;
    const StateSnapshot edited = b.state.snapshot();
    int cancelled = 0;
    for (int n = 0; n < 200; ++n) {
        const SessionCommand command = n % 2 == 0 ? SessionCommand::Read : SessionCommand::Write;
        const StateSnapshot before = b.state.snapshot();
        const QByteArray memoryBefore = b.line.radio.memory();
        const int resultsBefore = static_cast<int>(b.observer.results.size());
        b.line.writes.clear();
        // A read takes 1 + 8 + 1 + 16 * (68 + 1) bytes; a write 1 + 8 + 1 + 46.
        const int limit = command == SessionCommand::Read ? 1125 : 60;
        const int answers = static_cast<int>(random.bounded(limit));
        QVERIFY(b.start(command));
        b.line.pumpEvents(answers);
        const bool running = b.observer.results.size() == resultsBefore;
        // cancel() returns true only while a session is still running. Either way the session now
        // has exactly one more result.
        QCOMPARE(b.session.cancel(), running);
        QCOMPARE(b.observer.results.size(), resultsBefore + 1);
        QCOMPARE(b.line.lastWrite(), endFrame);
        QCOMPARE(b.line.count(endFrame), 1);
        if (running) {
            ++cancelled;
            QCOMPARE(b.observer.results.constLast(), Ended::Cancelled);
            QVERIFY2(b.state.snapshot() == before, qPrintable(QStringLiteral("session %1").arg(n)));
            QByteArray expected = memoryBefore;
            const QByteArray sent = WriteRequest::of(before, false).image.toByteArray();
            for (const int address : b.line.frameAddresses('W')) {
                expected.replace(address - 0x10, 16, sent.sliced(address - 0x10, 16));
            }
            QCOMPARE(b.line.radio.memory(), expected);
        } else {
            QCOMPARE(b.observer.results.constLast(), Ended::Success);
            b.state.restore(edited); // every write sends the same state
        }
        b.line.pump();
        // Idle afterwards: a session that ended normally blinks its result first.
        for (int tick = 0; tick < TransferController::blinkTickLimit * 2 && b.transfers->busy(); ++tick) {
            b.transfers->onBlinkTick();
        }
        QVERIFY(!b.transfers->busy());
        QVERIFY(b.commandsOn());
    }
    // Most draws fall inside the session, so more than 150 of the 200 sessions must have been
    // cancelled.
    QVERIFY(cancelled > 150);
    // The radio still answers a whole session.
    b.run(SessionCommand::Read);
    QCOMPARE(b.observer.results.constLast(), Ended::Success);
}

// Cancel is refused before any session exists, and again while a time-out's message is open. By
// then the session has already ended with its single end byte.
void TestLinkSession::cancelWithoutSessionDoesNothing() {
    Bench b;
    QVERIFY(!b.session.cancel());
    QVERIFY(b.line.writes.isEmpty());
    QVERIFY(b.observer.results.isEmpty());
    // Nor after a time-out, while its message is shown.
    b.line.radio.setFaults(faults([](auto& f) { f.silent = true; }));
    b.prompter.whileOpen = [&](const QString&) { QVERIFY(!b.session.cancel()); };
    b.run(SessionCommand::Read);
    b.tickUntilEnd();
    QCOMPARE(b.observer.results, QList<Ended>{Ended::TimedOut});
    QCOMPARE(b.line.count(endFrame), 1);
}

// The device is lost before the wake-up is answered, or after 20 radio events.
void TestLinkSession::deviceLostEndsSessionAtOnce_data() {
    QTest::addColumn<SessionCommand>("command");
    QTest::addColumn<int>("answers");
    QTest::newRow("read, waiting for the wake-up answer") << SessionCommand::Read << 0;
    QTest::newRow("read, in the middle") << SessionCommand::Read << 20;
    QTest::newRow("write, in the middle") << SessionCommand::Write << 20;
}

// Losing the device ends the session at once with DeviceLost. The message names the port
// "scripted" and also becomes the status text. The editor is not changed.
void TestLinkSession::deviceLostEndsSessionAtOnce() {
    QFETCH(SessionCommand, command);
    QFETCH(int, answers);
    Bench b;
    const StateSnapshot before = b.state.snapshot();
    QVERIFY(b.start(command));
    b.line.pumpEvents(answers);
    b.line.loseDevice();

    // No time-out tick was needed.
    QCOMPARE(b.observer.results, QList<Ended>{Ended::DeviceLost});
    QCOMPARE(b.prompter.shown.size(), 1);
    QCOMPARE(b.prompter.shown[0].type, MessageType::Critical);
    QVERIFY2(b.prompter.shown[0].text.contains(QStringLiteral("port scripted")), qPrintable(b.prompter.shown[0].text));
    QCOMPARE(b.transfers->statusText(), b.prompter.shown[0].text);
    QVERIFY(b.state.snapshot() == before);
    QVERIFY(b.commandsOn());
    QVERIFY(!b.transfers->busy());
    // A second loss, after the session, is not told again.
    b.line.loseDevice();
    QCOMPARE(b.prompter.shown.size(), 1);
}

// Two texts per language: a cancel before any block, and one after part of a write.
void TestLinkSession::cancelTexts_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("cancelled");
    QTest::addColumn<QString>("partial");
    QTest::newRow("Simplified") << 0 << QStringLiteral("已取消传输，对讲机中的数据未改变。")
                                << QStringLiteral("已取消写频：对讲机中只有部分新数据，请重新写频！");
    QTest::newRow("English") << 1
                             << QStringLiteral("The transfer was cancelled; nothing in the radio was changed.")
                             << QStringLiteral("The transfer was cancelled during the write: the radio now "
                                               "holds a partial image and should be written again.");
}

// Two events stop before the first write block, so the status is the plain cancel text. After
// draining the old answers, three events reach the first block, so the status says the radio holds
// part of the new image.
void TestLinkSession::cancelTexts() {
    QFETCH(int, language);
    QFETCH(QString, cancelled);
    QFETCH(QString, partial);
    setUiLanguage(static_cast<UiLanguage>(language));
    Bench b;
    QVERIFY(b.start(SessionCommand::Write));
    b.line.pumpEvents(2);
    b.session.cancel();
    QCOMPARE(b.transfers->statusText(), cancelled);
    b.line.pump(); // the answer still on its way
    QVERIFY(b.start(SessionCommand::Write));
    b.line.pumpEvents(3);
    b.session.cancel();
    QCOMPARE(b.transfers->statusText(), partial);
}

// The radio's identification arrives inside the line's receive handler; the
// question is asked only once that handler has returned, and the session waits
// for the answer without sending a block or counting the time-out.
void TestLinkSession::bandQuestionWaitsForTheByteHandler() {
    Bench b;
    b.line.radio.setBandCode(bandList[1].code);
    b.prompter.answers = {ButtonId::Yes};
    bool handlingBytes = false;
    bool askedWhileHandling = false;
    QObject::connect(&b.line, &Transport::bytesReceived, &b.line, [&] { handlingBytes = true; });
    b.prompter.whileOpen = [&](const QString&) { askedWhileHandling = handlingBytes; };
    QVERIFY(b.start(SessionCommand::Write));
    for (int round = 0; round < 10 && !b.session.questionOpen(); ++round) {
        handlingBytes = true;
        b.line.pumpEvents(1);
        handlingBytes = false;
    }
    QVERIFY(b.session.questionOpen());
    QCOMPARE(b.observer.bandQuestions, 1);
    QVERIFY(b.prompter.shown.isEmpty()); // raised, not yet asked
    QVERIFY(b.line.frameAddresses('W').isEmpty());
    // Three times the time-out limit passes with the question raised, and the session must not
    // end.
    for (int tick = 0; tick < 3 * LinkSession::timeoutTickLimit; ++tick) {
        b.session.onTimeoutTick();
    }
    QVERIFY(b.observer.results.isEmpty());
    QCoreApplication::processEvents(); // the handler has returned: now the question
    QCOMPARE(b.prompter.texts(), QStringList{LinkTexts::bandQuestion()});
    QVERIFY(!askedWhileHandling);
    QVERIFY(!b.session.questionOpen());
    // Answering Yes sends the first block right away; settle() then drives the rest of the write.
    QCOMPARE(b.line.frameAddresses('W'), QList<int>{0x0010});
    b.settle();
    QCOMPARE(b.observer.results, QList<Ended>{Ended::Success});
    QCOMPARE(b.line.frameAddresses('W'), expectedWriteAddresses(false));
}

// Every way a session fails, as the value it reports: what it waited for after
// a time-out, the frequencies outside the radio's band, whether a cancelled
// write had sent blocks, the port of a lost device.
void TestLinkSession::failuresAreTyped_data() {
    QTest::addColumn<SessionCommand>("command");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("kind");
    QTest::newRow("read times out") << SessionCommand::Read << u"silent"_s << int(SessionFailure::Kind::TimedOut);
    QTest::newRow("write refused for its band") << SessionCommand::Write << u"outside"_s
                                               << int(SessionFailure::Kind::OutOfBand);
    QTest::newRow("write declined for another band")
        << SessionCommand::Write << u"declined"_s << int(SessionFailure::Kind::BandRefused);
    QTest::newRow("read cancelled") << SessionCommand::Read << u"cancel"_s << int(SessionFailure::Kind::Cancelled);
    QTest::newRow("write cancelled after blocks")
        << SessionCommand::Write << u"cancel"_s << int(SessionFailure::Kind::Cancelled);
    QTest::newRow("write loses its device") << SessionCommand::Write << u"lost"_s
                                           << int(SessionFailure::Kind::DeviceLost);
}

void TestLinkSession::failuresAreTyped() {
    QFETCH(SessionCommand, command);
    QFETCH(QString, ending);
    QFETCH(int, kind);
    SessionRecorder recorder;
    ScriptedLine line;
    LinkSession session;
    session.setManualTimers(true);
    session.setTransport(&line);
    recorder.attach(session);
    StateSnapshot values;
    // Channel index 2 is channel 3 and test-pair index 1 is test pair 2, which is why the expected
    // entries below carry 3 and 2. Outside band 0, 520 and 530 are outside and 440 is inside.
    values.channels[2].rxFrequency = u"520.00000"_s;
    values.channels[2].txFrequency = u"440.00000"_s;
    values.testFrequencies.pairs[1].txFrequency = u"530.00000"_s;
    if (ending != u"outside"_s) {
        values.channels[2].rxFrequency = u"440.00000"_s;
        values.testFrequencies.pairs[1].txFrequency.clear();
    }
    if (ending == u"silent"_s) {
        line.radioAnswers = false;
    }
    if (ending == u"declined"_s) {
        // Inside both bands: only the band question stands in the way.
        values.channels[2].rxFrequency = u"460.00000"_s;
        values.channels[2].txFrequency = u"460.00000"_s;
        line.radio.setBandCode(bandList[1].code);
        // The answer is queued, so it arrives after the receive handler has returned, the same way
        // as the band question in the controller.
        QObject::connect(&session, &LinkSession::bandQuestionRaised, &session,
                         [&] { session.answerBandQuestion(false); }, Qt::QueuedConnection);
    }
    QVERIFY(command == SessionCommand::Read ? session.startRead()
                                            : session.startWrite(WriteRequest::of(values, false)));
    if (ending == u"silent"_s) {
        for (int tick = 0; tick < LinkSession::timeoutTickLimit; ++tick) {
            session.onTimeoutTick();
        }
    } else if (ending == u"cancel"_s) {
        // The write needs more events than the read to have blocks sent before the cancel.
        line.pumpEvents(command == SessionCommand::Write ? 6 : 3);
        QVERIFY(session.cancel());
    } else if (ending == u"lost"_s) {
        line.pumpEvents(6);
        line.loseDevice();
    } else {
        // Drives the line, lets the queued band question be answered, then drives the line again
        // for whatever the answer starts.
        line.pump();
        QCoreApplication::processEvents();
        line.pump();
    }
    QCOMPARE(recorder.failures.size(), 1);
    QVERIFY(recorder.outcomes.isEmpty());
    const SessionFailure& failure = recorder.failures[0];
    QCOMPARE(int(failure.kind), kind);
    QCOMPARE(failure.command, command);
    QCOMPARE(line.lastWrite(), endFrame);
    switch (failure.kind) {
    case SessionFailure::Kind::TimedOut:
        QCOMPARE(failure.timeOut, (SessionTimeout{command, SessionStep::WakeUp, 0, 0, false}));
        break;
    case SessionFailure::Kind::OutOfBand:
        QCOMPARE(failure.radioBand, 0);
        QCOMPARE(failure.outside,
                 (QList<OutOfBandFrequency>{{OutOfBandFrequency::Source::Channel, 3, true, u"520.00000"_s},
                                            {OutOfBandFrequency::Source::TestPair, 2, false, u"530.00000"_s}}));
        break;
    case SessionFailure::Kind::Cancelled:
        QCOMPARE(failure.blocksSent, command == SessionCommand::Write);
        QCOMPARE(failure.blocksSent, !line.frameAddresses('W').isEmpty());
        break;
    case SessionFailure::Kind::DeviceLost:
        QCOMPARE(failure.port, u"scripted"_s);
        break;
    case SessionFailure::Kind::BandRefused:
        QVERIFY(line.frameAddresses('W').isEmpty());
        break;
    }
}

// A read delivers the radio's memory as it came and the band it reported; a
// write the image it sent and the blocks, in order.
void TestLinkSession::outcomesAreTyped() {
    SessionRecorder recorder;
    ScriptedLine line;
    LinkSession session;
    session.setTransport(&line);
    recorder.attach(session);
    const QByteArray memory = patternMemory(8);
    line.radio.setMemory(memory);
    line.radio.setBandCode(bandList[6].code);
    QVERIFY(session.startRead());
    line.pump();
    QCOMPARE(recorder.outcomes.size(), 1);
    QCOMPARE(recorder.outcomes[0].command, SessionCommand::Read);
    QCOMPARE(recorder.outcomes[0].radioMemory, memory);
    QCOMPARE(recorder.outcomes[0].radioBand, 6);
    // The read image is the first CodeplugImage::size bytes of the memory the radio sent.
    QCOMPARE(recorder.outcomes[0].readImage().toByteArray(), memory.first(CodeplugImage::size));
    // Decoding onto an empty state gives the radio's band, 6, as both the model and the confirmed
    // index.
    const StateSnapshot read = recorder.outcomes[0].readValues(StateSnapshot{});
    QCOMPARE(read.functionSettings.model, 6);
    QCOMPARE(read.functionSettings.confirmedModelIndex, 6);

    StateSnapshot values;
    values.functionSettings.model = 6;
    values.channels[0].rxFrequency = u"650.00000"_s;
    // Calibration is unlocked here, so the write sends the 0x0180 block as well: 47 blocks.
    const WriteRequest request = WriteRequest::of(values, true);
    QVERIFY(session.startWrite(request));
    line.pump();
    QCOMPARE(recorder.outcomes.size(), 2);
    QCOMPARE(recorder.outcomes[1].command, SessionCommand::Write);
    QCOMPARE(recorder.outcomes[1].image, request.image);
    QCOMPARE(recorder.outcomes[1].writtenBlocks, expectedWriteAddresses(true));
    QCOMPARE(recorder.outcomes[1].writtenBlocks, line.frameAddresses('W'));
    QVERIFY(recorder.failures.isEmpty());
}

QTEST_MAIN(TestLinkSession)
#include "test_link_session.moc"
