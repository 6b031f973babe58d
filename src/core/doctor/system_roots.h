#pragma once

#include <QList>
#include <QString>

namespace mzc {

// Where the connection doctor looks at the system. The real system by default;
// tests point them at small trees in a temporary folder.
struct SystemRoots {
    QString proc = QStringLiteral("/proc");
    QString sys = QStringLiteral("/sys");
    QString udevData = QStringLiteral("/run/udev/data");
    // Prefix of installed programs and rule files ("" is the real root).
    QString files;
};

// Who runs the doctor, as far as opening a device goes.
struct DoctorUser {
    unsigned uid = 0;
    QString name;
    QList<unsigned> sessionGroups;    // the groups this login session has now
    QList<unsigned> configuredGroups; // the groups the user belongs to (takes effect at the next login)
    // The real user of this process: the system's own access check applies too
    // (it also knows seat access given by access control lists).
    bool isThisProcess = false;

    static DoctorUser current();
};

} // namespace mzc
