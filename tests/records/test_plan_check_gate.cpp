/*
 * Drives planAllowsWrite, which shows findings through a prompter and decides whether writing may
 * go ahead. ScriptedPrompter records every message shown and answers questions from its answers
 * list, so each row checks the result, the type of every message and which finding texts each
 * message contains. A separate slot checks that planFindingLines puts the grade name in front of
 * each finding's line.
 */
#include "common/scripted_prompter.h"
#include "core/records/plan_check_gate.h"

#include <QtTest>

using namespace mzc;

class TestPlanCheckGate : public QObject {
    Q_OBJECT

private slots:
    void gate_data() {
        QTest::addColumn<QList<PlanFinding>>("findings");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QList<int>>("shownTypes");
        const PlanFinding error{PlanRule::OutOfBand, {5}};
        const PlanFinding warning{PlanRule::DuplicateChannels, {1, 2}};
        const PlanFinding note{PlanRule::NoScannedChannel, {}};
        // The question combines the yes/no flag with second-button default, so No is the default
        // button.
        const int question = MessageType::YesNoQuestion | MessageType::SecondButtonDefault;
        QTest::newRow("clean") << QList<PlanFinding>{} << QList<int>{} << true << QList<int>{};
        // Notes alone allow the write without any message.
        QTest::newRow("note only") << QList<PlanFinding>{note} << QList<int>{} << true << QList<int>{};
        // The note in this row is never shown; the scripted Yes lets the write go ahead.
        QTest::newRow("warning, yes")
            << QList<PlanFinding>{warning, note} << QList<int>{ButtonId::Yes} << true << QList<int>{question};
        QTest::newRow("warning, no") << QList<PlanFinding>{warning} << QList<int>{ButtonId::No} << false
                                     << QList<int>{question};
        // An error blocks whatever else there is, and no question is asked after it.
        QTest::newRow("error and warning") << QList<PlanFinding>{error, warning} << QList<int>{ButtonId::Yes}
                                           << false << QList<int>{MessageType::Critical};
    }

    void gate() {
        QFETCH(QList<PlanFinding>, findings);
        QFETCH(QList<int>, answers);
        QFETCH(bool, allowed);
        QFETCH(QList<int>, shownTypes);
        test::ScriptedPrompter prompter;
        prompter.answers = answers;
        QCOMPARE(planAllowsWrite(findings, prompter), allowed);
        QList<int> types;
        for (const auto& shown : prompter.shown) {
            types << shown.type;
        }
        QCOMPARE(types, shownTypes);
        // What is asked or told names every finding of its grade, and no note.
        for (const auto& shown : prompter.shown) {
            for (const PlanFinding& finding : findings) {
                // A critical message must contain every error's text and no other; a question must
                // contain every warning's text and no other, which keeps notes out of both.
                const bool shownGrade = shown.type == MessageType::Critical
                                            ? finding.grade() == CheckGrade::Error
                                            : finding.grade() == CheckGrade::Warning;
                QCOMPARE(shown.text.contains(finding.text()), shownGrade);
            }
        }
    }

    void linesCarryGrade() {
        // Lines follow the order of the findings, each starting with its grade name; the
        // out-of-band line also carries its channel number.
        const QStringList lines = planFindingLines({{PlanRule::OutOfBand, {3}}, {PlanRule::NoChannel, {}}});
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(checkGradeName(CheckGrade::Error)));
        QVERIFY(lines[0].contains(QStringLiteral("3")));
        QVERIFY(lines[1].startsWith(checkGradeName(CheckGrade::Note)));
    }
};

QTEST_GUILESS_MAIN(TestPlanCheckGate)
#include "test_plan_check_gate.moc"
