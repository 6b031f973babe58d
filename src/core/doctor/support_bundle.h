#pragma once

#include "core/doctor/doctor_check.h"
#include "core/project/backup_store.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace mzc {

// The newest read kept as a backup, with the bytes of its file.
struct BundledBackup {
    BackupEntry entry;
    QByteArray bytes;
    QString error; // why the file could not be read, in the interface language
};

// What a support bundle holds: one readable text file a user sends to whoever
// helps them, with everything needed to see what happened on the line.
struct SupportBundle {
    QDateTime written = QDateTime::currentDateTimeUtc();
    QString programVersion;
    QString platform;  // the system's name for itself
    QString kernel;    // its kernel and version
    QString qtVersion; // the Qt the program runs on
    QString port;      // the port the doctor checked; empty: the USB cables present
    DoctorReport doctor;
    QByteArray trace; // the last session's trace (LineTrace's text); empty when none was recorded
    std::optional<BundledBackup> backup;

    // The program version and the running system filled in.
    static SupportBundle ofThisSystem(const QString& programVersion);
    // The newest backup of the folder (nothing when it holds none).
    static std::optional<BundledBackup> newestBackup(const QString& folder);

    // The file's text. Each section begins with a line
    //   ===== KEY: Title =====
    // KEY is one of program, platform, doctor, doctor-json, trace, backup (the
    // same in every interface language; the title is in the interface
    // language). The trace section holds the trace exactly as recorded, so that
    // it can be cut out and replayed.
    QByteArray text() const;

    // The lines of one section of a bundle's text (without its heading line);
    // nothing when the bundle has no such section.
    static std::optional<QByteArray> section(const QByteArray& bundle, const QString& key);
};

} // namespace mzc
