// The cable remembered by what it is: the small file beside the parameter
// file, and finding the cable again under another device name.
#include "common/file_bytes.h"
#include "core/i18n/ui_language.h"
#include "core/link/remembered_cable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace mzc;
using namespace Qt::Literals::StringLiterals;

class TestRememberedCable : public QObject {
    Q_OBJECT

private slots:
    void fileRoundTrip_data() {
        QTest::addColumn<QString>("serialNumber");
        QTest::addColumn<QString>("stablePath");
        QTest::newRow("both") << u"FT4ZK9Q1"_s << u"/dev/serial/by-id/usb-FTDI_FT232R_FT4ZK9Q1-if00-port0"_s;
        QTest::newRow("serial number only") << u"0001"_s << QString();
        QTest::newRow("stable path only") << QString() << u"/dev/serial/by-id/usb-Prolific_USB-Serial-if00"_s;
        QTest::newRow("not ASCII") << u"序列号=7"_s << u"/dev/serial/by-id/电缆"_s;
    }
    void fileRoundTrip() {
        QFETCH(QString, serialNumber);
        QFETCH(QString, stablePath);
        QTemporaryDir dir;
        const QString path = RememberedCable::pathBeside(dir.filePath(u"config/parameter"_s));
        QCOMPARE(path, dir.filePath(u"config/serial-cable"_s));
        const CableIdentity cable{serialNumber, stablePath};
        QVERIFY(!RememberedCable::write(path, cable));
        QCOMPARE(RememberedCable::read(path), cable);
        // An empty identity removes the file: no cable to look for.
        QVERIFY(!RememberedCable::write(path, {}));
        QVERIFY(!QFile::exists(path));
        QVERIFY(RememberedCable::read(path).isEmpty());
    }

    // What is written reads back as it was written: trimmed; a value that could
    // not be read back is refused and nothing is written.
    void valuesWrittenAsTheyReadBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"serial-cable"_s);
        QVERIFY(!RememberedCable::write(path, {u"  4711 "_s, u"/dev/serial/by-id/x "_s}));
        QCOMPARE(RememberedCable::read(path), (CableIdentity{u"4711"_s, u"/dev/serial/by-id/x"_s}));
        QVERIFY(RememberedCable::write(path, {u"47\n11"_s, {}}).has_value());
        QCOMPARE(RememberedCable::read(path), (CableIdentity{u"4711"_s, u"/dev/serial/by-id/x"_s}));
    }

    void untrustedFileReadsAsNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("other lines") << QByteArray("port=/dev/ttyUSB0\nserial\n=x\n");
        QTest::newRow("not UTF-8") << QByteArray("serial=\xff\xfe\nby-id=\xc3\n");
        QTest::newRow("oversized") << QByteArray("serial=1\n") + QByteArray(4096, 'x');
        QTest::newRow("NUL bytes") << QByteArray("\0\0\0\0", 4);
        QTest::newRow("CR or NUL inside a value") << QByteArray("serial=a\rb\nby-id=/dev/x\0y\n", 26);
    }
    void untrustedFileReadsAsNothing() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"serial-cable"_s);
        test::writeAll(path, bytes);
        QVERIFY(RememberedCable::read(path).isEmpty());
    }

    // Whatever a file holds, what is read from it is written back to a file that
    // reads the same, also a value that begins with a byte-order mark.
    void whatIsReadIsWrittenBackTheSame_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("serialNumber");
        QTest::addColumn<QString>("stablePath");
        QTest::newRow("byte-order mark after a carriage return")
            << QByteArray("serial=001\r\nby-id=\r\xEF\xBB\xBF\n") << u"001"_s << u"\uFEFF"_s;
        QTest::newRow("byte-order mark before a path")
            << QByteArray("by-id=\xEF\xBB\xBF/dev/serial/by-id/x\n") << QString()
            << u"\uFEFF/dev/serial/by-id/x"_s;
        QTest::newRow("byte-order mark at the start of the file")
            << QByteArray("\xEF\xBB\xBFserial=5\nby-id=/dev/x\n") << QString() << u"/dev/x"_s;
        QTest::newRow("carriage returns")
            << QByteArray("serial=0001\r\nby-id=\r\n") << u"0001"_s << QString();
    }
    void whatIsReadIsWrittenBackTheSame() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, serialNumber);
        QFETCH(QString, stablePath);
        const CableIdentity read{serialNumber, stablePath};
        QTemporaryDir dir;
        const QString input = dir.filePath(u"input"_s);
        const QString output = dir.filePath(u"serial-cable"_s);
        test::writeAll(input, bytes);
        QCOMPARE(RememberedCable::read(input), read);
        QCOMPARE(RememberedCable::write(output, read), std::optional<QString>());
        QCOMPARE(RememberedCable::read(output), read);
    }

    void folderInPlaceOfTheFileIsNotRead() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"serial-cable"_s);
        QVERIFY(QDir().mkpath(path));
        QVERIFY(RememberedCable::read(path).isEmpty());
        // Nothing is written over a folder.
        QVERIFY(RememberedCable::write(path, {u"1"_s, {}}).has_value());
        QVERIFY(QFileInfo(path).isDir());
    }

    // The cable moved to another socket: its stable name leads to the new
    // device, or the present ports show its serial number under another name.
    void locateFindsTheCableUnderItsNewName() {
        QTemporaryDir dir;
        const QString device = dir.filePath(u"ttyUSB3"_s);
        test::writeAll(device, {});
        const QString link = dir.filePath(u"usb-FTDI_FT232R_FT4ZK9Q1-if00-port0"_s);
        QVERIFY(QFile::link(device, link));
        const QList<SerialPortEntry> present{
            {u"/dev/ttyUSB0"_s, u"USB-Serial Controller"_s, u"Prolific"_s, u"AAAA"_s, {}},
            {device, u"FT232R USB UART"_s, u"FTDI"_s, u"FT4ZK9Q1"_s, link},
            {u"/dev/ttyUSB5"_s, u"CP2102"_s, u"Silicon Labs"_s, u"BBBB"_s, {}},
        };
        // By the stable name, whatever the serial number says.
        QCOMPARE(RememberedCable::locate({{}, link}, present), device);
        // By the serial number when the stable name leads nowhere.
        QCOMPARE(RememberedCable::locate({u"BBBB"_s, dir.filePath(u"gone"_s)}, present), u"/dev/ttyUSB5"_s);
        QCOMPARE(RememberedCable::locate({u"BBBB"_s, {}}, present), u"/dev/ttyUSB5"_s);
        // Not plugged in.
        QCOMPARE(RememberedCable::locate({u"CCCC"_s, dir.filePath(u"gone"_s)}, present), QString());
        QCOMPARE(RememberedCable::locate({}, present), QString());
        // The link leads to another piece of the same model: its serial number decides.
        QCOMPARE(RememberedCable::locate({u"BBBB"_s, link}, present), u"/dev/ttyUSB5"_s);
        // Spaces around a serial number the system reports do not hide it.
        const QList<SerialPortEntry> padded{{u"/dev/ttyUSB1"_s, {}, {}, u" 77AB "_s, {}}};
        QCOMPARE(RememberedCable::locate({u"77AB"_s, {}}, padded), u"/dev/ttyUSB1"_s);
        QCOMPARE(RememberedCable::identify(u"/dev/ttyUSB1"_s, padded), (CableIdentity{u"77AB"_s, {}}));

        // Two devices with one serial number: no guess.
        const QList<SerialPortEntry> twins{{u"/dev/ttyUSB0"_s, {}, {}, u"0001"_s, {}},
                                           {u"/dev/ttyUSB1"_s, {}, {}, u"0001"_s, {}}};
        QCOMPARE(RememberedCable::locate({u"0001"_s, {}}, twins), QString());

        // A stable name that leads to anything but a listed port (a damaged or
        // edited file) opens nothing.
        const QString disk = dir.filePath(u"sda"_s);
        test::writeAll(disk, {});
        const QString strayLink = dir.filePath(u"usb-stray"_s);
        QVERIFY(QFile::link(disk, strayLink));
        QCOMPARE(RememberedCable::locate({{}, strayLink}, present), QString());
        QCOMPARE(RememberedCable::locate({{}, disk}, present), QString());

        // The identity of the port open now, by its name or by a link to it.
        QCOMPARE(RememberedCable::identify(device, present), (CableIdentity{u"FT4ZK9Q1"_s, link}));
        QCOMPARE(RememberedCable::identify(link, present), (CableIdentity{u"FT4ZK9Q1"_s, link}));
        QCOMPARE(RememberedCable::identify(u"/dev/ttyUSB0"_s, present), (CableIdentity{u"AAAA"_s, {}}));
        QVERIFY(RememberedCable::identify(u"/dev/pts/4"_s, present).isEmpty());
    }

    void labelShowsWhatTheSystemKnows() {
        setUiLanguage(Language::English);
        const SerialPortEntry cable{u"/dev/ttyUSB0"_s, u"FT232R USB UART, FTDI, 0403:6001"_s, u"FTDI"_s,
                                    u"FT4ZK9Q1"_s, u"/dev/serial/by-id/usb-x"_s};
        QCOMPARE(cable.labelText(),
                 u"/dev/ttyUSB0  (FT232R USB UART, FTDI, 0403:6001, serial number FT4ZK9Q1)"_s);
        setUiLanguage(Language::Simplified);
        QCOMPARE(cable.labelText(), u"/dev/ttyUSB0  (FT232R USB UART, FTDI, 0403:6001, 序列号 FT4ZK9Q1)"_s);
        QCOMPARE((SerialPortEntry{u"/dev/ttyS4"_s, {}, {}, {}, {}}).labelText(), u"/dev/ttyS4"_s);
    }
};

QTEST_GUILESS_MAIN(TestRememberedCable)
#include "test_remembered_cable.moc"
