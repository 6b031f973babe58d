// The plan check's dock in the main window: it follows every edit (typed,
// undone, or a table replaced beside the undo history), takes the user to the
// first channel of a finding on Enter or a double click, is shown and hidden
// from the View menu, and speaks the interface language.
#include "common/window_fixture.h"
#include "gui/app/check_panel.h"
#include "gui/i18n/language_controller.h"

#include <QListWidget>
#include <QUndoStack>
#include <QtTest>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList shownLines(const MainWindow& w) {
    QStringList lines;
    const QListWidget* list = w.checkPanel()->findingList();
    for (int i = 0; i < list->count(); ++i) {
        lines << list->item(i)->text();
    }
    return lines;
}

// What changes the plan, as a user (or a file) does it.
enum class Edit { TypeChannel1, TypeChannel2, Undo, ReplaceTable, Redo };

void apply(MainWindow& w, Edit edit) {
    switch (edit) {
    case Edit::TypeChannel1:
        enterFrequency(w.grid(), 1, 1, u"435.125"_s);
        break;
    case Edit::TypeChannel2:
        enterFrequency(w.grid(), 2, 1, u"435.125"_s);
        break;
    case Edit::Undo:
        command(w, "mnuUndo")->trigger();
        break;
    case Edit::Redo:
        command(w, "mnuRedo")->trigger();
        break;
    case Edit::ReplaceTable: {
        // Beside the history, as a test or a stray caller may: the panel still follows.
        auto rows = w.editingState().channels.rows();
        rows[6] = rows[0];
        rows[6].rxFrequency = u"520.00000"_s;
        w.editingState().channels.setRows(rows);
        break;
    }
    }
}

} // namespace

class TestCheckPanel : public QObject {
    Q_OBJECT

private slots:
    void init() { setUiLanguage(Language::English); }

    void followsEveryChange_data() {
        QTest::addColumn<QList<Edit>>("edits");
        QTest::addColumn<QStringList>("lines");
        const QString noChannel = u"Note: The plan has no channel."_s;
        const QString sound = u"The plan check found no problem."_s;
        const QString twins = u"Warning: Channels 1 and 2 are identical."_s;
        QTest::newRow("new plan") << QList<Edit>{} << QStringList{noChannel};
        QTest::newRow("one channel typed") << QList<Edit>{Edit::TypeChannel1} << QStringList{sound};
        QTest::newRow("a twin typed")
            << QList<Edit>{Edit::TypeChannel1, Edit::TypeChannel2} << QStringList{twins};
        QTest::newRow("the twin undone")
            << QList<Edit>{Edit::TypeChannel1, Edit::TypeChannel2, Edit::Undo} << QStringList{sound};
        QTest::newRow("and redone") << QList<Edit>{Edit::TypeChannel1, Edit::TypeChannel2, Edit::Undo,
                                                   Edit::Redo}
                                    << QStringList{twins};
        QTest::newRow("table replaced beside the history")
            << QList<Edit>{Edit::TypeChannel1, Edit::ReplaceTable}
            << QStringList{
                   u"Error: Channel 7 has a frequency outside the band; the plan cannot be written."_s};
    }
    void followsEveryChange() {
        QFETCH(QList<Edit>, edits);
        QFETCH(QStringList, lines);
        WindowFixture f;
        f.writeParameters(QByteArray("\0\0\1", 3)); // English
        MainWindow& w = f.start();
        QVERIFY(w.checkPanel()->isVisible());
        for (const Edit edit : edits) {
            apply(w, edit);
        }
        QCOMPARE(shownLines(w), lines);
        QCOMPARE(w.checkPanel()->findings(), checkPlan(w.editingState().snapshot()));
    }

    void noteOfAPlanWithoutScan() {
        WindowFixture f;
        f.writeParameters(QByteArray("\0\0\1", 3)); // English
        MainWindow& w = f.start();
        enterFrequency(w.grid(), 1, 1, u"435.125"_s);
        auto rows = w.editingState().channels.rows();
        rows[0].setOption(ChannelOption::Scan, 0);
        w.editingState().channels.setRows(rows);
        QCOMPARE(shownLines(w), QStringList{u"Note: No channel is in the scan list."_s});
    }

    // Enter or a double click on a finding selects its first channel in the grid,
    // which takes the keyboard; a line naming no channel leaves the grid alone.
    void activatingAFindingGoesToItsChannel_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<bool>("twins");
        QTest::addColumn<int>("channel"); // 0: the grid's current cell stays
        QTest::newRow("Enter on twins") << true << true << 3;
        QTest::newRow("double click on twins") << false << true << 3;
        QTest::newRow("Enter on the line of a sound plan") << true << false << 0;
    }
    void activatingAFindingGoesToItsChannel() {
        QFETCH(bool, byKeyboard);
        QFETCH(bool, twins);
        QFETCH(int, channel);
        WindowFixture f;
        f.writeParameters(QByteArray("\0\0\1", 3)); // English
        MainWindow& w = f.start();
        enterFrequency(w.grid(), 3, 1, u"435.125"_s);
        if (twins) {
            enterFrequency(w.grid(), 5, 1, u"435.125"_s);
        }
        clickCell(w.grid(), 12, 2);
        QListWidget* list = w.checkPanel()->findingList();
        QCOMPARE(list->count(), 1);
        list->setFocus();
        list->setCurrentRow(0);
        if (byKeyboard) {
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            const QPoint at = list->visualItemRect(list->item(0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        }
        const int row = channel > 0 ? channel - 1 : 11;
        QCOMPARE(w.grid()->currentIndex().row(), row);
        if (channel > 0) {
            QVERIFY(w.grid()->hasFocus());
            QVERIFY(w.grid()->selectionModel()->isRowSelected(row, {}));
            QCOMPARE(w.grid()->selectionModel()->selectedRows().size(), 1);
        } else {
            QVERIFY(list->hasFocus());
        }
    }

    // View → Plan check shows and hides the dock; its mark follows the dock, also
    // when the dock's own close button hides it.
    void viewMenuShowsAndHides() {
        WindowFixture f;
        f.writeParameters(QByteArray("\0\0\1", 3)); // English
        MainWindow& w = f.start();
        QAction* item = command(w, "mnuViewPlanCheck");
        QVERIFY(menu(w, "mnuView")->actions().contains(item));
        QVERIFY(item->isChecked());
        item->trigger();
        QVERIFY(w.checkPanel()->isHidden());
        QVERIFY(!item->isChecked());
        item->trigger();
        QVERIFY(w.checkPanel()->isVisible());
        QVERIFY(item->isChecked());
        QVERIFY(w.checkPanel()->findingList()->hasFocus());
        w.checkPanel()->close();
        QVERIFY(!item->isChecked());
    }

    void speaksTheInterfaceLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::newRow("Simplified") << int(Language::Simplified) << u"计划检查"_s
                                    << u"提示：计划中没有信道。"_s;
        QTest::newRow("Traditional") << int(Language::Traditional) << u"計劃檢查"_s
                                     << u"提示：計劃中沒有信道。"_s;
        QTest::newRow("English") << int(Language::English) << u"Plan check"_s
                                 << u"Note: The plan has no channel."_s;
    }
    void speaksTheInterfaceLanguage() {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, line);
        WindowFixture f;
        // Simplified at start; then the language menu.
        f.writeParameters(QByteArray("\0\0\0", 3));
        MainWindow& w = f.start();
        // From another language first, so that Simplified is chosen too, not only kept.
        chooseFromLanguageMenu(w, language == Language::English ? Language::Simplified : Language::English);
        chooseFromLanguageMenu(w, language);
        QCOMPARE(w.checkPanel()->windowTitle(), title);
        QCOMPARE(shownLines(w), QStringList{line});
        QCOMPARE(command(w, "mnuViewPlanCheck")->text().isEmpty(), false);
    }
};

QTEST_MAIN(TestCheckPanel)
#include "test_check_panel.moc"
