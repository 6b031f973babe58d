// The Edit menu in the window: undo and redo across every kind of step, made
// with real keys and clicks, and the whole-channel commands.
#include "common/channel_rows.h"
#include "common/window_fixture.h"

#include "core/records/band_limits.h"
#include "core/image/image_codec.h"
#include "core/project/channel_csv.h"
#include "core/project/project_file.h"
#include "gui/app/band_frame.h"
#include "gui/app/project_commands.h"
#include "gui/i18n/language_controller.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMap>
#include <QRandomGenerator>
#include <QUndoStack>
#include <algorithm>

using namespace mzc;
using namespace mzc::test;

class TestEditMenu : public QObject {
    Q_OBJECT

private slots:
    // A long random sequence of edits, deletes, band changes, New, Open and
    // channel commands; at every point the undo stack's position names the
    // bytes the state must encode to. Then everything is undone and redone,
    // and the bytes compared at each step, with "unsaved" true exactly where
    // the bytes differ from the saved file.
    void longSequenceUndoneAndRedone() {
        WindowFixture f;
        MainWindow& w = f.start();
        EditingState& state = w.editingState();
        QUndoStack& steps = w.history().stack();
        const QString file = f.path(QStringLiteral("saved.DAT"));
        QRandomGenerator random(20261212);
        QMap<int, QByteArray> bytesAt; // stack index → encoded state
        bytesAt[steps.index()] = encodeImage(state.snapshot()).toByteArray();
        QByteArray savedBytes = bytesAt[steps.index()];
        const auto checkPoint = [&] {
            const QByteArray now = encodeImage(state.snapshot()).toByteArray();
            if (bytesAt.contains(steps.index())) {
                QCOMPARE(now, bytesAt[steps.index()]);
            }
            // Steps after this index are gone once a new one is pushed.
            bytesAt.removeIf([&](auto it) { return it.key() > steps.index(); });
            bytesAt[steps.index()] = now;
            // Unsaved: off the stack's clean step, or (a change beside the stack) other bytes.
            QCOMPARE(w.hasUnsavedChanges(), steps.index() != steps.cleanIndex() || now != savedBytes);
            QCOMPARE(w.isWindowModified(), w.hasUnsavedChanges());
        };
        const auto answerSaveQuestion = [&](int otherwise) {
            f.prompter.answers = {w.hasUnsavedChanges() ? int(ButtonId::No) : otherwise};
        };

        for (int round = 0; round < 120; ++round) {
            const int channel = random.bounded(1, 17);
            // Frequencies are typed most often, so that the table fills up between
            // the steps that clear it.
            const int kind = std::max(0, static_cast<int>(random.bounded(12)) - 3);
            switch (kind) {
            case 0:
            case 1: {
                const BandLimits band = bandLimits(state.functionSettings.model);
                enterFrequency(w.grid(), channel, 1 + 2 * random.bounded(2),
                               QStringLiteral("%1.%2")
                                   .arg(band.low + random.bounded(band.high - band.low))
                                   .arg(random.bounded(100000), 5, 10, QLatin1Char('0')));
                break;
            }
            case 2:
                if (state.channels.row(channel).isProgrammed()) {
                    clickCell(w.grid(), channel, 2 + 2 * random.bounded(2));
                    typeText(QStringLiteral("d%1n").arg(random.bounded(1, 8) * 10 + 3));
                    pressKey(Qt::Key_Return);
                }
                break;
            case 3: // delete a channel by emptying its RX frequency
                clickCell(w.grid(), channel, 1);
                pressKey(Qt::Key_A, Qt::ControlModifier);
                pressKey(Qt::Key_Delete);
                pressKey(Qt::Key_Return);
                break;
            case 4: { // another band, OK clears the table
                f.prompter.answers = {ButtonId::Ok};
                QComboBox* band = w.bandFrame()->bandList();
                band->setFocus();
                pressKey(band->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
                break;
            }
            case 5: { // a function setting
                auto* list = w.findChild<QComboBox*>(QStringLiteral("Combo3"));
                list->setFocus();
                pressKey(random.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
                break;
            }
            case 6: // channel commands on the selected channel
                clickCell(w.grid(), channel, 1);
                pressKey(Qt::Key_Escape);
                if (random.bounded(2)) {
                    pressKey(random.bounded(2) ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
                } else {
                    f.prompter.answers = {ButtonId::Ok};
                    (random.bounded(2) ? command(w, "mnuInsertChannel") : command(w, "mnuDeleteChannel"))->trigger();
                }
                break;
            case 7: // save, or open the saved file again
                if (random.bounded(2)) {
                    // Save asks for a name only while the project has no file.
                    f.dialogs.saveAnswers = {file};
                    const bool asks = w.projectCommands().filePath().isEmpty();
                    const bool overwriteQuestion = asks && QFileInfo::exists(file);
                    f.prompter.answers = {ButtonId::Yes}; // overwrite
                    pressKey(Qt::Key_S, Qt::ControlModifier);
                    QCOMPARE(f.dialogs.saveAnswers.isEmpty(), asks);
                    QCOMPARE(f.prompter.answers.isEmpty(), overwriteQuestion);
                    f.prompter.answers.clear();
                    savedBytes = encodeImage(state.snapshot()).toByteArray();
                    QCOMPARE(readAll(file).mid(5), savedBytes);
                } else if (QFileInfo::exists(file)) {
                    answerSaveQuestion(ButtonId::No);
                    f.dialogs.openAnswers = {file};
                    pressKey(Qt::Key_O, Qt::ControlModifier);
                    savedBytes = readAll(file).mid(5);
                }
                break;
            case 8: // New: a project without a file and nothing unsaved
                answerSaveQuestion(ButtonId::Ok);
                pressKey(Qt::Key_N, Qt::ControlModifier);
                savedBytes = encodeImage(state.snapshot()).toByteArray();
                QVERIFY(w.projectCommands().filePath().isEmpty());
                break;
            }
            // Escape closes whatever list a gesture left open.
            w.grid()->finishEdit();
            checkPoint();
            // Now and then step back and forth by the keyboard.
            if (random.bounded(4) == 0 && steps.canUndo()) {
                w.grid()->setFocus();
                pressKey(Qt::Key_Z, Qt::ControlModifier);
                checkPoint();
                if (random.bounded(2)) {
                    pressKey(Qt::Key_Y, Qt::ControlModifier);
                    checkPoint();
                }
            }
        }
        QVERIFY2(steps.count() > 40, qPrintable(QString::number(steps.count())));
        qInfo("%d steps on the stack", int(steps.count()));
        w.grid()->setFocus();
        while (steps.canUndo()) {
            command(w, "mnuUndo")->trigger();
            checkPoint();
        }
        QCOMPARE(steps.index(), 0);
        QCOMPARE(encodeImage(state.snapshot()).toByteArray(), bytesAt.value(0));
        while (steps.canRedo()) {
            pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            checkPoint();
        }
        f.prompter.answers = {ButtonId::No};
    }

    // The menu item names the step it takes back, in the interface language.
    void undoTextNamesTheStep() {
        WindowFixture f;
        MainWindow& w = f.start();
        QVERIFY(!command(w, "mnuUndo")->isEnabled());
        enterFrequency(w.grid(), 3, 1, QStringLiteral("440"));
        QVERIFY(command(w, "mnuUndo")->isEnabled());
        QCOMPARE(command(w, "mnuUndo")->text(), QStringLiteral("撤销 信道3 接收频率"));
        // The step's name follows a language switch.
        w.languages().chooseEnglish();
        QCOMPARE(command(w, "mnuUndo")->text(), QStringLiteral("Undo channel 3 RX frequency"));
        w.languages().chooseSimplified();
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!w.editingState().channels.row(3).isProgrammed());
        QCOMPARE(command(w, "mnuRedo")->text(), QStringLiteral("重做 信道3 接收频率"));
        // The editing lock disables undo and the channel commands.
        w.setEditingLocked(true);
        QVERIFY(!command(w, "mnuRedo")->isEnabled());
        QVERIFY(!command(w, "mnuInsertChannel")->isEnabled());
        w.setEditingLocked(false);
        QVERIFY(command(w, "mnuRedo")->isEnabled());
    }

    // The whole-channel commands name their steps with the menu's own words.
    void channelCommandStepNames_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("simplified");
        QTest::newRow("clear one") << "mnuEmptyChannel" << 1 << "Undo clear channel 2" << "撤销 清空信道2";
        QTest::newRow("clear two") << "mnuEmptyChannel" << 2 << "Undo clear 2 channels" << "撤销 清空2个信道";
        QTest::newRow("delete") << "mnuDeleteChannel" << 1 << "Undo delete channel 2" << "撤销 删除信道2";
        QTest::newRow("insert") << "mnuInsertChannel" << 1 << "Undo insert channel 2" << "撤销 插入信道2";
    }
    void channelCommandStepNames() {
        QFETCH(QString, item);
        QFETCH(int, channels);
        QFETCH(QString, english);
        QFETCH(QString, simplified);
        WindowFixture f;
        MainWindow& w = f.start();
        w.editingState().channels.setRow(2, usedRow(QStringLiteral("435.12500")));
        w.editingState().channels.setRow(3, usedRow(QStringLiteral("436.12500")));
        // Channels 2.. chosen by their number column.
        w.grid()->setCurrentIndex(w.grid()->model()->index(1, 0));
        for (int channel = 2; channel < 2 + channels; ++channel) {
            w.grid()->selectionModel()->select(w.grid()->model()->index(channel - 1, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        QCOMPARE(w.grid()->selectedChannels().size(), channels);
        w.findChild<QAction*>(item)->trigger();
        QCOMPARE(command(w, "mnuUndo")->text(), simplified);
        w.languages().chooseEnglish();
        QCOMPARE(command(w, "mnuUndo")->text(), english);
        w.languages().chooseSimplified();
    }

    // Channels chosen by their numbers (Ctrl adds one) are copied as CSV text
    // and in the exact form; pasting from another channel on writes them there,
    // busy lock included, as one step.
    void copyAndPasteChannels() {
        WindowFixture f;
        MainWindow& w = f.start();
        ChannelTable& table = w.editingState().channels;
        ChannelRow second = usedRow(QStringLiteral("446.00625"));
        second.setOption(ChannelOption::Forbid, 0);
        table.setRow(2, usedRow(QStringLiteral("435.12500")));
        table.setRow(5, second);
        QTest::mouseClick(w.grid()->viewport(), Qt::LeftButton, {}, cellCenter(w.grid(), 2, 0));
        QTest::mouseClick(w.grid()->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCenter(w.grid(), 5, 0));
        QCOMPARE(w.grid()->selectedChannels(), (QList<int>{2, 5}));
        pressKey(Qt::Key_C, Qt::ControlModifier);
        const QString text = QGuiApplication::clipboard()->text();
        QCOMPARE(text, QString::fromUtf8(writeChannelsCsv(table.rows(), {2, 5})));
        QVERIFY(text.startsWith(QStringLiteral("Location,Name,Frequency")));

        clickCell(w.grid(), 10, 1);
        pressKey(Qt::Key_Escape);
        const int stepsBefore = w.history().stack().count();
        pressKey(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(table.row(10), table.row(2));
        QCOMPARE(table.row(11), second); // the busy lock came along
        QVERIFY(f.prompter.shown.isEmpty());
        QCOMPARE(w.history().stack().count(), stepsBefore + 1);
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!table.row(10).isProgrammed());
        QVERIFY(!table.row(11).isProgrammed());
        f.prompter.answers = {ButtonId::No};
    }

    // Text from a spreadsheet goes through the entry rules: what can be pasted
    // is, what cannot is listed in one message.
    void pasteSpreadsheetText() {
        WindowFixture f;
        MainWindow& w = f.start();
        ChannelTable& table = w.editingState().channels;
        QGuiApplication::clipboard()->setText(QStringLiteral(
            "Location,Frequency,Mode\r\n1,446.00625,NFM\r\n2,520.000000,FM\r\n3,440.001,FM\r\n"));
        clickCell(w.grid(), 4, 1);
        pressKey(Qt::Key_Escape);
        pressKey(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(table.row(4).rxFrequency, QStringLiteral("446.00625"));
        QCOMPARE(table.row(4).option(ChannelOption::Bandwidth), 0);
        QVERIFY(!table.row(5).isProgrammed()); // 520 MHz lies outside 400-500 MHz
        QVERIFY(table.row(6).isProgrammed());  // moved onto the raster
        QCOMPARE(f.prompter.shown.size(), 1);
        const QString report = f.prompter.shown.at(0).text;
        QVERIFY2(report.contains(QLatin1String("3")) && report.contains(QLatin1String("4")), qPrintable(report));
        QCOMPARE(report.count(QLatin1Char('\n')), 1); // two lines: the refused row and the moved one
        f.prompter.answers = {ButtonId::No};
    }

    // Insert channel with channel 16 in use says why and changes nothing.
    void insertRefusedWhenChannel16InUse() {
        WindowFixture f;
        MainWindow& w = f.start();
        w.editingState().channels.setRow(16, usedRow(QStringLiteral("450.00000")));
        const auto rows = w.editingState().channels.rows();
        clickCell(w.grid(), 2, 1);
        pressKey(Qt::Key_Escape);
        command(w, "mnuInsertChannel")->trigger();
        QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("信道16正在使用，无法插入信道：请先删除一个信道。")});
        QCOMPARE(w.editingState().channels.rows(), rows);
        QVERIFY(!w.history().stack().canUndo());
        f.prompter.answers = {ButtonId::No};
    }
};

QTEST_MAIN(TestEditMenu)
#include "test_edit_menu.moc"
