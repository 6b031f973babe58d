#pragma once

#include <QString>
#include <variant>

namespace mzc {

// Where the programming log lives: an SQLite file (the default, in the per-user
// data folder) or a PostgreSQL database that several benches share.
struct LogDatabase {
    enum class Kind : quint8 { SQLite, PostgreSQL };

    Kind kind = Kind::SQLite;
    QString path; // SQLite: the file
    QString host; // PostgreSQL: a host name, or the folder of a Unix socket
    int port = 5432;
    QString user;
    QString password;
    QString database;

    // An SQLite log in the file at path.
    static LogDatabase sqlite(const QString& path);
    // The default log: programming-log.sqlite in the per-user data folder.
    static LogDatabase defaultLocation();
    // A log given by the user: "postgresql://user:password@host:port/database"
    // (also "postgres://"; the host may be a socket folder given as
    // "?host=/path"), or the path of an SQLite file. On failure, the reason in
    // the interface language.
    static std::variant<LogDatabase, QString> fromText(const QString& text);

    // The place as the user may see it: the file, or the address without the password.
    QString displayName() const;
};

} // namespace mzc
