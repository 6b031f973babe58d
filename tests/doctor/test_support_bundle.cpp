// The support bundle's text and sections, the newest backup it carries, and the
// tracing of one session at a time on a port that stays the port selection's.
#include "core/doctor/support_bundle.h"
#include "core/i18n/ui_language.h"
#include "core/image/codeplug_image.h"
#include "core/link/borrowed_transport.h"
#include "core/link/line_trace.h"
#include "core/link/link_session.h"
#include "core/link/session_tracer.h"
#include "core/link/sim_transport.h"
#include "core/link/trace_replay.h"
#include "core/link/virtual_radio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace mzc;
using namespace Qt::Literals::StringLiterals;
using D = TraceChunk::Direction;

namespace {

const QByteArray sampleTrace = "# mzc216 trace 1\n# port /dev/ttyUSB0\n0 > 51 56\n12 < 06\n"_ba;

DoctorReport sampleReport() {
    return {
        {u"/dev/ttyUSB0"_s, u"device"_s, u"ok"_s, true, u"The device exists."_s, {}},
        {u"/dev/ttyUSB0"_s, u"wake-up"_s, u"no-answer"_s, false, u"No answer."_s, u"Plug it in\nfirmly."_s}};
}

CodeplugImage imageWith(char fill) {
    return CodeplugImage::fromBytes(QByteArray(CodeplugImage::size, fill));
}

// The answers of the radio in a trace, in order, as one run of bytes.
QByteArray fromRadio(const QList<TraceChunk>& chunks) {
    QByteArray out;
    for (const TraceChunk& chunk : chunks) {
        out += chunk.direction == D::FromRadio ? chunk.bytes : QByteArray();
    }
    return out;
}

} // namespace

class TestSupportBundle : public QObject {
    Q_OBJECT

private slots:
    void init() { setUiLanguage(Language::English); }

    // Each section can be cut out again; the trace exactly as recorded, the
    // backup's bytes from their base64 lines.
    void sections_data() {
        QTest::addColumn<QByteArray>("trace");
        QTest::addColumn<int>("backupBytes"); // -1: no backup
        QTest::addColumn<QString>("traceSays");
        QTest::addColumn<QString>("backupSays");
        QTest::newRow("trace and backup") << sampleTrace << 853 << QString() << u"853 bytes"_s;
        QTest::newRow("nothing recorded")
            << QByteArray() << -1 << u"Nothing was recorded."_s << u"There is no backup"_s;
        // Longer than one base64 line, shorter than a project file.
        QTest::newRow("short backup") << sampleTrace << 100 << QString() << u"100 bytes"_s;
    }
    void sections() {
        QFETCH(QByteArray, trace);
        QFETCH(int, backupBytes);
        QFETCH(QString, traceSays);
        QFETCH(QString, backupSays);
        SupportBundle bundle = SupportBundle::ofThisSystem(u"9.8.7"_s);
        bundle.written = QDateTime(QDate(2026, 12, 14), QTime(1, 2, 3), Qt::UTC);
        bundle.port = u"/dev/ttyUSB0"_s;
        bundle.doctor = sampleReport();
        bundle.trace = trace;
        QByteArray bytes;
        for (int i = 0; i < backupBytes; ++i) {
            bytes += char(i * 7);
        }
        if (backupBytes >= 0) {
            bundle.backup = BundledBackup{{u"/somewhere/20261214-010000-000-400-470MHz.DAT"_s,
                                           QDateTime(QDate(2026, 12, 14), QTime(1, 0), Qt::UTC), 0, 3},
                                          bytes,
                                          {}};
        }
        const QByteArray text = bundle.text();
        QVERIFY(text.contains("2026-12-14T01:02:03Z"));
        QVERIFY(SupportBundle::section(text, u"program"_s)->contains("9.8.7"));
        QVERIFY(SupportBundle::section(text, u"platform"_s)->contains(qVersion()));
        QCOMPARE(*SupportBundle::section(text, u"doctor"_s),
                 DoctorReportFormat::toText(bundle.doctor).toUtf8());
        QCOMPARE(QJsonDocument::fromJson(*SupportBundle::section(text, u"doctor-json"_s)).array().size(), 2);
        const QByteArray traceSection = *SupportBundle::section(text, u"trace"_s);
        if (traceSays.isEmpty()) {
            QCOMPARE(traceSection, trace);
        } else {
            QVERIFY2(traceSection.contains(traceSays.toUtf8()), traceSection.constData());
        }
        const QByteArray backup = *SupportBundle::section(text, u"backup"_s);
        QVERIFY2(backup.contains(backupSays.toUtf8()), backup.constData());
        if (backupBytes >= 0) {
            QVERIFY(backup.contains("20261214-010000-000-400-470MHz.DAT"));
            QVERIFY(!backup.contains("/somewhere")); // the name, not the user's folders
            QVERIFY(backup.contains("2026-12-14T01:00:00Z"));
            const QList<QByteArray> lines = backup.split('\n');
            QCOMPARE(QByteArray::fromBase64(lines.mid(3).join()), bytes);
        }
        QVERIFY(!SupportBundle::section(text, u"no-such"_s));
        QVERIFY(!SupportBundle::section(text, u"doctor-"_s)); // a key is matched whole
    }

    // The newest of the kept reads, with the bytes of its file; none in an empty folder.
    void newestBackup() {
        QTemporaryDir dir;
        QVERIFY(!SupportBundle::newestBackup(dir.path()));
        const BackupStore store(dir.path());
        const QDateTime older(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
        QVERIFY(store.save(imageWith('\x11'), 0, older).error.isEmpty());
        const BackupStore::SaveResult newer = store.save(imageWith('\x22'), 0, older.addDays(1));
        QVERIFY(newer.error.isEmpty());
        const auto newest = SupportBundle::newestBackup(dir.path());
        QVERIFY(newest);
        QCOMPARE(newest->entry.path, newer.path);
        QCOMPARE(newest->entry.time, older.addDays(1));
        QFile file(newer.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(newest->bytes, file.readAll());
        QVERIFY(newest->error.isEmpty());
    }

    // A traced read: the session talks through the tracer and to its own port
    // again afterwards; the trace replays the read. Untraced, nothing changes.
    void traceOfOneSession_data() {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("tracing on") << true;
        QTest::newRow("tracing off") << false;
    }
    void traceOfOneSession() {
        QFETCH(bool, enabled);
        auto radio = std::make_shared<VirtualRadio>();
        radio->loadImage(imageWith('\x5a'));
        SimTransport port(radio);
        LinkSession session;
        session.setTransport(&port);
        SessionTracer tracer;
        tracer.setEnabled(enabled);

        tracer.begin(session);
        QCOMPARE(tracer.tracing(), enabled);
        QCOMPARE(session.transport() != &port, enabled);
        QByteArray memory;
        connect(&session, &LinkSession::finished, this,
                [&memory](const SessionOutcome& outcome) { memory = outcome.radioMemory; });
        QVERIFY(session.startRead());
        QTRY_VERIFY_WITH_TIMEOUT(!memory.isEmpty(), 10000);
        tracer.end(session);
        QCOMPARE(session.transport(), &port);
        QVERIFY(port.isOpen()); // the tracer's end leaves the port open
        QVERIFY(!tracer.tracing());
        if (!enabled) {
            QVERIFY(tracer.lastTrace().isEmpty());
            return;
        }
        const auto chunks = LineTrace::parse(tracer.lastTrace());
        QVERIFY(chunks);
        QVERIFY(fromRadio(*chunks).contains(memory.left(64)));
        // What the program sent, sent again, brings every answer of the radio again.
        TraceReplay replay(*chunks);
        QByteArray answers;
        for (const TraceChunk& chunk : *chunks) {
            if (chunk.direction == D::ToRadio) {
                for (const QByteArray& answer : replay.receive(chunk.bytes)) {
                    answers += answer;
                }
            }
        }
        QVERIFY(replay.finished());
        QCOMPARE(answers, fromRadio(*chunks));
    }

    // A session that could not start leaves no trace behind.
    void nothingToTraceWithoutPort() {
        LinkSession session;
        SessionTracer tracer;
        tracer.setEnabled(true);
        tracer.begin(session);
        QVERIFY(!tracer.tracing());
        tracer.end(session);
        QVERIFY(tracer.lastTrace().isEmpty());
    }

    // A trace kept within its bound says that it was cut.
    void boundedTrace() {
        LineTrace trace(u"sim"_s, 10);
        trace.record(D::ToRadio, "12345"_ba);
        trace.record(D::FromRadio, "123456"_ba);
        trace.record(D::FromRadio, "1"_ba);
        QCOMPARE(trace.chunks().size(), 1);
        QVERIFY(trace.text().contains("# cut: the trace holds at most 10 bytes"));
    }

    // Closing a borrowed line leaves the port open; the port gone, the line is closed.
    void borrowedLine() {
        auto port = std::make_unique<SimTransport>(std::make_shared<VirtualRadio>());
        BorrowedTransport line(*port);
        QVERIFY(line.isOpen());
        QCOMPARE(line.portName(), port->portName());
        line.close();
        QVERIFY(!line.isOpen());
        QVERIFY(port->isOpen());
        BorrowedTransport second(*port);
        port.reset();
        QVERIFY(!second.isOpen());
        second.writeBytes("QV"_ba); // ignored, not a crash
    }
};

QTEST_GUILESS_MAIN(TestSupportBundle)
#include "test_support_bundle.moc"
