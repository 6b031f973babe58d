// The radio's side of the dialogue as the virtual radio plays it.

#include "core/link/link_protocol.h"
#include "core/link/virtual_radio.h"

#include <QtTest>

using namespace mzc;

namespace {

// Each int is narrowed to char, so values above 0x7F such as 0xFF land as single raw bytes;
// bytes({0x02, 0x06}) gives a two-byte array.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) {
        out.append(static_cast<char>(v));
    }
    return out;
}

// Flattens a list of actions into one byte string, putting the literal text "<break>" where a
// Break action stands and ignoring its bytes, so an answer and its breaks compare as one array.
QByteArray answerBytes(const QList<VirtualRadio::Action>& actions) {
    QByteArray out;
    for (const auto& a : actions) {
        out += a.kind == VirtualRadio::Action::Kind::Break ? QByteArray("<break>") : a.bytes;
    }
    return out;
}

} // namespace

class TestVirtualRadio : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void writeStaysInsideMemory();
    void splitsAnswers();
};

// Every row feeds its inputs in order to one fresh radio, and only the answer to the last input is
// compared.
void TestVirtualRadio::answers_data() {
    QTest::addColumn<QList<QByteArray>>("inputs");
    QTest::addColumn<QByteArray>("answer"); // to the last input

    const QByteArray wake("QV-PROG");
    QTest::newRow("asleep: only the wake-up string counts")
        << QList<QByteArray>{bytes({0x02, 0x06, 'R', 0, 0x10, 0x40})} << QByteArray();
    QTest::newRow("wake-up after noise")
        << QList<QByteArray>{QByteArray("xxQV-") + QByteArray("PROG")} << bytes({0x06});
    QTest::newRow("identification") << QList<QByteArray>{wake, bytes({0x02})}
                                    << QByteArray("MZ216") + bytes({0x33, 0, 0});
    QTest::newRow("unknown bytes skipped")
        << QList<QByteArray>{wake, bytes({0x99, 0x00, 0x06})} << bytes({0x06});
    // Memory is filled with 0x11, so a 16-byte read from 0x0408 shows 8 bytes still inside memory
    // and 8 past its end as FF, after an echoed 'W' header with the same address and length.
    QTest::newRow("read beyond the memory gives FF")
        << QList<QByteArray>{wake, bytes({'R', 0x04, 0x08, 0x10})}
        << bytes({'W', 0x04, 0x08, 0x10}) + QByteArray(8, '\x11') + QByteArray(8, '\xFF');
    // 'E' and 0x02 arrive in one piece; once the end byte is taken the identification request is
    // ignored.
    QTest::newRow("after the end byte it sleeps")
        << QList<QByteArray>{wake, bytes({'E', 0x02})} << QByteArray();
    QTest::newRow("wake-up again restarts") << QList<QByteArray>{wake, bytes({0x02}), wake} << bytes({0x06});
}

void TestVirtualRadio::answers() {
    QFETCH(QList<QByteArray>, inputs);
    QFETCH(QByteArray, answer);
    VirtualRadio radio;
    // A 0x11 fill tells read-back bytes inside memory apart from the FF given beyond it.
    radio.setMemory(QByteArray(VirtualRadio::memorySize, '\x11'));
    QByteArray last;
    for (const QByteArray& input : inputs) {
        last = answerBytes(radio.receive(input));
    }
    QCOMPARE(last.toHex(' '), answer.toHex(' '));
}

void TestVirtualRadio::writeStaysInsideMemory() {
    // No memory is set here, so it starts as all FF, as the expected image below assumes.
    VirtualRadio radio;
    radio.receive("QV-PROG");
    const QByteArray data(16, '\x22');
    // Of the 16 bytes sent to 0x0008, only the 8 from 0x0010 on land, at index 0; of those sent to
    // 0x0408, the 8 up to the end land at index 0x3F8.
    QCOMPARE(answerBytes(radio.receive(LinkProtocol::dataBlockFrame(0x0008, data))), bytes({0x06}));
    QCOMPARE(answerBytes(radio.receive(LinkProtocol::dataBlockFrame(0x0408, data))), bytes({0x06}));
    QByteArray expected(VirtualRadio::memorySize, '\xFF');
    expected.replace(0, 8, QByteArray(8, '\x22'));
    expected.replace(0x3F8, 8, QByteArray(8, '\x22'));
    QCOMPARE(radio.memory(), expected);
    // The log keeps the frame's address and length as sent, not the part that was stored.
    QCOMPARE(radio.frameLog().constLast().toString(), QStringLiteral("W 0408 10"));
}

void TestVirtualRadio::splitsAnswers() {
    VirtualRadio radio;
    // Three pieces plus one break make the four actions expected; the break comes before the
    // answer to the identification request, the second frame after the wake-up.
    VirtualRadio::Faults faults;
    faults.splitPieces = 3;
    faults.breakFrame = 2;
    radio.setFaults(faults);
    radio.receive("QV-PROG");
    const auto actions = radio.receive(bytes({0x02}));
    QCOMPARE(actions.size(), 4);
    QCOMPARE(actions[0].kind, VirtualRadio::Action::Kind::Break);
    QCOMPARE(answerBytes(actions.mid(1)), radio.identification());
    // The first piece holds two bytes of the split identification.
    QCOMPARE(actions[1].bytes.size(), 2);
}

QTEST_GUILESS_MAIN(TestVirtualRadio)
#include "test_virtual_radio.moc"
