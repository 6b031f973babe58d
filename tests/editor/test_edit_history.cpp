// The one edit path: every change recorded as a step of the undo stack, undone
// and redone whole; and the whole-channel operations of the Edit menu.
#include "common/channel_rows.h"
#include "core/editor/channel_row_operations.h"
#include "core/editor/edit_history.h"
#include "core/editor/editing_state.h"
#include "core/i18n/ui_language.h"

#include <QSignalSpy>
#include <QtTest>

using namespace mzc;
using mzc::test::usedRow;

namespace {

QString frequency(int channel) {
    return QStringLiteral("4%1.00000").arg(30 + channel);
}

// Channels in use given by number, each on its own frequency.
void useChannels(EditingState& state, const QList<int>& channels) {
    for (const int channel : channels) {
        state.channels.setRow(channel, usedRow(frequency(channel)));
    }
}

// The channels in use, each named by the channel its frequency was made for.
QList<int> rowOrigins(const EditingState& state) {
    QList<int> origins;
    for (int channel = 1; channel <= ChannelTable::channelCount; ++channel) {
        const ChannelRow& row = state.channels.row(channel);
        origins << (row.isProgrammed() ? row.rxFrequency.mid(1, 2).toInt() - 30 : 0);
    }
    return origins;
}

QList<int> origins(std::initializer_list<int> firstChannels) {
    QList<int> all(firstChannels);
    while (all.size() < ChannelTable::channelCount) {
        all << 0;
    }
    return all;
}

} // namespace

class TestEditHistory : public QObject {
    Q_OBJECT

private slots:
    void stepsUndoAndRedoWhole() {
        EditingState state;
        EditHistory history(state);
        const StateSnapshot start = state.snapshot();
        history.record(StepName{"channel 1"}, [&] { useChannels(state, {1}); });
        const StateSnapshot afterFirst = state.snapshot();
        history.record(StepName{"beep"}, [&] { state.functionSettings.beep = 0; });
        // A change that changes nothing is no step.
        history.record(StepName{"nothing"}, [&] { state.functionSettings.beep = 0; });
        QCOMPARE(history.stack().count(), 2);
        QCOMPARE(history.undoText(), QStringLiteral("beep"));

        QSignalSpy refreshed(&state, &EditingState::recordsChanged);
        history.stack().undo();
        QCOMPARE(state.snapshot(), afterFirst);
        QCOMPARE(refreshed.size(), 1);
        history.stack().undo();
        QCOMPARE(state.snapshot(), start);
        history.stack().redo();
        history.stack().redo();
        QCOMPARE(state.functionSettings.beep, 0);
        QVERIFY(state.channels.row(1).isProgrammed());
    }

    // A change made while another is recorded joins its step (a deleted channel
    // moving the scan priority with it).
    void nestedChangesJoinTheOuterStep() {
        EditingState state;
        EditHistory history(state);
        history.record(StepName{"outer"}, [&] {
            useChannels(state, {2});
            history.record(StepName{"inner"}, [&] { state.optionalFunctions.priority = 1; });
        });
        QCOMPARE(history.stack().count(), 1);
        history.stack().undo();
        QCOMPARE(state.snapshot(), StateSnapshot(EditingState().snapshot()));
    }

    void mergedStepsAreOne() {
        EditingState state;
        EditHistory history(state);
        for (int value = 1; value <= 3; ++value) {
            history.record(
                StepName{"power"}, [&] { state.powerCalibration.txHightPower = value; }, 7);
        }
        QCOMPARE(history.stack().count(), 1);
        history.stack().undo();
        QCOMPARE(state.powerCalibration, PowerCalibration{});
    }

    // Values made elsewhere (a read, an opened file or backup, an import) replace
    // the state as one ordinary step: undo brings back the state before, redo the
    // values, and the views hear of every replacement.
    void replaceIsOneStep_data() {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("replacement");
        QTest::addColumn<int>("band");
        QTest::newRow("channels and band") << QList<int>{1, 2} << QList<int>{5} << 3;
        QTest::newRow("from the start-up state") << QList<int>{} << QList<int>{1, 16} << 0;
        QTest::newRow("to no channel") << QList<int>{4} << QList<int>{} << 2;
    }
    void replaceIsOneStep() {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, replacement);
        QFETCH(int, band);
        EditingState state;
        useChannels(state, before);
        const StateSnapshot old = state.snapshot();
        EditingState source;
        useChannels(source, replacement);
        source.functionSettings.model = band;
        StateSnapshot values = source.snapshot();
        EditHistory history(state);
        QSignalSpy refreshed(&state, &EditingState::recordsChanged);
        history.replace(StepName{"读频"}, values);
        QCOMPARE(state.snapshot(), values);
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(history.stack().count(), 1);
        QCOMPARE(history.undoText(), QStringLiteral("读频"));
        history.stack().undo();
        QCOMPARE(state.snapshot(), old);
        history.stack().redo();
        QCOMPARE(state.snapshot(), values);
    }

    // Replacing by what the state already holds is no step.
    void replaceBySameValuesIsNoStep() {
        EditingState state;
        useChannels(state, {3});
        EditHistory history(state);
        history.replace(StepName{"读频"}, state.snapshot());
        QCOMPARE(history.stack().count(), 0);
    }

    void channelOperations_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QList<int>>("used");
        QTest::addColumn<QList<int>>("after");   // channel n holds the row made for channel after[n-1]
        QTest::addColumn<int>("preferredAfter"); // the preferred channel, which was channel 3
        QTest::newRow("insert shifts down")
            << "insert" << 2 << QList<int>{1, 2, 3} << origins({1, 0, 2, 3}) << 4;
        QTest::newRow("insert after the priority")
            << "insert" << 4 << QList<int>{1, 2, 3} << origins({1, 2, 3}) << 3;
        QTest::newRow("insert refused with 16 in use")
            << "insert" << 1 << QList<int>{3, 16}
            << origins({0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16}) << 3;
        QTest::newRow("delete shifts up") << "delete" << 1 << QList<int>{1, 2, 3} << origins({2, 3}) << 2;
        QTest::newRow("delete the last") << "delete" << 16 << QList<int>{3, 16} << origins({0, 0, 3}) << 3;
        QTest::newRow("move up") << "up" << 3 << QList<int>{1, 2, 3} << origins({1, 3, 2}) << 2;
        QTest::newRow("move down into a free channel")
            << "down" << 3 << QList<int>{3} << origins({0, 0, 0, 3}) << 4;
        QTest::newRow("move up from the first") << "up" << 1 << QList<int>{1, 3} << origins({1, 0, 3}) << 3;
        QTest::newRow("move down from the last")
            << "down" << 16 << QList<int>{3, 16} << origins({0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16})
            << 3;
        QTest::newRow("empty") << "empty" << 2 << QList<int>{1, 2, 3} << origins({1, 0, 3}) << 3;
    }
    void channelOperations() {
        QFETCH(QString, operation);
        QFETCH(int, channel);
        QFETCH(QList<int>, used);
        QFETCH(QList<int>, after);
        QFETCH(int, preferredAfter);
        EditingState state;
        useChannels(state, used);
        state.optionalFunctions.preferredChannel = 2; // channel 3
        bool done = true;
        if (operation == QLatin1String("insert")) {
            done = insertChannel(state, channel);
        } else if (operation == QLatin1String("delete")) {
            deleteChannel(state, channel);
        } else if (operation == QLatin1String("up")) {
            moveChannel(state, channel, -1);
        } else if (operation == QLatin1String("down")) {
            moveChannel(state, channel, +1);
        } else {
            emptyChannel(state, channel);
        }
        // Only an insert with channel 16 in use is refused.
        QCOMPARE(done, !(operation == QLatin1String("insert") && used.contains(16)));
        QCOMPARE(rowOrigins(state), after);
        QCOMPARE(state.optionalFunctions.preferredChannel + 1, preferredAfter);
    }

    // A step's name is translated when it is shown: the undo text of one step
    // follows every language switch, arguments included.
    void stepNameFollowsTheLanguage_data() {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("undoText");
        QTest::newRow("Simplified") << Language::Simplified << QStringLiteral("删除信道7");
        QTest::newRow("English") << Language::English << QStringLiteral("delete channel 7");
        QTest::newRow("Traditional") << Language::Traditional << QStringLiteral("刪除信道7");
    }
    void stepNameFollowsTheLanguage() {
        QFETCH(UiLanguage, language);
        QFETCH(QString, undoText);
        EditingState state;
        EditHistory history(state);
        setUiLanguage(Language::Simplified);
        history.record(StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "删除信道%1")}.arg(7),
                       [&] { useChannels(state, {7}); });
        setUiLanguage(language);
        QCOMPARE(history.undoText(), undoText);
        setUiLanguage(Language::Simplified);
    }
};

QTEST_GUILESS_MAIN(TestEditHistory)
#include "test_edit_history.moc"
