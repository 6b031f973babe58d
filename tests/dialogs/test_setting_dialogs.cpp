// The key settings, embedded information, power calibration and access code
// dialogs with real gestures, and how every dialog follows a decoded image.
#include "common/image_fixtures.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "common/dialog_fixture.h"
#include "common/gestures.h"
#include "gui/dialogs/access_code_dialog.h"
#include "gui/dialogs/embedded_info_dialog.h"
#include "gui/dialogs/filtered_line_edit.h"
#include "gui/dialogs/key_settings_dialog.h"
#include "gui/dialogs/optional_functions_dialog.h"
#include "gui/dialogs/power_calibration_dialog.h"
#include "gui/dialogs/test_frequency_dialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolTip>
#include <QtTest>

namespace mzc {

using test::DialogFixture;
using test::child;
using test::press;

namespace {

// Knocks every label of the lock once, each with the same second argument, 10.
// knockEnablesDecodeDisables shows that this opens the lock and shows the relock button.
void knock(CalibrationLock& lock) {
    for (int label = 0; label < CalibrationLock::knockLabelCount; ++label) {
        lock.knock(label, 10);
    }
}

} // namespace

// Each test gets a fresh DialogFixture with its own state, dialogs, lock and prompter, so no value
// or open window carries over.
class SettingDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DialogFixture> f;

private slots:
    // Qt Test calls init before every test function, and before each data row of a data-driven
    // one.
    void init() { f = std::make_unique<DialogFixture>(); }
    void cleanup() { f.reset(); }

    // Every dialog exists from the start, but none is shown until its open call.
    void createdHidden() {
        const QList<QWidget*> windows = f->dialogs.windows();
        QStringList names;
        for (QWidget* window : windows) {
            names << window->objectName();
            QVERIFY(window->isWindow());
            QVERIFY(!window->isVisible());
        }
        // windows() must list the six forms in this order, each as its own top-level window.
        QCOMPARE(names, (QStringList{QStringLiteral("Form2"), QStringLiteral("Form3"), QStringLiteral("Form4"),
                                     QStringLiteral("Form5"), QStringLiteral("Form6"), QStringLiteral("Form7")}));
    }

    // The keyboard starts in the controls; OK and Cancel come last in the Tab order.
    void tabOrder_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("first");
        QTest::newRow("optional functions") << QStringLiteral("Form5") << QStringLiteral("Combo6");
        QTest::newRow("keys") << QStringLiteral("Form6") << QStringLiteral("Combo1");
        QTest::newRow("embedded information") << QStringLiteral("Form7") << QStringLiteral("Text1");
        // (In the grid, Tab and Shift+Tab move from cell to cell.)
        QTest::newRow("test frequencies") << QStringLiteral("Form4") << QStringLiteral("mfgrid1");
    }
    // Opens the four dialogs that take keyboard entry and picks the row's form by object name;
    // activation must land focus on the first control.
    void tabOrder() {
        QFETCH(QString, form);
        QFETCH(QString, first);
        f->dialogs.openOptionalFunctions();
        f->dialogs.openKeySettings();
        f->dialogs.openEmbeddedInfo();
        f->dialogs.openTestFrequencies();
        QWidget* window = nullptr;
        for (QWidget* w : f->dialogs.windows()) {
            // The loop keeps the last window whose object name matches the row's form.
            window = w->objectName() == form ? w : window;
        }
        QVERIFY(test::activate(*window));
        QCOMPARE(window->focusWidget()->objectName(), first);
        // In Form4 the grid keeps Tab for itself, so the Backtab checks below do not apply.
        if (form == QLatin1String("Form4")) {
            return;
        }
        // Shift+Tab from the first control reaches Cancel, then OK.
        QTest::keyClick(window->focusWidget(), Qt::Key_Backtab);
        // Cancel comes first going backwards because it is last in the Tab order.
        QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("Command2"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Backtab);
        QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("Command1"));
    }

    // Key settings

    void keysAfterStartUp() {
        f->dialogs.openKeySettings();
        QWidget* keys = f->dialogs.keySettings();
        QCOMPARE(keys->windowTitle(), QStringLiteral("键设定"));
        QCOMPARE(child<QComboBox>(keys, "Combo1")->currentText(), QStringLiteral("瞬时取消静噪"));
        QCOMPARE(child<QComboBox>(keys, "Combo2")->currentText(), QStringLiteral("扫描"));
        // Twelve entries, so valid positions are 0 to 11; keyValueOutsideTheList feeds values
        // beyond that.
        QCOMPARE(child<QComboBox>(keys, "Combo1")->count(), 12);
    }

    void keyValueOutsideTheList_data() {
        QTest::addColumn<int>("value");
        // 12 is one past the last position of a twelve-entry list; 15 and -1 lie further out, on
        // both sides.
        QTest::newRow("15") << 15;
        QTest::newRow("12") << 12;
        QTest::newRow("-1") << -1;
    }
    void keyValueOutsideTheList() {
        QFETCH(int, value);
        f->state.keySettings.pf1 = value;
        f->dialogs.openKeySettings();
        QWidget* keys = f->dialogs.keySettings();
        // A value with no list entry shows "OFF".
        QCOMPARE(child<QComboBox>(keys, "Combo1")->currentText(), QStringLiteral("OFF"));
        press(keys, "Command1");
        // OK then stores the position of "OFF", 1, so a pf1 of 15 comes back as 1, while pf2 keeps
        // its start-up 6.
        QCOMPARE(f->state.keySettings.pf1, 1);
        QCOMPARE(f->state.keySettings.pf2, 6);
    }

    void keysOkAndCancel() {
        f->dialogs.openKeySettings();
        QWidget* keys = f->dialogs.keySettings();
        test::chooseItem(*child<QComboBox>(keys, "Combo2"), 11);
        press(keys, "Command2");
        // Cancel leaves pf2 at its start-up value 6, although 11 was chosen.
        QCOMPARE(f->state.keySettings.pf2, 6);
        f->dialogs.openKeySettings();
        // keys is the pointer taken before Cancel, so reopening shows the same widget, reloaded
        // from the state at index 6.
        QCOMPARE(child<QComboBox>(keys, "Combo2")->currentIndex(), 6);
        test::chooseItem(*child<QComboBox>(keys, "Combo2"), 11);
        test::chooseItem(*child<QComboBox>(keys, "Combo1"), 0);
        press(keys, "Command1");
        QVERIFY(!keys->isVisible());
        // OK stores both lists at once: pf1 0, pf2 11.
        QCOMPARE(f->state.keySettings, (KeySettings{0, 11}));
    }

    // Embedded information

    // A line takes, typed or pasted, what its 32 bytes hold: an ASCII character
    // takes one, a Chinese character two. What does not fit is refused whole,
    // never cut, and the message says the limit.
    void infoLineLimit() {
        f->dialogs.openEmbeddedInfo();
        QWidget* info = f->dialogs.embeddedInfo();
        QVERIFY(test::activate(*info));
        auto* line = child<FilteredLineEdit>(info, "Text1");
        // 32 ASCII characters, exactly the byte limit.
        const QString full = QStringLiteral("MZ-C216 Radio 0123456789abcdefgh");
        QCOMPARE(full.size(), 32);
        // Each of X, Y and Z would make 33 bytes, so each is refused and the message names 33.
        test::retype(*line, full + QStringLiteral("XYZ"));
        QCOMPARE(line->text(), full);
        const QString full32 =
            QStringLiteral("此栏最多 32 个字节（一个汉字占 2 个字节），加上这次输入将占 %1 个字节，"
                           "因此未输入。");
        QCOMPARE(line->lastRefusal(), full32.arg(33));
        // QTRY_COMPARE polls until the tool tip shows the message or the wait times out.
        QTRY_COMPARE(QToolTip::text(), full32.arg(33));
        // A selection lets a character replace it, as far as the bytes allow.
        line->setSelection(0, 2);
        test::typeCharacters(line, QStringLiteral("中"));
        QCOMPARE(line->text(), QStringLiteral("中-C216 Radio 0123456789abcdefgh"));
        QTest::keyClick(line, Qt::Key_End);
        // With the line full again, # would make 33 bytes and is refused.
        QTest::keyClicks(line, QStringLiteral("#"));
        QCOMPARE(line->text(), QStringLiteral("中-C216 Radio 0123456789abcdefgh"));
        // A Chinese character takes the place of two ASCII characters, not of one.
        line->setSelection(1, 1);
        test::typeCharacters(line, QStringLiteral("文"));
        QCOMPARE(line->text(), QStringLiteral("中-C216 Radio 0123456789abcdefgh"));
        // With "-C" selected, 30 + 2 = 32 bytes, so 文 goes in.
        line->setSelection(1, 2);
        test::typeCharacters(line, QStringLiteral("文"));
        QCOMPARE(line->text(), QStringLiteral("中文216 Radio 0123456789abcdefgh"));
        // Backspace works at any length.
        QTest::keyClick(line, Qt::Key_Backspace);
        // The text had 30 characters; one Backspace leaves 29, although the line was full.
        QCOMPARE(line->text().size(), 29);
        // Pasted text that does not fit is refused whole: the box keeps its text.
        auto* second = child<FilteredLineEdit>(info, "Text2");
        second->setFocus();
        test::retype(*second, QStringLiteral("ab"));
        // 40 bytes pasted onto the 2 already there make 42, so the paste is refused whole and "ab"
        // stays.
        QGuiApplication::clipboard()->setText(QString(40, u'x'));
        QTest::keyClick(second, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(second->text(), QStringLiteral("ab"));
        QCOMPARE(second->lastRefusal(), full32.arg(42));
        test::retype(*second, QString());
        // Seventeen Chinese characters make 34 bytes, so they are refused even in an empty box.
        QGuiApplication::clipboard()->setText(QStringLiteral("一二三四五六七八九十甲乙丙丁戊己庚"));
        QTest::keyClick(second, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(second->text(), QString());
        QCOMPARE(second->lastRefusal(), full32.arg(34));
        // One character fewer, 32 bytes, fits exactly.
        QGuiApplication::clipboard()->setText(QStringLiteral("一二三四五六七八九十甲乙丙丁戊己"));
        QTest::keyClick(second, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(second->text(), QStringLiteral("一二三四五六七八九十甲乙丙丁戊己"));
        press(info, "Command1");
        QCOMPARE(f->state.embeddedInfo.infoLine1, line->text());
        QCOMPARE(f->state.embeddedInfo.infoLine2, second->text());
        // What the dialog stored is what the radio gets back.
        EditingState radio;
        // Encoding the stored state and decoding it into a fresh one must give back both lines
        // unchanged, Chinese characters included.
        mzc::test::decodeInto(encodeImage(f->state.snapshot()).toByteArray(), radio);
        QCOMPARE(radio.embeddedInfo, f->state.embeddedInfo);
    }

    // A character GBK cannot hold is refused, typed or pasted, with a short
    // message in the interface language; the rest of the entry goes in.
    void infoLineRefusesWhatGbkCannotHold_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("gesture"); // "key", "paste" or "input method"
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        const QString key = QStringLiteral("key");
        const QString paste = QStringLiteral("paste");
        const QString emoji = QStringLiteral("\U0001F600");
        // language is cast to UiLanguage; as the row names say, 0 is Simplified Chinese, 1 English
        // and 2 Traditional Chinese.
        QTest::newRow("typed, Chinese") << 0 << key << QStringLiteral("ß") << QString()
                                        << QStringLiteral("“ß”无法存入对讲机（GBK 编码中没有这个字符），未输入。");
        QTest::newRow("typed emoji, English")
            << 1 << key << emoji << QString()
            << QStringLiteral(
                   "The radio cannot store \"%1\" (GBK has no such character); it was not entered.")
                   .arg(emoji);
        // A paste drops only what GBK lacks: ß goes, 中 and € stay, and the message names only ß.
        QTest::newRow("pasted, Traditional") << 2 << paste << QStringLiteral("Aß中€") << QStringLiteral("A中€")
                                             << QStringLiteral("“ß”無法存入對講機（GBK 編碼中沒有這個字符），未輸入。");
        QTest::newRow("pasted emoji, English")
            << 1 << paste << QStringLiteral("Tel%1 110").arg(emoji) << QStringLiteral("Tel 110")
            << QStringLiteral(
                   "The radio cannot store \"%1\" (GBK has no such character); it was not entered.")
                   .arg(emoji);
        // Two refused characters give one message that lists both, in the plural form.
        QTest::newRow("two pasted, English")
            << 1 << paste << QStringLiteral("Aßcø") << QStringLiteral("Ac")
            << QStringLiteral(
                   "The radio cannot store \"ß\", \"ø\" (GBK has no such characters); they were not "
                   "entered.");
        // An input method commit of several characters is filtered the same way as a paste.
        QTest::newRow("input method, Chinese")
            << 0 << QStringLiteral("input method") << QStringLiteral("对讲ß机") << QStringLiteral("对讲机")
            << QStringLiteral("“ß”无法存入对讲机（GBK 编码中没有这个字符），未输入。");
    }
    void infoLineRefusesWhatGbkCannotHold() {
        QFETCH(int, language);
        QFETCH(QString, gesture);
        QFETCH(QString, entered);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        // The gesture happens in the row's language, so the message is built in it.
        setUiLanguage(static_cast<UiLanguage>(language));
        f->dialogs.openEmbeddedInfo();
        QWidget* info = f->dialogs.embeddedInfo();
        QVERIFY(test::activate(*info));
        auto* line = child<FilteredLineEdit>(info, "Text1");
        line->setFocus();
        if (gesture == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(entered);
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        } else if (gesture == QLatin1String("input method")) {
            QInputMethodEvent commit;
            commit.setCommitString(entered);
            // A commit string delivers the whole text in one event, as an input method does.
            QApplication::sendEvent(line, &commit);
        } else {
            // One key press that types the whole character (a surrogate pair for the emoji).
            QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, entered, Qt::NoModifier);
        }
        // Switching back before the checks shows that lastRefusal and the tool tip keep the text
        // built in the gesture's language. It also leaves the Chinese interface that the other
        // tests' expected texts are written in.
        setUiLanguage(Language::Simplified);
        QCOMPARE(line->text(), shown);
        QCOMPARE(line->lastRefusal(), message);
        QTRY_COMPARE(QToolTip::text(), message);
        press(info, "Command1");
        // OK stores only what the filter let in.
        QCOMPARE(f->state.embeddedInfo.infoLine1, shown);
    }

    void infoCancel() {
        f->state.embeddedInfo.infoLine1 = QStringLiteral("kept");
        f->dialogs.openEmbeddedInfo();
        QWidget* info = f->dialogs.embeddedInfo();
        QVERIFY(test::activate(*info));
        test::retype(*child<QLineEdit>(info, "Text1"), QStringLiteral("discarded"));
        // close() returning true means the close box was accepted; like Cancel, it discards the
        // typed text.
        QVERIFY(info->close());
        QCOMPARE(f->state.embeddedInfo.infoLine1, QStringLiteral("kept"));
        f->dialogs.openEmbeddedInfo();
        // Reopening reloads from the state, so the discarded text is gone from the widget too.
        QCOMPARE(child<QLineEdit>(info, "Text1")->text(), QStringLiteral("kept"));
    }

    // Power calibration

    void calibrationAfterStartUp() {
        f->dialogs.openDebugCalibration();
        QWidget* power = f->dialogs.powerCalibration();
        QCOMPARE(power->windowTitle(), QStringLiteral("调试"));
        // Start-up values are 208 for Slider1 and 92 for Slider3, each mirrored by its label.
        QCOMPARE(child<QSlider>(power, "Slider1")->value(), 208);
        QCOMPARE(child<QLabel>(power, "Lblpower1")->text(), QStringLiteral("208"));
        QCOMPARE(child<QSlider>(power, "Slider3")->value(), 92);
        QCOMPARE(child<QLabel>(power, "Lblpower3")->text(), QStringLiteral("92"));
        // Both sliders start locked, and the relock button starts hidden.
        QVERIFY(!child<QSlider>(power, "Slider1")->isEnabled());
        QVERIFY(!child<QSlider>(power, "Slider3")->isEnabled());
        QVERIFY(!f->lock.relockButtonVisible());
        // Cancel leaves without storing, like the close box.
        QVERIFY(power->findChild<QPushButton*>(QStringLiteral("Command2")));
        // A locked slider's value reads as locked too.
        QVERIFY(!child<QLabel>(power, "Lblpower1")->isEnabled());
        QSlider* slider = child<QSlider>(power, "Slider1");
        // The range is 0 to 255, with a single step of 1 and a page step of 5; the key tests count
        // on these steps.
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 255);
        QCOMPARE(slider->singleStep(), 1);
        QCOMPARE(slider->pageStep(), 5);
    }

    void knockEnablesDecodeDisables() {
        f->dialogs.openDebugCalibration();
        QWidget* power = f->dialogs.powerCalibration();
        knock(f->lock);
        QVERIFY(child<QSlider>(power, "Slider1")->isEnabled());
        QVERIFY(child<QSlider>(power, "Slider3")->isEnabled());
        QVERIFY(f->lock.relockButtonVisible());
        // Decoding an image, even the state's own, relocks: the sliders are disabled, the relock
        // button is hidden and calibrationUnlocked is false.
        const CodeplugImage image = encodeImage(f->state.snapshot());
        mzc::test::decodeInto(image.toByteArray(), f->state);
        QVERIFY(!child<QSlider>(power, "Slider1")->isEnabled());
        QVERIFY(!child<QSlider>(power, "Slider3")->isEnabled());
        QVERIFY(!f->lock.relockButtonVisible());
        QVERIFY(!f->state.calibrationUnlocked());
    }

    void relockDisablesTheSliders() {
        f->dialogs.openDebugCalibration();
        QWidget* power = f->dialogs.powerCalibration();
        knock(f->lock);
        // One relockClick is not enough: the sliders stay enabled.
        f->lock.relockClick(20.0);
        QVERIFY(child<QSlider>(power, "Slider3")->isEnabled());
        // A second click, with 20.5 against the first's 20.0, locks both sliders and hides the
        // relock button.
        f->lock.relockClick(20.5);
        QVERIFY(!child<QSlider>(power, "Slider1")->isEnabled());
        QVERIFY(!child<QSlider>(power, "Slider3")->isEnabled());
        QVERIFY(!f->lock.relockButtonVisible());
    }

    void sliderKeysAndStoring_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("leave"); // the button pressed, or empty for the close box
        QTest::newRow("OK stores") << true << QString();
        QTest::newRow("close box keeps the old values") << false << QString();
        QTest::newRow("Cancel keeps the old values") << false << QStringLiteral("Command2");
    }
    void sliderKeysAndStoring() {
        QFETCH(bool, ok);
        QFETCH(QString, leave);
        // The lock is opened before the dialog is shown, so the sliders take keys.
        knock(f->lock);
        f->dialogs.openDebugCalibration();
        QWidget* power = f->dialogs.powerCalibration();
        QVERIFY(test::activate(*power));
        QSlider* high = child<QSlider>(power, "Slider1");
        high->setFocus();
        // From 208, Right adds the single step to give 209; PageUp then adds the page step to give
        // 214.
        QTest::keyClick(high, Qt::Key_Right);
        QCOMPARE(child<QLabel>(power, "Lblpower1")->text(), QStringLiteral("209"));
        QTest::keyClick(high, Qt::Key_PageUp);
        QCOMPARE(child<QLabel>(power, "Lblpower1")->text(), QStringLiteral("214"));
        QSlider* low = child<QSlider>(power, "Slider3");
        low->setFocus();
        // Home drops Slider3 to its minimum, 0.
        QTest::keyClick(low, Qt::Key_Home);
        QCOMPARE(child<QLabel>(power, "Lblpower3")->text(), QStringLiteral("0"));
        if (ok) {
            press(power, "Command1");
        } else if (!leave.isEmpty()) {
            press(power, qPrintable(leave));
        } else {
            QVERIFY(power->close());
        }
        QVERIFY(!power->isVisible());
        // Only OK stores {214, 0}; Cancel and the close box leave the default PowerCalibration.
        QCOMPARE(f->state.powerCalibration, ok ? (PowerCalibration{214, 0}) : PowerCalibration{});
        f->dialogs.openDebugCalibration();
        // The reopened dialog shows what the state holds: 214 after OK, the unchanged value
        // otherwise, so unsaved slider moves are dropped.
        QCOMPARE(high->value(), f->state.powerCalibration.txHightPower);
        QCOMPARE(child<QLabel>(power, "Lblpower1")->text(), QString::number(high->value()));
    }

    void lockedSlidersTakeNoInput() {
        f->dialogs.openDebugCalibration();
        QWidget* power = f->dialogs.powerCalibration();
        QVERIFY(test::activate(*power));
        QSlider* high = child<QSlider>(power, "Slider1");
        QTest::mouseClick(high, Qt::LeftButton, {}, QPoint(2, high->height() / 2));
        QTest::keyClick(high, Qt::Key_Home);
        // Neither a click near the left edge nor Home moves the locked slider from 208.
        QCOMPARE(high->value(), 208);
        press(power, "Command1");
        // OK on a locked dialog leaves the state's calibration at its default.
        QCOMPARE(f->state.powerCalibration, PowerCalibration{});
    }

    // The access code, offered by the calibration dialog.

    void accessCode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("leave"); // empty: Enter; otherwise the button pressed
        // The right and wrong codes differ only in their last digit; the third row types the right
        // code but leaves with Cancel.
        QTest::newRow("right code") << QStringLiteral("5307") << true << QString();
        QTest::newRow("wrong code") << QStringLiteral("5308") << false << QString();
        QTest::newRow("right code, Cancel") << QStringLiteral("5307") << false << QStringLiteral("Command2");
    }
    void accessCode() {
        QFETCH(QString, typed);
        QFETCH(bool, open);
        QFETCH(QString, leave);
        f->dialogs.openDebugCalibration();
        QWidget* power = f->dialogs.powerCalibration();
        // cmdPassword on the calibration dialog opens the access code box.
        press(power, "cmdPassword");
        QWidget* code = f->dialogs.accessCode();
        QVERIFY(code->isVisible());
        QCOMPARE(code->windowTitle(), QStringLiteral("密码"));
        QVERIFY(test::activate(*code));
        QLineEdit* box = child<QLineEdit>(code, "Text1");
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        QTest::keyClicks(box, typed);
        if (leave.isEmpty()) {
            // Enter acts as OK.
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            press(code, qPrintable(leave));
        }
        QVERIFY(!code->isVisible());
        // Only the right code confirmed with Enter unlocks the calibration and enables the
        // sliders.
        QCOMPARE(f->state.calibrationUnlocked(), open);
        QCOMPARE(child<QSlider>(power, "Slider1")->isEnabled(), open);
        // In none of the rows does the relock button show, unlike after knock.
        QVERIFY(!f->lock.relockButtonVisible());
        // A cancelled box tries no code: no message.
        QCOMPARE(f->prompter.texts(), open || !leave.isEmpty()
                                          ? QStringList{}
                                          : QStringList{QStringLiteral("密码错误，请与管理员联系！")});
        // The next opening starts with an empty box.
        f->dialogs.openAccessCode();
        // box is the widget from the first opening; reopening clears it, whatever was typed.
        QCOMPARE(box->text(), QString());
    }

    // A visible dialog shows a decoded image at once; a hidden one on its next opening.

    void followsDecodedImage_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("shown");
        // Each row names a form, one of its controls, and the text that control shows once the
        // image built below is decoded.
        QTest::newRow("optional functions")
            << QStringLiteral("Form5") << QByteArray("Combo8") << QStringLiteral("3 秒");
        QTest::newRow("keys") << QStringLiteral("Form6") << QByteArray("Combo1")
                              << QStringLiteral("照明灯开关");
        QTest::newRow("embedded information")
            << QStringLiteral("Form7") << QByteArray("Text2") << QStringLiteral("Read back");
        QTest::newRow("test frequencies")
            << QStringLiteral("Form4") << QByteArray("mfgrid1") << QStringLiteral("446.00625");
        QTest::newRow("power calibration")
            << QStringLiteral("Form2") << QByteArray("Lblpower3") << QStringLiteral("77");
    }
    void followsDecodedImage() {
        QFETCH(QString, form);
        QFETCH(QByteArray, control);
        QFETCH(QString, shown);
        EditingState radio;
        // One field is set per dialog. The rows expect voxDelayTime 5 to show as "3 秒" in Combo8,
        // pf1 8 as "照明灯开关", pair 3 in grid row 3 and txLowPower 77 in Lblpower3.
        radio.optionalFunctions.voxDelayTime = 5;
        radio.keySettings.pf1 = 8;
        radio.embeddedInfo.infoLine2 = QStringLiteral("Read back");
        radio.testFrequencies.pairs[3] = {QStringLiteral("446.00625"), QStringLiteral("446.00625")};
        radio.powerCalibration.txLowPower = 77;
        const QByteArray image = encodeImage(radio.snapshot()).toByteArray();

        // All five dialogs are opened so each is visible when the image is decoded.
        f->dialogs.openOptionalFunctions();
        f->dialogs.openKeySettings();
        f->dialogs.openEmbeddedInfo();
        f->dialogs.openTestFrequencies();
        f->dialogs.openDebugCalibration();
        QWidget* window = nullptr;
        for (QWidget* w : f->dialogs.windows()) {
            window = w->objectName() == form ? w : window;
        }
        QVERIFY(window);
        const auto text = [&] {
            QWidget* w = child(window, control.constData());
            if (auto* list = qobject_cast<QComboBox*>(w)) {
                return list->currentText();
            }
            if (auto* box = qobject_cast<QLineEdit*>(w)) {
                return box->text();
            }
            if (auto* grid = qobject_cast<QTableWidget*>(w)) {
                // Row 3, column 1 is the receive frequency of pairs[3], set above.
                return grid->item(3, 1)->text();
            }
            // Anything else is the power calibration label Lblpower3.
            return qobject_cast<QLabel*>(w)->text();
        };
        // The fresh state must show something else first, so the match below proves the decode
        // changed it.
        QVERIFY(text() != shown);
        mzc::test::decodeInto(image, f->state);
        QCOMPARE(text(), shown);

        // Hidden while the next image comes in: the next opening shows it.
        window->hide();
        // While the window is hidden, decoding the default snapshot leaves the old text in place.
        mzc::test::decodeInto(encodeImage(StateSnapshot{}).toByteArray(), f->state);
        QCOMPARE(text(), shown);
        window->show();
        window->hide();
        // The open calls reload each dialog from the state, which now holds the default snapshot,
        // so the text no longer matches.
        f->dialogs.openOptionalFunctions();
        f->dialogs.openKeySettings();
        f->dialogs.openEmbeddedInfo();
        f->dialogs.openTestFrequencies();
        f->dialogs.openDebugCalibration();
        QVERIFY(text() != shown);
    }
};

} // namespace mzc

// QTEST_MAIN supplies main; the .moc include builds the meta-object code for the Q_OBJECT class
// declared here.
QTEST_MAIN(mzc::SettingDialogsTest)
#include "test_setting_dialogs.moc"
