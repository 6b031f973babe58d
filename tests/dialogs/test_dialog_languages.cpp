// The setting dialogs in the three languages: the catalogue reaches every one of
// their controls, controls without a catalogue entry keep their designed text,
// Traditional Chinese converts them, and no text is cut off in any language.
#include "common/dialog_fixture.h"
#include "gui/dialogs/dialog_set.h"
#include "gui/i18n/caption_applier.h"
#include "gui/i18n/caption_catalogue.h"
#include "gui/i18n/language_controller.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

namespace mzc {

using test::DialogFixture;

namespace {

// Looks up a dialog among the set's windows by objectName and returns the first match in windows()
// order. It returns nullptr when no name matches; textOf turns that into a visible marker, and
// everyCatalogueEntryFindsItsControl passes it on to catalogueTarget.
QWidget* window(DialogSet& dialogs, const QString& name) {
    for (QWidget* w : dialogs.windows()) {
        if (w->objectName() == name) {
            return w;
        }
    }
    return nullptr;
}

// "Form5" title, "Form5/Frame2", "Form5/Combo13#0" (list item), "Form4/mfgrid1^1" (header).
QString textOf(DialogSet& dialogs, const QString& address) {
    // The first part names the window and the second names the control; any further parts are
    // ignored. For example, "Form5/Combo13#0" splits into "Form5" and "Combo13#0", while a bare
    // "Form5" asks for the window title.
    const QStringList parts = address.split(u'/');
    QWidget* w = window(dialogs, parts[0]);
    if (!w) {
        return QStringLiteral("<no window>");
    }
    if (parts.size() == 1) {
        return w->windowTitle();
    }
    QString name = parts[1];
    int item = -1;
    bool header = false;
    // A '#' suffix selects an item of a combo list and a '^' suffix selects a header column of a
    // grid. The number after the sign becomes item, and the name is cut before the sign. For
    // example, "mfgrid1^1" gives name "mfgrid1", item 1 and header true. A suffix that is not a
    // number reads as 0.
    if (const auto at = name.indexOf(u'#'); at >= 0) {
        item = name.mid(at + 1).toInt();
        name.truncate(at);
    } else if (const auto at2 = name.indexOf(u'^'); at2 >= 0) {
        item = name.mid(at2 + 1).toInt();
        header = true;
        name.truncate(at2);
    }
    // The control's type decides which text is read: combo item, grid header, label, group box
    // title, then button text. A grid addressed without '^', or a name with no matching child,
    // falls through to the marker. The marker text then shows up in the QCOMPARE failure instead
    // of an empty string.
    QWidget* control = w->findChild<QWidget*>(name);
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        return list->itemText(item);
    }
    if (auto* grid = qobject_cast<QTableWidget*>(control); grid && header) {
        return grid->horizontalHeaderItem(item)->text();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        return frame->title();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    return QStringLiteral("<no control>");
}

// Texts that a control shows, with the width it needs for them in full.
struct Need {
    // what is "window/control", plus " column N" for grid columns. has is the control's current
    // width in pixels. needs is the width its size hint asks for to show the text in full.
    QString what;
    int has;
    int needs;
};

// Collects every label, every button that has text, and every group box, combo box and grid column
// in the window, found at any depth. Labels and group boxes are measured against minimumSizeHint,
// buttons and combos against sizeHint, and grid columns by section size against sectionSizeHint.
// Buttons with no text are left out, so they are not held to a text width.
QList<Need> widthNeeds(QWidget* w) {
    QList<Need> needs;
    const auto name = [w](QObject* o) { return w->objectName() + u'/' + o->objectName(); };
    for (QLabel* label : w->findChildren<QLabel*>()) {
        needs.append({name(label), label->width(), label->minimumSizeHint().width()});
    }
    for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            needs.append({name(button), button->width(), button->sizeHint().width()});
        }
    }
    for (QGroupBox* frame : w->findChildren<QGroupBox*>()) {
        needs.append({name(frame), frame->width(), frame->minimumSizeHint().width()});
    }
    for (QComboBox* list : w->findChildren<QComboBox*>()) {
        needs.append({name(list), list->width(), list->sizeHint().width()});
    }
    for (QTableWidget* grid : w->findChildren<QTableWidget*>()) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            needs.append({name(grid) + QStringLiteral(" column %1").arg(column),
                          grid->horizontalHeader()->sectionSize(column),
                          grid->horizontalHeader()->sectionSizeHint(column)});
        }
    }
    return needs;
}

} // namespace

// Each test gets a new DialogFixture and LanguageController from init, with all dialog windows
// registered and Simplified applied. The language chosen in a test is put back by cleanup.
class DialogLanguagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DialogFixture> f;
    // Built from the fixture's channel list, so cleanup destroys it before the fixture.
    std::unique_ptr<LanguageController> languages;

    // Language numbers follow the data tables: Simplified, English, and any other value
    // Traditional (0, 1 and 2 in noTextCutOff_data). A failed QCOMPARE here returns only from
    // choose; the calling test records the failure but goes on.
    void choose(int language) {
        switch (language) {
        case Language::Simplified:
            languages->chooseSimplified();
            break;
        case Language::English:
            languages->chooseEnglish();
            break;
        default:
            languages->chooseTraditional();
            break;
        }
        QCOMPARE(uiLanguage(), static_cast<UiLanguage>(language));
    }

private slots:
    // Windows are registered before applyAtStartUp, so every dialog starts in Simplified. The
    // texts rows and the back-to-Simplified checks rely on that starting point.
    void init() {
        f = std::make_unique<DialogFixture>();
        languages = std::make_unique<LanguageController>(f->state.channels);
        for (QWidget* w : f->dialogs.windows()) {
            languages->addWindow(w);
        }
        languages->applyAtStartUp(Language::Simplified);
    }
    void cleanup() {
        languages.reset();
        f.reset();
        // The language is set through free functions outside the fixture. It is put back to
        // Simplified, where init starts, so one test's choice does not carry into the next.
        setUiLanguage(Language::Simplified);
    }

    // applyCaptions returns the entries it could not place, so an empty list for both languages
    // means all of them landed. After that, each catalogue entry for one of the six dialogs Form2
    // to Form7 must resolve to a control. Entries of other windows are not checked here.
    // describeEntry names the failing entry.
    void everyCatalogueEntryFindsItsControl() {
        QCOMPARE(applyCaptions(f->dialogs.windows(), Language::English), QStringList{});
        QCOMPARE(applyCaptions(f->dialogs.windows(), Language::Simplified), QStringList{});
        for (const CatalogueEntry& entry : catalogue()) {
            if (QStringList{QStringLiteral("Form2"), QStringLiteral("Form3"), QStringLiteral("Form4"),
                            QStringLiteral("Form5"), QStringLiteral("Form6"), QStringLiteral("Form7")}
                    .contains(entry.window)) {
                QWidget* w = window(f->dialogs, entry.window);
                QVERIFY2(catalogueTarget(w, entry), qPrintable(describeEntry(entry)));
            }
        }
    }

    // chosen lists languages applied in order on top of init's Simplified, using choose's
    // numbering (1 English, 2 Traditional, 0 Simplified). Addresses follow textOf's grammar:
    // window, window/control, control#item for a combo entry, and grid^column for a header.
    void texts_data() {
        QTest::addColumn<QList<int>>("chosen"); // languages chosen one after the other
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("text");
        const QList<int> english{1};
        const QList<int> traditional{2};
        const QList<int> back{1, 2, 0};
        QTest::newRow("en title") << english << QStringLiteral("Form5") << QStringLiteral("Optional functions");
        QTest::newRow("en scan frame") << english << QStringLiteral("Form5/Frame2") << QStringLiteral("Scan");
        QTest::newRow("en delay caption") << english << QStringLiteral("Form5/Label19")
                                          << QStringLiteral("Resume after receiving (s)");
        QTest::newRow("en retrace empty") << english << QStringLiteral("Form5/Combo13#0") << QStringLiteral("Off");
        QTest::newRow("en retrace time") << english << QStringLiteral("Form5/Combo13#1") << QStringLiteral("0.50 s");
        QTest::newRow("en return channel") << english << QStringLiteral("Form5/Combo15#3")
                                           << QStringLiteral("Priority + current");
        QTest::newRow("en VOX frame") << english << QStringLiteral("Form5/Frame1") << QStringLiteral("VOX");
        QTest::newRow("en DTMF frame") << english << QStringLiteral("Form5/Frame3") << QStringLiteral("DTMF");
        QTest::newRow("en DTMF caption") << english << QStringLiteral("Form5/Label22")
                                         << QStringLiteral("First digit time");
        QTest::newRow("en code caption") << english << QStringLiteral("Form5/Label12")
                                         << QStringLiteral("TX start code (16 digits)");
        QTest::newRow("en memory header") << english << QStringLiteral("Form5/mfgrid1^1")
                                          << QStringLiteral("Auto-dial memory");
        QTest::newRow("en D key") << english << QStringLiteral("Form5/Combo19#0") << QStringLiteral("D code");
        QTest::newRow("en key function") << english << QStringLiteral("Form6/Combo1#10")
                                         << QStringLiteral("Momentary squelch off");
        QTest::newRow("en key caption") << english << QStringLiteral("Form6/Label1") << QStringLiteral("PF1");
        QTest::newRow("en keys title") << english << QStringLiteral("Form6") << QStringLiteral("Key settings");
        QTest::newRow("en info title") << english << QStringLiteral("Form7")
                                       << QStringLiteral("Embedded information");
        QTest::newRow("en info cancel") << english << QStringLiteral("Form7/Command2") << QStringLiteral("Cancel");
        QTest::newRow("en test title") << english << QStringLiteral("Form4") << QStringLiteral("Test frequencies");
        QTest::newRow("en test header") << english << QStringLiteral("Form4/mfgrid1^1")
                                        << QStringLiteral("RX frequency");
        QTest::newRow("en debug title") << english << QStringLiteral("Form2") << QStringLiteral("Debug");
        QTest::newRow("en high frame") << english << QStringLiteral("Form2/Frame1") << QStringLiteral("TX high power");
        QTest::newRow("en high end") << english << QStringLiteral("Form2/Label7") << QStringLiteral("Max");
        // A label showing a number keeps its text in English.
        QTest::newRow("en value") << english << QStringLiteral("Form2/Lblpower1") << QStringLiteral("208");
        QTest::newRow("en password") << english << QStringLiteral("Form3/Label1") << QStringLiteral("Enter the password");
        QTest::newRow("en password title") << english << QStringLiteral("Form3") << QStringLiteral("Password");

        QTest::newRow("tw priority") << traditional << QStringLiteral("Form5/Label14") << QStringLiteral("優先");
        QTest::newRow("tw scan frame") << traditional << QStringLiteral("Form5/Frame2") << QStringLiteral("掃描");
        QTest::newRow("tw DTMF caption") << traditional << QStringLiteral("Form5/Label22")
                                         << QStringLiteral("首位數碼時間");
        // The same combo entry is checked in each language: "Off" in English, this in Traditional.
        QTest::newRow("tw retrace empty") << traditional << QStringLiteral("Form5/Combo13#0") << QStringLiteral("空");
        QTest::newRow("tw window title") << traditional << QStringLiteral("Form5") << QStringLiteral("可選功能");
        QTest::newRow("tw test title") << traditional << QStringLiteral("Form4") << QStringLiteral("測試頻率");
        QTest::newRow("tw key function") << traditional << QStringLiteral("Form6/Combo2#0")
                                         << QStringLiteral("自動撥號");
        QTest::newRow("tw test header") << traditional << QStringLiteral("Form4/mfgrid1^0") << QStringLiteral("頻道");
        QTest::newRow("tw high frame") << traditional << QStringLiteral("Form2/Frame1")
                                       << QStringLiteral("發射高功率");
        QTest::newRow("tw password") << traditional << QStringLiteral("Form3/Label1")
                                     << QStringLiteral("請輸入密碼");
        QTest::newRow("tw OK") << traditional << QStringLiteral("Form7/Command1") << QStringLiteral("確定");

        // The back rows go English, then Traditional, then Simplified. They check that the
        // Simplified texts return after the Traditional conversion has been applied.
        QTest::newRow("back to Simplified") << back << QStringLiteral("Form5/Frame2") << QStringLiteral("扫描");
        QTest::newRow("back to Simplified title") << back << QStringLiteral("Form6") << QStringLiteral("键设定");
        QTest::newRow("back to Simplified item") << back << QStringLiteral("Form6/Combo1#4") << QStringLiteral("监听");
    }
    // Languages are applied one after another, so a row tests the texts left by the whole
    // sequence, not just the last choice alone.
    void texts() {
        QFETCH(QList<int>, chosen);
        QFETCH(QString, address);
        QFETCH(QString, text);
        for (const int language : chosen) {
            choose(language);
        }
        QCOMPARE(textOf(f->dialogs, address), text);
    }

    void noTextCutOff_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("Simplified") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Traditional") << 2;
    }
    // All six dialogs are opened before the switch, so the widths read are those of laid-out,
    // visible windows. processEvents lets pending layout changes from the new texts run first. The
    // Simplified row switches to the language already set at start-up.
    void noTextCutOff() {
        QFETCH(int, language);
        f->dialogs.openOptionalFunctions();
        f->dialogs.openKeySettings();
        f->dialogs.openEmbeddedInfo();
        f->dialogs.openTestFrequencies();
        f->dialogs.openDebugCalibration();
        f->dialogs.openAccessCode();
        // Switched while the dialogs are open: they grow where the new texts need it.
        choose(language);
        QCoreApplication::processEvents();
        for (QWidget* w : f->dialogs.windows()) {
            // A window in the set that none of the six open calls shows fails here, before its
            // widths are read.
            QVERIFY(w->isVisible());
            for (const Need& need : widthNeeds(w)) {
                // On failure the message reads, for example, "Form5/Label19: 80 < 120", naming the
                // control, its width and the width it needs.
                QVERIFY2(need.has >= need.needs,
                         qPrintable(QStringLiteral("%1: %2 < %3").arg(need.what).arg(need.has).arg(need.needs)));
            }
        }
    }
};

} // namespace mzc

// QTEST_MAIN creates the application and runs each private slot, with init before it and cleanup
// after.
QTEST_MAIN(mzc::DialogLanguagesTest)
#include "test_dialog_languages.moc"
