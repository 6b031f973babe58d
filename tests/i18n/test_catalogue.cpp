// The caption catalogue: its content, and that every row finds its control in
// every window of the program.
#include "common/scripted_prompter.h"
#include "core/i18n/message_buttons.h"
#include "core/i18n/traditional.h"
#include "core/editor/calibration_lock.h"
#include "gui/app/main_window.h"
#include "gui/dialogs/dialog_set.h"
#include "gui/i18n/caption_applier.h"
#include "gui/i18n/caption_catalogue.h"
#include "gui/i18n/language_controller.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace mzc;

namespace {

QStringList listItems(const QString& window, const QString& control, UiLanguage language,
                      int controlIndex = -1) {
    QMap<int, QString> items;
    for (const CatalogueEntry& e : catalogue()) {
        if (e.window == window && e.control == control && e.controlIndex == controlIndex &&
            e.property == CaptionProperty::ListItem) {
            items.insert(e.index, e.text(language));
        }
    }
    return items.values();
}

// The text a control shows for a catalogue entry (tool tips are not read: only the
// main window has them).
QString shownText(QWidget* window, QObject* target, const CatalogueEntry& e) {
    switch (e.property) {
    case CaptionProperty::WindowTitle:
        return window->windowTitle();
    case CaptionProperty::Text:
        if (auto* label = qobject_cast<QLabel*>(target)) {
            return label->text();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(target)) {
            return button->text();
        }
        if (auto* frame = qobject_cast<QGroupBox*>(target)) {
            return frame->title();
        }
        return {};
    case CaptionProperty::Header:
        if (auto* view = qobject_cast<QAbstractItemView*>(target)) {
            return view->model()->headerData(e.index, Qt::Horizontal).toString();
        }
        return {};
    case CaptionProperty::ListItem:
        if (auto* list = qobject_cast<QComboBox*>(target)) {
            return list->itemText(e.index);
        }
        return {};
    case CaptionProperty::ToolTip:
        if (auto* widget = qobject_cast<QWidget*>(target); widget && e.index < 0) {
            return widget->toolTip();
        }
        break;
    }
    return {};
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void entriesAreUnique() {
        QSet<QString> keys;
        for (const CatalogueEntry& e : catalogue()) {
            const QString key = describeEntry(e);
            QVERIFY2(!keys.contains(key), qPrintable(key));
            keys.insert(key);
            QVERIFY2(!e.simplified.isEmpty(), qPrintable(key));
        }
        // Every row has its English text, the owner and developer lines too.
        QStringList emptyEnglish;
        for (const CatalogueEntry& e : catalogue()) {
            if (e.text(Language::English).isEmpty()) {
                emptyEnglish << describeEntry(e);
            }
        }
        QCOMPARE(emptyEnglish, QStringList());
    }

    // Every English text is English: no row keeps a Chinese text in its English
    // column, and none has stray spaces or quotes at its ends.
    void englishColumnIsEnglish() {
        for (const CatalogueEntry& e : catalogue()) {
            const QString key = describeEntry(e);
            const QString english = e.text(Language::English);
            for (const QChar c : english) {
                QVERIFY2(!(c.unicode() >= 0x2E80 && c.unicode() <= 0x9FFF) && !(c.unicode() >= 0xFF00),
                         qPrintable(key + QStringLiteral(": ") + english));
            }
            QVERIFY2(english == english.trimmed(), qPrintable(key));
            QVERIFY2(!english.endsWith(u'"') && !english.startsWith(u'"'), qPrintable(key));
        }
    }

    void entriesPerWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("count");
        // Form1: 48 captions, headers and tips, the File menu's 8 new items, the Edit
        // menu's 12 items, 17 list items, 40 + 10 + 10 numbered items; Write and
        // verify, Write to several radios and the Cancel button of a transfer; Backups;
        // the programming log and its database; Bench, Update channels and Compare with
        // radio; New from channel set, the View menu and its Plan check.
        QTest::newRow("Form1") << "Form1" << 48 + 8 + 12 + 17 + 60 + 3 + 1 + 2 + 3 + 3;
        // Form2 and Form3: their titles too, and the access code button's tip.
        QTest::newRow("Form2") << "Form2" << 1 + 8 + 1;
        QTest::newRow("Form3") << "Form3" << 1 + 3;
        QTest::newRow("Form4") << "Form4" << 6;
        // Form5: 19 captions and buttons, 19 designed list items of the VOX, scan
        // and PTT ID lists, 6 VOX delays, the 11 captions of the codes and the DTMF
        // frame, 23 designed DTMF items, the 2 headers of the auto-dial memories;
        // numbered: 10 VOX gains, 16 channels, 2 x 91 retrace times, 19 first-digit
        // delays, 16 D-key and 15 auto-reset times.
        QTest::newRow("Form5") << "Form5" << 19 + 19 + 6 + 11 + 23 + 2 + 10 + 16 + 2 * 91 + 19 + 16 + 15;
        // Form6: title, buttons, the two key captions, 2 x 12 key functions.
        QTest::newRow("Form6") << "Form6" << 3 + 2 + 24;
        QTest::newRow("Form7") << "Form7" << 3;
        // The about box retranslates itself (tr()).
        QTest::newRow("frmAbout: sets its own texts") << "frmAbout" << 0;
        // The title, the two modes, the added port's label and button, Verify,
        // the results' label and the three buttons.
        QTest::newRow("frmFleetWrite") << "frmFleetWrite" << 1 + 2 + 2 + 1 + 1 + 3;
        // The title, the folder's label, three headers, the empty list's line, three buttons.
        QTest::newRow("frmBackups") << "frmBackups" << 1 + 1 + 3 + 1 + 3;
    }
    void entriesPerWindow() {
        QFETCH(QString, window);
        QFETCH(int, count);
        QCOMPARE(catalogueOf(window).size(), count);
    }

    void lists_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("controlIndex");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstSimplified");
        QTest::addColumn<QString>("lastSimplified");
        QTest::addColumn<QString>("firstEnglish");
        QTest::addColumn<QString>("lastEnglish");
        QTest::newRow("time-out") << "Form1"
                                  << "Combo3" << -1 << 40 << "15 秒"
                                  << "600 秒"
                                  << "15 s"
                                  << "600 s";
        QTest::newRow("pre-alert") << "Form1"
                                   << "Combo4" << -1 << 11 << "关闭"
                                   << "10 秒"
                                   << "Off"
                                   << "10 s";
        QTest::newRow("squelch") << "Form1"
                                 << "Combo9" << -1 << 10 << "0 级"
                                 << "9 级"
                                 << "Level 0"
                                 << "Level 9";
        QTest::newRow("voice") << "Form1"
                               << "Combo2" << -1 << 3 << "关"
                               << "英文"
                               << "Off"
                               << "English";
        QTest::newRow("power") << "Form1"
                               << "Combo5" << 5 << 2 << "低"
                               << "高"
                               << "Low"
                               << "High";
        QTest::newRow("forbid") << "Form1"
                                << "Combo5" << 6 << 2 << "关闭"
                                << "载波"
                                << "Off"
                                << "Carrier";
        QTest::newRow("retrace A") << "Form5"
                                   << "Combo13" << -1 << 92 << "空"
                                   << "5.00 秒"
                                   << "Off"
                                   << "5.00 s";
        QTest::newRow("VOX delay") << "Form5"
                                   << "Combo8" << -1 << 6 << "0.3 秒"
                                   << "3 秒"
                                   << "0.3 s"
                                   << "3 s";
        QTest::newRow("DTMF rate") << "Form5"
                                   << "Combo0" << -1 << 4 << "6 位/秒"
                                   << "15 位/秒"
                                   << "6 digits/s"
                                   << "15 digits/s";
        QTest::newRow("first digit time") << "Form5"
                                          << "Combo16" << -1 << 4 << "OFF"
                                          << "1000 毫秒"
                                          << "Off"
                                          << "1000 ms";
        QTest::newRow("preferred channel") << "Form5"
                                           << "Combo12" << -1 << 16 << "01"
                                           << "16"
                                           << "01"
                                           << "16";
        QTest::newRow("first digit delay") << "Form5"
                                           << "Combo18" << -1 << 19 << "100 毫秒"
                                           << "1000 毫秒"
                                           << "100 ms"
                                           << "1000 ms";
        QTest::newRow("D key") << "Form5"
                               << "Combo19" << -1 << 17 << "D码"
                               << "16 秒"
                               << "D code"
                               << "16 s";
        QTest::newRow("auto reset") << "Form5"
                                    << "Combo21" << -1 << 16 << "关闭"
                                    << "15 秒"
                                    << "Off"
                                    << "15 s";
        QTest::newRow("VOX gain") << "Form5"
                                  << "Combo7" << -1 << 11 << "关闭"
                                  << "10"
                                  << "Off"
                                  << "10";
        QTest::newRow("scan mode") << "Form5"
                                   << "Combo15" << -1 << 4 << "选定"
                                   << "优先+当前"
                                   << "Selected"
                                   << "Priority + current";
        QTest::newRow("PF1") << "Form6"
                             << "Combo1" << -1 << 12 << "自动拨号"
                             << "暂时删除"
                             << "Auto dial"
                             << "Nuisance delete";
        QTest::newRow("PF2") << "Form6"
                             << "Combo2" << -1 << 12 << "自动拨号"
                             << "暂时删除"
                             << "Auto dial"
                             << "Nuisance delete";
    }
    void lists() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, controlIndex);
        QFETCH(int, count);
        QFETCH(QString, firstSimplified);
        QFETCH(QString, lastSimplified);
        QFETCH(QString, firstEnglish);
        QFETCH(QString, lastEnglish);
        const QStringList simplified = listItems(window, control, Language::Simplified, controlIndex);
        const QStringList english = listItems(window, control, Language::English, controlIndex);
        QCOMPARE(simplified.size(), count);
        QCOMPARE(english.size(), count);
        QCOMPARE(simplified.constFirst(), firstSimplified);
        QCOMPARE(simplified.constLast(), lastSimplified);
        QCOMPARE(english.constFirst(), firstEnglish);
        QCOMPARE(english.constLast(), lastEnglish);
    }

    // Every list item that is a number with a unit writes it one way in each
    // language: the number, a space, then 秒, 毫秒, 位/秒 or 级 in Chinese, s, ms
    // or digits/s in English. The list positions are not touched by this.
    void unitsHaveOneStyle_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("pattern");
        const QString chinese = QStringLiteral("^\\d+(\\.\\d+)? (秒|毫秒|位/秒|级)$");
        QTest::newRow("Simplified") << 0 << chinese;
        QTest::newRow("English") << 1 << QStringLiteral("^(\\d+(\\.\\d+)? (s|ms|digits/s)|Level \\d+)$");
        QTest::newRow("Traditional") << 2 << toTraditional(chinese);
    }
    void unitsHaveOneStyle() {
        QFETCH(int, language);
        QFETCH(QString, pattern);
        const QRegularExpression style(pattern);
        const QRegularExpression plainNumber(QStringLiteral("^\\d+$"));
        int withUnit = 0;
        for (const CatalogueEntry& e : catalogue()) {
            if (e.property != CaptionProperty::ListItem) {
                continue;
            }
            const QString text = catalogueText(e.window, e.control, e.controlIndex, e.property, e.index,
                                               static_cast<UiLanguage>(language));
            if (!text.contains(QRegularExpression(QStringLiteral("\\d"))) ||
                plainNumber.match(text).hasMatch()) {
                continue;
            }
            QVERIFY2(style.match(text).hasMatch(),
                     qPrintable(describeEntry(e) + QStringLiteral(": ") + text));
            ++withUnit;
        }
        // The time-outs, VOX delays, squelch levels, retrace times, DTMF rates and times,
        // D key and auto-reset times: 40 + 10 + 6 + 10 + 2 * 91 + 4 + 3 + 3 + 19 + 16 + 15.
        QCOMPARE(withUnit, 40 + 10 + 6 + 10 + 2 * 91 + 4 + 3 + 3 + 19 + 16 + 15);
    }

    void channelTexts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("texts");
        QTest::newRow("Simplified") << 0 << "关闭 低 高 关闭 载波 窄带 宽带 无 有";
        QTest::newRow("English") << 1 << "Off Low High Off Carrier Narrow Wide No Yes";
        QTest::newRow("Traditional") << 2 << "關閉 低 高 關閉 載波 窄帶 寬帶 無 有";
        QTest::newRow("other as English") << 9 << "Off Low High Off Carrier Narrow Wide No Yes";
    }
    void channelTexts() {
        QFETCH(int, language);
        QFETCH(QString, texts);
        const ChannelListTexts t = channelListTexts(static_cast<UiLanguage>(language));
        QStringList all{t.off};
        for (const auto& option : t.options) {
            all << option[0] << option[1];
        }
        QCOMPARE(all.join(QLatin1Char(' ')), texts);
    }

    void buttonCaptions_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("captions"); // OK Cancel Abort Retry Ignore Yes No Save
        QTest::newRow("Simplified") << 0 << "确定 取消 放弃 重试 忽略 是 否 保存";
        QTest::newRow("English") << 1 << "OK Cancel Abort Retry Ignore Yes No Save";
        QTest::newRow("Traditional") << 2 << "確定 取消 放棄 重試 忽略 是 否 保存";
    }
    void buttonCaptions() {
        QFETCH(int, language);
        QFETCH(QString, captions);
        QStringList all;
        for (int id = ButtonId::Ok; id <= ButtonId::Save; ++id) {
            all << buttonCaption(id, static_cast<UiLanguage>(language)).value_or(QStringLiteral("?"));
        }
        QCOMPARE(all.join(QLatin1Char(' ')), captions);
        // The fixed Traditional captions are what the converter makes of the Simplified ones.
        if (language == Language::Traditional) {
            for (int id = ButtonId::Ok; id <= ButtonId::Save; ++id) {
                QCOMPARE(*buttonCaption(id, Language::Traditional),
                         toTraditional(*buttonCaption(id, Language::Simplified)));
            }
        }
        QVERIFY(!buttonCaption(ButtonId::Ok, 3).has_value());
    }

    // Every row of every window finds its control, in both stored languages.
    // Windows of the catalogue that the program does not build are named.
    void everyRowFindsItsControl() {
        QTemporaryDir dir;
        test::ScriptedPrompter prompter;
        MainWindow window({&prompter,
                           nullptr,
                           dir.filePath(QStringLiteral("parameter")),
                           {},
                           {},
                           dir.filePath(QStringLiteral("backups")),
                           {}});
        CalibrationLock lock(window.editingState());
        DialogSet dialogs(window.editingState(), lock, prompter, &window);
        for (QWidget* dialog : dialogs.windows()) {
            window.languages().addWindow(dialog);
        }
        // The windows the main window makes on first use.
        window.aboutBox();
        window.fleetWriteDialog();
        window.backupsDialog();
        const QList<QWidget*> windows = window.languages().windows();
        QSet<QString> built;
        for (QWidget* w : windows) {
            built.insert(w->objectName());
        }
        QStringList notBuilt;
        for (const CatalogueEntry& e : catalogue()) {
            if (!built.contains(e.window) && !notBuilt.contains(e.window)) {
                notBuilt << e.window;
            }
        }
        if (!notBuilt.isEmpty()) {
            qWarning("catalogue windows not built, rows not checked: %s",
                     qPrintable(notBuilt.join(QStringLiteral(", "))));
        }
        QCOMPARE(applyCaptions(windows, Language::English), QStringList());
        QCOMPARE(applyCaptions(windows, Language::Simplified), QStringList());
        // And the texts arrived: one control of each window.
        for (QWidget* w : windows) {
            for (const CatalogueEntry& e : catalogueOf(w->objectName())) {
                QObject* target = catalogueTarget(w, e);
                QVERIFY2(target, qPrintable(describeEntry(e)));
                if (e.property == CaptionProperty::ListItem) {
                    QCOMPARE(qobject_cast<QComboBox*>(target)->itemText(e.index), e.simplified);
                }
            }
        }
        QVERIFY(notBuilt.isEmpty());
    }

    // The setting dialogs are built with the catalogue's designed texts: before any
    // language is applied, every row of theirs is already shown as written.
    void dialogsAreBuiltWithTheirDesignedTexts() {
        QTemporaryDir dir;
        test::ScriptedPrompter prompter;
        MainWindow window({&prompter,
                           nullptr,
                           dir.filePath(QStringLiteral("parameter")),
                           {},
                           {},
                           dir.filePath(QStringLiteral("backups")),
                           {}});
        CalibrationLock lock(window.editingState());
        DialogSet dialogs(window.editingState(), lock, prompter, &window);
        int checked = 0;
        for (QWidget* dialog : dialogs.windows()) {
            for (const CatalogueEntry& e : catalogueOf(dialog->objectName())) {
                QObject* target = catalogueTarget(dialog, e);
                QVERIFY2(target, qPrintable(describeEntry(e)));
                QCOMPARE(shownText(dialog, target, e), e.simplified);
                ++checked;
            }
        }
        // Form2..Form7: 10 + 4 + 6 + 338 + 29 + 3 rows.
        QCOMPARE(checked, 390);
    }
};

QTEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"
