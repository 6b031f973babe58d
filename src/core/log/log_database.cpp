#include "core/log/log_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace mzc {

namespace {

// Every text a connection can be given in fits this many characters.
constexpr qsizetype maximumTextLength = 2048;

} // namespace

LogDatabase LogDatabase::sqlite(const QString& path) {
    LogDatabase database;
    database.kind = Kind::SQLite;
    database.path = path;
    return database;
}

LogDatabase LogDatabase::defaultLocation() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return sqlite(QDir(folder).filePath(QStringLiteral("programming-log.sqlite")));
}

std::variant<LogDatabase, QString> LogDatabase::fromText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return QCoreApplication::translate(
            "mzc::LogDatabase",
            "没有给出编程记录数据库。请给出 SQLite 文件或 postgresql://用户@主机/数据库。");
    }
    if (trimmed.size() > maximumTextLength) {
        return QCoreApplication::translate("mzc::LogDatabase",
                                           "编程记录数据库的地址太长。请给出较短的地址。");
    }
    const bool postgres = trimmed.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
                          trimmed.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
    if (!postgres) {
        if (trimmed.contains(QLatin1String("://"))) {
            return QCoreApplication::translate(
                       "mzc::LogDatabase",
                       "编程记录数据库“%1”的类型未知。请给出 SQLite 文件或 postgresql://用户@主机/数据库。")
                .arg(trimmed.section(QLatin1String("://"), 0, 0));
        }
        return sqlite(trimmed);
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid()) {
        return QCoreApplication::translate(
                   "mzc::LogDatabase",
                   "PostgreSQL 地址“%1”无效：%2。请按 postgresql://用户:密码@主机:端口/数据库 的格式给出。")
            .arg(url.toString(QUrl::RemovePassword), url.errorString());
    }
    LogDatabase database;
    database.kind = Kind::PostgreSQL;
    database.host = url.host();
    database.port = url.port(5432);
    database.user = url.userName();
    database.password = url.password();
    database.database = url.path().mid(1);
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("host"))) {
        database.host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    }
    if (database.database.isEmpty() || database.database.contains(QLatin1Char('/'))) {
        return QCoreApplication::translate("mzc::LogDatabase",
                                           "PostgreSQL 地址“%1”没有给出数据库名。请在主机后加上 /数据库。")
            .arg(url.toString(QUrl::RemovePassword));
    }
    if (database.port <= 0 || database.port > 65535) {
        return QCoreApplication::translate("mzc::LogDatabase",
                                           "PostgreSQL 地址“%1”的端口无效。请给出 1 到 65535 之间的端口。")
            .arg(url.toString(QUrl::RemovePassword));
    }
    return database;
}

QString LogDatabase::displayName() const {
    if (kind == Kind::SQLite) {
        return QDir::toNativeSeparators(path);
    }
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user);
    if (host.startsWith(QLatin1Char('/'))) {
        url.setHost(QString());
        url.setQuery(QStringLiteral("host=") + host);
    } else {
        url.setHost(host);
    }
    url.setPort(port);
    url.setPath(QLatin1Char('/') + database);
    return url.toString();
}

} // namespace mzc
