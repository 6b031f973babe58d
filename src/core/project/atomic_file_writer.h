#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <optional>

namespace mzc {

// Whether a write may replace a file the user made read-only.
enum class ReadOnlyTarget { Refuse, Replace };

// Why nothing may be written at path, in the current interface language; nothing
// when the path does not exist or is a regular file that may be replaced.
// - It exists (after following symbolic links) and is not a regular file, but a
//   device, a folder, a pipe or a socket. An atomic write renames a new file over
//   its target, which would put a regular file in place of such a node (as root,
//   in place of /dev/null itself) instead of writing into it.
// - It is a loop of symbolic links: a write would replace the link itself.
// - It is a regular file that is read-only (isReadOnlyFile), unless readOnly says
//   Replace: a rename would replace it all the same, against the user's wish.
std::optional<QString> refusedWriteTarget(const QString& path,
                                          ReadOnlyTarget readOnly = ReadOnlyTarget::Refuse);

// Whether path is an existing regular file (after links) that its user made
// read-only: none of its write permission bits is set, or this process may not
// write it. The bits count also for the superuser, whom the system lets write
// anything.
bool isReadOnlyFile(const QString& path);

// The file a write of path replaces: path with its symbolic links followed (at
// most as many as the system follows), or path itself where they end nowhere.
QString resolvedWriteTarget(const QString& path);

// One file written atomically and only over a regular file: every file the programs
// write goes through here. The bytes go into a temporary file of this writer's own
// beside the target (".NAME.partial.PID.N": created new, so that two writers of one
// target, in one program or in two, never share it), are synchronised to the disk,
// and replace the target only on commit; a failure or a writer destroyed before
// commit leaves the target as it was and removes the temporary file. A program
// killed at the wrong moment can leave its temporary file behind; the next write
// of the same target removes it once no running program owns it. A symbolic link
// stays a link: the file it points at is replaced. Each step returns the cause of a
// failure (the system's own words where the system failed).
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString& path, ReadOnlyTarget readOnly = ReadOnlyTarget::Refuse);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // The start of the name of every temporary file written for the target named
    // fileName (the name without its folder).
    static QString temporaryPrefix(const QString& fileName);
    // Whether name is one of those temporary files of the target named fileName
    // (also in the forms that earlier versions of the program wrote).
    static bool isLeftoverOf(const QString& name, const QString& fileName);
    // Whether the temporary file at path is a leftover of an interrupted write: its
    // writer is no longer running (or the file is a day old, or of a form that no
    // writer of this version makes).
    static bool isAbandoned(const QString& path);
    // Removes what interrupted writes of target left beside it (regular files;
    // a link by such a name is removed, never what it points at), and nothing
    // that a running writer still owns.
    static void removeLeftovers(const QString& target);

    // Refuses a target that may not be written (refusedWriteTarget), removes what
    // interrupted writes of the same target left, then creates the temporary file.
    std::optional<QString> open();
    std::optional<QString> write(QByteArrayView bytes);
    // Checks the target once more (it may have changed since open), then replaces it.
    std::optional<QString> commit();

    // The outcome of commitAsNew.
    struct NewFile {
        bool nameTaken = false;       // a file of that name exists: nothing happened, try another
        std::optional<QString> error; // why the content was not kept (the temporary is gone)
        bool kept() const { return !nameTaken && !error; }
    };
    // Gives the content the name path, in the target's folder, as a new file: one
    // step that never replaces anything, so that two programs choosing the same
    // name at once cannot overwrite one another (the name is taken or not, and the
    // file under it is whole either way). A name taken keeps the temporary for
    // another try.
    NewFile commitAsNew(const QString& path);

    const QString& path() const { return path_; }

private:
    // Ends the temporary file's writing: flushed, synchronised, closed.
    std::optional<QString> finishTemporary();
    // Removes the temporary file and remembers cause as the writer's failure.
    std::optional<QString> fail(const QString& cause);

    QString path_;
    ReadOnlyTarget readOnly_;
    QString finalPath_;     // path_ with symbolic links followed
    QString temporaryPath_; // the whole new content waits here for the last rename
    QFile file_;
    std::optional<QString> failure_; // a step failed: the ones after it fail too
};

// open, write and commit in one.
std::optional<QString> writeFileAtomically(const QString& path, QByteArrayView bytes,
                                           ReadOnlyTarget readOnly = ReadOnlyTarget::Refuse);

} // namespace mzc
