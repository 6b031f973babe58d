// The Edit menu in the window: undo and redo across every kind of step, made
// with real keys and clicks, and the whole-channel commands.
#include "common/channel_rows.h"
#include "window_fixture.h"

#include "core/editor/band_limits.h"
#include "core/image/image_codec.h"
#include "core/project/project_file.h"
#include "gui/app/band_frame.h"
#include "gui/app/project_commands.h"

#include <QComboBox>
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
        bytesAt[steps.index()] = encodeImage(state).toByteArray();
        QByteArray savedBytes = bytesAt[steps.index()];
        const auto checkPoint = [&] {
            const QByteArray now = encodeImage(state).toByteArray();
            if (bytesAt.contains(steps.index())) {
                QCOMPARE(now, bytesAt[steps.index()]);
            }
            // Steps after this index are gone once a new one is pushed.
            bytesAt.removeIf([&](auto it) { return it.key() > steps.index(); });
            bytesAt[steps.index()] = now;
            QCOMPARE(w.hasUnsavedChanges(), now != savedBytes);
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
                    (random.bounded(2) ? w.actions().insertChannelAction : w.actions().deleteChannelAction)->trigger();
                }
                break;
            case 7: // save, or open the saved file again
                if (random.bounded(2)) {
                    f.dialogs.saveAnswers = {file};
                    f.prompter.answers = {ButtonId::Yes}; // overwrite
                    pressKey(Qt::Key_S, Qt::ControlModifier);
                    savedBytes = encodeImage(state).toByteArray();
                    QCOMPARE(readAll(file).mid(5), savedBytes);
                } else if (QFileInfo::exists(file)) {
                    answerSaveQuestion(ButtonId::No);
                    f.dialogs.openAnswers = {file};
                    pressKey(Qt::Key_O, Qt::ControlModifier);
                    savedBytes = readAll(file).mid(5);
                }
                break;
            case 8: // New
                answerSaveQuestion(ButtonId::Ok);
                pressKey(Qt::Key_N, Qt::ControlModifier);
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
            w.actions().undoAction->trigger();
            checkPoint();
        }
        QCOMPARE(steps.index(), 0);
        QCOMPARE(encodeImage(state).toByteArray(), bytesAt.value(0));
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
        QVERIFY(!w.actions().undoAction->isEnabled());
        enterFrequency(w.grid(), 3, 1, QStringLiteral("440"));
        QVERIFY(w.actions().undoAction->isEnabled());
        QCOMPARE(w.actions().undoAction->text(), QStringLiteral("撤销 信道3 接收频率"));
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!w.editingState().channels.row(3).isProgrammed());
        QCOMPARE(w.actions().redoAction->text(), QStringLiteral("重做 信道3 接收频率"));
        // The editing lock disables undo and the channel commands.
        w.setEditingLocked(true);
        QVERIFY(!w.actions().redoAction->isEnabled());
        QVERIFY(!w.actions().insertChannelAction->isEnabled());
        w.setEditingLocked(false);
        QVERIFY(w.actions().redoAction->isEnabled());
    }

    // Insert channel with channel 16 in use says why and changes nothing.
    void insertRefusedWhenChannel16InUse() {
        WindowFixture f;
        MainWindow& w = f.start();
        w.editingState().channels.setRow(16, usedRow(QStringLiteral("450.00000")));
        const auto rows = w.editingState().channels.rows();
        clickCell(w.grid(), 2, 1);
        pressKey(Qt::Key_Escape);
        w.actions().insertChannelAction->trigger();
        QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("信道16正在使用，无法插入信道：请先删除一个信道。")});
        QCOMPARE(w.editingState().channels.rows(), rows);
        QVERIFY(!w.history().stack().canUndo());
        f.prompter.answers = {ButtonId::No};
    }
};

QTEST_MAIN(TestEditMenu)
#include "test_edit_menu.moc"
