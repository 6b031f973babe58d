// Backups and cables as a user meets them in the main window: every read is
// kept, File → Backups… lists and opens the kept reads, the port menu shows
// what each cable is, and the cable used last is found again at the next
// start under another device name.
#include "common/channel_rows.h"
#include "common/link_test_support.h"
#include "common/url_recorder.h"
#include "common/window_fixture.h"
#include "core/records/band_list.h"
#include "core/image/image_codec.h"
#include "core/link/remembered_cable.h"
#include "core/project/backup_store.h"
#include "core/project/project_file.h"
#include "gui/app/port_menu.h"
#include "gui/app/project_commands.h"
#include "gui/app/transfer_controller.h"
#include "gui/dialogs/backups_dialog.h"
#include "gui/i18n/language_controller.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// What the virtual radio holds: channels 2 and 5 in use.
CodeplugImage radioImage() {
    EditingState state;
    state.channels.setRow(2, usedRow(u"450.12500"_s));
    state.channels.setRow(5, usedRow(u"462.55000"_s));
    return encodeImage(state.snapshot());
}

// Reads the virtual radio from the window and waits for the end.
void readRadio(MainWindow& w) {
    command(w, "mnureadFre")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!command(w, "mnureadFre")->isEnabled(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(command(w, "mnureadFre")->isEnabled(), 15000);
}

QStringList backupFiles(const WindowFixture& f) {
    return QDir(f.backupFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestBackups : public QObject {
    Q_OBJECT

private slots:
    void everyReadIsKept() {
        WindowFixture f;
        f.writeParameters(QByteArray("\0\0\1sim", 6));
        MainWindow& w = f.start();
        QVERIFY(w.ports().isOpen());
        w.ports().virtualRadio()->loadImage(radioImage());
        readRadio(w);
        readRadio(w);
        QVERIFY(f.prompter.shown.isEmpty());
        // Two reads, two files, each exactly the project file of what the radio sent.
        const QStringList files = backupFiles(f);
        QCOMPARE(files.size(), 2);
        const QByteArray expected =
            ProjectFile::build(CodeplugImage::fromBytes(w.ports().virtualRadio()->memory()));
        for (const QString& name : files) {
            QVERIFY2(name.endsWith(bandText(w.session().radioBand()) + u".DAT"_s), qPrintable(name));
            QCOMPARE(readAll(QDir(f.backupFolder()).filePath(name)), expected);
        }
    }

    // A backup that cannot be kept does not undo the read; the user is told,
    // in the interface language, why and where it should have gone.
    void backupThatCannotBeKeptIsSaid_data() {
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<QString>("beginning");
        QTest::newRow("English") << QByteArray("\0\0\1sim", 6)
                                 << u"The radio was read, but no backup was kept: cannot create the folder"_s;
        QTest::newRow("Simplified") << QByteArray("\0\0\0sim", 6)
                                    << u"读频成功，但未能保存备份：无法创建文件夹"_s;
    }
    void backupThatCannotBeKeptIsSaid() {
        QFETCH(QByteArray, parameters);
        QFETCH(QString, beginning);
        WindowFixture f;
        f.writeParameters(parameters);
        QVERIFY(QDir().mkpath(QFileInfo(f.backupFolder()).path()));
        writeAll(f.backupFolder(), "a file where the folder should be");
        MainWindow& w = f.start();
        w.ports().virtualRadio()->loadImage(radioImage());
        readRadio(w);
        QTRY_COMPARE(f.prompter.shown.size(), 1);
        const QString said = f.prompter.shown.constFirst().text;
        QVERIFY2(said.startsWith(beginning), qPrintable(said));
        QVERIFY2(said.contains(QDir::toNativeSeparators(f.backupFolder())), qPrintable(said));
        QCOMPARE(f.prompter.shown.constFirst().type, MessageType::Warning);
        QVERIFY(w.editingState().channels.row(5).isProgrammed());
    }

    // While a transfer runs the window keeps showing what it sends or reads.
    void noBackupOpenedDuringATransfer() {
        WindowFixture f;
        f.portOpener = [](const PortName&) {
            PortOpenResult opened;
            opened.transport = std::make_unique<ScriptedLine>();
            return opened;
        };
        f.writeParameters(QByteArray("\0\0\1sim", 6));
        const QString kept = BackupStore(f.backupFolder()).save(radioImage(), 0).path;
        MainWindow& w = f.start();
        command(w, "mnureadFre")->trigger();
        QVERIFY(w.transfers().busy());
        QVERIFY(!w.openBackup(kept));
        QCOMPARE(f.prompter.texts(),
                 QStringList{u"A transfer with the radio is running. Wait for it to end, or "
                             u"press Escape to cancel it, then open the backup."_s});
        QVERIFY(!w.editingState().channels.row(5).isProgrammed());
        QVERIFY(w.transfers().cancel());
    }

    void backupsListedAndOpened() {
        WindowFixture f;
        f.writeParameters(QByteArray("\0\0\1", 3));
        // Kept earlier: two reads, the newer with two channels in use.
        const BackupStore store(f.backupFolder());
        const QDateTime older = QDateTime(QDate(2026, 12, 1), QTime(8, 30, 5), Qt::UTC);
        const QDateTime newer = QDateTime(QDate(2026, 12, 12), QTime(17, 4, 59), Qt::UTC);
        QVERIFY(store.save(encodeImage(StateSnapshot{}), 0, older).error.isEmpty());
        const QString newest = store.save(radioImage(), 3, newer).path;
        QVERIFY(!newest.isEmpty());
        MainWindow& w = f.start();
        QAction* menuItem = w.findChild<QAction*>(u"mnuBackups"_s);
        QVERIFY(menuItem);
        QCOMPARE(menuItem->text(), u"&Backups…"_s);
        // Made on first use.
        QVERIFY(!w.findChild<BackupsDialog*>());
        menuItem->trigger();
        auto* dialog = w.findChild<BackupsDialog*>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), u"Backups"_s);
        QTreeWidget* list = dialog->backupList();
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->headerItem()->text(2), u"Channels in use"_s);
        const QTreeWidgetItem* first = list->topLevelItem(0);
        QCOMPARE(first->text(0), newer.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss"_s));
        QCOMPARE(first->text(1), bandText(3));
        QCOMPARE(first->text(2), u"2"_s);
        QCOMPARE(list->topLevelItem(1)->text(2), u"0"_s);
        QVERIFY(!dialog->findChild<QLabel*>(u"lblNoBackups"_s)->isVisible());

        // A backup kept meanwhile (a read ending) joins the list; the row chosen stays chosen.
        list->setCurrentItem(list->topLevelItem(1));
        QVERIFY(!store.save(radioImage(), 3, newer.addSecs(60)).path.isEmpty());
        dialog->refresh();
        QCOMPARE(list->topLevelItemCount(), 3);
        QCOMPARE(list->currentItem()->text(0), older.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss"_s));

        // Unsaved changes: Cancel keeps them and the dialog stays open.
        enterFrequency(w.grid(), 9, 1, u"455.0"_s);
        QVERIFY(w.hasUnsavedChanges());
        list->setFocus();
        list->setCurrentItem(list->topLevelItem(0));
        f.prompter.answers = {ButtonId::Cancel};
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY(dialog->isVisible());
        QVERIFY(w.editingState().channels.row(9).isProgrammed());

        // Discard: the backup opens, the dialog closes, the project has no file
        // (Save would ask for a name) and the recent list stays as it was.
        f.prompter.answers = {ButtonId::No};
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdOpen"_s), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!w.editingState().channels.row(9).isProgrammed());
        QVERIFY(w.editingState().channels.row(5).isProgrammed());
        QCOMPARE(encodeImage(w.editingState().snapshot()), radioImage());
        QVERIFY(w.projectCommands().filePath().isEmpty());
        QVERIFY(!w.hasUnsavedChanges());
        QVERIFY(w.projectCommands().recentFiles().isEmpty());
        // One step to undo.
        command(w, "mnuUndo")->trigger();
        QVERIFY(w.editingState().channels.row(9).isProgrammed());
    }

    void emptyFolderAndShowFolder() {
        WindowFixture f;
        f.writeParameters(QByteArray("\0\0\0", 3));
        MainWindow& w = f.start();
        w.showBackups();
        BackupsDialog* dialog = w.backupsDialog();
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), u"备份"_s);
        QCOMPARE(dialog->backupList()->topLevelItemCount(), 0);
        QVERIFY(dialog->findChild<QLabel*>(u"lblNoBackups"_s)->isVisible());
        QVERIFY(!dialog->findChild<QPushButton*>(u"cmdOpen"_s)->isEnabled());
        QVERIFY(!dialog->openChosen());

        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(u"file"_s, &recorder, "open");
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdShowFolder"_s), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(u"file"_s);
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(f.backupFolder())});
        QVERIFY(QFileInfo(f.backupFolder()).isDir());

        // The dialog follows the language, Traditional included.
        w.languages().chooseTraditional();
        QCOMPARE(dialog->windowTitle(), u"備份"_s);
        // The folder's path is data: it keeps its characters.
        QCOMPARE(dialog->findChild<QLabel*>(u"lblFolderPath"_s)->text(),
                 QDir::toNativeSeparators(f.backupFolder()));
        QCOMPARE(dialog->backupList()->headerItem()->text(1), u"頻段"_s);
        w.languages().chooseEnglish();
        QCOMPARE(dialog->findChild<QPushButton*>(u"cmdShowFolder"_s)->text(), u"Show &folder"_s);
        // A read while the dialog is open shows up in it.
        w.ports().selectNamedPort(u"sim"_s);
        readRadio(w);
        QTRY_COMPARE(dialog->backupList()->topLevelItemCount(), 1);
        // A double click opens it (nothing unsaved: no question).
        QTreeWidget* list = dialog->backupList();
        const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
        QVERIFY(!dialog->isVisible());
        QVERIFY(f.prompter.shown.isEmpty());
    }

    // The port menu shows each cable's description, maker and serial number
    // (its stable name as the tip) and lists the ports again at each opening.
    void portMenuShowsWhatEachCableIs() {
        WindowFixture f;
        QList<SerialPortEntry> present{{u"/dev/ttyUSB0"_s, u"FT232R USB UART, FTDI, 0403:6001"_s, u"FTDI"_s,
                                        u"FT4ZK9Q1"_s,
                                        u"/dev/serial/by-id/usb-FTDI_FT232R_FT4ZK9Q1-if00-port0"_s}};
        f.portLister = [&present] { return present; };
        f.writeParameters(QByteArray("\0\0\1", 3));
        MainWindow& w = f.start();
        QMenu* menu = test::menu(w, "mnucom");
        const auto listed = [&w] {
            QStringList texts;
            for (QAction* a : w.portMenu().presentPortActions()) {
                texts << a->text();
            }
            return texts;
        };
        emit menu->aboutToShow();
        QCOMPARE(listed(),
                 (QStringList{u"/dev/ttyUSB0  (FT232R USB UART, FTDI, 0403:6001, serial number FT4ZK9Q1)"_s,
                              u"Virtual radio (sim)"_s}));
        QCOMPARE(w.portMenu().presentPortActions().constFirst()->toolTip(),
                 u"/dev/serial/by-id/usb-FTDI_FT232R_FT4ZK9Q1-if00-port0"_s);
        // Plugged in meanwhile: the next opening shows it.
        present.append({u"/dev/ttyACM0"_s, u"USB CDC"_s, {}, {}, {}});
        emit menu->aboutToShow();
        QCOMPARE(listed().size(), 3);
        QCOMPARE(listed().at(1), u"/dev/ttyACM0  (USB CDC)"_s);
    }

    // The cable used last is found at the next start although the system now
    // names it differently; a cable without an identity leaves no file.
    void cableFoundAgainOnAnotherSocket() {
        WindowFixture f;
        const QString oldDevice = f.path(u"ttyUSB0"_s);
        const QString newDevice = f.path(u"ttyUSB3"_s);
        writeAll(oldDevice, {});
        writeAll(newDevice, {});
        const QString stable = f.path(u"usb-FTDI_FT232R_FT4ZK9Q1-if00-port0"_s);
        QVERIFY(QFile::link(oldDevice, stable));
        QList<SerialPortEntry> present{{oldDevice, u"FT232R USB UART"_s, u"FTDI"_s, u"FT4ZK9Q1"_s, stable}};
        f.portLister = [&present] { return present; };
        QStringList opened;
        f.portOpener = [&opened](const PortName& name) {
            opened << name.device;
            PortOpenResult result;
            result.transport = std::make_unique<ScriptedLine>();
            return result;
        };
        f.writeParameters(QByteArray("\0\0\1", 3));
        {
            MainWindow& w = f.start();
            QVERIFY(w.ports().selectNamedPort(oldDevice));
            w.close();
            f.window.reset();
        }
        const QString cableFile = f.dir.filePath(u"config/serial-cable"_s);
        QCOMPARE(readAll(cableFile), (u"serial=FT4ZK9Q1\nby-id="_s + stable + u"\n"_s).toUtf8());

        // Replugged into another socket: the stable name leads to the new device.
        QVERIFY(QFile::remove(stable));
        QVERIFY(QFile::link(newDevice, stable));
        present = {{newDevice, u"FT232R USB UART"_s, u"FTDI"_s, u"FT4ZK9Q1"_s, stable}};
        opened.clear();
        {
            MainWindow& w = f.start();
            QCOMPARE(opened, QStringList{newDevice});
            QVERIFY(w.ports().isChecked(newDevice));
            w.close();
            f.window.reset();
        }
        QCOMPARE(f.parameterBytes(), QByteArray("\0\0\1", 3) + newDevice.toUtf8());

        // Without a stable name, its serial number finds it.
        QVERIFY(QFile::remove(stable));
        present = {{oldDevice, u"FT232R USB UART"_s, u"FTDI"_s, u"FT4ZK9Q1"_s, {}}};
        writeAll(cableFile, "serial=FT4ZK9Q1\n");
        opened.clear();
        {
            MainWindow& w = f.start();
            QCOMPARE(opened, QStringList{oldDevice});
            // The virtual radio has no identity: nothing to look for next time.
            QVERIFY(w.ports().selectNamedPort(u"sim"_s));
            w.close();
            f.window.reset();
        }
        QVERIFY(!QFile::exists(cableFile));
    }

    // Another copy of the program remembered a cable while this window was open:
    // closing the window, which used no cable, keeps what the other wrote.
    void cableOfAnotherCopyIsKept() {
        WindowFixture f;
        const QString cableFile = f.dir.filePath(u"config/serial-cable"_s);
        {
            f.start();
            QVERIFY(!RememberedCable::write(cableFile, {u"FT4ZK9Q1"_s, {}}));
            f.window->close();
            f.window.reset();
        }
        QCOMPARE(readAll(cableFile), QByteArray("serial=FT4ZK9Q1\n"));
    }
};

QTEST_MAIN(TestBackups)
#include "test_backups.moc"
