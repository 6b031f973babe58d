// Test helper for the tests of programs that write the same files at once: waits
// until the start file exists (so that every copy begins at the same moment), then
//   recent LIST ENTRY          puts ENTRY on the recent list LIST (one change under its lock)
//   backup FOLDER ID COUNT     keeps COUNT backups of one second in FOLDER, printing each path
//   write TARGET ID COUNT      writes TARGET COUNT times with its own content
// Ends with 0, or 1 and the cause on standard error at the first failure.

#include "concurrent_writes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <cstdio>
#include <cstring>

namespace {

int failed(const QString& cause) {
    std::fprintf(stderr, "shared_files_writer: %s\n", qPrintable(cause));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 5) {
        return failed(
            QStringLiteral("usage: shared_files_writer START recent LIST ENTRY | backup FOLDER ID COUNT | "
                           "write TARGET ID COUNT"));
    }
    namespace Writes = mzc::test::ConcurrentWrites;
    for (int waited = 0; !QFileInfo::exists(args[1]); ++waited) {
        if (waited > 30000) {
            return failed(QStringLiteral("no start"));
        }
        QThread::usleep(1000);
    }
    const QString& mode = args[2];
    if (mode == u"recent") {
        const auto update =
            mzc::RecentFileList::update(args[3], [&](mzc::RecentFileList& list) { list.add(args[4]); });
        return update.error ? failed(*update.error) : 0;
    }
    if (args.size() != 6) {
        return failed(QStringLiteral("missing argument"));
    }
    const int id = args[4].toInt();
    const int count = args[5].toInt();
    for (int n = 0; n < count; ++n) {
        if (mode == u"backup") {
            const auto kept =
                mzc::BackupStore(args[3]).save(Writes::backupImage(id, n), 0, Writes::backupTime());
            if (!kept.error.isEmpty()) {
                return failed(kept.error);
            }
            std::printf("%s\n", qPrintable(kept.path));
        } else if (mode == u"write") {
            if (const auto error = mzc::writeFileAtomically(args[3], Writes::fileContent(id))) {
                return failed(*error);
            }
        } else {
            return failed(QStringLiteral("unknown mode ") + mode);
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
