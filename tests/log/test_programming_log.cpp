#include "common/postgres_cluster.h"
#include "core/log/programming_log.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

Q_DECLARE_METATYPE(mzc::LogFilter)

using namespace mzc;

namespace {

LogEntry sampleEntry(int n) {
    LogEntry entry;
    entry.at = QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC).addSecs(60LL * n).addMSecs(n % 1000);
    entry.programVersion = QStringLiteral("1.20");
    entry.action = n % 3 == 0 ? LogAction::Read : LogAction::Write;
    entry.port = QStringLiteral("/dev/ttyUSB0");
    entry.cableSerial = QStringLiteral("A10K%1").arg(n);
    entry.cableStablePath = QStringLiteral("/dev/serial/by-id/usb-cable-%1").arg(n);
    entry.band = n % 4;
    entry.unitValues = {QStringLiteral("UNIT %1").arg(n, 2, 10, QLatin1Char('0')),
                        QString::number(100 + n),
                        QStringLiteral("ABC"),
                        QStringLiteral("D#"),
                        QStringLiteral("UNIT %1").arg(n),
                        QStringLiteral("ACME SECURITY")};
    entry.imageSha256 = QByteArray(32, char(n));
    entry.outcome = n % 5 == 4 ? LogOutcome::Failed : LogOutcome::Success;
    if (entry.action != LogAction::Read) {
        entry.verified = n % 2 == 0;
    }
    entry.projectFile = QStringLiteral("fleet.DAT");
    entry.customer = n % 2 ? QStringLiteral("Acme Security") : QStringLiteral("港口物流");
    entry.job = n >= 8 ? QStringLiteral("50%_off") : QStringLiteral("December");
    if (entry.outcome == LogOutcome::Failed) {
        entry.detail = QStringLiteral("超时");
        entry.detailCode = QStringLiteral(R"({"key":"timed-out","of":"session","v":1})");
    }
    return entry;
}

} // namespace

class TestProgrammingLog : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    test::PostgresCluster cluster_;
    QString clusterProblem_;
    bool serverPresent_ = false;
    int files_ = 0;

    // Adds the backend column and one row per backend for each given case name.
    static void addBackends() { QTest::addColumn<QString>("backend"); }

    // A fresh, empty log of the backend of the current row.
    std::unique_ptr<ProgrammingLog> freshLog(const QString& backend) {
        LogDatabase database;
        if (backend == QLatin1String("postgresql")) {
            if (!serverPresent_) {
                return nullptr;
            }
            database = cluster_.database();
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("cleaner"));
            db.setHostName(database.host);
            db.setPort(database.port);
            db.setUserName(database.user);
            db.setDatabaseName(database.database);
            if (db.open()) {
                QSqlQuery(db).exec(QStringLiteral("DROP TABLE IF EXISTS programming_log, log_schema"));
            }
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("cleaner"));
        } else {
            database = LogDatabase::sqlite(folder_.filePath(QStringLiteral("log-%1.sqlite").arg(++files_)));
        }
        auto opened = ProgrammingLog::open(database);
        if (auto* problem = std::get_if<QString>(&opened)) {
            qWarning().noquote() << *problem;
            return nullptr;
        }
        return std::move(std::get<std::unique_ptr<ProgrammingLog>>(opened));
    }

#define MZC_APPEND(log, entry)                                                                               \
    do {                                                                                                     \
        const auto problem = (log)->append(entry);                                                           \
        QVERIFY2(!problem, qPrintable(problem.value_or(QString())));                                         \
    } while (false)

#define MZC_FRESH_LOG(name)                                                                                  \
    QFETCH(QString, backend);                                                                                \
    if (backend == QLatin1String("postgresql") && !serverPresent_) {                                         \
        QSKIP(qPrintable(clusterProblem_));                                                                  \
    }                                                                                                        \
    auto name = freshLog(backend);                                                                           \
    QVERIFY(name)

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        if (test::PostgresCluster::binaryFolder().isEmpty()) {
            clusterProblem_ =
                QStringLiteral("PostgreSQL server programs are not installed (package postgresql): "
                               "the PostgreSQL cases are skipped");
            return;
        }
        QString why;
        QVERIFY2(cluster_.start(why), qPrintable(why));
        serverPresent_ = true;
    }

    void keepsEveryField_data() {
        addBackends();
        QTest::addColumn<int>("sample");
        for (const char* backend : {"sqlite", "postgresql"}) {
            for (int sample : {1, 2, 3, 4}) {
                QTest::addRow("%s %d", backend, sample) << QString::fromLatin1(backend) << sample;
            }
        }
    }
    // What is appended comes back field by field, with the id the log gave it.
    void keepsEveryField() {
        MZC_FRESH_LOG(log);
        QFETCH(int, sample);
        LogEntry entry = sampleEntry(sample);
        if (sample == 4) {
            entry = LogEntry{}; // empty texts, no image, no verify, no time: the log gives the time
        }
        MZC_APPEND(log, entry);
        QVERIFY(entry.id > 0);
        QVERIFY(entry.at.isValid());
        const auto listed = log->list({});
        QVERIFY(std::holds_alternative<QList<LogEntry>>(listed));
        const auto& entries = std::get<QList<LogEntry>>(listed);
        QCOMPARE(entries.size(), 1);
        entry.at = entry.at.toUTC();
        QCOMPARE(entries.first().at, entry.at);
        QVERIFY(entries.first() == entry);
    }

    void filters_data() {
        addBackends();
        QTest::addColumn<LogFilter>("filter");
        QTest::addColumn<QList<int>>("samples"); // newest first
        const auto at = [](int n) { return sampleEntry(n).at; };
        for (const char* b : {"sqlite", "postgresql"}) {
            const QString backend = QString::fromLatin1(b);
            QTest::addRow("%s everything", b)
                << backend << LogFilter{} << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
            QTest::addRow("%s customer, any case", b)
                << backend << LogFilter{QStringLiteral("acme SECURITY"), {}, {}, {}, {}, 1000, {}, {}}
                << QList<int>{9, 7, 5, 3, 1};
            QTest::addRow("%s customer in Chinese", b)
                << backend << LogFilter{QStringLiteral("港口物流"), {}, {}, {}, {}, 1000, {}, {}}
                << QList<int>{8, 6, 4, 2, 0};
            QTest::addRow("%s unit", b)
                << backend << LogFilter{{}, QStringLiteral("unit 07"), {}, {}, {}, 1000, {}, {}} << QList<int>{7};
            QTest::addRow("%s part of a customer is not the customer", b)
                << backend << LogFilter{QStringLiteral("acme"), {}, {}, {}, {}, 1000, {}, {}} << QList<int>{};
            QTest::addRow("%s a percent sign is a character", b)
                << backend << LogFilter{QStringLiteral("%"), {}, {}, {}, {}, 1000, {}, {}} << QList<int>{};
            QTest::addRow("%s an underscore is a character", b)
                << backend << LogFilter{{}, QStringLiteral("UNIT_0"), {}, {}, {}, 1000, {}, {}} << QList<int>{};
            QTest::addRow("%s since, included", b)
                << backend << LogFilter{{}, {}, at(7), {}, {}, 1000, {}, {}} << QList<int>{9, 8, 7};
            QTest::addRow("%s until, excluded", b)
                << backend << LogFilter{{}, {}, {}, at(2), {}, 1000, {}, {}} << QList<int>{1, 0};
            QTest::addRow("%s failed only", b)
                << backend << LogFilter{{}, {}, {}, {}, LogOutcome::Failed, 1000, {}, {}} << QList<int>{9, 4};
            QTest::addRow("%s newest three", b)
                << backend << LogFilter{{}, {}, {}, {}, {}, 3, {}, {}} << QList<int>{9, 8, 7};
            using Match = LogFilter::TextMatch;
            QTest::addRow("%s part of a customer, any case", b)
                << backend << LogFilter{QStringLiteral("aCME"), {}, {}, {}, {}, 1000, {}, Match::Part}
                << QList<int>{9, 7, 5, 3, 1};
            QTest::addRow("%s part of a Chinese customer", b)
                << backend << LogFilter{QStringLiteral("物流"), {}, {}, {}, {}, 1000, {}, Match::Part}
                << QList<int>{8, 6, 4, 2, 0};
            QTest::addRow("%s part of a unit", b)
                << backend << LogFilter{{}, QStringLiteral("it 0"), {}, {}, {}, 1000, {}, Match::Part}
                << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
            QTest::addRow("%s a job, whole", b)
                << backend << LogFilter{{}, {}, {}, {}, {}, 1000, QStringLiteral("DECEMBER"), Match::Whole}
                << QList<int>{7, 6, 5, 4, 3, 2, 1, 0};
            QTest::addRow("%s part of a job is not the job", b)
                << backend << LogFilter{{}, {}, {}, {}, {}, 1000, QStringLiteral("cemb"), Match::Whole}
                << QList<int>{};
            QTest::addRow("%s part of a job", b)
                << backend << LogFilter{{}, {}, {}, {}, {}, 1000, QStringLiteral("cemb"), Match::Part}
                << QList<int>{7, 6, 5, 4, 3, 2, 1, 0};
            QTest::addRow("%s a percent sign in a part is a character", b)
                << backend << LogFilter{{}, {}, {}, {}, {}, 1000, QStringLiteral("0%"), Match::Part}
                << QList<int>{9, 8};
            QTest::addRow("%s an underscore in a part is a character", b)
                << backend << LogFilter{{}, QStringLiteral("T_0"), {}, {}, {}, 1000, {}, Match::Part}
                << QList<int>{};
            QTest::addRow("%s an escape character in a part is a character", b)
                << backend << LogFilter{QStringLiteral("!"), {}, {}, {}, {}, 1000, {}, Match::Part}
                << QList<int>{};
            QTest::addRow("%s part of customer and job together", b)
                << backend
                << LogFilter{QStringLiteral("security"), {}, {}, {}, {}, 1000, QStringLiteral("off"), Match::Part}
                << QList<int>{9};
            QTest::addRow("%s everything combined", b)
                << backend
                << LogFilter{QStringLiteral("Acme Security"), {}, at(2), at(9), LogOutcome::Success, 2, {}, {}}
                << QList<int>{7, 5};
        }
    }
    void filters() {
        MZC_FRESH_LOG(log);
        QFETCH(LogFilter, filter);
        QFETCH(QList<int>, samples);
        for (int n = 0; n < 10; ++n) {
            LogEntry entry = sampleEntry(n);
            MZC_APPEND(log, entry);
        }
        const auto listed = log->list(filter);
        QVERIFY(std::holds_alternative<QList<LogEntry>>(listed));
        QList<int> found;
        for (const LogEntry& entry : std::get<QList<LogEntry>>(listed)) {
            found.append(entry.unitValues.idCode.toInt() - 100);
        }
        QCOMPARE(found, samples);
    }

    void recognisesARadio_data() {
        addBackends();
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
    }
    // The newest successful write of a radio's identity is found; reads and failures are not.
    void recognisesARadio() {
        MZC_FRESH_LOG(log);
        for (int n : {2, 6, 4}) { // n = 4 failed; all three carry the same identity below
            LogEntry entry = sampleEntry(n);
            entry.unitValues.idCode = QStringLiteral("201");
            entry.unitValues.infoLine1 = QStringLiteral("UNIT 07");
            MZC_APPEND(log, entry);
        }
        const auto found = log->lastForIdentity(
            {{}, QStringLiteral("201"), {}, {}, QStringLiteral("UNIT 07"), QStringLiteral("ACME SECURITY")});
        QVERIFY(found.has_value());
        QCOMPARE(found->at, sampleEntry(2).at);
        QVERIFY(!log->lastForIdentity(
            {{}, QStringLiteral("202"), {}, {}, QStringLiteral("UNIT 07"), QStringLiteral("ACME SECURITY")}));
        // A radio without information lines (values never set) is found by its ID code.
        LogEntry bare = sampleEntry(8);
        bare.unitValues = {QStringLiteral("08"), QStringLiteral("208"), {}, {}, {}, {}};
        MZC_APPEND(log, bare);
        const auto foundBare =
            log->lastForIdentity({{}, QStringLiteral("208"), {}, {}, QString(), QString()});
        QVERIFY(foundBare.has_value());
        QCOMPARE(foundBare->unitValues.unit, QStringLiteral("08"));
    }

    void schemaVersions_data() {
        addBackends();
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
    }
    // A log opened again keeps its records; a log of a newer schema is refused, unchanged.
    void schemaVersions() {
        MZC_FRESH_LOG(log);
        LogEntry entry = sampleEntry(1);
        MZC_APPEND(log, entry);
        const LogDatabase database = log->database();
        log.reset();
        {
            auto again = ProgrammingLog::open(database);
            QVERIFY(std::holds_alternative<std::unique_ptr<ProgrammingLog>>(again));
            const auto listed = std::get<std::unique_ptr<ProgrammingLog>>(again)->list({});
            QCOMPARE(std::get<QList<LogEntry>>(listed).size(), 1);
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(database.kind == LogDatabase::Kind::SQLite
                                                            ? QStringLiteral("QSQLITE")
                                                            : QStringLiteral("QPSQL"),
                                                        QStringLiteral("newer"));
            db.setDatabaseName(database.kind == LogDatabase::Kind::SQLite ? database.path
                                                                          : database.database);
            db.setHostName(database.host);
            db.setPort(database.port);
            db.setUserName(database.user);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE log_schema SET version = 7")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        auto refused = ProgrammingLog::open(database);
        QVERIFY(std::holds_alternative<QString>(refused));
        QVERIFY2(std::get<QString>(refused).contains(QLatin1String("7")),
                 qPrintable(std::get<QString>(refused)));
    }

    // A log of schema version 1 (before detail codes) is brought to the current
    // version when opened: its records keep every field, their words are kept
    // as the detail, and new records keep their codes.
    void migratesAVersion1Log() {
        const QString path = folder_.filePath(QStringLiteral("version-1.sqlite"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // The tables exactly as version 1 made them.
            for (const char* statement : {
                     "CREATE TABLE log_schema (version INTEGER NOT NULL)",
                     "INSERT INTO log_schema (version) VALUES (1)",
                     "CREATE TABLE programming_log (id INTEGER PRIMARY KEY AUTOINCREMENT, at_utc TEXT NOT NULL, "
                     "program_version TEXT NOT NULL, action TEXT NOT NULL, port TEXT NOT NULL, "
                     "cable_serial TEXT NOT NULL, cable_path TEXT NOT NULL, band INTEGER NOT NULL, "
                     "unit TEXT NOT NULL, id_code TEXT NOT NULL, start_code TEXT NOT NULL, end_code TEXT NOT NULL, "
                     "info_line1 TEXT NOT NULL, info_line2 TEXT NOT NULL, image_sha256 TEXT NOT NULL, "
                     "outcome TEXT NOT NULL, verified INTEGER, project_file TEXT NOT NULL, "
                     "customer TEXT NOT NULL, job TEXT NOT NULL, detail TEXT NOT NULL)",
                     "INSERT INTO programming_log VALUES (7, '2026-12-01T08:00:00.000Z', '1.19', 'write', "
                     "'/dev/ttyUSB0', 'A10K', '/dev/serial/by-id/usb-x', 2, '07', '107', 'A1', 'B2', 'UNIT 07', "
                     "'ACME', '', 'failed', 0, 'fleet.DAT', 'Acme', 'December', '校验失败：旧的说明')"}) {
                QVERIFY2(query.exec(QString::fromUtf8(statement)), qPrintable(query.lastError().text()));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v1"));

        auto opened = ProgrammingLog::open(LogDatabase::sqlite(path));
        if (const auto* problem = std::get_if<QString>(&opened)) {
            QFAIL(qPrintable(*problem));
        }
        auto& log = *std::get<std::unique_ptr<ProgrammingLog>>(opened);
        const auto listed = log.list({});
        if (const auto* problem = std::get_if<QString>(&listed)) {
            QFAIL(qPrintable(*problem));
        }
        const auto before = std::get<QList<LogEntry>>(listed);
        QCOMPARE(before.size(), 1);
        const LogEntry& old = before.front();
        QCOMPARE(old.id, qint64(7));
        QCOMPARE(old.at, QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC));
        QCOMPARE(old.cableSerial, QStringLiteral("A10K"));
        QCOMPARE(old.unitValues.unit, QStringLiteral("07"));
        QCOMPARE(old.verified, std::optional<bool>(false));
        QCOMPARE(old.detail, QStringLiteral("校验失败：旧的说明"));
        QVERIFY(old.detailCode.isEmpty());

        LogEntry fresh = sampleEntry(4);
        QVERIFY(!fresh.detailCode.isEmpty());
        MZC_APPEND(&log, fresh);
        const auto listedAfter = log.list({});
        QVERIFY(std::holds_alternative<QList<LogEntry>>(listedAfter));
        const auto after = std::get<QList<LogEntry>>(listedAfter);
        QCOMPARE(after.size(), 2);
        QVERIFY(after.contains(fresh));
        QVERIFY(after.contains(old));
        // The schema says its new version: a second opening changes nothing.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v2"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery version(db);
        QVERIFY(version.exec(QStringLiteral("SELECT MAX(version), COUNT(*) FROM log_schema")) && version.next());
        QCOMPARE(version.value(0).toInt(), ProgrammingLog::schemaVersion);
        QCOMPARE(version.value(1).toInt(), 1);
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("v2"));
    }

    // A database driver's message is shown as it is, on one line, its control
    // characters visible.
    void driverMessagesAreEscaped_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("unable to open database file")
                               << QStringLiteral("unable to open database file");
        QTest::newRow("line breaks and tabs")
            << QStringLiteral("connection refused\n\tIs the server running?\n")
            << QStringLiteral("connection refused\\n\\tIs the server running?");
        QTest::newRow("escape and bell") << QStringLiteral("a\x1b[31mb\x07") << QStringLiteral("a\\x1b[31mb\\x07");
        QTest::newRow("a right-to-left mark") << QStringLiteral("x\u202Ey") << QStringLiteral("x\\u202ey");
        QTest::newRow("long") << QString(1000, QLatin1Char('a')) << QString(600, QLatin1Char('a')) + QChar(0x2026);
    }
    void driverMessagesAreEscaped() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(escapedDriverMessage(message), shown);
    }

    // A log that cannot be opened says so in a sentence of the interface
    // language, then gives the driver's own message.
    void openFailureGivesTheDriversMessage() {
        const QString path = folder_.filePath(QStringLiteral("not-a-database.sqlite"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        auto opened = ProgrammingLog::open(LogDatabase::sqlite(path));
        QVERIFY(std::holds_alternative<QString>(opened));
        const QString text = std::get<QString>(opened);
        const qsizetype sentence = text.indexOf(QStringLiteral("not-a-database.sqlite"));
        const qsizetype driver = text.indexOf(QStringLiteral("file is not a database"));
        QVERIFY2(sentence >= 0 && driver > sentence, qPrintable(text));
        QVERIFY2(!text.mid(driver).contains(QLatin1Char('\n')), qPrintable(text));
    }

    // A log whose file is not a regular file, or whose folder cannot be made, is refused with the reason.
    void refusesWhatIsNotAFile() {
        const QString folderAsFile = folder_.filePath(QStringLiteral("a-folder"));
        QVERIFY(QDir().mkpath(folderAsFile));
        auto opened = ProgrammingLog::open(LogDatabase::sqlite(folderAsFile));
        QVERIFY(std::holds_alternative<QString>(opened));
        QVERIFY(std::get<QString>(opened).contains(QLatin1String("a-folder")));
    }

    void connectionTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("database");
        const int sqlite = int(LogDatabase::Kind::SQLite);
        const int postgres = int(LogDatabase::Kind::PostgreSQL);
        QTest::newRow("file") << QStringLiteral("/tmp/shop.sqlite") << true << sqlite << QString() << 5432
                              << QString() << QString();
        QTest::newRow("full address")
            << QStringLiteral("postgresql://bench:secret@db.shop:6543/radios") << true << postgres
            << QStringLiteral("db.shop") << 6543 << QStringLiteral("bench") << QStringLiteral("radios");
        QTest::newRow("short scheme, default port")
            << QStringLiteral("postgres://bench@db.shop/radios") << true << postgres
            << QStringLiteral("db.shop") << 5432 << QStringLiteral("bench") << QStringLiteral("radios");
        QTest::newRow("socket folder") << QStringLiteral("postgresql://bench@/radios?host=/run/postgresql")
                                       << true << postgres << QStringLiteral("/run/postgresql") << 5432
                                       << QStringLiteral("bench") << QStringLiteral("radios");
        QTest::newRow("no database") << QStringLiteral("postgresql://bench@db.shop") << false << 0
                                     << QString() << 0 << QString() << QString();
        QTest::newRow("unknown scheme") << QStringLiteral("mysql://bench@db.shop/radios") << false << 0
                                        << QString() << 0 << QString() << QString();
        QTest::newRow("empty") << QStringLiteral("  ") << false << 0 << QString() << 0 << QString()
                               << QString();
        QTest::newRow("too long") << QStringLiteral("postgresql://h/") + QString(3000, QLatin1Char('d'))
                                  << false << 0 << QString() << 0 << QString() << QString();
    }
    void connectionTexts() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const auto parsed = LogDatabase::fromText(text);
        QCOMPARE(std::holds_alternative<LogDatabase>(parsed), accepted);
        if (!accepted) {
            QVERIFY(!std::get<QString>(parsed).isEmpty());
            return;
        }
        QFETCH(int, kind);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(QString, database);
        const LogDatabase& db = std::get<LogDatabase>(parsed);
        QCOMPARE(int(db.kind), kind);
        if (db.kind == LogDatabase::Kind::SQLite) {
            QCOMPARE(db.path, text);
            return;
        }
        QCOMPARE(db.host, host);
        QCOMPARE(db.port, port);
        QCOMPARE(db.user, user);
        QCOMPARE(db.database, database);
        QVERIFY(!db.displayName().contains(QLatin1String("secret")));
    }

    void killedWhileLogging_data() {
        addBackends();
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
    }
    // A program killed while it appends loses at most the record in flight:
    // every record it reported as kept is there, and the log opens again.
    void killedWhileLogging() {
        MZC_FRESH_LOG(log);
        const LogDatabase database = log->database();
        log.reset();
        QProcess writer;
        QStringList arguments{database.kind == LogDatabase::Kind::SQLite
                                  ? database.path
                                  : QStringLiteral("postgresql://%1@localhost/%2?host=%3")
                                        .arg(database.user, database.database, database.host)};
        writer.start(QStringLiteral(MZC_LOG_WRITER), arguments);
        QVERIFY(writer.waitForStarted());
        QList<qint64> kept;
        while (kept.size() < 40 && writer.waitForReadyRead(30000)) {
            while (writer.canReadLine()) {
                kept.append(writer.readLine().trimmed().toLongLong());
            }
        }
        QVERIFY2(kept.size() >= 40, "the writer kept too few records");
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());
        while (writer.canReadLine()) {
            kept.append(writer.readLine().trimmed().toLongLong());
        }
        auto again = ProgrammingLog::open(database);
        QVERIFY(std::holds_alternative<std::unique_ptr<ProgrammingLog>>(again));
        LogFilter everything;
        everything.limit = 100000;
        const auto listed = std::get<std::unique_ptr<ProgrammingLog>>(again)->list(everything);
        QVERIFY(std::holds_alternative<QList<LogEntry>>(listed));
        QSet<qint64> present;
        for (const LogEntry& entry : std::get<QList<LogEntry>>(listed)) {
            present.insert(entry.id);
        }
        for (qint64 id : kept) {
            QVERIFY2(present.contains(id), qPrintable(QStringLiteral("record %1 was lost").arg(id)));
        }
        QVERIFY(present.size() <= kept.size() + 1);
    }
};

QTEST_GUILESS_MAIN(TestProgrammingLog)
#include "test_programming_log.moc"
