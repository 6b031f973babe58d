#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace mzc {

// The project files opened or saved last, newest first, kept in a small text
// file beside the parameter file: UTF-8, one absolute path a line. The file is
// read within a bound and every line that is not an absolute path is skipped, so
// an edited or damaged list never costs more than its first entries.
class RecentFileList {
public:
    static constexpr qsizetype maxEntries = 8;
    static constexpr qsizetype maxFileBytes = 64 * 1024;
    static constexpr char fileName[] = "recent-files";

    // The list's file: beside the parameter file at parameterPath.
    static QString pathBeside(const QString& parameterPath);

    // Reads the list from path; a missing or unreadable file gives an empty list.
    static RecentFileList read(const QString& path);
    // Writes the list atomically (creating its folder); on failure returns the cause.
    std::optional<QString> write(const QString& path) const;

    struct Update;
    // Reads the list at path, applies change and writes it back, all under the lock
    // file beside it (SharedFileLock), so that programs changing the list at once
    // lose none of one another's entries.
    static Update update(const QString& path, const std::function<void(RecentFileList&)>& change);

    const QStringList& entries() const { return entries_; }
    bool isEmpty() const { return entries_.isEmpty(); }

    // Puts file first (as an absolute, clean path), dropping an older entry for the
    // same file and the oldest beyond maxEntries. A path with a line break cannot
    // be listed and is left out.
    void add(const QString& file);
    // Drops file; true when it was listed.
    bool remove(const QString& file);
    void clear() { entries_.clear(); }

    friend bool operator==(const RecentFileList&, const RecentFileList&) = default;

private:
    QStringList entries_;
};

struct RecentFileList::Update {
    RecentFileList list;          // the list on disk now (as read, when it could not be written)
    std::optional<QString> error; // why the change was not written
};

} // namespace mzc
