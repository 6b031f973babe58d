#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace mzc::test {

// The command-line tool as built beside the tests.
inline QString cliProgram() {
    return QStringLiteral(MZC_BINARY_DIR "/src/cli/mzc216-cli");
}

// A file of tests/data.
inline QString dataFile(const char* name) {
    return QStringLiteral(MZC_TEST_DATA "/") + QLatin1String(name);
}

// How a run of a program ended; exitCode -1 when it did not start or end normally.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    // Standard error as lines, without their line ends.
    QList<QByteArray> errorLines() const {
        QList<QByteArray> lines = err.split('\n');
        if (!lines.isEmpty() && lines.constLast().isEmpty()) {
            lines.removeLast();
        }
        return lines;
    }
};

// Runs a program to its end with the given standard input.
inline ProgramRun
runProgram(const QString& program, const QStringList& args, const QByteArray& input = {},
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(program, args);
    ProgramRun r;
    if (!p.waitForStarted(10000)) {
        return r;
    }
    if (!input.isEmpty()) {
        p.write(input);
    }
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

inline ProgramRun runCli(const QStringList& args, const QByteArray& input = {}) {
    return runProgram(cliProgram(), args, input);
}

// The channels in use of a project file, as `dump` prints them, one line each:
// "N: rx tx rxQtDqt txQtDqt power forbid bandwidth scan". Empty when dump fails.
inline QStringList channelsInUse(const QString& projectFile) {
    const ProgramRun dump = runCli({QStringLiteral("dump"), projectFile});
    if (dump.exitCode != 0) {
        return {};
    }
    const QJsonArray channels =
        QJsonDocument::fromJson(dump.out).object().value(QLatin1String("channels")).toArray();
    QStringList lines;
    for (qsizetype i = 0; i < channels.size(); ++i) {
        const QJsonObject c = channels.at(i).toObject();
        if (c.value(QLatin1String("rxFrequency")).toString().isEmpty()) {
            continue;
        }
        QStringList fields{c.value(QLatin1String("rxFrequency")).toString(),
                           c.value(QLatin1String("txFrequency")).toString(),
                           c.value(QLatin1String("rxQtDqt")).toString(),
                           c.value(QLatin1String("txQtDqt")).toString()};
        for (const char* option : {"power", "forbid", "bandwidth", "scan"}) {
            fields << QString::number(c.value(QLatin1String(option)).toInt(-1));
        }
        lines << QStringLiteral("%1: %2").arg(i + 1).arg(fields.join(QLatin1Char(' ')));
    }
    return lines;
}

} // namespace mzc::test
