// Priority Fixed and the preferred channel: which choices are accepted, which
// messages are shown, and where the lists end up.
#include "common/scripted_prompter.h"
#include "core/editor/channel_table.h"
#include "core/i18n/ui_language.h"
#include "core/records/optional_functions.h"
#include "core/records/scan_priority_rules.h"

#include <QtTest>

namespace mzc {

namespace {

using Choice = ScanPriorityRules::Choice;

// m1 and m2 are the Simplified texts that the English row of messageTexts spells out. m1 is shown
// when Fixed is chosen with no programmed channel; m2 is shown when an empty channel is picked.
const QString m1 = QStringLiteral("当设定为‘固定’时信道不可为空，请重设！");
const QString m2 = QStringLiteral("不可选择空信道，请重新选择！");

// Programs each listed channel number with equal receive and transmit frequencies. A list position
// is the channel number minus one, so channel 3 sits at position 2.
void program(ChannelTable& table, const QList<int>& channels) {
    for (const int channel : channels) {
        ChannelRow row;
        row.rxFrequency = QStringLiteral("435.00000");
        row.txFrequency = row.rxFrequency;
        table.setRow(channel, row);
    }
}

} // namespace

class ScanPriorityRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function, so a language set by one test does not carry into the next.
    void cleanup() { setUiLanguage(Language::Simplified); }

    // A sequence of choices on one dialog: 'p' picks a priority, 'c' a
    // preferred channel (list position); after each the lists and the messages.
    void choices_data() {
        QTest::addColumn<QList<int>>("programmed");
        // Each step is one letter followed by a number, read with mid(1).toInt.
        QTest::addColumn<QStringList>("steps");   // "p1", "c4", ...
        // There are two numbers per step, read at index 2*i and 2*i+1.
        QTest::addColumn<QList<int>>("expected"); // priority, preferred position after each step
        QTest::addColumn<QStringList>("messages");
        // The channel number that rules.fixedChannel() reports at the end; it is 0 in the rows
        // where no fixed channel was ever taken.
        QTest::addColumn<int>("fixedChannel");

        // With nothing programmed, p1 is refused with m1 and the choice stays at the start-up {0,
        // 1}.
        QTest::newRow("fixed without programmed channels")
            << QList<int>{} << QStringList{QStringLiteral("p1")} << QList<int>{0, 1} << QStringList{m1} << 0;
        // c6 (channel 7) is taken under priority 0. p1 then moves the list to position 2, channel
        // 3, the lowest programmed channel, instead of keeping 6.
        QTest::newRow("fixed moves to the lowest programmed channel")
            << QList<int>{3, 7} << QStringList{QStringLiteral("c6"), QStringLiteral("p1")}
            << QList<int>{0, 6, 1, 2} << QStringList{} << 3;
        // Trace: c6 gives {0,6}; p1 gives {1,2}; c4 is channel 5, which is empty, so m2 and back
        // to {1,2}. c6 is channel 7, taken as {1,6}. The last c4 is refused again and returns to
        // position 2, channel 3, not to the last accepted 6.
        QTest::newRow("empty choice goes back to the fixed channel, not the last accepted")
            << QList<int>{3, 7}
            << QStringList{QStringLiteral("c6"), QStringLiteral("p1"), QStringLiteral("c4"), QStringLiteral("c6"),
                           QStringLiteral("c4")}
            << QList<int>{0, 6, 1, 2, 1, 2, 1, 6, 1, 2} << QStringList{m2, m2} << 3;
        // Under priority 0 and then 2, empty channels 10 and 12 are taken without a message, and
        // no fixed channel is recorded.
        QTest::newRow("no and selected accept empty channels")
            << QList<int>{3} << QStringList{QStringLiteral("c9"), QStringLiteral("p2"), QStringLiteral("c11")}
            << QList<int>{0, 9, 2, 9, 2, 11} << QStringList{} << 0;
        // Each choice of Fixed goes back to the lowest programmed channel, even after another
        // programmed channel was picked under Fixed.
        QTest::newRow("choosing fixed again moves back to the lowest")
            << QList<int>{3, 7} << QStringList{QStringLiteral("p1"), QStringLiteral("c6"), QStringLiteral("p1")}
            << QList<int>{1, 2, 1, 6, 1, 2} << QStringList{} << 3;
        // p1 moves the list to channel 5 at position 4; p0 then keeps that position.
        QTest::newRow("leaving fixed keeps the channel")
            << QList<int>{5} << QStringList{QStringLiteral("p1"), QStringLiteral("p0")}
            << QList<int>{1, 4, 0, 4} << QStringList{} << 5;
    }
    void choices() {
        QFETCH(QList<int>, programmed);
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, expected);
        QFETCH(QStringList, messages);
        QFETCH(int, fixedChannel);

        ChannelTable table;
        program(table, programmed);
        test::ScriptedPrompter prompter;
        ScanPriorityRules rules(table.rows(), prompter);
        // Choice is {priority, preferredChannel}. Each call below takes the choice shown so far
        // and returns the one to show next.
        Choice shown{0, 1}; // start-up values of the record
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const int value = steps[i].mid(1).toInt();
            shown = steps[i].startsWith(u'p') ? rules.priorityChosen(value, shown)
                                              : rules.preferredChannelChosen(value, shown);
            QCOMPARE(shown.priority, expected[2 * i]);
            QCOMPARE(shown.preferredChannel, expected[2 * i + 1]);
        }
        // texts() gives the messages in the order they were shown, so this checks their number and
        // order as well as their wording.
        QCOMPARE(prompter.texts(), messages);
        QCOMPARE(rules.fixedChannel(), fixedChannel);
    }

    void messageTexts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("m1Text");
        QTest::addColumn<QString>("m1Title");
        QTest::addColumn<QString>("m2Text");
        QTest::newRow("Simplified") << 0 << m1 << QStringLiteral("提示") << m2;
        QTest::newRow("English") << 1 << QStringLiteral("A fixed priority needs a programmed channel, and every channel is empty. "
                                                     "Program a channel first.")
                                 << QStringLiteral("Note")
                                 << QStringLiteral("That channel is empty. Choose a programmed channel.");
        QTest::newRow("Traditional") << 2 << QStringLiteral("當設定為‘固定’時信道不可為空，請重設！")
                                     << QStringLiteral("提示") << QStringLiteral("不可選擇空信道，請重新選擇！");
    }
    void messageTexts() {
        QFETCH(int, language);
        QFETCH(QString, m1Text);
        QFETCH(QString, m1Title);
        QFETCH(QString, m2Text);
        setUiLanguage(static_cast<UiLanguage>(language));
        ChannelTable table;
        test::ScriptedPrompter prompter;
        // rules is built while the table is empty, and channel 2 is programmed afterwards. The
        // second Fixed choice is expected to succeed, so the rules must see the table as it stands
        // at each call.
        ScanPriorityRules rules(table.rows(), prompter);
        // Fixed with no programmed channel gives the first message, m1.
        rules.priorityChosen(ScanPriorityRules::fixedPriority, {0, 1});
        program(table, {2});
        const Choice fixed = rules.priorityChosen(ScanPriorityRules::fixedPriority, {0, 1});
        // Position 5 is channel 6, which is empty, so this gives the second message, m2.
        rules.preferredChannelChosen(5, fixed);
        QCOMPARE(prompter.shown.size(), 2);
        QCOMPARE(prompter.shown[0].text, m1Text);
        QCOMPARE(prompter.shown[0].title, m1Title);
        QCOMPARE(prompter.shown[0].type, MessageType::Plain);
        QCOMPARE(prompter.shown[1].text, m2Text);
        // Only m1 carries a title; m2 has none, and both use the Plain type.
        QCOMPARE(prompter.shown[1].title, QString());
        QCOMPARE(prompter.shown[1].type, MessageType::Plain);
    }

    // The fixed channel was deleted in the channel table afterwards: the list
    // goes to the lowest programmed channel instead of back to an empty one.
    // Channels were emptied under a fixed priority: it moves to the lowest
    // programmed channel, or becomes No with none left; nothing else moves.
    void keepFixedOnProgrammedChannel_data() {
        QTest::addColumn<QList<int>>("programmed");
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("preferred"); // list position
        QTest::addColumn<int>("priorityAfter");
        QTest::addColumn<int>("preferredAfter");
        QTest::addColumn<QString>("message"); // empty: nothing moved
        QTest::newRow("fixed on a programmed channel") << QList<int>{2, 5} << 1 << 4 << 1 << 4 << QString();
        // Position 2 is channel 3, empty here. The list moves to position 4, channel 5, the lowest
        // programmed channel, and the message names both channels.
        QTest::newRow("fixed on an emptied channel") << QList<int>{5, 9} << 1 << 2 << 1 << 4
                                                     << QStringLiteral("信道3是固定的扫描优先信道，现已为空：优先信道改为信道5。");
        // With no programmed channel left, the priority falls to 0 and the preferred position
        // stays at 2.
        QTest::newRow("fixed, nothing left") << QList<int>{} << 1 << 2 << 0 << 2
                                             << QStringLiteral("信道3是固定的扫描优先信道，现已为空，且没有其他信道：扫描优先改为“无”。");
        QTest::newRow("selected priority is left alone") << QList<int>{} << 2 << 2 << 2 << 2 << QString();
        QTest::newRow("no priority is left alone") << QList<int>{} << 0 << 2 << 0 << 2 << QString();
    }
    void keepFixedOnProgrammedChannel() {
        QFETCH(QList<int>, programmed);
        QFETCH(int, priority);
        QFETCH(int, preferred);
        QFETCH(int, priorityAfter);
        QFETCH(int, preferredAfter);
        QFETCH(QString, message);
        ChannelTable table;
        program(table, programmed);
        OptionalFunctions functions;
        functions.priority = priority;
        functions.preferredChannel = preferred;
        // The call changes functions in place. It returns a move only when something changed, and
        // moveText turns that move into the message.
        const auto move = ScanPriorityRules::keepFixedOnProgrammedChannel(functions, table.rows());
        QCOMPARE(functions.priority, priorityAfter);
        QCOMPARE(functions.preferredChannel, preferredAfter);
        QCOMPARE(move.has_value(), !message.isEmpty());
        if (move) {
            QCOMPARE(ScanPriorityRules::moveText(*move), message);
        }
    }

    // Trace: Fixed lands on channel 3 as {1,2}, then channel 3 is cleared. Picking channel 5
    // (empty) shows m2 and moves the list to channel 7, now the lowest programmed channel, and
    // fixedChannel follows it. Clearing channel 7 too leaves nothing programmed: the next pick
    // shows a second message and returns the choice unchanged.
    void fixedChannelEmptiedLater() {
        ChannelTable table;
        program(table, {3, 7});
        test::ScriptedPrompter prompter;
        ScanPriorityRules rules(table.rows(), prompter);
        const Choice fixed = rules.priorityChosen(ScanPriorityRules::fixedPriority, {0, 1});
        QCOMPARE(fixed, (Choice{1, 2}));
        table.clearNo(3);
        const Choice after = rules.preferredChannelChosen(4, fixed);
        QCOMPARE(after, (Choice{1, 6}));
        QCOMPARE(rules.fixedChannel(), 7);
        QCOMPARE(prompter.texts(), QStringList{m2});

        table.clearNo(7);
        QCOMPARE(rules.preferredChannelChosen(4, after), after);
        QCOMPARE(prompter.shown.size(), 2);
    }
};

} // namespace mzc

QTEST_GUILESS_MAIN(mzc::ScanPriorityRulesTest)
#include "test_scan_priority_rules.moc"
