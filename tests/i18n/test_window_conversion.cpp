// Converting a whole window to Traditional Chinese by control type, and
// restoring the texts from before the conversion.
#include "core/i18n/traditional.h"
#include "gui/i18n/window_converter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using namespace mzc;

namespace {

// A window with one control of every kind, named after its kind.
struct SampleWindow {
    // The window owns every widget below through Qt parenting: the layout, the menu bar, the tool
    // bar and the dialog's parent. The raw pointers therefore need no deletion and go away with
    // the unique_ptr.
    std::unique_ptr<QMainWindow> window = std::make_unique<QMainWindow>();
    QLabel* label;
    QLabel* ascii;
    QLabel* version;
    QPushButton* button;
    QCheckBox* check;
    QRadioButton* option;
    QGroupBox* frame;
    QMenu* menu;
    QAction* item;
    QComboBox* list;
    QComboBox* emptyList;
    QTableWidget* grid;
    QTableWidget* emptyGrid;
    QLineEdit* edit;
    QToolBar* bar;
    QAction* button1;
    QDialog* dialog;
    QLabel* dialogLabel;

    // Every text is Simplified Chinese as designed, except a few with no Chinese in them, a port
    // item and a number in a list, which conversion must leave as they are.
    SampleWindow() {
        window->setWindowTitle(QStringLiteral("对讲机编程软件"));
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        layout->addWidget(label = new QLabel(QStringLiteral("发射超时预警")));
        layout->addWidget(ascii = new QLabel(QStringLiteral("COM1(&1)")));
        // The version text holds a space, which is why the tests rejoin two words of the
        // space-separated lists below.
        layout->addWidget(version = new QLabel(QStringLiteral("繁体中文版 V1.00")));
        layout->addWidget(button = new QPushButton(QStringLiteral("确定")));
        layout->addWidget(check = new QCheckBox(QStringLiteral("接收时禁止VOX")));
        layout->addWidget(option = new QRadioButton(QStringLiteral("扫描")));
        layout->addWidget(frame = new QGroupBox(QStringLiteral("功能设置")));
        layout->addWidget(list = new QComboBox);
        list->addItems({QStringLiteral("关闭"), QStringLiteral("88.5"), QStringLiteral("载波")});
        layout->addWidget(emptyList = new QComboBox);
        layout->addWidget(grid = new QTableWidget(2, 2));
        grid->setHorizontalHeaderLabels({QStringLiteral("信道"), QStringLiteral("接收频率")});
        // A table with no columns, used to show that conversion adds no header items to it.
        layout->addWidget(emptyGrid = new QTableWidget);
        // The edit field holds the same text as the first list item. Only the list item converts,
        // which tells the two control types apart.
        layout->addWidget(edit = new QLineEdit(QStringLiteral("关闭")));
        window->setCentralWidget(central);
        menu = window->menuBar()->addMenu(QStringLiteral("语言选择(&L)"));
        item = menu->addAction(QStringLiteral("简体中文"));
        // The tool bar's title is not in texts(); its tool tip and its button's tip are.
        bar = window->addToolBar(QStringLiteral("工具"));
        bar->setToolTip(QStringLiteral("工具栏"));
        button1 = bar->addAction(QStringLiteral("新建"));
        button1->setToolTip(QStringLiteral("读频"));
        // The dialog is a child of the main window but a window of its own, and its label keeps
        // the Simplified text after conversion.
        dialog = new QDialog(window.get());
        dialogLabel = new QLabel(QStringLiteral("测试频率"), dialog);
    }

    // The order matches the space-separated lists below once the version text is rejoined, 19
    // texts in all.
    QStringList texts() const {
        return {window->windowTitle(), label->text(), ascii->text(), version->text(), button->text(), check->text(),
                option->text(), frame->title(), menu->title(), item->text(), list->itemText(0), list->itemText(1),
                list->itemText(2), grid->horizontalHeaderItem(0)->text(), grid->horizontalHeaderItem(1)->text(),
                edit->text(), bar->toolTip(), button1->toolTip(), dialogLabel->text()};
    }
};

QStringList split(const char* spaceSeparated) { return QString::fromUtf8(spaceSeparated).split(QLatin1Char(' ')); }

// Splitting at spaces gives 20 words, with 繁体中文版 and V1.00 at indexes 3 and 4. The tests append
// index 4 to index 3 and remove it, which gives the 19 texts of texts().
const char* designed = "对讲机编程软件 发射超时预警 COM1(&1) 繁体中文版 V1.00 确定 接收时禁止VOX 扫描 功能设置 "
                       "语言选择(&L) 简体中文 关闭 88.5 载波 信道 接收频率 关闭 工具栏 读频 测试频率";
// The unchanged words show what stays: 信道 has the same form in both scripts, the second 关闭 is the
// edit field, and 测试频率 is the dialog's label.
const char* converted = "對講機編程軟件 發射超時預警 COM1(&1) 繁體中文版 V1.00 確定 接收時禁止VOX 掃描 功能設置 "
                        "語言選擇(&L) 簡體中文 關閉 88.5 載波 信道 接收頻率 关闭 工具欄 讀頻 测试频率";

} // namespace

class TestWindowConversion : public QObject {
    Q_OBJECT

private slots:
    void designedTexts() {
        SampleWindow w;
        QStringList expected = split(designed);
        expected.replace(3, expected.at(3) + QStringLiteral(" V1.00"));
        expected.removeAt(4);
        QCOMPARE(w.texts(), expected);
    }

    // The window caption, labels, buttons, check and option boxes, frames, menus,
    // list items, the header row, the tool bar's own tip and its buttons' tips
    // convert; edit fields and other windows do not.
    void convertsByControlType() {
        SampleWindow w;
        convertWindow(w.window.get());
        QStringList expected = split(converted);
        expected.replace(3, expected.at(3) + QStringLiteral(" V1.00"));
        expected.removeAt(4);
        QCOMPARE(w.texts(), expected);
        // Same length as before.
        QCOMPARE(w.version->text().size(), QStringLiteral("繁体中文版 V1.00").size());
        // The empty list and table must stay empty rather than gaining items or columns.
        QCOMPARE(w.emptyList->count(), 0);
        QCOMPARE(w.emptyGrid->columnCount(), 0);
    }

    void convertingTwiceEqualsOnce() {
        SampleWindow w;
        convertWindow(w.window.get());
        const QStringList once = w.texts();
        convertWindow(w.window.get());
        // Converting text that is already converted changes nothing.
        QCOMPARE(w.texts(), once);
        // The designed texts survive the second conversion.
        restoreDesignedTexts(w.window.get());
        // A new window supplies the designed texts, since before the second conversion this window
        // already held converted ones.
        SampleWindow fresh;
        QCOMPARE(w.texts(), fresh.texts());
    }

    void restoreKeepsTextsSetSince() {
        SampleWindow w;
        const QStringList before = w.texts();
        convertWindow(w.window.get());
        // Someone sets new texts after the conversion (a status line, a catalogue entry).
        w.label->setText(QStringLiteral("Time-out Warn:"));
        w.list->setItemText(0, QStringLiteral("Off"));
        restoreDesignedTexts(w.window.get());
        // Texts set after the conversion are kept, while the untouched item 2 of the same list and
        // the other controls return to their designed texts.
        QCOMPARE(w.label->text(), QStringLiteral("Time-out Warn:"));
        QCOMPARE(w.list->itemText(0), QStringLiteral("Off"));
        QCOMPARE(w.list->itemText(2), QStringLiteral("载波"));
        // before.at(4) is the button's designed text, 确定.
        QCOMPARE(w.button->text(), before.at(4));
        QCOMPARE(w.menu->title(), QStringLiteral("语言选择(&L)"));
        QCOMPARE(w.grid->horizontalHeaderItem(1)->text(), QStringLiteral("接收频率"));
        // Nothing left to restore: a second restore changes nothing.
        w.button->setText(QStringLiteral("OK"));
        restoreDesignedTexts(w.window.get());
        QCOMPARE(w.button->text(), QStringLiteral("OK"));
    }

    void textWithoutChineseUnchanged_data() {
        QTest::addColumn<QString>("text");
        // toTraditional leaves alone any text with no Simplified characters: Latin text, an empty
        // string, and text that is already Traditional.
        QTest::newRow("port item") << "COM1(&1)";
        QTest::newRow("PTT ID") << "PTT ID";
        QTest::newRow("empty") << "";
        QTest::newRow("Traditional already") << "繁體中文版";
    }
    void textWithoutChineseUnchanged() {
        QFETCH(QString, text);
        QCOMPARE(toTraditional(text), text);
    }
};

// QTEST_MAIN gives these widget tests the application object they need.
QTEST_MAIN(TestWindowConversion)
#include "test_window_conversion.moc"
