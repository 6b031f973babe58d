#pragma once

#include "core/doctor/system_roots.h"

#include <QList>
#include <QString>

namespace mzc {

// A running program, as /proc tells it.
struct ProcessInfo {
    qint64 pid = 0;
    QString name; // the command name (<proc>/<pid>/comm)

    friend bool operator==(const ProcessInfo&, const ProcessInfo&) = default;
};

// The programs that have the device open: every <proc>/<pid>/fd/* link that leads
// to the device (after following the device's own links), by pid order. The
// process ignoredPid (the caller itself) is left out.
QList<ProcessInfo> processesHolding(const QString& device, const SystemRoots& roots, qint64 ignoredPid = 0);

// The running programs whose command name is name.
QList<ProcessInfo> processesNamed(const QString& name, const SystemRoots& roots);

} // namespace mzc
