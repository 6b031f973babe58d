// The small files read and written for the user: the recent-files list beside
// the parameter file, and files read within a bound (channel lists).

#include "common/file_bytes.h"
#include "core/project/bounded_file_read.h"
#include "core/project/recent_file_list.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

class TestUserFiles : public QObject {
    Q_OBJECT

private slots:
    void addKeepsNewestFirstWithoutRepeats() {
        RecentFileList list;
        for (int n = 1; n <= 10; ++n) {
            list.add(QStringLiteral("/radios/p%1.DAT").arg(n));
        }
        QCOMPARE(list.entries().size(), RecentFileList::maxEntries);
        QCOMPARE(list.entries().front(), QStringLiteral("/radios/p10.DAT"));
        QCOMPARE(list.entries().back(), QStringLiteral("/radios/p3.DAT"));
        // The same file by another spelling moves to the front, once.
        list.add(QStringLiteral("/radios/old/../p5.DAT"));
        QCOMPARE(list.entries().front(), QStringLiteral("/radios/p5.DAT"));
        QCOMPARE(list.entries().count(QStringLiteral("/radios/p5.DAT")), 1);
        QCOMPARE(list.entries().size(), RecentFileList::maxEntries);
        QVERIFY(list.remove(QStringLiteral("/radios/./p5.DAT")));
        QVERIFY(!list.remove(QStringLiteral("/radios/p5.DAT")));
        // A path with a line break cannot be a line of the list.
        list.add(QStringLiteral("/radios/two\nlines.DAT"));
        QVERIFY(!list.entries().join(QString()).contains(u'\n'));
    }

    void writtenListReadsBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config/recent-files"));
        RecentFileList list;
        list.add(QStringLiteral("/radios/电台 1.DAT"));
        list.add(QStringLiteral("/radios/b.DAT"));
        QCOMPARE(list.write(path), std::nullopt);
        QCOMPARE(RecentFileList::read(path), list);
        QCOMPARE(RecentFileList::pathBeside(dir.filePath(QStringLiteral("config/parameter"))), path);
    }

    // What another program or a damaged disk may have left in the file.
    void readSkipsWhatIsNotAList_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("relative and empty lines") << QByteArray("plan.DAT\n\n/a.DAT\r\n") << QStringList{u"/a.DAT"_s};
        QTest::newRow("repeats") << QByteArray("/a.DAT\n/a.DAT\n/./a.DAT\n") << QStringList{u"/a.DAT"_s};
        QTest::newRow("NUL inside") << QByteArray("/a\0b.DAT\n/c.DAT\n", 16) << QStringList{u"/c.DAT"_s};
        // A carriage return left inside a line (after the one that ends it) would not
        // survive being written and read again, and add() never lists one.
        QTest::newRow("resource path") << QByteArray(":adio./..//radios/a.DAT\n:/b.DAT\n/c.DAT\n")
                                       << QStringList{u"/c.DAT"_s};
        QTest::newRow("carriage return inside") << QByteArray("/a.DAT\r\r\n/b\rc.DAT\n/d.DAT\n")
                                                << QStringList{u"/d.DAT"_s};
        QByteArray many;
        QStringList first;
        for (int n = 0; n < 100; ++n) {
            many += "/p" + QByteArray::number(n) + ".DAT\n";
            if (n < RecentFileList::maxEntries) {
                first << QStringLiteral("/p%1.DAT").arg(n);
            }
        }
        QTest::newRow("more than eight") << many << first;
        // One line far beyond the bound: only the bytes within it are read.
        QTest::newRow("huge line") << QByteArray("/") + QByteArray(RecentFileList::maxFileBytes * 4, 'x')
                                   << QStringList{};
        QTest::newRow("not UTF-8") << QByteArray("/\xff\xfe.DAT\n/ok.DAT\n") << QStringList{u"/\uFFFD\uFFFD.DAT"_s, u"/ok.DAT"_s};
    }
    void readSkipsWhatIsNotAList() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, entries);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("recent-files"));
        writeAll(path, content);
        const QStringList read = RecentFileList::read(path).entries();
        if (QByteArray(QTest::currentDataTag()) == "huge line") {
            // The one line is cut at the bound: whatever it gives, at most one entry.
            QVERIFY(read.size() <= 1);
            QVERIFY(read.isEmpty() || read.front().size() <= RecentFileList::maxFileBytes);
            return;
        }
        QCOMPARE(read, entries);
    }

    void missingListOrFolderReadsEmpty() {
        QTemporaryDir dir;
        QVERIFY(RecentFileList::read(dir.filePath(QStringLiteral("none"))).isEmpty());
        QVERIFY(RecentFileList::read(dir.path()).isEmpty());
    }

    void boundedRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("ok");
        QTest::newRow("empty file") << u"file"_s << qsizetype(0) << true;
        QTest::newRow("at the bound") << u"file"_s << qsizetype(1000) << true;
        QTest::newRow("one byte over") << u"file"_s << qsizetype(1001) << false;
        QTest::newRow("folder") << u"folder"_s << qsizetype(0) << false;
        QTest::newRow("missing") << u"missing"_s << qsizetype(0) << false;
        QTest::newRow("device") << u"/dev/zero"_s << qsizetype(0) << false;
    }
    void boundedRead() {
        QFETCH(QString, kind);
        QFETCH(qsizetype, size);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("in"));
        if (kind == u"file") {
            writeAll(path, QByteArray(size, 'a'));
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind.startsWith(u'/')) {
            path = kind;
        }
        const BoundedFileRead read = readFileWithin(path, 1000);
        QCOMPARE(!read.failed(), ok);
        QCOMPARE(read.bytes, ok ? QByteArray(size, 'a') : QByteArray());
        QCOMPARE(read.tooLarge, kind == u"file" && !ok);
    }
};

QTEST_GUILESS_MAIN(TestUserFiles)
#include "test_user_files.moc"
