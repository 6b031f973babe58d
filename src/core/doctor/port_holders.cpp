/*
 * Finds processes by walking the numbered folders of the proc tree named in SystemRoots. One
 * search lists processes whose open descriptors link to a device; the other lists processes whose
 * command name matches. Both go through processIds, which returns pids sorted ascending, so
 * results come in pid order. A folder that cannot be read yields no entries and no name.
 */
#include "core/doctor/port_holders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace mzc {

namespace {

// A command name is at most 16 bytes; a little more is read to be safe.
constexpr qint64 commandNameLimit = 64;
// No system has more processes than this worth looking at.
constexpr int processLimit = 100000;

QString commandName(const QString& processFolder) {
    QFile file(processFolder + QStringLiteral("/comm"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.read(commandNameLimit)).trimmed();
}

// Non-numeric entries and pids of 0 or less are skipped. The cap is tested after each entry, so at
// most processLimit pids are kept, taken in listing order before the sort.
QList<qint64> processIds(const SystemRoots& roots) {
    QList<qint64> pids;
    const QStringList entries = QDir(roots.proc).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (isNumber && pid > 0) {
            pids.append(pid);
        }
        if (pids.size() >= processLimit) {
            break;
        }
    }
    std::sort(pids.begin(), pids.end());
    return pids;
}

} // namespace

QList<ProcessInfo> processesHolding(const QString& device, const SystemRoots& roots, qint64 ignoredPid) {
    // Link targets are compared with both the canonical path and the name as given, so a device
    // reached through a symlink matches either way. A missing device has no canonical path and
    // keeps its given name.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    const QString target = canonical.isEmpty() ? device : canonical;
    QList<ProcessInfo> holders;
    for (const qint64 pid : processIds(roots)) {
        if (pid == ignoredPid) {
            continue;
        }
        const QString folder = roots.proc + QLatin1Char('/') + QString::number(pid);
        const QDir fds(folder + QStringLiteral("/fd"));
        // QDir::System keeps entries that are not ordinary files or folders in the listing.
        const QStringList links = fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& link : links) {
            const QString leadsTo = QFile::symLinkTarget(fds.filePath(link));
            if (!leadsTo.isEmpty() && (leadsTo == target || leadsTo == device)) {
                // One matching descriptor is enough; each process is listed once.
                holders.append({pid, commandName(folder)});
                break;
            }
        }
    }
    return holders;
}

QList<ProcessInfo> processesNamed(const QString& name, const SystemRoots& roots) {
    QList<ProcessInfo> found;
    for (const qint64 pid : processIds(roots)) {
        const QString command = commandName(roots.proc + QLatin1Char('/') + QString::number(pid));
        // The comparison is exact and case-sensitive.
        if (command == name) {
            found.append({pid, command});
        }
    }
    return found;
}

} // namespace mzc
