/*
 * Checks how bench log records are built and carried: a record is filled from an encoded image and
 * a LogSite, a port name is matched to a cable's serial and stable path, records become CSV, and a
 * write result becomes a verified flag and a detail code that parses back. It also checks which
 * log database is chosen, from a given argument, a settings file or the default location. Each
 * slot builds its own inputs, temporary folders included, so no slot depends on another.
 */
#include "core/bench/bench_radio_result.h"
#include "core/bench/log_csv.h"
#include "core/bench/log_detail.h"
#include "core/bench/log_setting.h"
#include "core/bench/log_site.h"
#include "core/image/image_codec.h"
#include "mzc216_version.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace mzc;
using namespace Qt::Literals::StringLiterals;

class TestLogSite : public QObject {
    Q_OBJECT

private slots:
    // A record carries what the image holds, not what the caller says it holds.
    void entryDescribesTheImage() {
        StateSnapshot values;
        values.functionSettings.model = 3;
        values.optionalFunctions.idCode = QStringLiteral("107");
        values.embeddedInfo.infoLine1 = QStringLiteral("UNIT 07");
        values.embeddedInfo.infoLine2 = QStringLiteral("ACME");
        // Only the encoded image reaches logEntryFor, so band, id code and info lines below must
        // come back out of the image bytes.
        const CodeplugImage image = encodeImage(values);
        LogSite site;
        site.port = QStringLiteral("sim");
        site.projectFile = QStringLiteral("ACME.DAT");
        site.customer = QStringLiteral("Acme");
        site.job = QStringLiteral("ACME");
        // Taken before the call; the check below allows one second of slack, so a clock tick
        // between the two readings does not fail it.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const LogEntry entry =
            logEntryFor(LogAction::Bench, site, image, LogOutcome::Success, true, {}, QStringLiteral("07"));
        QCOMPARE(entry.action, LogAction::Bench);
        QCOMPARE(entry.band, 3);
        QCOMPARE(entry.unitValues.unit, QStringLiteral("07"));
        QCOMPARE(entry.unitValues.idCode, QStringLiteral("107"));
        QCOMPARE(entry.unitValues.infoLine1, QStringLiteral("UNIT 07"));
        QCOMPARE(entry.unitValues.infoLine2, QStringLiteral("ACME"));
        // The digest covers the whole image as bytes; SHA-256 gives 32 bytes.
        QCOMPARE(entry.imageSha256,
                 QCryptographicHash::hash(image.toByteArray(), QCryptographicHash::Sha256));
        QCOMPARE(entry.imageSha256.size(), 32);
        QCOMPARE(entry.verified, std::optional<bool>(true));
        QCOMPARE(entry.programVersion, QString::fromLatin1(programVersion));
        QCOMPARE(entry.at.timeSpec(), Qt::UTC);
        QVERIFY(entry.at >= before.addSecs(-1));
        QCOMPARE(entry.port, site.port);
        QCOMPARE(entry.projectFile, site.projectFile);
        QCOMPARE(entry.customer, site.customer);
        QCOMPARE(entry.job, site.job);
    }

    // The cable behind a port is found however the user named the port: the
    // device, its by-id link, or COMn; the virtual radio and an unknown port have none.
    void cableOfAPort_data() {
        QTest::addColumn<QString>("port"); // DEVICE and LINK stand for the fixture's files
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("stablePath");
        QTest::newRow("the device") << u"DEVICE"_s << u"A10K7"_s << u"LINK"_s;
        QTest::newRow("its by-id link") << u"LINK"_s << u"A10K7"_s << u"LINK"_s;
        QTest::newRow("COM3, the system's /dev/ttyS2") << u"COM3"_s << u"S2"_s << u"/dev/serial/by-id/s2"_s;
        QTest::newRow("the virtual radio") << u"sim"_s << QString() << QString();
        QTest::newRow("a port no list names") << u"/nonexistent/ttyUSB9"_s << QString() << QString();
    }
    void cableOfAPort() {
        QFETCH(QString, port);
        QFETCH(QString, serial);
        QFETCH(QString, stablePath);
        // An empty file stands for the device and a symbolic link under by-id points at it, as the
        // system's by-id folder does.
        QTemporaryDir folder;
        const QString device = folder.filePath(u"ttyUSB0"_s);
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QDir().mkpath(folder.filePath(u"by-id"_s)));
        const QString link = folder.filePath(u"by-id/usb-Maker_Cable_A10K7-if00-port0"_s);
        QVERIFY(QFile::link(device, link));
        // The fourth and fifth fields of each entry are what the rows expect back as serial and
        // stable path.
        const QList<SerialPortEntry> present{
            {u"/dev/ttyS2"_s, u"serial"_s, {}, u"S2"_s, u"/dev/serial/by-id/s2"_s},
            {device, u"Maker Cable"_s, u"Maker"_s, u"A10K7"_s, link},
        };
        // The rows cannot know the temporary paths, so the placeholders are swapped in here, in
        // the port and in the expected path.
        port.replace(u"DEVICE"_s, device).replace(u"LINK"_s, link);
        stablePath.replace(u"LINK"_s, link);
        // The port keeps the name as given, while the serial and stable path come from the
        // matching entry; unmatched names leave both empty.
        const LogSite site = LogSite::ofPort(port, present);
        QCOMPARE(site.port, port);
        QCOMPARE(site.cableSerial, serial);
        QCOMPARE(site.cableStablePath, stablePath);
    }

    // The CSV of the log (the desktop export and `log --csv`): every field, the
    // time in UTC with Z, text that looks like a formula kept as text, quoting,
    // a byte-order mark and CR LF.
    void csvCarriesEveryField() {
        LogEntry entry;
        entry.id = 42;
        // Seven milliseconds, so the CSV must show them as .007 before the Z.
        entry.at = QDateTime(QDate(2026, 12, 1), QTime(8, 0, 5, 7), Qt::UTC);
        entry.programVersion = u"1.20"_s;
        entry.action = LogAction::Bench;
        entry.port = u"/dev/ttyUSB0"_s;
        entry.cableSerial = u"A10K7"_s;
        entry.cableStablePath = u"/dev/serial/by-id/usb-x"_s;
        entry.band = 2;
        // The "=" and "@" values must come out with a leading apostrophe, and the value holding a
        // comma must be quoted.
        entry.unitValues = {u"=SUM(A1)"_s, u"107"_s, u"A1"_s, u"B2"_s, u"港口, 北"_s, u"@x"_s};
        entry.imageSha256 = QByteArray(32, '\x01');
        entry.outcome = LogOutcome::Failed;
        entry.verified = false;
        entry.projectFile = u"fleet.DAT"_s;
        entry.customer = u"Acme \"East\""_s;
        // A leading '-' is also treated as formula-like, giving '-J1.
        entry.job = u"-J1"_s;
        entry.detail = u"kept words"_s;
        entry.detailCode = u"{\"key\":\"verify-mismatch\"}"_s;
        LogEntry blank;
        blank.at = entry.at;
        // The callback supplies the worded detail; the blank record has no detail and so gets an
        // empty field.
        const QByteArray csv = logEntriesCsv({entry, blank}, [](const LogEntry& e) {
            return e.detail.isEmpty() ? QString() : u"worded\nsecond line"_s;
        });
        // The UTF-8 byte-order mark, skipped by mid(3) before splitting.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split(u"\r\n"_s);
        // Header, two records and the empty text after the final CR LF make four parts.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], logCsvHeader().join(u','));
        // Embedded quotes are doubled, and a newline inside a quoted field stays part of that
        // field.
        QCOMPARE(lines[1],
                 u"2026-12-01T08:00:05.007Z,bench,failed,no,'=SUM(A1),107,A1,B2,\"港口, 北\",'@x,2,"
                 "/dev/ttyUSB0,A10K7,/dev/serial/by-id/usb-x,\"Acme \"\"East\"\"\",'-J1,fleet.DAT,1.20,"_s +
                     u"01"_s.repeated(32) + u",\"worded\nsecond line\",42,"_s +
                     u"\"{\"\"key\"\":\"\"verify-mismatch\"\"}\""_s);
        // A record of nothing: no band, no verify, no id yet.
        QCOMPARE(lines[2], u"2026-12-01T08:00:05.007Z,write,success"_s + QString(19, u','));
        QCOMPARE(lines[3], QString());
    }

    // A record says the radio differs only when the read-back found a
    // difference; a read-back that never compared (no answer, failed,
    // cancelled) is "not verified", not a mismatch.
    void verifiedOnlyWhenCompared_data() {
        using Outcome = WriteVerifyResult::Outcome;
        QTest::addColumn<bool>("requested");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("verified"); // -1 nothing, 0 no, 1 yes
        QTest::newRow("agreed") << true << int(Outcome::Verified) << 1;
        QTest::newRow("differed") << true << int(Outcome::Mismatch) << 0;
        QTest::newRow("no answer after the write") << true << int(Outcome::NoAnswer) << -1;
        QTest::newRow("read-back failed") << true << int(Outcome::ReadFailed) << -1;
        QTest::newRow("cancelled while reading back") << true << int(Outcome::Cancelled) << -1;
        QTest::newRow("write failed") << true << int(Outcome::WriteFailed) << -1;
        QTest::newRow("no read-back asked for") << false << int(Outcome::Verified) << -1;
    }
    void verifiedOnlyWhenCompared() {
        QFETCH(bool, requested);
        QFETCH(int, outcome);
        QFETCH(int, verified);
        // The kind is derived from the verify outcome as a real write would set it, so only
        // outcome and requested vary.
        PortWrite::Result result;
        result.verify = WriteVerifyResult{};
        result.verify->outcome = WriteVerifyResult::Outcome(outcome);
        result.kind = result.verify->verified() ? PortWrite::Result::Kind::Written
                                                : PortWrite::Result::Kind::VerifyFailed;
        const std::optional<bool> kept = logVerifiedOf(result, requested);
        QCOMPARE(kept ? int(*kept) : -1, verified);
    }

    // A detail's code gives back the typed result it was made of.
    void detailCodesRoundTrip() {
        SessionFailure timedOut;
        timedOut.kind = SessionFailure::Kind::TimedOut;
        timedOut.command = SessionCommand::Write;
        // A time-out with a command, a step, an address and a count, all of which must survive the
        // round trip.
        timedOut.timeOut = {SessionCommand::Write, SessionStep::WriteBlock, 0x120, 3, false};
        const auto session = parseLogDetailCode(logDetailCode(timedOut));
        QVERIFY(session);
        QCOMPARE(session->of, LogDetail::Of::Session);
        QCOMPARE(session->session.kind, timedOut.kind);
        QCOMPARE(session->session.timeOut, timedOut.timeOut);
        QCOMPARE(logDetailKey(logDetailCode(timedOut)), u"timed-out"_s);

        SessionFailure outside;
        outside.kind = SessionFailure::Kind::OutOfBand;
        outside.command = SessionCommand::Write;
        outside.radioBand = 2;
        // Two out-of-band entries of different sources, one flagged and one not, compared as a
        // whole list.
        outside.outside = {{OutOfBandFrequency::Source::Channel, 3, true, u"520.00000"_s},
                           {OutOfBandFrequency::Source::TestPair, 1, false, u"1"_s}};
        const auto band = parseLogDetailCode(logDetailCode(outside));
        QVERIFY(band);
        QCOMPARE(band->session.radioBand, 2);
        QCOMPARE(band->session.outside, outside.outside);

        WriteVerifyResult mismatch;
        mismatch.outcome = WriteVerifyResult::Outcome::Mismatch;
        // Five more differences than the code keeps.
        for (int n = 0; n < logDetailDifferenceLimit + 5; ++n) {
            mismatch.differences.append({VerifyDifference::Kind::Byte, {}, {}, {}, 0x10 + n, n, 255 - n});
        }
        // The first difference becomes a field with quotes and a comma in its texts, to check that
        // encoding and parsing keep them.
        mismatch.differences.front() = {VerifyDifference::Kind::Field, u"channel 1 rx"_s, u"\"\""_s, u"x,y"_s,
                                        0, 0, 0};
        PortWrite::Result write;
        write.kind = PortWrite::Result::Kind::VerifyFailed;
        write.verify = mismatch;
        // true marks the read-back as requested, which parsing returns as verifyRequested.
        const QString code = logDetailCode(write, true);
        QCOMPARE(logDetailKey(code), u"verify-mismatch"_s);
        const auto written = parseLogDetailCode(code);
        QVERIFY(written);
        QCOMPARE(written->of, LogDetail::Of::PortWrite);
        QVERIFY(written->verifyRequested);
        // The count keeps the full total even though only the first logDetailDifferenceLimit
        // differences are stored.
        QCOMPARE(written->differenceCount, logDetailDifferenceLimit + 5);
        QCOMPARE(written->write.verify->differences, mismatch.differences.mid(0, logDetailDifferenceLimit));

        // Words, or a code of a layout this program does not know, are no code.
        QVERIFY(!parseLogDetailCode(u"校验失败"_s));
        QVERIFY(!parseLogDetailCode(u"{\"v\":2,\"of\":\"session\"}"_s));
        QVERIFY(!parseLogDetailCode(u"{\"v\":1,\"of\":\"session\",\"session\":{\"kind\":\"melted\"}}"_s));
    }

    void chosenDatabase_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expectedPath"); // SQLite path, or "" when PostgreSQL is expected
        QTest::addColumn<bool>("refused");
        QTest::newRow("nothing: default")
            << QString() << QString() << LogDatabase::defaultLocation().path << false;
        QTest::newRow("setting") << QString() << QStringLiteral("/tmp/bench.sqlite")
                                 << QStringLiteral("/tmp/bench.sqlite") << false;
        QTest::newRow("given over setting")
            << QStringLiteral("/tmp/given.sqlite") << QStringLiteral("/tmp/bench.sqlite")
            << QStringLiteral("/tmp/given.sqlite") << false;
        QTest::newRow("postgres setting")
            << QString() << QStringLiteral("postgresql://shop@db/log") << QString() << false;
        // A PostgreSQL address with nothing after the scheme is refused with a message instead of
        // a database.
        QTest::newRow("bad given") << QStringLiteral("postgresql://") << QString() << QString() << true;
    }

    void chosenDatabase() {
        QFETCH(QString, given);
        QFETCH(QString, setting);
        QFETCH(QString, expectedPath);
        QFETCH(bool, refused);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("programming-log.conf"));
        if (!setting.isEmpty()) {
            // writeLogSetting returns no value on success and a message on failure.
            QCOMPARE(writeLogSetting(setting, path), std::nullopt);
        }
        const auto chosen = chosenLogDatabase(given, path);
        QCOMPARE(std::holds_alternative<QString>(chosen), refused);
        if (refused) {
            QVERIFY(!std::get<QString>(chosen).isEmpty());
            return;
        }
        const LogDatabase& database = std::get<LogDatabase>(chosen);
        if (expectedPath.isEmpty()) {
            QCOMPARE(database.kind, LogDatabase::Kind::PostgreSQL);
            // The host is taken from the address after the user part, "shop@db" giving "db".
            QCOMPARE(database.host, QStringLiteral("db"));
        } else {
            QCOMPARE(database.kind, LogDatabase::Kind::SQLite);
            QCOMPARE(database.path, expectedPath);
        }
    }

    void settingRoundTripAndRemoval() {
        QTemporaryDir folder;
        // The sub folder does not exist yet; the write below must still succeed.
        const QString path = folder.filePath(QStringLiteral("sub/programming-log.conf"));
        QCOMPARE(readLogSetting(path), QString());
        // Surrounding spaces and the newline are dropped, so the read gives the bare path.
        QCOMPARE(writeLogSetting(QStringLiteral("  /srv/log.sqlite \n"), path), std::nullopt);
        QCOMPARE(readLogSetting(path), QStringLiteral("/srv/log.sqlite"));
        // Writing an empty setting removes it, and the choice falls back to the default location.
        QCOMPARE(writeLogSetting(QString(), path), std::nullopt);
        QCOMPARE(readLogSetting(path), QString());
        QCOMPARE(std::get<LogDatabase>(chosenLogDatabase({}, path)).path,
                 LogDatabase::defaultLocation().path);
    }

    // A setting that is not a regular file, or one far larger than any
    // address, is not taken; writing over a folder is refused with a cause.
    void untrustedSettingFiles() {
        QTemporaryDir folder;
        const QString big = folder.filePath(QStringLiteral("big.conf"));
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One mebibyte of text, far beyond any address the setting could hold.
        file.write(QByteArray(1024 * 1024, 'a'));
        file.close();
        QCOMPARE(readLogSetting(big), QString());
        // /dev/zero is not a regular file and is not read.
        QCOMPARE(readLogSetting(QStringLiteral("/dev/zero")), QString());
        const QString folderPath = folder.filePath(QStringLiteral("a-folder"));
        QVERIFY(QDir().mkpath(folderPath));
        QCOMPARE(readLogSetting(folderPath), QString());
        // Writing to a path that is a folder returns a non-empty cause instead of no value.
        const auto refused = writeLogSetting(QStringLiteral("/x.sqlite"), folderPath);
        QVERIFY(refused.has_value());
        QVERIFY(!refused->isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLogSite)
#include "test_log_site.moc"
