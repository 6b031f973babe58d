#pragma once

#include "sim/sim_device_line.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace mzc::test {

inline QString simProgram() {
    return QStringLiteral(MZC_BINARY_DIR "/src/sim/mzc216-sim");
}
inline QString cliProgram() {
    return QStringLiteral(MZC_BINARY_DIR "/src/cli/mzc216-cli");
}

// The virtual radio program on a pseudo-terminal: started, asked for its
// device, and stopped with SIGTERM (which makes it write its --dump file).
class SimProcess {
public:
    QProcess process;
    QString device;

    explicit SimProcess(const QStringList& arguments) {
        process.setProgram(simProgram());
        process.setArguments(arguments + QStringList{QStringLiteral("--log")});
    }
    ~SimProcess() { stop(); }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // Starts the program and reads the device from its first line.
    bool start() {
        device = sim::startAndReadDevice(process);
        return device.startsWith(QLatin1Char('/'));
    }

    // Ends the program as a user would (SIGTERM); true when it exited cleanly.
    bool stop() {
        if (process.state() == QProcess::NotRunning) {
            return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        }
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
            return false;
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // The frames the radio received, one per line ("wake-up", "R 0010 40", "end").
    QStringList frames() {
        log_ += QString::fromLocal8Bit(process.readAllStandardError());
        QStringList lines = log_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("mzc216-sim:")); });
        return lines;
    }

private:
    QString log_;
};

} // namespace mzc::test
