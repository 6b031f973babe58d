#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>
#include <optional>

namespace mzc {

// Why nothing may be written at path: it exists (after following symbolic links) and
// is not a regular file, but a device, a folder, a pipe or a socket. An atomic write
// renames a new file over its target, which would put a regular file in place of
// such a node (as root, in place of /dev/null itself) instead of writing into it.
// Nothing when the path does not exist or is a regular file. The cause is in the
// current interface language.
std::optional<QString> refusedWriteTarget(const QString& path);

// One file written atomically and only over a regular file: every file the programs
// write goes through here. The bytes go into a file beside the target that is named
// for it (".NAME.partial", written through QSaveFile, so that it is whole before it
// is used) and that replaces the target only on commit; a failure or a writer
// destroyed before commit leaves the target as it was. A program killed at the wrong
// moment can leave such a file behind; the next write of the same target removes
// it. A symbolic link stays a link: the file it points at is replaced. Each step
// returns the cause of a failure (the system's own words where the system failed).
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString& path);

    // The start of the name of every temporary file written for the target named
    // fileName (the name without its folder).
    static QString temporaryPrefix(const QString& fileName);
    // Whether name is one of those temporary files of the target named fileName.
    static bool isLeftoverOf(const QString& name, const QString& fileName);
    // Removes what an interrupted write of target left beside it (regular files;
    // a link by such a name is removed, never what it points at).
    static void removeLeftovers(const QString& target);

    // Refuses a target that is not a regular file, removes what an interrupted
    // write of the same target left, then opens the temporary file.
    std::optional<QString> open();
    std::optional<QString> write(QByteArrayView bytes);
    // Checks the target once more (it may have changed since open), then replaces it.
    std::optional<QString> commit();

    const QString& path() const { return path_; }

private:
    QString path_;
    QString finalPath_;   // path_ with symbolic links followed
    QString partialPath_; // the whole new content waits here for the last rename
    QSaveFile file_;
};

// open, write and commit in one.
std::optional<QString> writeFileAtomically(const QString& path, QByteArrayView bytes);

} // namespace mzc
