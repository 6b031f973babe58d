#pragma once

// Runs the built command-line tool as a program and collects what it printed.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace mzc::test {

inline QString cliProgramPath() {
    return QStringLiteral(MZC_BINARY_DIR "/src/cli/mzc216-cli");
}

struct CliRun {
    int exitCode = -1; // -1 when the program did not start or did not end normally
    QByteArray out;
    QByteArray err;
};

inline CliRun runCliProgram(const QStringList& args) {
    QProcess p;
    p.start(cliProgramPath(), args);
    CliRun r;
    if (!p.waitForStarted(10000)) {
        return r;
    }
    p.closeWriteChannel();
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        return r;
    }
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace mzc::test
