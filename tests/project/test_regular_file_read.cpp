// Every reader of a user's file refuses what is not a regular file at once, before
// opening it for reading: a pipe that nobody writes to would otherwise hold the
// reader in open() for good, a device might never end.

#include "common/file_bytes.h"
#include "core/i18n/ui_language.h"
#include "core/link/remembered_cable.h"
#include "core/project/bounded_file_read.h"
#include "core/project/parameter_file.h"
#include "core/project/project_file.h"
#include "core/project/recent_file_list.h"
#include "core/project/regular_file_open.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The readers, each reduced to what it tells: the cause of a refusal, or "read"
// when it read something (a missing file reads as nothing in the settings readers).
enum class Reader { Bounded, ProjectFile, Parameters, RecentList, Cable, OpenForReading };

// Turns each reader's result into one string so every row compares by text. The cause readers give
// their refusal text; the settings readers only tell whether they fell back to an empty or default
// value, so for them a refusal and an unreadable file both come out as "defaults".
QString readWith(Reader reader, const QString& path) {
    switch (reader) {
    case Reader::Bounded: {
        const BoundedFileRead read = readFileWithin(path, 4096);
        return read.failed() ? read.error : u"read"_s;
    }
    case Reader::ProjectFile: {
        const ProjectFile::ReadResult read = ProjectFile::read(path);
        // Only CannotOpen counts as a refusal here; any other error value also reports "read", so
        // this row checks only that the file was not turned away before reading.
        return read.error == ProjectFile::ReadError::CannotOpen ? read.detail : u"read"_s;
    }
    case Reader::Parameters:
        return ParameterFile::read(path) == Parameters{} ? u"defaults"_s : u"read"_s;
    case Reader::RecentList:
        return RecentFileList::read(path).isEmpty() ? u"defaults"_s : u"read"_s;
    case Reader::Cable:
        return RememberedCable::read(path).isEmpty() ? u"defaults"_s : u"read"_s;
    case Reader::OpenForReading: {
        QFile file;
        // The returned optional holds the cause when the path is refused and is empty otherwise.
        const auto refused = openRegularFileForReading(file, path);
        return refused ? *refused : u"read"_s;
    }
    }
    // Reached only with a value outside the enum; the empty string matches no row.
    return {};
}

// LinkToFifo and Device are symbolic links, so the readers are checked on what a link leads to,
// not on the link itself.
enum class Node { Fifo, LinkToFifo, Folder, Device, LinkLoop, RegularFile };

// Makes the node at path; its content, for a regular file, reads as something in
// every reader.
void makeNode(const QString& path, Node node) {
    const QByteArray native = QFile::encodeName(path);
    switch (node) {
    case Node::Fifo:
        // A failed QCOMPARE leaves only makeNode; the row is already marked failed when the read
        // runs.
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        return;
    case Node::LinkToFifo:
        // The pipe itself is path + ".real", which is why the test passes that name as the pipe to
        // release.
        QCOMPARE(::mkfifo((native + ".real").constData(), 0600), 0);
        QCOMPARE(::symlink((native + ".real").constData(), native.constData()), 0);
        return;
    case Node::Folder:
        QVERIFY(QDir().mkdir(path));
        return;
    case Node::Device:
        // A link to /dev/zero stands for a device: reading it never reaches an end.
        QCOMPARE(::symlink("/dev/zero", native.constData()), 0);
        return;
    case Node::LinkLoop:
        // The first link points at a name that does not exist yet; the second closes the loop, so
        // resolving either never reaches a file.
        QCOMPARE(::symlink((native + ".other").constData(), native.constData()), 0);
        QCOMPARE(::symlink(native.constData(), (native + ".other").constData()), 0);
        return;
    case Node::RegularFile:
        writeAll(path, "KPL48" + QByteArray(848, '\x01') + "\nserial=7\n/radios/a.DAT\n");
        return;
    }
}

// Runs the read on a thread of its own. Should it wait in open() on the pipe, the
// pipe is opened for writing and closed, which lets it go on, and the test fails.
QString readWithoutWaiting(Reader reader, const QString& path, const QString& fifo) {
    // std::launch::async forces a new thread, so wait_for can time out while the read is stuck.
    auto read = std::async(std::launch::async, [reader, path] { return readWith(reader, path); });
    // Only a read still blocked after 10 seconds reaches this branch.
    if (read.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        // Opening the write end pairs with the read end blocked in open() and releases it;
        // O_NONBLOCK keeps this open from blocking itself, and when no reader waits it fails,
        // hence the check.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            ::close(writer);
        }
        // The thread must finish before the function returns, since it still runs readWith;
        // "waited" then matches no row, so a stuck reader fails the row instead of hanging the
        // run.
        read.wait();
        return u"waited"_s;
    }
    return read.get();
}

} // namespace

class TestRegularFileRead : public QObject {
    Q_OBJECT

private slots:
    // Every expected cause in the first test is English, so each test function starts in English;
    // cleanup sets Simplified back afterwards.
    void init() { setUiLanguage(Language::English); }
    void cleanup() { setUiLanguage(Language::Simplified); }

    // 3 cause readers and 3 settings readers, each over the 6 nodes: 36 rows.
    void whatIsNotARegularFileIsRefusedAtOnce_data() {
        QTest::addColumn<int>("reader");
        QTest::addColumn<int>("node");
        QTest::addColumn<QString>("told"); // the cause, or what the reader gives instead
        const std::pair<const char*, Reader> causeReaders[] = {{"bounded read", Reader::Bounded},
                                                               {"project file", Reader::ProjectFile},
                                                               {"open for reading", Reader::OpenForReading}};
        const std::pair<const char*, Reader> settingsReaders[] = {{"parameter file", Reader::Parameters},
                                                                  {"recent list", Reader::RecentList},
                                                                  {"remembered cable", Reader::Cable}};
        // A link to a pipe gives the same cause as a pipe, because the refusal is judged on where
        // the link leads.
        const struct {
            const char* name;
            Node node;
            QString cause;
        } nodes[] = {
            {"pipe", Node::Fifo, u"it is a pipe (FIFO), not a regular file, so it is not read"_s},
            {"link to a pipe", Node::LinkToFifo,
             u"it is a pipe (FIFO), not a regular file, so it is not read"_s},
            {"folder", Node::Folder, u"it is a folder, not a regular file, so it is not read"_s},
            {"device", Node::Device, u"it is a device, not a regular file, so it is not read"_s},
            {"loop of links", Node::LinkLoop, u"it is a loop of symbolic links that leads to no file"_s},
            {"regular file", Node::RegularFile, u"read"_s},
        };
        for (const auto& [readerName, reader] : causeReaders) {
            for (const auto& node : nodes) {
                QTest::addRow("%s of a %s", readerName, node.name)
                    << int(reader) << int(node.node) << node.cause;
            }
        }
        // Settings readers expect "read" only for the regular file and fall back to defaults for
        // every other node.
        for (const auto& [readerName, reader] : settingsReaders) {
            for (const auto& node : nodes) {
                QTest::addRow("%s of a %s", readerName, node.name)
                    << int(reader) << int(node.node)
                    << (node.node == Node::RegularFile ? u"read"_s : u"defaults"_s);
            }
        }
    }
    void whatIsNotARegularFileIsRefusedAtOnce() {
        QFETCH(int, reader);
        QFETCH(int, node);
        QFETCH(QString, told);
        // The temporary folder and everything made in it are removed when it goes out of scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"input"_s);
        makeNode(path, Node(node));
        // The pipe to release for LinkToFifo is the link's target; for other nodes it is path
        // itself, where the release has nothing to free.
        const QString fifo = Node(node) == Node::LinkToFifo ? path + u".real"_s : path;
        QCOMPARE(readWithoutWaiting(Reader(reader), path, fifo), told);
    }

    // The refusal is in the interface language.
    void refusalInEachLanguage_data() {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("missing");
        QTest::newRow("Simplified") << Language::Simplified << u"它是管道（FIFO），不是普通文件，因此不读取"_s
                                    << u"文件不存在"_s;
        QTest::newRow("English") << Language::English
                                 << u"it is a pipe (FIFO), not a regular file, so it is not read"_s
                                 << u"the file does not exist"_s;
    }
    void refusalInEachLanguage() {
        QFETCH(UiLanguage, language);
        QFETCH(QString, cause);
        QFETCH(QString, missing);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"pipe"_s);
        makeNode(path, Node::Fifo);
        // The language is set after the pipe is made and before the check; cleanup sets Simplified
        // back.
        setUiLanguage(language);
        // Compared as optionals, so an empty result fails the row as surely as a wrong text.
        QCOMPARE(refusedReadSource(path), std::optional<QString>(cause));
        QCOMPARE(refusedReadSource(dir.filePath(u"missing"_s)), std::optional<QString>(missing));
    }
};

QTEST_GUILESS_MAIN(TestRegularFileRead)
#include "test_regular_file_read.moc"
