// What a user reads in each interface language beyond the catalogue's captions:
// Qt's own dialogs (file dialogs) in the language, the file dialogs titled for
// their task, the titles of the calibration and password dialogs, the language
// menu, the owner line and the about box (its lines, and Enter pressing OK).
#include "common/url_recorder.h"
#include "common/window_fixture.h"
#include "core/i18n/traditional.h"
#include "gui/app/about_box.h"
#include "gui/dialogs/dialog_set.h"
#include "gui/dialogs/fleet_write_dialog.h"
#include "gui/i18n/caption_catalogue.h"
#include "gui/i18n/qt_translations.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QTranslator>
#include <algorithm>

using namespace mzc;
using namespace mzc::test;

namespace {

// A text of Qt's own translation of a language, as the system's file holds it;
// the English source text for English.
QString qtText(int language, const char* context, const char* source) {
    const QString locale = QtTranslations::localeOf(static_cast<UiLanguage>(language));
    if (locale.isEmpty()) {
        return QString::fromLatin1(source);
    }
    QTranslator translator;
    if (!translator.load(QStringLiteral("qtbase_") + locale, QtTranslations::folder())) {
        return QStringLiteral("(no qtbase_%1 in %2)").arg(locale, QtTranslations::folder());
    }
    return translator.translate(context, source);
}

QString cancelText(const QFileDialog& dialog) {
    const auto* box = dialog.findChild<QDialogButtonBox*>();
    const QPushButton* cancel = box ? box->button(QDialogButtonBox::Cancel) : nullptr;
    return cancel ? cancel->text() : QString();
}

QString labelText(const QWidget* window, const char* name) {
    const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

// The text of a language: Simplified as written, Traditional converted, or English.
QString inLanguage(int language, const QString& simplified, const QString& english) {
    return language == Language::Simplified    ? simplified
           : language == Language::Traditional ? toTraditional(simplified)
                                               : english;
}

} // namespace

class TestInterfaceLanguages : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setUiLanguage(Language::Simplified); }

    // Qt's file dialog (Qt's own, not the desktop's) speaks the interface
    // language, and one that is open changes with it.
    void qtDialogsFollowTheLanguage() {
        WindowFixture f;
        MainWindow& w = f.start();
        QFileDialog open(&w, QString(), f.dir.path());
        open.setOption(QFileDialog::DontUseNativeDialog);
        open.show();
        QTRY_COMPARE(cancelText(open), QStringLiteral("取消"));
        // Traditional is the zh_TW file, which differs from zh_CN in the file dialog's labels.
        const QString lookInCn = qtText(Language::Simplified, "QFileDialog", "Look in:");
        const QString lookInTw = qtText(Language::Traditional, "QFileDialog", "Look in:");
        QVERIFY2(lookInCn != lookInTw, qPrintable(lookInCn));
        for (const int language : {Language::English, Language::Simplified, Language::Traditional,
                                   Language::English, Language::Traditional, Language::Simplified}) {
            chooseFromLanguageMenu(w, language);
            QTRY_COMPARE(cancelText(open), qtText(language, "QPlatformTheme", "Cancel"));
            QTRY_COMPARE(labelText(&open, "lookInLabel"), qtText(language, "QFileDialog", "Look in:"));
            QTRY_COMPARE(labelText(&open, "fileNameLabel"), qtText(language, "QFileDialog", "File &name:"));
            // A dialog made now starts in the language.
            QFileDialog later(&w, QString(), f.dir.path());
            later.setOption(QFileDialog::DontUseNativeDialog);
            QCOMPARE(cancelText(later), qtText(language, "QPlatformTheme", "Cancel"));
        }
        chooseFromLanguageMenu(w, Language::English);
        QTRY_COMPARE(cancelText(open), QStringLiteral("Cancel"));
        QCOMPARE(labelText(&open, "lookInLabel"), QStringLiteral("Look in:"));
    }

    // Every file dialog says what it is for, in the interface language.
    void fileDialogTitles_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("titles"); // open, import, save as, export channels, export PDF
        const QStringList simplified{u"打开工程"_qs, u"导入信道"_qs, u"工程另存为"_qs, u"导出信道"_qs,
                                     u"导出为 PDF"_qs};
        QStringList traditional;
        for (const QString& title : simplified) {
            traditional << toTraditional(title);
        }
        QTest::newRow("Simplified") << 0 << simplified;
        QTest::newRow("English") << 1
                                 << QStringList{u"Open project"_qs, u"Import channels"_qs,
                                                u"Save project as"_qs, u"Export channels"_qs,
                                                u"Export as PDF"_qs};
        QTest::newRow("Traditional") << 2 << traditional;
    }
    void fileDialogTitles() {
        QFETCH(int, language);
        QFETCH(QStringList, titles);
        WindowFixture f;
        MainWindow& w = f.start();
        chooseFromLanguageMenu(w, language);
        command(w, "mnuOpen")->trigger();
        command(w, "mnuImportChannels")->trigger();
        // Channels are exported when one is in use.
        ChannelRow row;
        row.rxFrequency = row.txFrequency = QStringLiteral("435.00000");
        w.editingState().channels.setRow(1, row);
        command(w, "mnuSaveAs")->trigger();
        command(w, "mnuExportChannels")->trigger();
        command(w, "mnuExportPdf")->trigger();
        QCOMPARE(f.dialogs.titles, titles);
        QCOMPARE(f.dialogs.openCalls + f.dialogs.saveCalls, 5);
        QVERIFY(f.prompter.shown.isEmpty());
    }

    // The calibration and password dialogs are titled in the interface language,
    // and the language menu names English in English in every language.
    void titlesAndLanguageMenu_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("debug");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("english");
        QTest::newRow("Simplified") << 0 << u"调试"_qs << u"密码"_qs << u"English (英文)"_qs;
        QTest::newRow("English") << 1 << u"Debug"_qs << u"Password"_qs << u"English"_qs;
        QTest::newRow("Traditional") << 2 << u"調試"_qs << u"密碼"_qs << u"English (英文)"_qs;
    }
    void titlesAndLanguageMenu() {
        QFETCH(int, language);
        QFETCH(QString, debug);
        QFETCH(QString, password);
        QFETCH(QString, english);
        WindowFixture f;
        MainWindow& w = f.start();
        // Switched there and back, so every text has been set by a switch.
        chooseFromLanguageMenu(w, language == Language::English ? Language::Simplified : Language::English);
        chooseFromLanguageMenu(w, language);
        command(w, "mnudebug")->trigger();
        w.dialogs().openAccessCode();
        QWidget* calibration = nullptr;
        QWidget* accessCode = nullptr;
        for (QWidget* dialog : w.dialogs().windows()) {
            calibration = dialog->objectName() == u"Form2"_qs ? dialog : calibration;
            accessCode = dialog->objectName() == u"Form3"_qs ? dialog : accessCode;
        }
        QVERIFY(calibration && accessCode);
        QCOMPARE(calibration->windowTitle(), debug);
        QCOMPARE(accessCode->windowTitle(), password);
        QCOMPARE(calibration->findChild<QToolButton*>(u"cmdPassword"_qs)->toolTip(), password);
        QCOMPARE(command(w, "mnuEnglish")->text(), english);
    }

    // The fleet dialog names a port the system knows nothing of, and the
    // virtual radio, in the interface language.
    void fleetPortsInTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("serialPort");
        QTest::addColumn<QString>("virtualRadio");
        QTest::newRow("Simplified") << 0 << u"串口"_qs << u"虚拟对讲机 (sim)"_qs;
        QTest::newRow("English") << 1 << u"serial port"_qs << u"Virtual radio (sim)"_qs;
        QTest::newRow("Traditional") << 2 << toTraditional(u"串口"_qs)
                                     << toTraditional(u"虚拟对讲机 (sim)"_qs);
    }
    void fleetPortsInTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, serialPort);
        QFETCH(QString, virtualRadio);
        WindowFixture f;
        MainWindow& w = f.start();
        chooseFromLanguageMenu(w, language);
        ChannelRow row;
        row.rxFrequency = row.txFrequency = QStringLiteral("435.00000");
        w.editingState().channels.setRow(1, row);
        // Several radios get the saved project: saved when asked.
        f.dialogs.saveAnswers = {f.path(QStringLiteral("fleet.DAT"))};
        command(w, "mnuWriteFleet")->trigger();
        auto* ports = w.fleetWriteDialog()->findChild<QListWidget*>(u"lstPorts"_qs);
        QVERIFY(ports);
        QStringList texts;
        for (int i = 0; i < ports->count(); ++i) {
            texts << ports->item(i)->text();
        }
        w.fleetWriteDialog()->close();
        QVERIFY2(texts.contains(virtualRadio), qPrintable(texts.join(u" | "_qs)));
        const auto unknown = std::find_if(texts.cbegin(), texts.cend(), [](const QString& t) {
            return t.endsWith(u"(serial port)"_qs) || t.endsWith(u"(串口)"_qs);
        });
        if (unknown == texts.cend()) {
            QSKIP("this computer lists no serial port that the system knows nothing of");
        }
        QVERIFY2(unknown->endsWith(QStringLiteral("(%1)").arg(serialPort)), qPrintable(*unknown));
    }

    // The owner line of the main window and the about box's developer line and
    // licence show in every language.
    void ownerAndAboutLines_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("Simplified") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Traditional") << 2;
    }
    void ownerAndAboutLines() {
        QFETCH(int, language);
        WindowFixture f;
        MainWindow& w = f.start();
        chooseFromLanguageMenu(w, language == Language::English ? Language::Simplified : Language::English);
        chooseFromLanguageMenu(w, language);
        command(w, "mnuabout")->trigger();
        AboutBox* about = w.aboutBox();
        QTRY_VERIFY(about->isVisible());
        QCOMPARE(
            labelText(&w, "Label2"),
            inLanguage(language, u"本软件版权归明泽通信所有  www.example.com/mz-c216"_qs,
                       u"Copyright of this software: Mingze Communications  www.example.com/mz-c216"_qs));
        QCOMPARE(labelText(about, "lblDescription"),
                 inLanguage(language, u"明泽通信软件部开发"_qs,
                            u"Developed by the software department of Mingze Communications"_qs));
        QCOMPARE(labelText(about, "lblLicence"),
                 inLanguage(language, u"本程序按 GNU 通用公共许可证第 3 版或更新版本授权"_qs,
                            u"Licensed under the GNU General Public License, version 3 or later"_qs));
        QVERIFY(about->findChild<QLabel*>(u"lblLicence"_qs)->isVisible());
    }

    // Enter in the about box presses OK, wherever the focus is; only a click or
    // Space on the developer line opens the maker's page.
    void aboutBoxEnterPressesOk_data() { ownerAndAboutLines_data(); }
    void aboutBoxEnterPressesOk() {
        QFETCH(int, language);
        WindowFixture f;
        MainWindow& w = f.start();
        chooseFromLanguageMenu(w, language == Language::English ? Language::Simplified : Language::English);
        chooseFromLanguageMenu(w, language);
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(u"https"_qs, &recorder, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"https"_qs); });
        AboutBox* about = w.aboutBox();
        auto* ok = about->findChild<QPushButton*>(u"cmdOK"_qs);
        auto* developer = about->findChild<QWidget*>(u"lblDescription"_qs);
        // Opened from the active main window, as the menu does; the box has the
        // keyboard on OK.
        const auto openAbout = [&] {
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            command(w, "mnuabout")->trigger();
            QVERIFY(QTest::qWaitForWindowActive(about));
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ok));
        };

        openAbout();
        QVERIFY(ok->isDefault());
        pressKey(Qt::Key_Return);
        QVERIFY(!about->isVisible());

        // Tab reaches the developer line; Enter there still presses OK.
        openAbout();
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), developer);
        pressKey(Qt::Key_Enter);
        QVERIFY(!about->isVisible());
        QCOMPARE(recorder.urls, QList<QUrl>());

        // Space on the developer line opens the page, and the box stays.
        openAbout();
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Space);
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl(makerWebAddress())});
        QVERIFY(about->isVisible());
    }
};

QTEST_MAIN(TestInterfaceLanguages)
#include "test_interface_languages.moc"
