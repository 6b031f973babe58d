/*
 * Gives a test its own PostgreSQL server. start finds the newest installed server programs, hands
 * the temporary folder to "nobody" under root, runs initdb with trust authentication, and then
 * starts the server with pg_ctl so it listens only on a socket in that folder. database() then
 * describes how to reach it, so it is meant to be called after start succeeds. The destructor
 * stops the server at once, but only if start succeeded. Every program runs through run, which
 * waits up to two minutes for it.
 */
#pragma once

#include "core/log/log_database.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace mzc::test {

// A PostgreSQL server of its own for a test: a cluster made in a temporary
// folder, reached only through a Unix socket in that folder, and stopped and
// removed with the fixture. The server refuses to run as root, so under root it
// runs as the user "nobody".
class PostgresCluster {
public:
    // The folder of the server programs of the newest PostgreSQL installed; empty when none.
    static QString binaryFolder() {
        const QDir versions(QStringLiteral("/usr/lib/postgresql"));
        QStringList names = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Sorts the folder names as numbers so that "16" ranks above "9", which plain string order
        // would not do; names that are not numbers count as 0.
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        // Walks from the newest version down, skipping any version whose initdb is missing or not
        // executable.
        for (auto it = names.crbegin(); it != names.crend(); ++it) {
            const QString folder = versions.filePath(*it + QStringLiteral("/bin"));
            if (QFileInfo(folder + QStringLiteral("/initdb")).isExecutable()) {
                return folder;
            }
        }
        return {};
    }

    // "-m immediate" stops the server without waiting for clients. The QTemporaryDir member is
    // destroyed after this body, so the folder is removed only once the server is down.
    ~PostgresCluster() {
        if (started_) {
            run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), dataFolder(), QStringLiteral("-m"),
                                           QStringLiteral("immediate"), QStringLiteral("stop")});
        }
    }

    // Makes and starts the cluster; on failure, why.
    bool start(QString& why) {
        bin_ = binaryFolder();
        if (bin_.isEmpty()) {
            why = QStringLiteral("no PostgreSQL server programs under /usr/lib/postgresql");
            return false;
        }
        if (!folder_.isValid()) {
            why = QStringLiteral("no temporary folder");
            return false;
        }
        // initdb, running as nobody, must create the data folder inside this folder, so nobody has
        // to own it first.
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody ||
                ::chown(folder_.path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
                why = QStringLiteral("cannot hand the cluster's folder to the user nobody");
                return false;
            }
        }
        QString output;
        if (!run(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), dataFolder(), QStringLiteral("-U"), user(),
                  QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                  QStringLiteral("--no-locale")},
                 &output)) {
            why = QStringLiteral("initdb failed: ") + output;
            return false;
        }
        // -k puts the socket in the temporary folder. The empty listen_addresses opens no TCP
        // port, so the fixed port only names the socket file and cannot clash with a system
        // server.
        const QString options =
            QStringLiteral("-k %1 -c listen_addresses= -p %2").arg(folder_.path()).arg(port());
        // -w makes pg_ctl wait until the server accepts connections, so start returns only with a
        // usable server.
        if (!run(QStringLiteral("pg_ctl"),
                 {QStringLiteral("-D"), dataFolder(), QStringLiteral("-o"), options, QStringLiteral("-l"),
                  folder_.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                  QStringLiteral("start")},
                 &output)) {
            why = QStringLiteral("the server did not start: ") + output;
            return false;
        }
        // Set only here, so the destructor never runs pg_ctl stop on a cluster that failed to
        // start.
        started_ = true;
        return true;
    }

    // The database "postgres" of the cluster, through its socket.
    LogDatabase database() const {
        LogDatabase database;
        database.kind = LogDatabase::Kind::PostgreSQL;
        database.host = folder_.path();
        database.port = port();
        database.user = user();
        database.database = QStringLiteral("postgres");
        return database;
    }

private:
    static QString user() { return QStringLiteral("mzc"); }
    static int port() { return 5432; }
    QString dataFolder() const { return folder_.filePath(QStringLiteral("data")); }

    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr) const {
        QProcess process;
        // Merges stderr into stdout, so the text handed back for "why" includes the programs'
        // error messages.
        process.setProcessChannelMode(QProcess::MergedChannels);
        const QString path = bin_ + QLatin1Char('/') + program;
        if (::geteuid() == 0) {
            process.start(
                QStringLiteral("runuser"),
                QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), path} +
                    arguments);
        } else {
            process.start(path, arguments);
        }
        // 120000 ms is two minutes. A program still running then counts as failed, though its
        // output so far is still read.
        const bool finished = process.waitForFinished(120000);
        if (output) {
            *output = QString::fromLocal8Bit(process.readAll());
        }
        // A crash or a nonzero exit code counts as failure, just like a timeout.
        return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QTemporaryDir folder_;
    QString bin_;
    bool started_ = false;
};

} // namespace mzc::test
