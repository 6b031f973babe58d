// The parameter file: three bytes and an optional port name, written atomically.
#include "common/file_bytes.h"
#include "core/project/parameter_file.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace mzc;

namespace {

QByteArray fileBytes(const QString& path) { return mzc::test::readAll(path); }

// The QFile closes when it goes out of scope, so the bytes are on disk before ParameterFile::read
// opens the path.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestParameterFile : public QObject {
    Q_OBJECT

private slots:
    // Byte 0 is the lock, byte 1 the port and byte 2 the language. Any bytes after them are the
    // port name, read up to a line end. Missing bytes read as 0, and a language value outside the
    // known ones is kept as it is.
    void read_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("portName");
        QTest::newRow("zeros") << QByteArray("\0\0\0", 3) << 0 << 0 << 0 << "";
        QTest::newRow("locked, COM3, Traditional") << QByteArray("\1\3\2", 3) << 1 << 3 << 2 << "";
        QTest::newRow("empty file") << QByteArray() << 0 << 0 << 0 << "";
        QTest::newRow("short file") << QByteArray("\1", 1) << 1 << 0 << 0 << "";
        QTest::newRow("odd language kept") << QByteArray("\0\0\7", 3) << 0 << 0 << 7 << "";
        QTest::newRow("named port") << QByteArray("\0\0\1/dev/ttyUSB0", 15) << 0 << 0 << 1 << "/dev/ttyUSB0";
        // The name stops at the newline, so more is dropped.
        QTest::newRow("named port, line end") << QByteArray("\0\0\1sim\nmore", 11) << 0 << 0 << 1 << "sim";
        QTest::newRow("named port in Chinese") << QByteArray("\0\0\1\xe4\xb8\xad", 6) << 0 << 0 << 1 << "\u4e2d";
        // Not UTF-8: it could not be written back as it was read.
        QTest::newRow("name not UTF-8") << QByteArray("\0\0\1/dev/\xff\xc3", 10) << 0 << 0 << 1 << "";
        // A name whose last character is cut short is not valid UTF-8 and is dropped, like the
        // case above.
        QTest::newRow("name cut inside a character") << QByteArray("\0\0\1COM\xe4\xb8", 8) << 0 << 0 << 1 << "";
    }
    void read() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lock);
        QFETCH(int, port);
        QFETCH(int, language);
        QFETCH(QString, portName);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("parameter"));
        writeBytes(path, bytes);
        const Parameters p = ParameterFile::read(path);
        QCOMPARE(int(p.lock), lock);
        QCOMPARE(int(p.port), port);
        QCOMPARE(int(p.language), language);
        QCOMPARE(p.portName, portName);
    }

    // A missing file gives default Parameters rather than an error.
    void missingFileReadsAsZeros() {
        QTemporaryDir dir;
        QCOMPARE(ParameterFile::read(dir.filePath(QStringLiteral("none"))), Parameters{});
    }

    // An empty name writes only the three bytes. A name follows them directly as UTF-8, with no
    // terminator.
    void writeRoundTrip_data() {
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("portName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("first run") << 0 << 0 << 0 << "" << QByteArray("\0\0\0", 3);
        QTest::newRow("locked COM8 English") << 1 << 8 << 1 << "" << QByteArray("\1\x08\1", 3);
        QTest::newRow("odd language written back") << 0 << 2 << 9 << "" << QByteArray("\0\2\x09", 3);
        QTest::newRow("virtual radio") << 0 << 0 << 2 << "sim" << QByteArray("\0\0\2sim", 6);
    }
    void writeRoundTrip() {
        QFETCH(int, lock);
        QFETCH(int, port);
        QFETCH(int, language);
        QFETCH(QString, portName);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        // The folder is created when it is missing.
        const QString path = dir.filePath(QStringLiteral("config/sub/parameter"));
        const Parameters p{quint8(lock), quint8(port), quint8(language), portName};
        // write returns an error text only on failure, so an empty result means success.
        QVERIFY(!ParameterFile::write(path, p).has_value());
        QCOMPARE(fileBytes(path), bytes);
        // Reading the written file gives back the same Parameters, odd language value included.
        QCOMPARE(ParameterFile::read(path), p);
    }

    void portNameTooLongToKeepIsLeftOut() {
        // 255 bytes are kept; a longer name is not cut (it would name another port),
        // above all not inside a character.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("parameter"));
        // 5 + 250 ASCII bytes make 255, the longest name kept.
        const QString longest = QStringLiteral("/dev/") + QString(250, u'x');
        QVERIFY(!ParameterFile::write(path, Parameters{0, 0, 1, longest}).has_value());
        QCOMPARE(ParameterFile::read(path).portName, longest);
        const QString tooLong = QStringLiteral("/dev/") + QString(84, QChar(0x4e2d)); // 5 + 252 bytes
        QVERIFY(!ParameterFile::write(path, Parameters{0, 0, 1, tooLong}).has_value());
        // The too-long name is left out entirely while the three bytes are still written.
        QCOMPARE(fileBytes(path), QByteArray("\0\0\1", 3));
    }

    void writeFailureNamesCause() {
        QTemporaryDir dir;
        // A folder where the file should be cannot be replaced by a file.
        const QString path = dir.filePath(QStringLiteral("parameter"));
        // mkpath makes a directory at the file's path, so the write has to fail.
        QVERIFY(QDir().mkpath(path));
        const auto error = ParameterFile::write(path, Parameters{});
        QVERIFY(error.has_value());
        // The failure comes with a non-empty text naming its cause.
        QVERIFY(!error->isEmpty());
    }

    void defaultPathInConfigFolder() {
        // Test mode makes QStandardPaths return test locations, so the user's real config folder
        // is not touched.
        QStandardPaths::setTestModeEnabled(true);
        const QString path = ParameterFile::defaultPath();
        QVERIFY(path.endsWith(QStringLiteral("/parameter")));
        QVERIFY(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestParameterFile)
#include "test_parameter_file.moc"
