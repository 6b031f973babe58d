// Breaks and FF bytes in the marked input of a serial line.

#include "core/link/marked_input_decoder.h"

#include <QtTest>

using namespace mzc;

using Event = MarkedInputDecoder::Event;
// Registered so that QTest can keep a list of events in a data column and compare it in feed().
Q_DECLARE_METATYPE(QList<mzc::MarkedInputDecoder::Event>)

namespace {

// Each int is cut to one char, so 0xFF gives the byte FF, not a sign-extended value.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) {
        out.append(static_cast<char>(v));
    }
    return out;
}

Event data(std::initializer_list<int> values) {
    return {Event::Kind::Data, bytes(values)};
}
// A break event carries no bytes; only its kind is compared.
const Event lineBreak{Event::Kind::Break, {}};

} // namespace

class TestMarkedInputDecoder : public QObject {
    Q_OBJECT

private slots:
    void feed_data();
    void feed();
};

void TestMarkedInputDecoder::feed_data() {
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<Event>>("events");

    QTest::newRow("plain bytes") << QList<QByteArray>{bytes({0x06, 0x57, 0x00, 0x10})}
                                 << QList<Event>{data({0x06, 0x57, 0x00, 0x10})};
    QTest::newRow("FF FF is one FF") << QList<QByteArray>{bytes({0x57, 0xFF, 0xFF, 0x01})}
                                     << QList<Event>{data({0x57, 0xFF, 0x01})};
    // FF 00 00 is a break followed by a received 00, which stays as data: 06 | break | 00 06.
    QTest::newRow("break between bytes") << QList<QByteArray>{bytes({0x06, 0xFF, 0x00, 0x00, 0x06})}
                                         << QList<Event>{data({0x06}), lineBreak, data({0x00, 0x06})};
    QTest::newRow("framing error keeps the byte")
        << QList<QByteArray>{bytes({0xFF, 0x00, 0x41, 0x42})} << QList<Event>{data({0x41, 0x42})};
    // The FF at the end of the first read is held back until the next read shows it was FF FF.
    QTest::newRow("FF split over two reads") << QList<QByteArray>{bytes({0x01, 0xFF}), bytes({0xFF, 0x02})}
                                             << QList<Event>{data({0x01}), data({0xFF, 0x02})};
    QTest::newRow("break split over three reads")
        << QList<QByteArray>{bytes({0xFF}), bytes({0x00}), bytes({0x00, 0x06})}
        << QList<Event>{lineBreak, data({0x00, 0x06})};
    // After FF, a byte other than FF or 00 means both bytes are plain data.
    QTest::newRow("unmarked byte after FF kept")
        << QList<QByteArray>{bytes({0xFF, 0x41})} << QList<Event>{data({0xFF, 0x41})};
    QTest::newRow("two breaks") << QList<QByteArray>{bytes({0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00})}
                                << QList<Event>{lineBreak, data({0x00}), lineBreak, data({0x00})};
}

void TestMarkedInputDecoder::feed() {
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<Event>, events);
    MarkedInputDecoder decoder;
    QList<Event> got;
    // One decoder takes every read, so state left by one feed carries into the next.
    for (const QByteArray& raw : reads) {
        got += decoder.feed(raw);
    }
    QCOMPARE(got.size(), events.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        QCOMPARE(got[i].kind, events[i].kind);
        // Comparing hex text makes a failing row print readable bytes.
        QCOMPARE(got[i].bytes.toHex(' '), events[i].bytes.toHex(' '));
    }
}

QTEST_GUILESS_MAIN(TestMarkedInputDecoder)
#include "test_marked_input_decoder.moc"
