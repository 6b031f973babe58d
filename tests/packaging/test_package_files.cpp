// The desktop integration of the package: a project file is recognised as the
// program's file type by the same MIME database a file manager uses (glob and
// "KPL48" header), and the desktop entry opens that type with the program.
#include "common/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using mzc::test::readAll;
using mzc::test::writeAll;

namespace {

const QString projectType = QStringLiteral("application/x-mzc216-project");

QString packagingFile(const QString& name) {
    return QStringLiteral(MZC_PACKAGING_DIR "/") + name;
}

// The value of a key in the desktop entry's main group; empty when it is missing.
QString desktopValue(const QString& key) {
    const QString entry =
        QString::fromUtf8(readAll(packagingFile(QStringLiteral("com.example.mzc216.desktop"))));
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(entry).captured(1);
}

} // namespace

class TestPackageFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dataDir;

private slots:
    // The MIME database is read on first use: point it at the package's type
    // (installed as mime/packages/mzc216.xml) before anything asks it.
    void initTestCase() {
        QVERIFY(QDir().mkpath(dataDir.filePath(QStringLiteral("mime/packages"))));
        QVERIFY(QFile::copy(packagingFile(QStringLiteral("mzc216-project.xml")),
                            dataDir.filePath(QStringLiteral("mime/packages/mzc216.xml"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDir.path() + QStringLiteral(":/usr/share")));
    }

    void projectFileType_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("isProject");
        const QByteArray project = readAll(QStringLiteral(MZC_TEST_DATA "/rich.DAT"));
        QTest::newRow("project as the program names it") << "plan.DAT" << project << true;
        // A lower-case name is no glob match: the header decides.
        QTest::newRow("project with a lower-case name") << "plan.dat" << project << true;
        QTest::newRow("project without an extension") << "plan" << project << true;
        QTest::newRow("other data named .dat")
            << "game.dat" << QByteArray("\x01\x02 not a project") << false;
        QTest::newRow("header not at the start")
            << "plan.bin" << QByteArray(" KPL48").append(project.mid(5)) << false;
    }
    void projectFileType() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, isProject);
        QVERIFY(bytes.size() > 5);
        const QTemporaryDir dir;
        const QString path = dir.filePath(name);
        writeAll(path, bytes);
        const QString type = QMimeDatabase().mimeTypeForFile(path).name();
        QCOMPARE(type == projectType, isProject);
    }

    // The desktop entry opens the program's files with the program, one file a time
    // (the program takes at most one), and shows the installed icon.
    void desktopEntryOpensProjects() {
        QCOMPARE(desktopValue(QStringLiteral("MimeType")), projectType + QLatin1Char(';'));
        QCOMPARE(desktopValue(QStringLiteral("Exec")), QStringLiteral("mzc216 %f"));
        QVERIFY(QFile::exists(
            packagingFile(QStringLiteral("icons/%1.svg").arg(desktopValue(QStringLiteral("Icon"))))));
        for (const QString& key :
             {QStringLiteral("Name"), QStringLiteral("Name[zh_CN]"), QStringLiteral("Name[zh_TW]")}) {
            QVERIFY2(desktopValue(key).startsWith(QLatin1String("MZ-C216 ")), qPrintable(key));
        }
        const QString metainfo =
            QString::fromUtf8(readAll(packagingFile(QStringLiteral("com.example.mzc216.metainfo.xml.in"))));
        QVERIFY(metainfo.contains(QStringLiteral("<mediatype>%1</mediatype>").arg(projectType)));
        QVERIFY(metainfo.contains(
            QLatin1String("<launchable type=\"desktop-id\">com.example.mzc216.desktop</launchable>")));
    }

    // The program is free software: the licence text at the root is the GPL
    // version 3 as Debian ships it, the package's machine-readable copyright
    // file and the metainfo name that licence and the program's contributors,
    // and nothing calls the program proprietary.
    void licenceIsTheGplEverywhere() {
        const QByteArray licence = readAll(QStringLiteral(MZC_PACKAGING_DIR "/../LICENSE"));
        QVERIFY(licence.startsWith("                    GNU GENERAL PUBLIC LICENSE\n                       Version 3"));
        const QString debianCopy = QStringLiteral("/usr/share/common-licenses/GPL-3");
        if (QFile::exists(debianCopy)) {
            QCOMPARE(licence, readAll(debianCopy));
        }
        const QString copyright = QString::fromUtf8(readAll(packagingFile(QStringLiteral("copyright"))));
        const QStringList paragraphs = copyright.split(QStringLiteral("\n\n"));
        QVERIFY(paragraphs.size() >= 3);
        QVERIFY(paragraphs.at(0).startsWith(
            QLatin1String("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
        QVERIFY(paragraphs.at(1).contains(QLatin1String("Files: *\n")));
        QVERIFY(paragraphs.at(1).contains(
            QRegularExpression(QStringLiteral("\nCopyright: \\d{4}(-\\d{4})? MZ-C216 programming application contributors\n"))));
        QVERIFY(paragraphs.at(1).endsWith(QLatin1String("\nLicense: GPL-3+")));
        QVERIFY(paragraphs.at(2).startsWith(QLatin1String("License: GPL-3+\n")));
        QVERIFY(paragraphs.at(2).contains(QLatin1String("/usr/share/common-licenses/GPL-3")));
        const QString metainfo =
            QString::fromUtf8(readAll(packagingFile(QStringLiteral("com.example.mzc216.metainfo.xml.in"))));
        QVERIFY(metainfo.contains(QLatin1String("<project_license>GPL-3.0-or-later</project_license>")));
        QVERIFY(metainfo.contains(
            QLatin1String("<developer_name>MZ-C216 programming application contributors</developer_name>")));
        for (const QString& text : {copyright, metainfo}) {
            QVERIFY(!text.contains(QLatin1String("proprietary"), Qt::CaseInsensitive));
            QVERIFY(!text.contains(QLatin1String("All rights reserved"), Qt::CaseInsensitive));
        }
    }

    // Each usual cable adapter has one rule that gives the logged-in user the
    // device and keeps the modem manager off it, within the part of the file
    // that only terminal devices on USB reach.
    void cableRules_data() {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("product");
        QTest::newRow("CH340") << "1a86" << "7523";
        QTest::newRow("PL2303") << "067b" << "2303";
        QTest::newRow("PL2303 HXN (GC)") << "067b" << "23a3";
        QTest::newRow("CP210x") << "10c4" << "ea60";
        QTest::newRow("FT232R") << "0403" << "6001";
        QTest::newRow("FT230X") << "0403" << "6015";
    }
    void cableRules() {
        QFETCH(QString, vendor);
        QFETCH(QString, product);
        const QString rules =
            QString::fromUtf8(readAll(packagingFile(QStringLiteral("udev/60-mzc216-cables.rules"))));
        const QRegularExpression rule(
            QStringLiteral("^ATTRS\\{idVendor\\}==\"%1\", ATTRS\\{idProduct\\}==\"%2\", (.*)$").arg(vendor, product),
            QRegularExpression::MultilineOption);
        const auto matches = rule.globalMatch(rules);
        QStringList actions;
        for (auto it = matches; it.hasNext();) {
            actions << it.next().captured(1);
        }
        QCOMPARE(actions.size(), 1);
        QVERIFY(actions.front().contains(QLatin1String("TAG+=\"uaccess\"")));
        QVERIFY(actions.front().contains(QLatin1String("ENV{ID_MM_DEVICE_IGNORE}=\"1\"")));
        // After the guards that keep other devices and removals out, before their label.
        const qsizetype at = rules.indexOf(rule);
        const qsizetype guard = rules.indexOf(QLatin1String("SUBSYSTEM!=\"tty\", GOTO=\"mzc216_cables_end\""));
        QVERIFY(guard >= 0 && guard < at);
        const qsizetype removal = rules.indexOf(QLatin1String("ACTION==\"remove\", GOTO=\"mzc216_cables_end\""));
        QVERIFY(removal >= 0 && removal < at);
        QVERIFY(rules.indexOf(QLatin1String("LABEL=\"mzc216_cables_end\"")) > at);
    }
};

QTEST_MAIN(TestPackageFiles)
#include "test_package_files.moc"
