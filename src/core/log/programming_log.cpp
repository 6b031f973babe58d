#include "core/log/programming_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>

namespace mzc {

namespace {

// The most records one listing returns, whatever the filter asks.
constexpr int listingLimit = 100000;

QString newConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("mzc-programming-log-%1").arg(counter.fetch_add(1));
}

// The columns in the order of every INSERT and SELECT below.
constexpr char columns[] =
    "at_utc, program_version, action, port, cable_serial, cable_path, band, unit, id_code, start_code, "
    "end_code, info_line1, info_line2, image_sha256, outcome, verified, project_file, customer, job, detail, "
    "detail_code";

QString createLogTable(LogDatabase::Kind kind) {
    const QString id = kind == LogDatabase::Kind::PostgreSQL
                           ? QStringLiteral("id BIGSERIAL PRIMARY KEY")
                           : QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT");
    return QStringLiteral("CREATE TABLE IF NOT EXISTS programming_log (") + id +
           QStringLiteral(", at_utc TEXT NOT NULL, program_version TEXT NOT NULL, action TEXT NOT NULL, "
                          "port TEXT NOT NULL, cable_serial TEXT NOT NULL, cable_path TEXT NOT NULL, "
                          "band INTEGER NOT NULL, unit TEXT NOT NULL, id_code TEXT NOT NULL, "
                          "start_code TEXT NOT NULL, end_code TEXT NOT NULL, info_line1 TEXT NOT NULL, "
                          "info_line2 TEXT NOT NULL, image_sha256 TEXT NOT NULL, outcome TEXT NOT NULL, "
                          "verified INTEGER, project_file TEXT NOT NULL, customer TEXT NOT NULL, "
                          "job TEXT NOT NULL, detail TEXT NOT NULL)");
}

// The columns schema version 2 adds to a log of version 1: the detail of a
// failure as a code with its values (the older records keep their words).
QString addDetailCode() {
    return QStringLiteral("ALTER TABLE programming_log ADD COLUMN detail_code TEXT NOT NULL DEFAULT ''");
}

} // namespace

QString escapedDriverMessage(const QString& message) {
    constexpr qsizetype longest = 600;
    const QString trimmed = message.trimmed();
    QString escaped;
    for (const QChar c : trimmed) {
        const char16_t u = c.unicode();
        if (u == u'\n') {
            escaped += QLatin1String("\\n");
        } else if (u == u'\r') {
            escaped += QLatin1String("\\r");
        } else if (u == u'\t') {
            escaped += QLatin1String("\\t");
        } else if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0)) {
            escaped += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        } else if (c.category() == QChar::Other_Format || u == 0x2028 || u == 0x2029) {
            // Invisible marks that turn or break the text around them.
            escaped += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        } else {
            escaped += c;
        }
        if (escaped.size() > longest) {
            escaped.truncate(longest);
            escaped += QChar(0x2026);
            break;
        }
    }
    return escaped;
}

namespace {

// Text columns are NOT NULL: an unset text is kept as an empty one.
QString nonNull(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

QString utcText(const QDateTime& at) {
    return at.toUTC().toString(Qt::ISODateWithMs);
}

LogEntry entryOf(const QSqlQuery& query) {
    LogEntry entry;
    int c = 0;
    entry.id = query.value(c++).toLongLong();
    entry.at = QDateTime::fromString(query.value(c++).toString(), Qt::ISODateWithMs).toUTC();
    entry.programVersion = query.value(c++).toString();
    entry.action = logActionFromKey(query.value(c++).toString()).value_or(LogAction::Write);
    entry.port = query.value(c++).toString();
    entry.cableSerial = query.value(c++).toString();
    entry.cableStablePath = query.value(c++).toString();
    entry.band = query.value(c++).toInt();
    entry.unitValues.unit = query.value(c++).toString();
    entry.unitValues.idCode = query.value(c++).toString();
    entry.unitValues.startCode = query.value(c++).toString();
    entry.unitValues.endCode = query.value(c++).toString();
    entry.unitValues.infoLine1 = query.value(c++).toString();
    entry.unitValues.infoLine2 = query.value(c++).toString();
    entry.imageSha256 = QByteArray::fromHex(query.value(c++).toString().toLatin1());
    entry.outcome = logOutcomeFromKey(query.value(c++).toString()).value_or(LogOutcome::Failed);
    const QVariant verified = query.value(c++);
    if (!verified.isNull()) {
        entry.verified = verified.toInt() != 0;
    }
    entry.projectFile = query.value(c++).toString();
    entry.customer = query.value(c++).toString();
    entry.job = query.value(c++).toString();
    entry.detail = query.value(c++).toString();
    entry.detailCode = query.value(c++).toString();
    return entry;
}

} // namespace

ProgrammingLog::ProgrammingLog(const LogDatabase& database, QString connectionName)
    : database_(database)
    , connectionName_(std::move(connectionName)) {}

ProgrammingLog::~ProgrammingLog() {
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

QString ProgrammingLog::failure(const QString& what, const QString& driverMessage) const {
    QString text = QCoreApplication::translate("mzc::ProgrammingLog", "编程记录（%1）%2。请检查数据库后重试。")
                       .arg(database_.displayName(), what);
    const QString escaped = escapedDriverMessage(driverMessage);
    if (!escaped.isEmpty()) {
        text += QLatin1Char('\n') +
                QCoreApplication::translate("mzc::ProgrammingLog", "数据库驱动的消息：%1").arg(escaped);
    }
    return text;
}

std::variant<std::unique_ptr<ProgrammingLog>, QString> ProgrammingLog::open(const LogDatabase& database) {
    const bool postgres = database.kind == LogDatabase::Kind::PostgreSQL;
    const QString driver = postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        return QCoreApplication::translate("mzc::ProgrammingLog",
                                           "无法打开编程记录：缺少 Qt 的 %1 数据库驱动。请安装 %2 软件包。")
            .arg(driver, postgres ? QStringLiteral("libqt6sql6-psql") : QStringLiteral("libqt6sql6-sqlite"));
    }
    if (!postgres) {
        const QFileInfo file(database.path);
        if (file.exists() && !file.isFile()) {
            return QCoreApplication::translate("mzc::ProgrammingLog",
                                               "无法打开编程记录“%1”：它不是普通文件。请给出一个文件。")
                .arg(QDir::toNativeSeparators(database.path));
        }
        if (!QDir().mkpath(file.absolutePath())) {
            return QCoreApplication::translate("mzc::ProgrammingLog",
                                               "无法打开编程记录“%1”：无法建立文件夹。请检查文件夹的权限。")
                .arg(QDir::toNativeSeparators(database.path));
        }
    }
    std::unique_ptr<ProgrammingLog> log(new ProgrammingLog(database, newConnectionName()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, log->connectionName_);
        if (postgres) {
            db.setHostName(database.host);
            db.setPort(database.port);
            db.setUserName(database.user);
            db.setPassword(database.password);
            db.setDatabaseName(database.database);
            db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        } else {
            db.setDatabaseName(database.path);
            // Another bench program may be writing: wait for it rather than fail.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        }
        if (!db.open()) {
            return log->failure(QCoreApplication::translate("mzc::ProgrammingLog", "无法打开"),
                                db.lastError().text());
        }
        if (!postgres) {
            QSqlQuery pragma(db);
            // A committed record survives a crash of the program and of the system.
            if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
                !pragma.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
                return log->failure(QCoreApplication::translate("mzc::ProgrammingLog", "无法设置"),
                                    pragma.lastError().text());
            }
        }
    }
    if (const auto problem = log->prepareSchema()) {
        return *problem;
    }
    return log;
}

std::optional<QString> ProgrammingLog::prepareSchema() {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.transaction()) {
        return failure(QCoreApplication::translate("mzc::ProgrammingLog", "无法开始事务"),
                       db.lastError().text());
    }
    QSqlQuery query(db);
    const auto fail = [&](const QSqlError& error) {
        db.rollback();
        return failure(QCoreApplication::translate("mzc::ProgrammingLog", "无法准备表格"), error.text());
    };
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS log_schema (version INTEGER NOT NULL)"))) {
        return fail(query.lastError());
    }
    if (!query.exec(QStringLiteral("SELECT MAX(version) FROM log_schema"))) {
        return fail(query.lastError());
    }
    const int version = query.next() && !query.value(0).isNull() ? query.value(0).toInt() : 0;
    if (version > schemaVersion) {
        db.rollback();
        // Nothing is wrong with the database: the way out is a newer program, not a retry.
        return QCoreApplication::translate(
                   "mzc::ProgrammingLog",
                   "编程记录（%1）由较新版本的程序写成（表格版本 %2，本程序认识到 %3），"
                   "未作改动。请使用较新版本的程序。")
            .arg(database_.displayName())
            .arg(version)
            .arg(schemaVersion);
    }
    // Each step brings the schema from the version before it to its own.
    if (version < 1) {
        for (const QString& statement :
             {createLogTable(database_.kind),
              QStringLiteral("CREATE INDEX IF NOT EXISTS programming_log_at ON programming_log (at_utc)"),
              // Customer and unit filters match ignoring case, newest first.
              QStringLiteral("CREATE INDEX IF NOT EXISTS programming_log_customer ON programming_log "
                             "(LOWER(customer), at_utc)"),
              QStringLiteral("CREATE INDEX IF NOT EXISTS programming_log_unit ON programming_log "
                             "(LOWER(unit), at_utc)"),
              QStringLiteral("CREATE INDEX IF NOT EXISTS programming_log_identity ON programming_log "
                             "(id_code, info_line1, info_line2)")}) {
            if (!query.exec(statement)) {
                return fail(query.lastError());
            }
        }
    }
    if (version < 2) {
        if (!query.exec(addDetailCode())) {
            return fail(query.lastError());
        }
    }
    if (version < schemaVersion) {
        query.prepare(QStringLiteral("DELETE FROM log_schema"));
        if (!query.exec()) {
            return fail(query.lastError());
        }
        query.prepare(QStringLiteral("INSERT INTO log_schema (version) VALUES (?)"));
        query.addBindValue(schemaVersion);
        if (!query.exec()) {
            return fail(query.lastError());
        }
    }
    if (!db.commit()) {
        return fail(db.lastError());
    }
    return std::nullopt;
}

std::optional<QString> ProgrammingLog::insert(LogEntry& entry) {
    if (!entry.at.isValid()) {
        entry.at = QDateTime::currentDateTimeUtc();
    }
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.prepare(
        QStringLiteral("INSERT INTO programming_log (") + QLatin1String(columns) +
        QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"));
    query.addBindValue(utcText(entry.at));
    query.addBindValue(nonNull(entry.programVersion));
    query.addBindValue(QString::fromLatin1(logActionKey(entry.action)));
    query.addBindValue(nonNull(entry.port));
    query.addBindValue(nonNull(entry.cableSerial));
    query.addBindValue(nonNull(entry.cableStablePath));
    query.addBindValue(entry.band);
    query.addBindValue(nonNull(entry.unitValues.unit));
    query.addBindValue(nonNull(entry.unitValues.idCode));
    query.addBindValue(nonNull(entry.unitValues.startCode));
    query.addBindValue(nonNull(entry.unitValues.endCode));
    query.addBindValue(nonNull(entry.unitValues.infoLine1));
    query.addBindValue(nonNull(entry.unitValues.infoLine2));
    query.addBindValue(nonNull(QString::fromLatin1(entry.imageSha256.toHex())));
    query.addBindValue(QString::fromLatin1(logOutcomeKey(entry.outcome)));
    query.addBindValue(entry.verified ? QVariant(*entry.verified ? 1 : 0)
                                      : QVariant(QMetaType(QMetaType::Int)));
    query.addBindValue(nonNull(entry.projectFile));
    query.addBindValue(nonNull(entry.customer));
    query.addBindValue(nonNull(entry.job));
    query.addBindValue(nonNull(entry.detail));
    query.addBindValue(nonNull(entry.detailCode));
    if (!query.exec() || !query.next()) {
        return query.lastError().text();
    }
    entry.id = query.value(0).toLongLong();
    return std::nullopt;
}

std::optional<QString> ProgrammingLog::append(LogEntry& entry) {
    QList<LogEntry> one{entry};
    const auto problem = appendAll(one);
    if (!problem) {
        entry = one.first();
    }
    return problem;
}

std::optional<QString> ProgrammingLog::appendAll(QList<LogEntry>& entries) {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.transaction()) {
        return failure(QCoreApplication::translate("mzc::ProgrammingLog", "无法开始事务"),
                       db.lastError().text());
    }
    QList<LogEntry> kept = entries;
    for (LogEntry& entry : kept) {
        if (const auto error = insert(entry)) {
            db.rollback();
            return failure(QCoreApplication::translate("mzc::ProgrammingLog", "无法写入"), *error);
        }
    }
    if (!db.commit()) {
        const QString error = db.lastError().text();
        db.rollback();
        return failure(QCoreApplication::translate("mzc::ProgrammingLog", "无法写入"), error);
    }
    entries = kept;
    if (appendObserver_) {
        for (const LogEntry& entry : std::as_const(entries)) {
            appendObserver_(entry);
        }
    }
    return std::nullopt;
}

std::variant<QList<LogEntry>, QString> ProgrammingLog::list(const LogFilter& filter) const {
    QStringList conditions;
    QVariantList values;
    const auto matchText = [&](const char* column, const QString& given) {
        const QString value = given.trimmed().toLower();
        if (value.isEmpty()) {
            return;
        }
        if (filter.match == LogFilter::TextMatch::Whole) {
            conditions << QStringLiteral("LOWER(%1) = ?").arg(QLatin1String(column));
            values << value;
            return;
        }
        // A part: the typed text between any others, its own wildcards escaped.
        QString pattern = value;
        pattern.replace(QLatin1String("!"), QLatin1String("!!"))
            .replace(QLatin1String("%"), QLatin1String("!%"))
            .replace(QLatin1String("_"), QLatin1String("!_"));
        conditions << QStringLiteral("LOWER(%1) LIKE ? ESCAPE '!'").arg(QLatin1String(column));
        values << QLatin1Char('%') + pattern + QLatin1Char('%');
    };
    matchText("customer", filter.customer);
    matchText("unit", filter.unit);
    matchText("job", filter.job);
    if (filter.since.isValid()) {
        conditions << QStringLiteral("at_utc >= ?");
        values << utcText(filter.since);
    }
    if (filter.until.isValid()) {
        conditions << QStringLiteral("at_utc < ?");
        values << utcText(filter.until);
    }
    if (filter.outcome) {
        conditions << QStringLiteral("outcome = ?");
        values << QString::fromLatin1(logOutcomeKey(*filter.outcome));
    }
    QString statement =
        QStringLiteral("SELECT id, ") + QLatin1String(columns) + QStringLiteral(" FROM programming_log");
    if (!conditions.isEmpty()) {
        statement += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    }
    statement += QStringLiteral(" ORDER BY at_utc DESC, id DESC LIMIT ?");
    values << std::clamp(filter.limit, 1, listingLimit);

    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(true);
    query.prepare(statement);
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        return failure(QCoreApplication::translate("mzc::ProgrammingLog", "无法读取"),
                       query.lastError().text());
    }
    QList<LogEntry> entries;
    while (query.next()) {
        entries.append(entryOf(query));
    }
    return entries;
}

std::variant<QList<LogEntry>, QString> ProgrammingLog::programmedFor(const QString& customer,
                                                                    const QString& job) const {
    QString statement = QStringLiteral("SELECT id, ") + QLatin1String(columns) +
                        QStringLiteral(" FROM programming_log WHERE LOWER(customer) = ? AND outcome = 'success' "
                                       "AND action IN ('write', 'bench', 'update')");
    if (!job.isEmpty()) {
        statement += QStringLiteral(" AND job = ?");
    }
    statement += QStringLiteral(" ORDER BY at_utc DESC, id DESC LIMIT ?");
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(true);
    query.prepare(statement);
    query.addBindValue(nonNull(customer.trimmed().toLower()));
    if (!job.isEmpty()) {
        query.addBindValue(job);
    }
    query.addBindValue(listingLimit);
    if (!query.exec()) {
        return failure(QCoreApplication::translate("mzc::ProgrammingLog", "无法读取"), query.lastError().text());
    }
    QList<LogEntry> entries;
    while (query.next()) {
        entries.append(entryOf(query));
    }
    return entries;
}

std::optional<LogEntry> ProgrammingLog::lastBenchOfJob(const QString& job) const {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, ") + QLatin1String(columns) +
                  QStringLiteral(" FROM programming_log WHERE job = ? AND action = 'bench' AND outcome = 'success' "
                                 "ORDER BY at_utc DESC, id DESC LIMIT 1"));
    query.addBindValue(nonNull(job));
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return entryOf(query);
}

std::optional<LogEntry> ProgrammingLog::lastForIdentity(const UnitValues& identity) const {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT id, ") + QLatin1String(columns) +
        QStringLiteral(" FROM programming_log WHERE id_code = ? AND info_line1 = ? AND info_line2 = ? "
                       "AND action <> 'read' AND outcome = 'success' ORDER BY at_utc DESC, id DESC LIMIT 1"));
    // Kept as empty texts, never NULL: an unset value must match an empty one.
    query.addBindValue(nonNull(identity.idCode));
    query.addBindValue(nonNull(identity.infoLine1));
    query.addBindValue(nonNull(identity.infoLine2));
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return entryOf(query);
}

} // namespace mzc
