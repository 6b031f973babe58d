// The channel table's click rule, the option choice, band limits and the band
// choice with its clearing question.
#include "common/channel_rows.h"
#include "common/scripted_prompter.h"
#include "core/editor/band_choice.h"
#include "core/records/band_limits.h"
#include "core/records/band_list.h"
#include "core/editor/editing_state.h"
#include "core/editor/grid_editing.h"
#include "core/editor/option_entry.h"
#include "gui/i18n/caption_catalogue.h"

#include <QtTest>

using namespace mzc;

// Registers BandChange with Qt's meta-type system so that bandChoice_data can use it as a QTest
// data column and bandChoice can QFETCH it.
Q_DECLARE_METATYPE(mzc::BandChange)

namespace {

using mzc::test::usedRow;

} // namespace

class TestChannelEditing : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before every test function, so each test starts with Simplified captions,
    // even after englishQuestion has switched to English. The Chinese texts compared below rely on
    // that.
    void init() { setUiLanguage(Language::Simplified); }

    // In this table openedColumn 0 means the click opens nothing; editor is then ignored. A
    // channel not in use sends every data column to its RX cell with the frequency editor. A
    // channel in use opens the clicked cell: columns 1 and 3 get the frequency editor, 2 and 4 the
    // tone editor, and 5 to 8 the option editor.
    void clickRule_data() {
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("openedColumn"); // 0: nothing opens
        QTest::addColumn<int>("editor");
        // The editors are kept as ints so they fit an int data column; clickRule casts them back
        // to CellEditor.
        const int F = static_cast<int>(CellEditor::Frequency);
        const int T = static_cast<int>(CellEditor::Tone);
        const int O = static_cast<int>(CellEditor::Option);
        for (int column = 1; column <= 8; ++column) {
            QTest::addRow("free channel, column %d", column) << false << column << 1 << F;
        }
        QTest::newRow("in use, rx") << true << 1 << 1 << F;
        QTest::newRow("in use, rx tone") << true << 2 << 2 << T;
        QTest::newRow("in use, tx") << true << 3 << 3 << F;
        QTest::newRow("in use, tx tone") << true << 4 << 4 << T;
        for (int column = 5; column <= 8; ++column) {
            QTest::addRow("in use, option column %d", column) << true << column << column << O;
        }
        // Column 0 opens nothing, whether or not the channel is in use.
        QTest::newRow("channel number column") << true << 0 << 0 << 0;
        QTest::newRow("channel number column, free channel") << false << 0 << 0 << 0;
    }
    // Row 7 is put in use only for the in-use cases, so the free cases click an empty table.
    void clickRule() {
        QFETCH(bool, inUse);
        QFETCH(int, column);
        QFETCH(int, openedColumn);
        QFETCH(int, editor);
        ChannelTable table;
        if (inUse) {
            table.setRow(7, usedRow(QStringLiteral("435.00000")));
        }
        GridEditing editing;
        editing.arm();
        const auto opened = editing.click(table, 7, column);
        // Checked before the branch: a click disarms the editing even when it opens nothing.
        QVERIFY(!editing.armed());
        if (openedColumn == 0) {
            QVERIFY(!opened.has_value());
            return;
        }
        QVERIFY(opened.has_value());
        QCOMPARE(*opened, (CellEdit{7, openedColumn, static_cast<CellEditor>(editor)}));
        // On success the editing also keeps the opened cell as its current row and column.
        QCOMPARE(editing.editRow(), 7);
        QCOMPARE(editing.editColumn(), openedColumn);
    }

    // Tab and Shift+Tab: the next or previous cell, wrapping over rows and
    // from channel 16 to channel 1; a channel not in use is one cell (its RX).
    // Channels 3, 4 and 16 are in use.
    void tabStep_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("nextChannel");
        QTest::addColumn<int>("nextColumn");
        QTest::newRow("rx to rx tone") << 3 << 1 << true << 3 << 2;
        QTest::newRow("scan to the next row") << 3 << 8 << true << 4 << 1;
        QTest::newRow("back from tx to rx tone") << 3 << 3 << false << 3 << 2;
        QTest::newRow("back from rx to the previous row's scan") << 4 << 1 << false << 3 << 8;
        // Stepping back from channel 3's RX lands on channel 2, which is free and so counts as the
        // single cell in column 1, not on its scan column 8.
        QTest::newRow("back into a free channel opens its rx") << 3 << 1 << false << 2 << 1;
        QTest::newRow("free channel steps to the next row") << 5 << 1 << true << 6 << 1;
        // From a free channel the column does not matter: column 6 steps forward just as column 1
        // does, to the next row's RX.
        QTest::newRow("free channel, any column") << 5 << 6 << true << 6 << 1;
        QTest::newRow("last cell wraps to the first") << 16 << 8 << true << 1 << 1;
        QTest::newRow("first cell wraps to the last") << 1 << 1 << false << 16 << 8;
        // Column 0 is taken as RX, so a forward step goes to column 2 of the same row.
        QTest::newRow("channel number column counts as rx") << 3 << 0 << true << 3 << 2;
    }
    void tabStep() {
        QFETCH(int, channel);
        QFETCH(int, column);
        QFETCH(bool, forward);
        QFETCH(int, nextChannel);
        QFETCH(int, nextColumn);
        ChannelTable table;
        for (const int used : {3, 4, 16}) {
            table.setRow(used, usedRow(QStringLiteral("435.00000")));
        }
        // editorForColumn is dereferenced, so every expected column in the table above must have
        // an editor.
        const CellEdit next = mzc::tabStep(table, channel, column, forward);
        QCOMPARE(next, (CellEdit{nextChannel, nextColumn, *editorForColumn(nextColumn)}));
    }

    // One arm allows one opening: an unarmed click opens nothing, the armed click opens the cell,
    // and the next click, made after the first one disarmed the editing, opens nothing again.
    void clickWithoutArming() {
        ChannelTable table;
        GridEditing editing;
        QVERIFY(!editing.click(table, 1, 1).has_value());
        editing.arm();
        QVERIFY(editing.click(table, 1, 1).has_value());
        QVERIFY(!editing.click(table, 1, 1).has_value());
    }

    // Columns 5 to 8 store their choice in optionIndex[column - 5]. The position is the index into
    // that column's list of texts, for example column 8, position 1 gives Yes.
    void optionChoice_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("simplified");
        QTest::addColumn<QString>("english");
        QTest::newRow("power high") << 5 << 1 << "高" << "High";
        QTest::newRow("power low") << 5 << 0 << "低" << "Low";
        QTest::newRow("forbid off") << 6 << 0 << "关闭" << "Off";
        QTest::newRow("forbid carrier") << 6 << 1 << "载波" << "Carrier";
        QTest::newRow("narrow") << 7 << 0 << "窄带" << "Narrow";
        QTest::newRow("scan no") << 8 << 0 << "无" << "No";
        QTest::newRow("scan have") << 8 << 1 << "有" << "Yes";
    }
    void optionChoice() {
        QFETCH(int, column);
        QFETCH(int, position);
        QFETCH(QString, simplified);
        QFETCH(QString, english);
        ChannelTable table;
        table.setRow(3, usedRow(QStringLiteral("440.00000")));
        chooseOption(table, 3, column, position);
        // Column 5 maps to optionIndex[0]; the stored value is the list position itself.
        QCOMPARE(table.row(3).optionIndex[static_cast<std::size_t>(column - 5)], position);
        QCOMPARE(table.cellText(3, column), simplified);
        // Switching only the list texts changes the shown cell text while the stored index stays
        // the same, so the text is looked up from the index each time it is shown.
        table.setListTexts(channelListTexts(Language::English));
        QCOMPARE(table.cellText(3, column), english);
    }

    // Column 4 is not an option column, and position 2 in column 5 lies past the two power entries
    // used in the data above. Both calls are expected to leave row 3 equal to its copy.
    void optionChoiceIgnoresOtherColumns() {
        ChannelTable table;
        table.setRow(3, usedRow(QStringLiteral("440.00000")));
        const ChannelRow before = table.row(3);
        chooseOption(table, 3, 4, 0);
        chooseOption(table, 3, 5, 2);
        QCOMPARE(table.row(3), before);
    }

    // Each band position maps to a low and a high limit in whole MHz; position 0 is 400-500.
    void bandLimits_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("400-500") << 0 << 400 << 500;
        QTest::newRow("450-490") << 1 << 450 << 490;
        QTest::newRow("400-430") << 2 << 400 << 430;
        QTest::newRow("370-390") << 3 << 370 << 390;
        QTest::newRow("350-370") << 4 << 350 << 370;
        QTest::newRow("136-174") << 5 << 136 << 174;
        QTest::newRow("600-720") << 6 << 600 << 720;
    }
    void bandLimits() {
        QFETCH(int, position);
        QFETCH(int, low);
        QFETCH(int, high);
        QCOMPARE(mzc::bandLimits(position), (BandLimits{low, high}));
        // Parsing a band's own text gives back the same limits as the position lookup.
        QCOMPARE(bandLimitsFromText(bandText(position)), (BandLimits{low, high}));
    }

    // An answer of 0 queues no reply, used where no question is expected; ButtonId values are
    // stored as ints here.
    void bandChoice_data() {
        QTest::addColumn<int>("confirmed");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("answer");
        QTest::addColumn<BandChange>("change");
        QTest::addColumn<int>("confirmedAfter");
        QTest::newRow("same band asks nothing") << 0 << 0 << 0 << BandChange::Unchanged << 0;
        QTest::newRow("OK clears") << 0 << 5 << ButtonId::Ok << BandChange::Cleared << 5;
        QTest::newRow("Cancel keeps") << 0 << 5 << ButtonId::Cancel << BandChange::Kept << 0;
        QTest::newRow("back to the confirmed band") << 2 << 2 << 0 << BandChange::Unchanged << 2;
    }
    void bandChoice() {
        QFETCH(int, confirmed);
        QFETCH(int, chosen);
        QFETCH(int, answer);
        QFETCH(BandChange, change);
        QFETCH(int, confirmedAfter);
        EditingState state;
        state.functionSettings.confirmedModelIndex = confirmed;
        // The model starts at 3, unlike every confirmed value in the data. The checks after
        // chooseBand therefore show that it sets the model itself in every case.
        state.functionSettings.model = 3;
        state.channels.setRow(1, usedRow(QStringLiteral("435.00000")));
        const ChannelRow before = state.channels.row(1);
        test::ScriptedPrompter prompter;
        if (answer != 0) {
            // A reply is queued only for cases where the question must be shown.
            prompter.answers << answer;
        }
        QCOMPARE(chooseBand(state, chosen, prompter), change);
        // The selected band is the one the table holds: a declined change goes back.
        QCOMPARE(state.functionSettings.model, confirmedAfter);
        QCOMPARE(state.functionSettings.confirmedModelIndex, confirmedAfter);
        if (change == BandChange::Unchanged) {
            QVERIFY(prompter.shown.isEmpty());
        } else {
            // Every case that changes or keeps a band asks exactly one question, in Simplified
            // because of init.
            QCOMPARE(prompter.shown.size(), 1);
            QCOMPARE(prompter.shown.at(0).text, QStringLiteral("改变频段将清除频道列表，确定吗？"));
            QCOMPARE(prompter.shown.at(0).title, QStringLiteral("注意！"));
            QCOMPARE(prompter.shown.at(0).type, 4385);
        }
        // Cleared empties row 1 to a default ChannelRow; Kept and Unchanged leave it equal to its
        // copy.
        QCOMPARE(state.channels.row(1), change == BandChange::Cleared ? ChannelRow{} : before);
    }

    // After a Cancel the limits of the confirmed band still apply (the table's
    // channels lie in it), and choosing that band again asks nothing.
    void cancelKeepsConfirmedLimits() {
        EditingState state;
        state.channels.setRow(4, usedRow(QStringLiteral("435.00000")));
        test::ScriptedPrompter prompter;
        prompter.answers << ButtonId::Cancel;
        QCOMPARE(chooseBand(state, 5, prompter), BandChange::Kept);
        QCOMPARE(mzc::bandLimits(state.functionSettings.model), mzc::bandLimits(0));
        // The prompter still holds only the one question from the Cancel, so choosing the
        // confirmed band again added none.
        QCOMPARE(chooseBand(state, 0, prompter), BandChange::Unchanged);
        QCOMPARE(prompter.shown.size(), 1);
        QVERIFY(state.channels.row(4).isProgrammed());
    }

    void englishQuestion() {
        setUiLanguage(Language::English);
        EditingState state;
        test::ScriptedPrompter prompter;
        // The table here is empty, yet the question is still asked, because choosing a band other
        // than the confirmed one always asks.
        chooseBand(state, 1, prompter);
        QCOMPARE(prompter.shown.at(0).text, QStringLiteral("Changing the band clears the channel list. Continue?"));
        QCOMPARE(prompter.shown.at(0).title, QStringLiteral("Caution"));
    }

    // loadBand sets both model and confirmed band to 6 without asking and without clearing channel
    // 4. Choosing 6 afterwards is then Unchanged and asks nothing.
    void loadAsksNothing() {
        EditingState state;
        state.channels.setRow(4, usedRow(QStringLiteral("435.00000")));
        loadBand(state, 6);
        QCOMPARE(state.functionSettings.model, 6);
        QCOMPARE(state.functionSettings.confirmedModelIndex, 6);
        QVERIFY(state.channels.row(4).isProgrammed());
        test::ScriptedPrompter prompter;
        QCOMPARE(chooseBand(state, 6, prompter), BandChange::Unchanged);
        QVERIFY(prompter.shown.isEmpty());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestChannelEditing)
#include "test_channel_editing.moc"
