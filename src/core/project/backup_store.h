#pragma once

#include "core/image/codeplug_image.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace mzc {

// One kept read.
struct BackupEntry {
    QString path;
    QDateTime time;        // when the read ended (UTC)
    int band = 0;          // the band position the radio reported
    int channelsInUse = 0; // channels with a receive frequency
};

// Where the reads of the radio are kept: every successful read becomes a project
// file in a folder of its own, named by the time it ended and the radio's band
// ("20261213-054112-000-400-500MHz.DAT": UTC date and time, a number that keeps
// two reads of one second apart, the band), so the names sort by time. Only the
// newest keepLimit are kept.
class BackupStore {
public:
    static constexpr int keepLimit = 200;

    // The per-user data folder + "/backups".
    static QString defaultFolder();

    explicit BackupStore(QString folder = defaultFolder());

    const QString& folder() const { return folder_; }

    struct SaveResult {
        QString path;  // the file written
        QString error; // why nothing was written, in the interface language; empty on success
    };
    // Keeps an image read from a radio of the band (position), written atomically
    // under a name of its own (never in place of another backup); then removes what
    // saves cut short left behind and the oldest backups beyond keepLimit, counting
    // only readable backups dated no later than time, never the one just kept.
    SaveResult save(const CodeplugImage& image, int band,
                    const QDateTime& time = QDateTime::currentDateTimeUtc()) const;

    // Whether name (in the folder) is the temporary file of a save under way or
    // cut short.
    static bool isTemporaryName(const QString& name);

    // The backups, newest first (at most keepLimit). Files whose name is not a
    // backup name or whose content is not a project file are skipped; each file
    // is read only up to the size of a project file.
    QList<BackupEntry> list() const;

private:
    QStringList backupNames() const; // oldest first
    void removeOldest(const QString& kept, const QDateTime& now) const;
    QString folder_;
};

} // namespace mzc
