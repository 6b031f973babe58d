// The main window as a user meets it: start-up from the parameter file, the
// project commands with real files, the editing lock, languages, the about box,
// help, the port menu, and a read and a write against the virtual radio.
#include "common/file_bytes.h"
#include "common/sim_process.h"
#include "common/url_recorder.h"
#include "common/window_fixture.h"
#include "core/editor/band_choice.h"
#include "core/i18n/traditional.h"
#include "core/image/image_codec.h"
#include "core/link/link_session.h"
#include "core/link/port_name.h"
#include "core/link/sim_transport.h"
#include "core/link/virtual_radio.h"
#include "core/project/project_file.h"
#include "core/editor/calibration_lock.h"
#include "gui/app/about_box.h"
#include "gui/app/band_frame.h"
#include "gui/app/desktop_links.h"
#include "gui/app/function_panel.h"
#include "gui/app/port_menu.h"
#include "gui/app/project_commands.h"
#include "gui/dialogs/dialog_set.h"
#include "gui/dialogs/optional_functions_dialog.h"
#include "gui/editor/frequency_editor.h"
#include "gui/editor/tone_editor.h"
#include "gui/i18n/caption_catalogue.h"
#include "gui/i18n/language_controller.h"
#include "mzc216_version.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

using namespace mzc;
using namespace mzc::test;

namespace {

// Builds a channel row that counts as in use: the same receive and transmit frequency, a receive
// tone of 88.5, transmit signalling off, and an option list whose first entry is the power. With
// power 1 the power cell shows "高" or "High" in languageSwitch; other callers leave it at 0.
ChannelRow usedRow(const QString& frequency, qint16 power = 0) {
    ChannelRow row;
    row.rxFrequency = frequency;
    row.txFrequency = frequency;
    // The receive tone stays "88.5" in every language (languageSwitch reads it back from column
    // 2), while the transmit side, being off, shows the language's word for off in column 4.
    row.rxQtDqt = Signalling::fromCode(QStringLiteral("88.5"));
    row.txQtDqt = Signalling::off();
    row.optionIndex = {power, 1, 1, 1};
    return row;
}

// Reads a whole file through the shared helper so the project-file tests can compare the header
// and the encoded image byte for byte.
QByteArray fileBytes(const QString& path) {
    return mzc::test::readAll(path);
}

// Looks up a group box by object name and returns its caption, so frame titles can be compared
// across languages.
QString frameTitle(MainWindow& w, const char* name) {
    return w.findChild<QGroupBox*>(QString::fromLatin1(name))->title();
}

// Takes any widget as the root, so the same lookup works on the main window, a setting dialog or
// the about box.
QString labelText(QWidget* w, const char* name) {
    return w->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// Opens a port that exists only as COM3, backed by a virtual radio.
PortOpenResult onlyCom3(const PortName& name) {
    PortOpenResult result;
    result.device = name.device;
    // Only the name equal to PortName::numbered(3) gets a transport, and each call makes a new
    // VirtualRadio, so every opening of COM3 starts from a fresh radio.
    if (name == PortName::numbered(3)) {
        result.transport = std::make_unique<SimTransport>(std::make_shared<VirtualRadio>());
    } else {
        // Any other name, such as COM5 in the startUp rows, fails as NotFound; those rows expect
        // no message box, and the port stays unchecked.
        result.error = PortOpenError::NotFound;
    }
    return result;
}

// Counts how often a widget is shown.
class ShowCounter : public QObject {
public:
    // Counts Show events only; the comparison adds 1 for a Show and 0 for anything else.
    int shown = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        shown += event->type() == QEvent::Show;
        // Returning false lets every event reach the widget, so the counter only watches and never
        // changes how the progress bar behaves.
        return false;
    }
};

} // namespace

// Each private slot is one QtTest case; most build a WindowFixture, start the window from it, and
// then drive it through actions, keys and the fixture's recording prompter and file dialogs.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before every test function, so each test starts in Simplified even when the
    // one before switched language; the expected strings below are Simplified unless a test
    // switches first.
    void init() { setUiLanguage(Language::Simplified); }

    // Checks that every control, action and menu has the object name that tests and look-ups
    // elsewhere find it by.
    void controlsHaveTheirNames() {
        WindowFixture f;
        MainWindow& w = f.start();
        for (const char* name :
             {"Grid1",  "Text1",  "Combo8", "Frame1",   "Label3", "Combo1",       "Frame2", "Combo2",
              "Combo3", "Combo4", "Combo9", "Combo6",   "Combo7", "Label4",       "Label5", "Label1",
              "Label6", "Label7", "Label8", "Toolbar1", "Label",  "ProgressBar1", "Label2"}) {
            QVERIFY2(w.findChild<QWidget*>(QString::fromLatin1(name)), name);
        }
        // Four combo boxes share the name Combo5, so a single findChild would see only one of
        // them; counting them all checks the whole set.
        QCOMPARE(w.findChildren<QComboBox*>(QStringLiteral("Combo5")).size(), 4);
        for (const char* name :
             {"mnuNew", "mnuOpen", "mnuAssave", "mnuQuit", "mnureadFre", "mnuwriteFre", "mnudtmf",
              "Key_enactment", "mnusetin", "mnudebug", "mnutestfre", "mnulock", "mnuChineseJ", "mnuChineseF",
              "mnuEnglish", "mnumainhelp", "mnuabout", "mnucom1", "mnucom8"}) {
            QVERIFY2(w.findChild<QAction*>(QString::fromLatin1(name)), name);
        }
        for (const char* name : {"mnuFile", "mnupro", "mnuset", "mnucom", "mnuLanguage", "mnuhelp"}) {
            QVERIFY2(w.findChild<QMenu*>(QString::fromLatin1(name)), name);
        }
        // Tool bar: new, open, save, separator, read, write, and the hidden seventh button.
        const QList<QAction*> buttons = toolBar(w)->actions();
        // Seven entries: new, open and save at 0 to 2, the separator at 3, read and write at 4 and
        // 5, and the hidden TAnMa at 6.
        QCOMPARE(buttons.size(), 7);
        QVERIFY(buttons.at(3)->isSeparator());
        QCOMPARE(buttons.at(6)->objectName(), QStringLiteral("TAnMa"));
        QVERIFY(!buttons.at(6)->isVisible());
        // The setting dialogs are made when first needed, not at start-up; then
        // they exist, hidden, under their names.
        for (const char* name : {"Form2", "Form3", "Form4", "Form5", "Form6", "Form7"}) {
            // Checked before anything asks for the dialog set, since asking for it is what makes
            // the dialogs.
            QVERIFY2(!w.findChild<QWidget*>(QString::fromLatin1(name)), name);
        }
        // Asking for the windows is the first use here, so this call itself makes all six, which
        // the next loop then finds by name, hidden.
        QCOMPARE(w.dialogs().windows().size(), 6);
        for (const char* name : {"Form2", "Form3", "Form4", "Form5", "Form6", "Form7"}) {
            const auto* dialog = w.findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(dialog && !dialog->isVisible(), name);
        }
        QCOMPARE(command(w, "mnureadFre")->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
        QCOMPARE(command(w, "mnuwriteFre")->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
        // New uses the platform's standard key sequence rather than a fixed string, so it is
        // compared with QKeySequence::New.
        QCOMPARE(command(w, "mnuNew")->shortcut(), QKeySequence(QKeySequence::New));
        // The function settings at their defaults; the time-out list 15 to 600 seconds.
        auto* timeOut = w.findChild<QComboBox*>(QStringLiteral("Combo3"));
        // Forty items in 15-second steps: item n reads 15 × (n + 1) seconds, so item 0 is 15, item
        // 39 is 600, and the default item 1 is 30 s, the text languageSwitch expects.
        QCOMPARE(timeOut->count(), 40);
        QCOMPARE(timeOut->itemText(0), QStringLiteral("15 秒"));
        QCOMPARE(timeOut->itemText(39), QStringLiteral("600 秒"));
        QCOMPARE(timeOut->currentIndex(), 1);
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("Combo4"))->itemText(0), QStringLiteral("关闭"));
        // In the level list the item at index 9 reads "9 级", so index and level agree;
        // writeAndReadVirtualRadio compares this list's index with squelchGrade.
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("Combo9"))->itemText(9), QStringLiteral("9 级"));
        // The band list starts on 400-500MHz, the band whose limits appear in the out-of-band
        // message of realMessageBoxDuringFocusChange.
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText(),
                 QStringLiteral("400-500MHz"));
    }

    // Each row writes its bytes as the parameter file, or none, starts the window and checks the
    // lock, the checked port, the language, the messages and the bytes written back on close. The
    // rows show the layout: byte one the editing lock, byte two the port number, byte three the
    // language (0 Simplified, 1 English, 2 Traditional).
    void startUp_data() {
        QTest::addColumn<QByteArray>("parameters"); // "-": no file
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("checkedPort"); // 0: none
        QTest::addColumn<QString>("frame1");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QByteArray>("written");
        // With no parameter file the window starts unlocked, with no port and in Simplified, and
        // closing writes three zero bytes.
        QTest::newRow("first run") << QByteArray("-") << false << 0 << "机型选择" << QStringList()
                                   << QByteArray("\0\0\0", 3);
        QTest::newRow("0,0,0") << QByteArray("\0\0\0", 3) << false << 0 << "机型选择" << QStringList()
                               << QByteArray("\0\0\0", 3);
        // Lock set, COM3 opened through onlyCom3 and checked, Traditional captions; the same three
        // bytes are written back unchanged.
        QTest::newRow("1,3,2") << QByteArray("\1\3\2", 3) << true << 3 << "機型選擇" << QStringList()
                               << QByteArray("\1\3\2", 3);
        // A port that is gone is said in the status line, not in a box (test_window_link).
        QTest::newRow("English, COM5 gone")
            << QByteArray("\0\5\1", 3) << false << 0 << "Model" << QStringList() << QByteArray("\0\5\1", 3);
        // A language byte outside 0 to 2 shows English captions but is written back as 7, not
        // replaced by 1.
        QTest::newRow("language 7 behaves as English")
            << QByteArray("\0\0\7", 3) << false << 0 << "Model" << QStringList() << QByteArray("\0\0\7", 3);
        // A lock byte of 5 leaves editing unlocked and is written back as 0, while every other row
        // here keeps its bytes.
        QTest::newRow("lock byte 5 as designed") << QByteArray("\5\0\0", 3) << false << 0 << "机型选择"
                                                 << QStringList() << QByteArray("\0\0\0", 3);
    }
    // Pairs each Programming menu action's object name with the object name of the dialog it
    // opens.
    void programmingMenuOpensSettingDialogs_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("optional functions") << "mnudtmf"
                                            << "Form5";
        QTest::newRow("keys") << "Key_enactment"
                              << "Form6";
        QTest::newRow("embedded information") << "mnusetin"
                                              << "Form7";
        QTest::newRow("calibration") << "mnudebug"
                                     << "Form2";
        QTest::newRow("test frequencies") << "mnutestfre"
                                          << "Form4";
    }

    // Opens one setting dialog through its menu action, twice, and checks that only one instance
    // ever exists.
    void programmingMenuOpensSettingDialogs() {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        WindowFixture f;
        MainWindow& w = f.start();
        auto* action = w.findChild<QAction*>(item);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        QVERIFY(!w.findChild<QWidget*>(dialog));
        action->trigger();
        // Made on first use, in the window's language, and shown.
        auto* window = w.findChild<QWidget*>(dialog);
        QVERIFY(window);
        // QTRY_VERIFY keeps processing events until the condition holds or a timeout passes, so a
        // dialog shown after a turn of the event loop still passes.
        QTRY_VERIFY(window->isVisible());
        // Choosing the item again keeps the one dialog open.
        action->trigger();
        QVERIFY(window->isVisible());
        // Counting by name shows that the second trigger reused the dialog rather than making
        // another one.
        QCOMPARE(w.findChildren<QWidget*>(dialog).size(), 1);
    }

    // A dialog made on first use opens in the language and with the values of the moment.
    void dialogMadeLateHasLanguageAndValues_data() {
        // The expected caption comes from the catalogue with the same call for each language, so
        // no text is written out here; language 0, 1 and 2 match the order of the items array
        // below.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption"); // Form5 Label19, the scan receive delay
        for (int language = 0; language < 3; ++language) {
            QTest::addRow("language %d", language)
                << language
                << catalogueText(QStringLiteral("Form5"), QStringLiteral("Label19"), -1,
                                 CaptionProperty::Text, -1, UiLanguage(language));
        }
    }
    void dialogMadeLateHasLanguageAndValues() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        WindowFixture f;
        MainWindow& w = f.start();
        QAction* items[] = {command(w, "mnuChineseJ"), command(w, "mnuEnglish"),
                            command(w, "mnuChineseF")};
        // The language is chosen first and the values are set straight into the editing state
        // while Form5 does not exist yet, so the dialog has to take both when it is made.
        items[language]->trigger();
        // pttId 2 and voxGbin 7 are expected back as the current indices of Form5's Combo4 and
        // Combo7.
        w.editingState().optionalFunctions.pttId = 2;
        w.editingState().optionalFunctions.voxGbin = 7;
        command(w, "mnudtmf")->trigger();
        QWidget* form5 = w.dialogs().optionalFunctions();
        QTRY_VERIFY(form5->isVisible());
        QCOMPARE(labelText(form5, "Label19"), caption);
        // Guards against a catalogue that returns empty text in every language, which would let
        // the caption compare pass without checking anything.
        QVERIFY(!caption.isEmpty());
        QCOMPARE(form5->findChild<QComboBox*>(QStringLiteral("Combo4"))->currentIndex(), 2);
        QCOMPARE(form5->findChild<QComboBox*>(QStringLiteral("Combo7"))->currentIndex(), 7);
    }

    void relockButtonFollowsCalibrationLock() {
        WindowFixture f;
        MainWindow& w = f.start();
        // The lock reads time through this lambda, which captures now by reference, so the test
        // moves the clock by changing now instead of waiting; the clock must be set before the
        // clicks.
        double now = 100.0;
        w.calibrationLock().setClock([&now] { return now; });
        QAction* relock = command(w, "TAnMa");
        QVERIFY(!relock->isVisible());
        w.calibrationLock().openCalibrationLock();
        QVERIFY(relock->isVisible());
        QVERIFY(w.editingState().calibrationUnlocked());
        // Two clicks 1.5 s apart only restart the timing; two within a second re-lock.
        relock->trigger();
        now += 1.5;
        relock->trigger();
        QVERIFY(w.editingState().calibrationUnlocked());
        now += 0.5;
        relock->trigger();
        QVERIFY(!w.editingState().calibrationUnlocked());
        QVERIFY(!relock->isVisible());
    }

    void startUp() {
        QFETCH(QByteArray, parameters);
        QFETCH(bool, locked);
        QFETCH(int, checkedPort);
        QFETCH(QString, frame1);
        QFETCH(QStringList, messages);
        QFETCH(QByteArray, written);
        WindowFixture f;
        // "-" stands for a first run: no parameter file is written at all.
        if (parameters != "-") {
            f.writeParameters(parameters);
        }
        // Lets only COM3 open, so the port byte decides whether a port ends up checked and open.
        f.portOpener = onlyCom3;
        MainWindow& w = f.start();
        QCOMPARE(w.isEditingLocked(), locked);
        QCOMPARE(command(w, "mnulock")->isChecked(), locked);
        QCOMPARE(w.bandFrame()->isEnabled(), !locked);
        QCOMPARE(w.functionPanel()->isEnabled(), !locked);
        QCOMPARE(w.grid()->isEnabled(), !locked);
        // Only the action for checkedPort carries the check; with checkedPort 0 none of COM1 to
        // COM8 does.
        for (int n = 1; n <= 8; ++n) {
            QCOMPARE(w.findChild<QAction*>(QStringLiteral("mnucom%1").arg(n))->isChecked(), n == checkedPort);
        }
        QCOMPARE(w.ports().isOpen(), checkedPort != 0);
        QCOMPARE(frameTitle(w, "Frame1"), frame1);
        QCOMPARE(f.prompter.texts(), messages);
        // These values are the same in every row, whatever the parameter file holds: power
        // calibration 208 and 92, keys 10 and 6, calibration locked, confirmed model 0.
        QCOMPARE(w.editingState().powerCalibration.txHightPower, 208);
        QCOMPARE(w.editingState().powerCalibration.txLowPower, 92);
        QCOMPARE(w.editingState().keySettings.pf1, 10);
        QCOMPARE(w.editingState().keySettings.pf2, 6);
        QVERIFY(!w.editingState().calibrationUnlocked());
        QCOMPARE(w.editingState().functionSettings.confirmedModelIndex, 0);
        // What start-up loads counts as saved, so closing asks nothing and the parameter file is
        // written.
        QVERIFY(!w.hasUnsavedChanges());
        w.close();
        QVERIFY(!w.isVisible());
        // The parameter file is written on close, so its bytes are compared only after the window
        // is hidden.
        QCOMPARE(f.parameterBytes(), written);
    }

    // Starts from a parameter file whose third byte is 2 and checks that every kind of text comes
    // up in Traditional.
    void startInTraditional() {
        WindowFixture f;
        f.writeParameters(QByteArray("\0\0\2", 3));
        MainWindow& w = f.start();
        QCOMPARE(uiLanguage(), Language::Traditional);
        QWidget* about = w.aboutBox();
        // The title is compared with the converter's output for the Simplified text, while the
        // version label and the captions below are compared with fixed Traditional strings.
        QCOMPARE(labelText(about, "lblTitle"), toTraditional(QStringLiteral("MZ-C216 对讲机编程软件")));
        QCOMPARE(labelText(about, "lblVersion"),
                 QStringLiteral("繁體中文版 V") + QLatin1String(programVersion));
        QCOMPARE(labelText(&w, "Label5"), QStringLiteral("發射超時"));
        // The number and the unit "秒" are the same in both scripts, so the last time-out item does
        // not change.
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("Combo3"))->itemText(39), QStringLiteral("600 秒"));
        // Column 1 of the channel table is the receive frequency; its header follows the language
        // too.
        QCOMPARE(w.editingState().channels.headerText(1), QStringLiteral("接收頻率"));
        // The window caption and the tool bar buttons' tips are converted too.
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("未命名[*] - MZ-C216 對講機編程軟件 V") + QLatin1String(programVersion));
        QCOMPARE(command(w, "read")->toolTip(), QStringLiteral("讀頻"));
        QCOMPARE(command(w, "new")->toolTip(), QStringLiteral("新建"));
        QVERIFY(command(w, "mnuChineseF")->isChecked());
    }

    // Every switch between the three languages, and a switch to the language
    // already active, which changes nothing at all.
    void languageSwitch_data() {
        // Nine rows: all three languages to all three, including the three where from and to are
        // the same.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (int from = 0; from < 3; ++from) {
            for (int to = 0; to < 3; ++to) {
                QTest::addRow("%d to %d", from, to) << from << to;
            }
        }
    }
    void languageSwitch() {
        QFETCH(int, from);
        QFETCH(int, to);
        WindowFixture f;
        // The third byte of the parameter file is the start language, so the window starts in the
        // language named by from.
        f.writeParameters(QByteArray("\0\0", 2) + char(from));
        MainWindow& w = f.start();
        ChannelTable& table = w.editingState().channels;
        // Channel 1 is put in use with power 1 so that its power and tone cells hold text that a
        // switch must translate.
        table.setRow(1, usedRow(QStringLiteral("435.00000"), 1));
        // A switch to another language must refresh the table's cells through dataChanged; a
        // switch to the language already active must emit nothing.
        QSignalSpy refreshed(&table, &QAbstractItemModel::dataChanged);
        if (from != to) {
            // The about box is made on first use: here before the switch, otherwise after it.
            w.aboutBox();
        }
        QAction* items[] = {command(w, "mnuChineseJ"), command(w, "mnuEnglish"),
                            command(w, "mnuChineseF")};
        // The index into items equals the UiLanguage value, so to picks both the action and the
        // expected language.
        items[to]->trigger();
        QCOMPARE(uiLanguage(), UiLanguage(to));
        QCOMPARE(refreshed.isEmpty(), from == to);
        QVERIFY(items[to]->isChecked());

        struct Expect {
            const char* title;
            const char* frame2;
            const char* fileMenu;
            const char* label1;
            const char* header7;
            const char* power;
            const char* tone;
            const char* timeOut;
            const char* tip;
            const char* version;
        };
        const Expect simplified{"未命名[*] - MZ-C216 对讲机编程软件 V",
                                "功能设置",
                                "文件(&F)",
                                "发射超时预警",
                                "宽\\窄带",
                                "高",
                                "关闭",
                                "30 秒",
                                "读频",
                                "简体中文版 V"};
        const Expect english{"Untitled[*] - MZ-C216 Radio Programming Software V",
                             "Functions",
                             "&File",
                             "Time-out alert",
                             "Bandwidth",
                             "High",
                             "Off",
                             "30 s",
                             "Read from radio",
                             "English version V"};
        const Expect traditional{"未命名[*] - MZ-C216 對講機編程軟件 V",
                                 "功能設置",
                                 "文件(&F)",
                                 "發射超時預警",
                                 "寬\\窄帶",
                                 "高",
                                 "關閉",
                                 "30 秒",
                                 "讀頻",
                                 "繁體中文版 V"};
        // Chooses the expected texts by the same index: 0 Simplified, 1 English, 2 Traditional.
        const Expect& e = to == 0 ? simplified : to == 1 ? english : traditional;
        const auto s = [](const char* text) { return QString::fromUtf8(text); };
        // The title and the about box show the program's one version.
        const QString version = QLatin1String(programVersion);
        QCOMPARE(w.windowTitle(), s(e.title) + version);
        QCOMPARE(frameTitle(w, "Frame2"), s(e.frame2));
        QCOMPARE(w.findChild<QMenu*>(QStringLiteral("mnuFile"))->title(), s(e.fileMenu));
        QCOMPARE(labelText(&w, "Label1"), s(e.label1));
        QCOMPARE(table.headerData(7, Qt::Horizontal).toString(), s(e.header7));
        // Column 5 shows the power name for power 1, column 4 the word for off because the
        // transmit signalling of usedRow is off.
        QCOMPARE(table.cellText(1, 5), s(e.power));
        QCOMPARE(table.cellText(1, 4), s(e.tone));
        // The time-out list is still on its default index 1, which reads "30 秒" or "30 s".
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("Combo3"))->currentText(), s(e.timeOut));
        QCOMPARE(command(w, "read")->toolTip(), s(e.tip));
        QCOMPARE(labelText(w.aboutBox(), "lblVersion"), s(e.version) + version);
        QCOMPARE(table.cellText(1, 2), QStringLiteral("88.5"));
        // The tone editor's first item is the same word for off, so the editor's list follows the
        // switch as well as the table.
        QCOMPARE(w.grid()->toneEditor()->itemText(0), s(e.tone));
    }

    // Texts come back after Traditional: as designed in Simplified, from the catalogue in English.
    void switchingBackRestoresDesignedTexts_data() {
        QTest::addColumn<int>("to");
        QTest::newRow("to Simplified") << 0;
        QTest::newRow("to English") << 1;
    }
    // Form5 is made before any switch, in Simplified, so the test shows texts changed in place and
    // then put back.
    void switchingBackRestoresDesignedTexts() {
        QFETCH(int, to);
        WindowFixture f;
        MainWindow& w = f.start();
        QWidget* form5 = w.dialogs().optionalFunctions();
        QCOMPARE(labelText(form5, "Label21"), QStringLiteral("DTMF 速率"));
        command(w, "mnuChineseF")->trigger();
        // In Traditional this label is the converter's output for the Simplified text; Label12 and
        // the window title are compared with fixed strings.
        QCOMPARE(labelText(form5, "Label21"), toTraditional(QStringLiteral("DTMF 速率")));
        QCOMPARE(labelText(form5, "Label12"), QStringLiteral("發射開始(16位)"));
        QCOMPARE(form5->windowTitle(), QStringLiteral("可選功能"));
        (to == 0 ? command(w, "mnuChineseJ") : command(w, "mnuEnglish"))->trigger();
        QCOMPARE(labelText(form5, "Label12"),
                 to == 0 ? QStringLiteral("发射开始(16位)") : QStringLiteral("TX start code (16 digits)"));
        QCOMPARE(form5->windowTitle(),
                 to == 0 ? QStringLiteral("可选功能") : QStringLiteral("Optional functions"));
        // Label11 is not checked in Traditional, so this shows that the restore covers labels
        // beyond those checked before.
        QCOMPARE(labelText(form5, "Label11"),
                 to == 0 ? QStringLiteral("开机提示音") : QStringLiteral("Power-on beep"));
    }

    // New clears the channels in use and nothing else. With unsaved changes the
    // save question comes instead of the clearing question (Cancel changes
    // nothing, Save writes the project as it was before New).
    void newProject_data() {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("cleared");
        const QString clearing = QStringLiteral("所有信道的数据将被清除！");
        const QString save = QStringLiteral("信道或设置已修改，是否保存？");
        // A saved project gets the clearing question as an OkCancelWarning; an unsaved one gets
        // the save question, whose type is compared as the value 35.
        QTest::newRow("saved, OK") << false << int(ButtonId::Ok) << clearing << MessageType::OkCancelWarning
                                   << true;
        QTest::newRow("saved, Cancel")
            << false << int(ButtonId::Cancel) << clearing << MessageType::OkCancelWarning << false;
        QTest::newRow("unsaved, Discard") << true << int(ButtonId::No) << save << 35 << true;
        QTest::newRow("unsaved, Cancel") << true << int(ButtonId::Cancel) << save << 35 << false;
        // Save writes the project to the file the save dialog gives and then clears, so the
        // channels end cleared here as with Discard.
        QTest::newRow("unsaved, Save") << true << int(ButtonId::Yes) << save << 35 << true;
    }
    void newProject() {
        QFETCH(bool, unsaved);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(int, type);
        QFETCH(bool, cleared);
        WindowFixture f;
        MainWindow& w = f.start();
        EditingState& state = w.editingState();
        state.channels.setRow(3, usedRow(QStringLiteral("440.00000")));
        // Sets a function setting away from its default; New must leave it as it is.
        state.functionSettings.beep = 0;
        if (!unsaved) {
            // Marking saved makes the current state the saved one, so New goes straight to the
            // clearing question.
            w.projectCommands().markSaved();
        }
        // The image is taken before New, so the Save row can show that the file holds the project
        // as it was before clearing.
        const CodeplugImage before = encodeImage(state.snapshot());
        const QString file = f.path(QStringLiteral("before-new.DAT"));
        // Only the Save row uses this file; every other row expects it not to exist afterwards.
        f.dialogs.saveAnswers = {file};
        f.prompter.answers = {answer};
        // Ctrl+N goes through the keyboard, so the shortcut is tested together with the command.
        pressKey(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown.at(0).text, question);
        QCOMPARE(f.prompter.shown.at(0).type, type);
        QCOMPARE(state.channels.row(3).isProgrammed(), !cleared);
        QCOMPARE(state.functionSettings.beep, 0);
        if (answer == ButtonId::Yes) {
            // The first five bytes are the project file header, so the encoded image starts at
            // offset 5.
            QCOMPARE(fileBytes(file).mid(5), before.toByteArray());
        } else {
            QVERIFY(!QFileInfo::exists(file));
        }
    }

    // Open and Read replace the editing state: with unsaved changes each asks
    // first, and Cancel leaves everything as it was (no file dialog, no session).
    void replacingAsksToSave_data() {
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("answer");
        QTest::newRow("Open, Cancel") << false << int(ButtonId::Cancel);
        QTest::newRow("Open, Discard") << false << int(ButtonId::No);
        QTest::newRow("Read, Cancel") << true << int(ButtonId::Cancel);
        QTest::newRow("Read, Discard") << true << int(ButtonId::No);
    }
    void replacingAsksToSave() {
        QFETCH(bool, read);
        QFETCH(int, answer);
        WindowFixture f;
        // Three zero bytes followed by "sim" name the virtual radio as the port, so it is open at
        // start and Read has a radio to talk to.
        f.writeParameters(QByteArray("\0\0\0sim", 6));
        MainWindow& w = f.start();
        QVERIFY(w.ports().isOpen());
        EditingState& state = w.editingState();
        const QString file = f.path(QStringLiteral("other.DAT"));
        // The file is written from the state before any edit; std::nullopt means the write
        // reported no error.
        QCOMPARE(ProjectFile::write(file, encodeImage(state.snapshot())), std::nullopt);
        // Entering a frequency in channel 2 makes the state unsaved, so both Open and Read must
        // ask before replacing it.
        enterFrequency(w.grid(), 2, 1, QStringLiteral("450"));
        f.dialogs.openAnswers = {file};
        f.prompter.answers = {answer};
        auto* status = statusLine(w);
        // Ctrl+R reads from the radio, Ctrl+O opens the file the fake open dialog returns.
        pressKey(read ? Qt::Key_R : Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(f.prompter.texts().value(0), QStringLiteral("信道或设置已修改，是否保存？"));
        // Only Discard goes on; Cancel stops before any file dialog or session starts.
        const bool goesOn = answer == ButtonId::No;
        if (read) {
            // While a read session runs the read command is disabled, so a disabled command right
            // after the key shows that the session started.
            QCOMPARE(!command(w, "mnureadFre")->isEnabled(), goesOn);
            if (goesOn) {
                // The session ends asynchronously, so the status line is polled for up to 10
                // seconds.
                QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("读频成功！"), 10000);
            }
        } else {
            QCOMPARE(f.dialogs.openCalls, goesOn ? 1 : 0);
        }
        // After Discard channel 2 is no longer in use, both from the file saved before the edit
        // and from the radio; after Cancel the edit is still there.
        QCOMPARE(state.channels.row(2).isProgrammed(), !goesOn);
        QCOMPARE(w.hasUnsavedChanges(), !goesOn);
    }

    // Saves a changed project, checks the file byte for byte, then changes everything and opens
    // the file again.
    void saveAndOpen() {
        WindowFixture f;
        MainWindow& w = f.start();
        EditingState& state = w.editingState();
        state.channels.setRow(1, usedRow(QStringLiteral("435.12500"), 1));
        state.channels.setRow(16, usedRow(QStringLiteral("446.00625")));
        state.functionSettings.timeOut = 7;
        QVERIFY(w.hasUnsavedChanges());
        const QString file = f.path(QStringLiteral("radio.DAT"));
        f.dialogs.saveAnswers = {file};
        // The project has no file yet, so Save asks for a name through the save dialog, whose only
        // filter is checked next.
        pressKey(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.dialogs.filters, QStringList{QStringLiteral("MZ-C216(*.DAT)")});
        const QByteArray bytes = fileBytes(file);
        // 853 bytes: the 5-byte header "KPL48" followed by the encoded image, which therefore
        // takes the other 848 bytes.
        QCOMPARE(bytes.size(), 853);
        QCOMPARE(bytes.left(5), QByteArray("KPL48"));
        QCOMPARE(bytes.mid(5), encodeImage(state.snapshot()).toByteArray());
        // After saving, the title shows the file name where "未命名" stood.
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("radio.DAT[*] - MZ-C216 对讲机编程软件 V") + QLatin1String(programVersion));
        QVERIFY(!w.isWindowModified());
        QVERIFY(!w.hasUnsavedChanges());
        QVERIFY(f.prompter.shown.isEmpty());

        // Change everything, then open the file again.
        const auto savedRows = state.channels.rows();
        // The project is saved at this point, so New asks only the clearing question, which OK
        // answers.
        f.prompter.answers = {ButtonId::Ok};
        command(w, "mnuNew")->trigger();
        state.functionSettings.timeOut = 1;
        QVERIFY(w.hasUnsavedChanges());
        // The time-out change after New makes the state unsaved again, so Open asks first, and No
        // discards the change.
        f.prompter.answers = {ButtonId::No}; // discard the changes
        f.dialogs.openAnswers = {file};
        command(w, "open")->trigger();
        QCOMPARE(state.channels.rows(), savedRows);
        QCOMPARE(state.functionSettings.timeOut, 7);
        // The list follows the loaded time-out 7, which by the 15-second steps is 120 s.
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("Combo3"))->currentIndex(), 7);
        QVERIFY(!w.hasUnsavedChanges());
    }

    // Both files exist before Save As, so each choice leads to the overwrite question.
    void overwriteAsksFirst() {
        WindowFixture f;
        MainWindow& w = f.start();
        const QString first = f.path(QStringLiteral("a.DAT"));
        const QString second = f.path(QStringLiteral("b.DAT"));
        for (const QString& path : {first, second}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        w.editingState().channels.setRow(2, usedRow(QStringLiteral("450.00000")));
        // No: the dialog comes again; Yes on the second file overwrites it.
        f.dialogs.saveAnswers = {first, second};
        f.prompter.answers = {ButtonId::No, ButtonId::Yes};
        command(w, "mnuAssave")->trigger();
        QCOMPARE(f.dialogs.saveCalls, 2);
        QCOMPARE(f.prompter.texts(), QStringList(2, QStringLiteral("该文件已存在，是否覆盖？")));
        QCOMPARE(f.prompter.shown.at(0).type, MessageType::YesNoQuestion);
        QCOMPARE(fileBytes(first), QByteArray("old"));
        // Only the second file is replaced with a full 853-byte project; the first still holds its
        // three bytes.
        QCOMPARE(fileBytes(second).size(), 853);
    }

    void cancelledDialogsChangeNothing() {
        WindowFixture f;
        MainWindow& w = f.start();
        const QString title = w.windowTitle();
        w.editingState().channels.setRow(2, usedRow(QStringLiteral("450.00000")));
        // No save answer is queued, so Save As gets no file: nothing is asked and nothing is
        // written.
        command(w, "mnuAssave")->trigger();
        QVERIFY(f.prompter.shown.isEmpty());
        f.prompter.answers = {ButtonId::No}; // discard, then no file is chosen
        command(w, "mnuOpen")->trigger();
        // Each file dialog was opened exactly once, and the only message was the save question
        // before Open.
        QCOMPARE(f.dialogs.saveCalls, 1);
        QCOMPARE(f.dialogs.openCalls, 1);
        QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("信道或设置已修改，是否保存？")});
        QCOMPARE(w.windowTitle(), title);
        // The channel entered before both cancelled dialogs is still in use and the title is as
        // before.
        QVERIFY(w.editingState().channels.row(2).isProgrammed());
    }

    // What the file is named and which kind of failure it is: another kind of
    // file, a damaged project file (the header, cut short), or none at all.
    void openFailures_data() {
        QTest::addColumn<QByteArray>("content"); // "-": no such file
        QTest::addColumn<QString>("message");    // %1: the file
        // Right size, 853 bytes, but the header reads "KPL49", so it is reported as another kind
        // of file.
        QByteArray wrong(853, '\xFF');
        wrong.replace(0, 5, "KPL49");
        const QString otherKind = QStringLiteral(
            "文件“%1”不是本程序的工程文件（开头不是 KPL48），无法打开。请选择本程序保存的 .DAT 文件。");
        QTest::newRow("wrong header") << wrong << otherKind;
        // A short run of bytes without the header gets the same message as a wrong header.
        QTest::newRow("random bytes") << QByteArray::fromHex("0badc0ffee1234567890abcdef") << otherKind;
        // A file with no bytes gets its own message rather than the other-kind one.
        QTest::newRow("empty file") << QByteArray()
                                    << QStringLiteral("文件“%1”是空的，不是本程序的工程文件，无法打开。");
        // The header followed by 600 bytes is 605 bytes, the number the message must report
        // against the full 853.
        QTest::newRow("cut short")
            << QByteArray("KPL48") + QByteArray(600, '\x11')
            << QStringLiteral("文件“%1”是本程序的工程文件，但已损坏：它只有 605 字节，完整的工程文件有 853 "
                              "字节（文件被截断）。请打开完整的副本或读频备份。");
        // "-" means the file is not created, so Open meets a missing file.
        QTest::newRow("missing file") << QByteArray("-") << QStringLiteral("无法打开文件“%1”：文件不存在");
    }
    void openFailures() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        WindowFixture f;
        MainWindow& w = f.start();
        w.editingState().channels.setRow(2, usedRow(QStringLiteral("450.00000")));
        // Marking saved keeps Open from asking the save question, so the failure message is the
        // only one shown.
        w.projectCommands().markSaved();
        const auto before = w.editingState().channels.rows();
        const QString path = f.path(QStringLiteral("in.DAT"));
        if (content != "-") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        f.dialogs.openAnswers = {path};
        command(w, "mnuOpen")->trigger();
        // The message names the path with native separators in place of %1.
        QCOMPARE(f.prompter.texts(), QStringList{message.arg(QDir::toNativeSeparators(path))});
        // A failed Open leaves the channels exactly as they were.
        QCOMPARE(w.editingState().channels.rows(), before);
    }

    void saveFailureNamesFileAndCause() {
        WindowFixture f;
        MainWindow& w = f.start();
        const QString title = w.windowTitle();
        w.editingState().channels.setRow(2, usedRow(QStringLiteral("450.00000")));
        // The folder does not exist, so writing the project fails.
        const QString path = f.path(QStringLiteral("no-such-folder/radio.DAT"));
        f.dialogs.saveAnswers = {path};
        // saveProject returns false when the write fails, with the save dialog already answered.
        QVERIFY(!w.projectCommands().saveProject());
        QCOMPARE(f.prompter.shown.size(), 1);
        const QString text = f.prompter.shown.at(0).text;
        QVERIFY2(text.startsWith(QStringLiteral("无法保存文件")), qPrintable(text));
        // Named once, in the interface language: the cause alone follows the name.
        QCOMPARE(text.count(QDir::toNativeSeparators(path)), 1);
        // The message keeps to the interface language: the English text "cannot write" must not
        // appear in it.
        QVERIFY2(!text.contains(QStringLiteral("cannot write")), qPrintable(text));
        QCOMPARE(w.windowTitle(), title);
        // A failed save changes neither the title nor the unsaved state.
        QVERIFY(w.hasUnsavedChanges());
    }

    void closeWithUnsavedChanges_data() {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Cancel stays") << QList<int>{ButtonId::Cancel} << false << false;
        QTest::newRow("Discard closes") << QList<int>{ButtonId::No} << true << false;
        QTest::newRow("Save closes") << QList<int>{ButtonId::Yes} << true << true;
    }
    // Closes with an unsaved channel through Ctrl+Q and checks what each answer to the save
    // question does.
    void closeWithUnsavedChanges() {
        QFETCH(QList<int>, answers);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        WindowFixture f;
        MainWindow& w = f.start();
        w.editingState().channels.setRow(5, usedRow(QStringLiteral("450.00000")));
        f.prompter.answers = answers;
        const QString file = f.path(QStringLiteral("closing.DAT"));
        f.dialogs.saveAnswers = {file};
        pressKey(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown.at(0).text, QStringLiteral("信道或设置已修改，是否保存？"));
        QCOMPARE(f.prompter.shown.at(0).type & 0xF, 3); // Yes, No, Cancel
        QCOMPARE(w.isVisible(), !closed);
        // Save writes the project to the file the save dialog returns; Cancel and Discard leave no
        // file.
        QCOMPARE(QFile::exists(file), saved);
        // The parameter file exists only when the window really closed, since it is written on
        // close.
        QCOMPARE(QFile::exists(f.parameterPath()), closed);
    }

    void closeWithoutChangesAsksNothing() {
        WindowFixture f;
        MainWindow& w = f.start();
        // A value changed and changed back is no change.
        w.editingState().functionSettings.beep = 0;
        w.editingState().functionSettings.beep = 1;
        w.close();
        QVERIFY(!w.isVisible());
        QVERIFY(f.prompter.shown.isEmpty());
    }

    // The table takes the room a larger window gives (its columns fill the view, its
    // rows share the height); the band and settings keep their width; the size is
    // there again at the next start.
    void tableGrowsAndSizeIsRemembered() {
        WindowFixture f;
        QSize grown;
        {
            MainWindow& w = f.start();
            ChannelGrid* grid = w.grid();
            const QSize designed = grid->size();
            const int sideWidth = w.functionPanel()->width();
            // Grows the window by 300 by 200 pixels; the table must take most of that, at least
            // 250 of the width and 150 of the height, while the function panel keeps its width.
            grown = w.size() + QSize(300, 200);
            w.resize(grown);
            // The resize may take effect only after events are processed, so the size is polled.
            QTRY_COMPARE(w.size(), grown);
            QVERIFY(grid->width() >= designed.width() + 250);
            QVERIFY(grid->height() >= designed.height() + 150);
            QCOMPARE(w.functionPanel()->width(), sideWidth);
            // The column widths must add up to the viewport width exactly, so the columns leave no
            // gap and need no scroll bar.
            int columns = 0;
            for (int column = 0; column < ChannelTable::ColumnCount; ++column) {
                columns += grid->columnWidth(column);
            }
            QCOMPARE(columns, grid->viewport()->width());
            // All rows have the height of row 0 and must fit in the viewport while leaving less
            // than one pixel per row unused: for instance 16 rows in a 400-pixel viewport pass at
            // height 25 (400) and fail at 24 (384, not above 400 − 16).
            const int rows = grid->rowHeight(0) * ChannelTable::channelCount;
            QVERIFY(rows <= grid->viewport()->height());
            QVERIFY(rows > grid->viewport()->height() - ChannelTable::channelCount);
            // The editor of a cell covers the grown cell.
            clickCell(grid, 1, ChannelTable::RxFrequencyColumn);
            QApplication::processEvents();
            // The widget with the focus is the cell editor, and its geometry must match the grown
            // cell.
            QCOMPARE(QApplication::focusWidget()->geometry(),
                     grid->visualRect(grid->model()->index(0, ChannelTable::RxFrequencyColumn)));
            // Escape drops the edit so the close that follows meets no open editor.
            pressKey(Qt::Key_Escape);
            w.close();
        }
        // Destroying the first window and starting another from the same fixture reads the
        // parameter file the first one wrote on close.
        f.window.reset();
        MainWindow& again = f.start();
        QCOMPARE(again.size(), grown);
    }

    void editingLockPersists() {
        WindowFixture f;
        MainWindow& w = f.start();
        // Opens the Settings menu first, as a user would, before choosing the lock.
        w.findChild<QMenu*>(QStringLiteral("mnuset"))->menuAction()->trigger();
        command(w, "mnulock")->trigger();
        QVERIFY(!w.grid()->isEnabled());
        QVERIFY(!w.bandFrame()->isEnabled());
        QVERIFY(!w.functionPanel()->isEnabled());
        // Reading and opening still work while locked.
        QVERIFY(command(w, "mnureadFre")->isEnabled());
        QVERIFY(command(w, "mnuOpen")->isEnabled());
        w.close();
        // Closing writes the lock as the first parameter byte, with port and language left at 0.
        QCOMPARE(f.parameterBytes(), QByteArray("\1\0\0", 3));
    }

    void aboutBoxIsHiddenNotDestroyed() {
        WindowFixture f;
        MainWindow& w = f.start();
        command(w, "mnuabout")->trigger();
        // The same AboutBox pointer comes back on every call, so it is compared after closing and
        // reopening.
        AboutBox* about = w.aboutBox();
        QTRY_VERIFY(about->isVisible());
        // The about box is not modal, so it does not block the main window.
        QVERIFY(!about->isModal());
        QCOMPARE(labelText(about, "lblVersion"),
                 QStringLiteral("简体中文版 V") + QLatin1String(programVersion));
        // Closing only hides the box; choosing About again shows the same object.
        about->close();
        QVERIFY(!about->isVisible());
        command(w, "mnuabout")->trigger();
        QCOMPARE(w.aboutBox(), about);
        QTRY_VERIFY(about->isVisible());
        QTest::mouseClick(about->findChild<QWidget*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(!about->isVisible());
    }

    void makerPageOpensInBrowser() {
        WindowFixture f;
        MainWindow& w = f.start();
        UrlRecorder recorder;
        // Links with the https scheme go to the recorder instead of a browser, so clicking records
        // the address without opening anything.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        // Label2 on the main window and lblDescription in the about box both lead to the maker's
        // address, so two equal URLs are expected.
        QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("Label2")), Qt::LeftButton);
        command(w, "mnuabout")->trigger();
        QTest::mouseClick(w.aboutBox()->findChild<QWidget*>(QStringLiteral("lblDescription")),
                          Qt::LeftButton);
        // The handler is removed before the compare, since a failing QCOMPARE returns from the
        // test at once and would otherwise leave it in place.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(recorder.urls, QList<QUrl>(2, QUrl(makerWebAddress())));
    }

    void helpFile() {
        WindowFixture f;
        MainWindow& w = f.start();
        const QString path = helpFilePath();
        // The help file does not exist at the start, so F1 falls back to the user guide.
        QVERIFY(!QFile::exists(path));
        // Without a help file the desktop opens the user guide the build made, in
        // the interface language (what is found where: test_help).
        const QString guide = userGuidePath(uiLanguage());
        // The guide's name carries the interface language, Simplified here because init set it.
        QVERIFY(guide.endsWith(QLatin1String("/user-guide.zh-Hans.html")));
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        // F1 is the help key; the recorder catches the file URL instead of the desktop opening it.
        pressKey(Qt::Key_F1);
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(guide)});
        // With the file in place the desktop opens it instead.
        {
            // Creating an empty file is enough for the help command to prefer it over the guide.
            QFile help(path);
            QVERIFY(help.open(QIODevice::WriteOnly));
        }
        recorder.urls.clear();
        command(w, "mnumainhelp")->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // The file is removed before the checks so a failing compare does not leave it for later
        // runs.
        QFile::remove(path);
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        // Neither the guide nor the help file brought a message box.
        QVERIFY(f.prompter.shown.isEmpty());
    }

    // With the window's own message boxes: the out-of-band message opens while
    // the focus moves to the next cell, the refused text comes back in its
    // editor, and the edits that follow still work.
    void realMessageBoxDuringFocusChange() {
        QTemporaryDir dir;
        // A window built directly with a temporary parameter file and backup folder, without the
        // fixture's fakes, so the real message boxes appear.
        MainWindow w({nullptr,
                      nullptr,
                      dir.filePath(QStringLiteral("parameter")),
                      {},
                      {},
                      dir.filePath(QStringLiteral("backups")),
                      {}});
        w.show();
        w.activateWindow();
        // The window must be active so that clicks and typed keys reach it.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QStringList seen;
        // A real message box runs its own modal loop, so a timer polls every 20 ms, records title,
        // text and first button, and clicks that button; after 150 polls with no box, about 3
        // seconds, it stops.
        QTimer presser;
        int attempts = 0;
        presser.setInterval(20);
        connect(&presser, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen << box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|') +
                            box->buttons().constFirst()->text();
                QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
            } else if (++attempts > 150) {
                presser.stop();
            }
        });
        presser.start();
        ChannelGrid* grid = w.grid();
        // Channel 1, column 1 is the receive frequency; 600 lies outside the band 400-500MHz.
        clickCell(grid, 1, 1);
        typeText(QStringLiteral("600"));
        clickCell(grid, 2, 3); // the focus leaves the editor: the message comes up
        presser.stop();
        QCOMPARE(seen, QStringList{QStringLiteral(
                           "MZ-C216|超出频段范围 400-500MHz（含 400MHz，不含 500MHz），请更正频率|确定")});
        // The refused frequency was not stored, so channel 1 is still not in use.
        QVERIFY(!w.editingState().channels.row(1).isProgrammed());
        // The window has the keyboard again, in the refused cell's editor with the typed text.
        QCOMPARE(grid->activeEdit().value_or(CellEdit{}).channel, 1);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid->frequencyEditor()));
        QCOMPARE(grid->frequencyEditor()->text(), QStringLiteral("600"));
        // Three backspaces remove the three typed digits of "600".
        for (int i = 0; i < 3; ++i) {
            pressKey(Qt::Key_Backspace);
        }
        typeText(QStringLiteral("430"));
        pressKey(Qt::Key_Return);
        // The entered "430" is stored with five decimals.
        QCOMPARE(w.editingState().channels.row(1).rxFrequency, QStringLiteral("430.00000"));
        clickCell(grid, 2, 3);
        typeText(QStringLiteral("430"));
        pressKey(Qt::Key_Return);
        QCOMPARE(w.editingState().channels.row(2).rxFrequency, QStringLiteral("430.00000"));
        // Closing with the new channel unsaved asks; Cancel keeps the window.
        attempts = 0;
        seen.clear();
        QTimer canceller;
        canceller.setInterval(20);
        connect(&canceller, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen << box->text();
                // Cancel is found by its role, so the click does not depend on the order of the
                // buttons.
                QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
            } else if (++attempts > 150) {
                canceller.stop();
            }
        });
        canceller.start();
        w.close();
        canceller.stop();
        QCOMPARE(seen, QStringList{QStringLiteral("信道或设置已修改，是否保存？")});
        QVERIFY(w.isVisible());
        // Marks the edits saved before the window goes out of scope at the end of the test.
        w.projectCommands().markSaved();
    }

    // The fixture opens no port by default, so Read asks for one instead of starting a session.
    void readWithoutPortAsksForOne() {
        WindowFixture f;
        MainWindow& w = f.start();
        pressKey(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY(f.prompter.shown.at(0).text.startsWith(QStringLiteral("通信端口未打开")));
        // No session started, so the read command stays enabled.
        QVERIFY(command(w, "mnureadFre")->isEnabled());
    }

    void functionSettingsFollowLists() {
        WindowFixture f;
        MainWindow& w = f.start();
        auto* timeOut = w.findChild<QComboBox*>(QStringLiteral("Combo3"));
        timeOut->setFocus();
        // Two Down presses move the time-out from its default index 1 to 3, which by the 15-second
        // steps reads 60 seconds.
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Down);
        QCOMPARE(w.editingState().functionSettings.timeOut, 3);
        QCOMPARE(timeOut->currentText(), QStringLiteral("60 秒"));
        auto* beep = w.findChild<QComboBox*>(QStringLiteral("Combo7"));
        beep->setFocus();
        // Up moves the beep list from its default 1 to 0, and the state becomes unsaved.
        pressKey(Qt::Key_Up);
        QCOMPARE(w.editingState().functionSettings.beep, 0);
        QVERIFY(w.hasUnsavedChanges());
    }

    void bandChange_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("OK clears") << int(ButtonId::Ok) << true;
        QTest::newRow("Cancel keeps") << int(ButtonId::Cancel) << false;
    }
    void bandChange() {
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        WindowFixture f;
        MainWindow& w = f.start();
        // Channel 4 in use gives the band change something to clear, which brings the question.
        w.editingState().channels.setRow(4, usedRow(QStringLiteral("450.00000")));
        f.prompter.answers = {answer};
        QComboBox* band = w.bandFrame()->bandList();
        band->setFocus();
        const QString confirmedBand = band->currentText();
        // End moves the band list to its last item, which becomes model 6 once confirmed.
        pressKey(Qt::Key_End); // 600-720MHz
        // Cancel puts the list back on the band the table holds.
        QCOMPARE(band->currentText(), cleared ? QStringLiteral("600-720MHz") : confirmedBand);
        // OK takes the new band and clears the channels; Cancel keeps the model at 0.
        QCOMPARE(w.editingState().functionSettings.model, cleared ? 6 : 0);
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown.at(0).title, QStringLiteral("注意！"));
        QCOMPARE(f.prompter.shown.at(0).type, MessageType::OkCancelQuestion);
        QCOMPARE(w.editingState().channels.row(4).isProgrammed(), !cleared);
        QCOMPARE(w.editingState().functionSettings.confirmedModelIndex, cleared ? 6 : 0);
        // Back to the first band: a question only where the table moved away from it.
        pressKey(Qt::Key_Home);
        QCOMPARE(f.prompter.shown.size(), cleared ? 2 : 1);
    }

    // Emptying the channel a fixed scan priority names says so at once and
    // moves the priority as the dialog's rule would; an open Optional function
    // dialog follows, so its OK cannot store the emptied channel.
    void emptyingFixedPriorityChannel_data() {
        QTest::addColumn<bool>("otherChannel");
        QTest::addColumn<bool>("bandChange");
        QTest::addColumn<int>("priorityAfter");
        QTest::addColumn<int>("preferredAfter");
        // With channel 6 still in use the priority stays at 1 and the preferred channel moves to
        // index 5, channel 6; with none left the priority becomes 0 and the preferred index goes
        // back to 2.
        QTest::newRow("delete, another channel left") << true << false << 1 << 5;
        QTest::newRow("delete, none left") << false << false << 0 << 2;
        QTest::newRow("band change clears") << true << true << 0 << 2;
    }
    void emptyingFixedPriorityChannel() {
        QFETCH(bool, otherChannel);
        QFETCH(bool, bandChange);
        QFETCH(int, priorityAfter);
        QFETCH(int, preferredAfter);
        WindowFixture f;
        MainWindow& w = f.start();
        EditingState& state = w.editingState();
        state.channels.setRow(3, usedRow(QStringLiteral("440.00000")));
        if (otherChannel) {
            state.channels.setRow(6, usedRow(QStringLiteral("445.00000")));
        }
        state.optionalFunctions.priority = 1;
        state.optionalFunctions.preferredChannel = 2; // channel 3
        // The dialog is opened first, so its lists must follow the change made while it is open.
        w.dialogs().openOptionalFunctions();
        auto* priority = w.dialogs().optionalFunctions()->findChild<QComboBox*>(QStringLiteral("Combo11"));
        auto* preferred = w.dialogs().optionalFunctions()->findChild<QComboBox*>(QStringLiteral("Combo12"));
        QCOMPARE(preferred->currentIndex(), 2);
        // Messages from opening the dialog are dropped, so the last text afterwards is the one
        // about the priority channel.
        f.prompter.shown.clear();
        if (bandChange) {
            f.prompter.answers = {ButtonId::Ok};
            // Choosing band 5 with OK clears every channel, channel 6 included, so the row expects
            // the outcome of no channel left.
            mzc::chooseBand(state, 5, f.prompter);
        } else {
            // Selecting channel 3's receive frequency, deleting it and confirming empties the
            // frequency, which takes the channel out of use.
            clickCell(w.grid(), 3, 1);
            pressKey(Qt::Key_A, Qt::ControlModifier);
            pressKey(Qt::Key_Delete);
            pressKey(Qt::Key_Return);
            QVERIFY(!state.channels.row(3).isProgrammed());
        }
        const QString said = f.prompter.texts().constLast();
        QVERIFY2(said.startsWith(QStringLiteral("信道3是固定的扫描优先信道")), qPrintable(said));
        QCOMPARE(state.optionalFunctions.priority, priorityAfter);
        QCOMPARE(state.optionalFunctions.preferredChannel, preferredAfter);
        // The dialog's two lists show the same moved values as the editing state.
        QCOMPARE(priority->currentIndex(), priorityAfter);
        QCOMPARE(preferred->currentIndex(), preferredAfter);
    }

    void portMenuListsVirtualRadio() {
        WindowFixture f;
        MainWindow& w = f.start();
        // The present-port actions are built from the ports found at refresh time; the virtual
        // radio is found by its "portName" property.
        w.portMenu().refreshPresentPorts();
        QAction* sim = nullptr;
        for (QAction* a : w.portMenu().presentPortActions()) {
            if (a->property("portName").toString() == QLatin1String("sim")) {
                sim = a;
            }
        }
        QVERIFY(sim);
        QCOMPARE(sim->text(), QStringLiteral("虚拟对讲机 (sim)"));
        sim->trigger();
        QVERIFY(sim->isChecked());
        QVERIFY(w.ports().isOpen());
        QVERIFY(w.session().transport());
        // A numbered port that does not exist takes the mark away and says so.
        w.findChild<QAction*>(QStringLiteral("mnucom8"))->trigger();
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY(!w.findChild<QAction*>(QStringLiteral("mnucom8"))->isChecked());
        // Choosing sim again makes it the port written to the parameter file on close, after the
        // three zero bytes.
        sim->trigger();
        w.close();
        QCOMPARE(f.parameterBytes(), QByteArray("\0\0\0sim", 6));
    }

    // A radio on a pseudo-terminal, chosen by its device name, through the real
    // serial port code.
    void writeAndReadPseudoTerminalRadio() {
        // Starts a radio behind a pseudo-terminal; sim.device is the device name the window is
        // given.
        SimProcess sim({});
        QVERIFY(sim.start());
        WindowFixture f;
        MainWindow& w = f.start();
        QString offered;
        // The asker receives the current port name and answers with the pseudo-terminal's device;
        // no port is open yet, so the name offered is empty.
        w.portMenu().setNameAsker([&](const QString& current) {
            offered = current;
            return sim.device;
        });
        w.portMenu().refreshPresentPorts();
        // The other-port action asks for a name and opens it through the serial port code.
        w.portMenu().otherPortAction()->trigger();
        QVERIFY(w.ports().isOpen());
        QVERIFY(offered.isEmpty());
        QVERIFY(f.prompter.shown.isEmpty());
        // The device now appears in the menu, checked.
        w.portMenu().refreshPresentPorts();
        const QList<QAction*> listed = w.portMenu().presentPortActions();
        QVERIFY(std::any_of(listed.begin(), listed.end(), [&](QAction* a) {
            return a->property("portName").toString() == sim.device && a->isChecked();
        }));

        EditingState& state = w.editingState();
        enterFrequency(w.grid(), 3, 1, QStringLiteral("450.0125"));
        state.functionSettings.beep = 0;
        auto* status = statusLine(w);
        // Ctrl+W writes to the radio; a real serial link is slower, so the waits are 15 seconds.
        pressKey(Qt::Key_W, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("写频成功！"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(command(w, "mnuwriteFre")->isEnabled(), 15000);
        // The rows as written are kept so the read can be compared with them.
        const auto rows = state.channels.rows();
        // Written but never saved: New asks, the changes are discarded. After New
        // there is nothing unsaved, so Read has nothing to ask.
        state.functionSettings.beep = 1;
        f.prompter.answers = {ButtonId::No};
        command(w, "mnuNew")->trigger();
        pressKey(Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("读频成功！"), 15000);
        QCOMPARE(state.channels.rows(), rows);
        QCOMPARE(state.functionSettings.beep, 0);
        // The only message of the whole test is New's save question: opening the port, writing and
        // reading asked nothing.
        QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("信道或设置已修改，是否保存？")});
        QTRY_VERIFY_WITH_TIMEOUT(command(w, "mnureadFre")->isEnabled(), 15000);
        w.close();
        // The parameter file ends with the device name in UTF-8 after the three zero bytes.
        QCOMPARE(f.parameterBytes(), QByteArray("\0\0\0", 3) + sim.device.toUtf8());
    }

    void writeAndReadVirtualRadio() {
        WindowFixture f;
        f.writeParameters(QByteArray("\0\0\0sim", 6));
        MainWindow& w = f.start();
        QVERIFY(w.ports().isOpen());
        EditingState& state = w.editingState();
        ChannelGrid* grid = w.grid();
        enterFrequency(grid, 1, 1, QStringLiteral("435.125"));
        enterFrequency(grid, 2, 1, QStringLiteral("446.00625"));
        state.functionSettings.squelchGrade = 5;
        const CodeplugImage written = encodeImage(state.snapshot());
        auto* progress = w.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        auto* status = statusLine(w);
        // Counts how often the progress bar is shown during the write, and the spy records each
        // value it takes.
        ShowCounter progressShown;
        progress->installEventFilter(&progressShown);
        QSignalSpy progressValues(progress, &QProgressBar::valueChanged);

        pressKey(Qt::Key_W, Qt::ControlModifier);
        // Right after the key the read command and the tool bar are disabled, so no other command
        // can start while the session runs.
        QVERIFY(!command(w, "mnureadFre")->isEnabled());
        QVERIFY(!toolBar(w)->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("写频成功！"), 10000);
        // The progress bar was shown exactly once for the whole write and is hidden again at the
        // end.
        QCOMPARE(progressShown.shown, 1);
        QCOMPARE(progressValues.constLast().at(0).toInt(), 460);
        QTRY_VERIFY_WITH_TIMEOUT(command(w, "mnureadFre")->isEnabled(), 10000);
        QVERIFY(toolBar(w)->isEnabled());
        QVERIFY(!progress->isVisible());
        // Only the first 0x170 bytes of the radio's image are compared with the encoded editing
        // state.
        QCOMPARE(w.ports().virtualRadio()->image().toByteArray().left(0x170),
                 written.toByteArray().left(0x170));

        // Change the table, then read the radio back into it.
        const auto rows = state.channels.rows();
        state.functionSettings.squelchGrade = 1;
        f.prompter.answers = {ButtonId::No};
        command(w, "mnuNew")->trigger();
        // The tool bar's read action reads the same radio back into the table that New cleared.
        command(w, "read")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("读频成功！"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(command(w, "read")->isEnabled(), 10000);
        QCOMPARE(state.channels.rows(), rows);
        // The squelch grade comes back from the radio as 5, the value written, not the 1 set
        // afterwards.
        QCOMPARE(state.functionSettings.squelchGrade, 5);
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("Combo9"))->currentIndex(), 5);
        QVERIFY(!w.hasUnsavedChanges());
        QCOMPARE(f.prompter.shown.size(), 1); // the save question of New
    }
};

// QTEST_MAIN makes the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
