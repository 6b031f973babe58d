#pragma once

#include <QProcess>
#include <QString>

namespace mzc::sim {

// Starts mzc216-sim in a process that has its program and arguments set, and
// returns the pseudo-terminal device it prints as its first line; empty when the
// program did not start or printed no line within the time-out.
inline QString startAndReadDevice(QProcess& process, int timeoutMs = 5000) {
    process.start();
    if (!process.waitForStarted(timeoutMs)) {
        return {};
    }
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(timeoutMs)) {
            return {};
        }
    }
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

} // namespace mzc::sim
