// One input, written to a file and read as the parameter file, as the
// recent-files list and as the remembered cable, and kept in a backups folder (its first line the file's
// name) to be listed there. Beyond not crashing (under ASan and UBSan), it checks that
// what is read stays within the readers' bounds and that it writes back (through
// the library's writers) to a file that reads back the same, and writes again
// to the same bytes.

#include "core/records/band_list.h"
#include "core/editor/channel_table.h"
#include "core/link/remembered_cable.h"
#include "core/project/backup_store.h"
#include "core/project/parameter_file.h"
#include "core/project/recent_file_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The longest port name the parameter file keeps, in UTF-8 bytes.
constexpr qsizetype portNameLimit = 255;

QTemporaryDir* folder = nullptr;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_user_files: %s\n", what);
    std::abort();
}

QString pathOf(const char* name) {
    return folder->filePath(QString::fromLatin1(name));
}

void put(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size()) {
        fail("cannot write the input file");
    }
}

QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail("cannot read a written file");
    }
    return file.readAll();
}

void checkParameters(const QString& input) {
    const mzc::Parameters read = mzc::ParameterFile::read(input);
    if (read.portName.toUtf8().size() > portNameLimit || read.portName.contains(u'\n') ||
        read.portName.contains(u'\r') || read.portName.contains(QChar(0))) {
        fail("a port name beyond the parameter file's bounds");
    }
    const QString output = pathOf("parameter");
    if (mzc::ParameterFile::write(output, read)) {
        fail("the parameter file cannot be written");
    }
    const QByteArray written = contents(output);
    const mzc::Parameters again = mzc::ParameterFile::read(output);
    if (!(again == read)) {
        fail("a parameter file read back differently after writing");
    }
    if (mzc::ParameterFile::write(output, again) || contents(output) != written) {
        fail("a parameter file written twice gives other bytes");
    }
}

void checkRecentFiles(const QString& input) {
    const mzc::RecentFileList read = mzc::RecentFileList::read(input);
    if (read.entries().size() > mzc::RecentFileList::maxEntries) {
        fail("a recent list longer than its bound");
    }
    for (const QString& entry : read.entries()) {
        if (!QDir::isAbsolutePath(entry) || QDir::cleanPath(entry) != entry || entry.contains(u'\n') ||
            read.entries().count(entry) != 1) {
            fail("a recent entry that is not a distinct clean absolute path on one line");
        }
    }
    const QString output = pathOf("recent-files");
    if (read.write(output)) {
        fail("the recent list cannot be written");
    }
    const QByteArray written = contents(output);
    const mzc::RecentFileList again = mzc::RecentFileList::read(output);
    if (!(again == read)) {
        fail("a recent list read back differently after writing");
    }
    if (again.write(output) || contents(output) != written) {
        fail("a recent list written twice gives other bytes");
    }
}

// The input's first line names a file in an otherwise empty backups folder, the
// rest is its content. The list holds it at most once, with a band of the band
// list, a count of channels the table can have and a valid time.
void checkBackupList(QByteArrayView data) {
    constexpr qsizetype nameLimit = 120; // bytes, well within a file system's name length
    const qsizetype newline = data.indexOf('\n');
    QString name = QStringLiteral("20261213-054112-000-400-500MHz.DAT");
    QByteArrayView content = data;
    if (newline >= 0) {
        QByteArray given = data.first(std::min(newline, nameLimit)).toByteArray();
        given.replace('/', '_').replace('\0', '_');
        if (!given.isEmpty() && given != "." && given != "..") {
            name = QString::fromLocal8Bit(given);
        }
        content = data.sliced(newline + 1);
    }
    QDir backups(folder->filePath(QStringLiteral("backups")));
    backups.removeRecursively();
    if (!QDir().mkpath(backups.path())) {
        fail("cannot make the backups folder");
    }
    const QString path = backups.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return; // a name the file system does not take
    }
    file.write(content.data(), content.size());
    file.close();
    const QList<mzc::BackupEntry> entries = mzc::BackupStore(backups.path()).list();
    if (entries.size() > 1) {
        fail("one backup file listed more than once");
    }
    for (const mzc::BackupEntry& entry : entries) {
        if (QFileInfo(entry.path) != QFileInfo(path) || entry.band < 0 || entry.band >= mzc::bandCount ||
            entry.channelsInUse < 0 || entry.channelsInUse > mzc::ChannelTable::channelCount ||
            !entry.time.isValid() || entry.time.timeSpec() != Qt::UTC) {
            fail("a backup listed with values it cannot have");
        }
    }
}

// The remembered cable: one line per value at most, none with a line break, and
// written back it reads the same and writes the same bytes again.
void checkRememberedCable(const QString& input) {
    const mzc::CableIdentity read = mzc::RememberedCable::read(input);
    for (const QString& value : {read.serialNumber, read.stablePath}) {
        if (value.contains(u'\n') || value.contains(u'\r') || value.size() > 2048) {
            fail("a cable value that no written file could hold");
        }
    }
    const QString output = pathOf("cable");
    if (mzc::RememberedCable::write(output, read)) {
        fail("the remembered cable cannot be written");
    }
    if (!(mzc::RememberedCable::read(output) == read)) {
        fail("a remembered cable read back differently after writing");
    }
    if (read.isEmpty()) {
        if (QFile::exists(output)) {
            fail("an empty cable left a file");
        }
        return;
    }
    const QByteArray written = contents(output);
    if (mzc::RememberedCable::write(output, read) || contents(output) != written) {
        fail("a remembered cable written twice gives other bytes");
    }
}

} // namespace


extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    // In memory where the system offers it: every write is synchronised to the disk.
    const QString memory = QStringLiteral("/dev/shm");
    static QTemporaryDir scratch((QFileInfo(memory).isWritable() ? memory : QDir::tempPath()) +
                                 QStringLiteral("/fuzz_user_files-XXXXXX"));
    if (!scratch.isValid()) {
        fail("no scratch folder");
    }
    folder = &scratch;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = pathOf("input");
    put(input, QByteArrayView(data, static_cast<qsizetype>(size)));
    checkParameters(input);
    checkRecentFiles(input);
    checkRememberedCable(input);
    checkBackupList(QByteArrayView(data, static_cast<qsizetype>(size)));
    return 0;
}
