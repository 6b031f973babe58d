#include "core/records/plan_check.h"

#include <QtTest>

using namespace mzc;

namespace {

ChannelRow channel(const char* rx, const char* tx, Signalling rxTone = Signalling::off(),
                   Signalling txTone = Signalling::off(), qint16 scan = 1) {
    ChannelRow row;
    row.rxFrequency = QString::fromLatin1(rx);
    row.txFrequency = QString::fromLatin1(tx);
    row.rxQtDqt = rxTone;
    row.txQtDqt = txTone;
    row.setOption(ChannelOption::Scan, scan);
    return row;
}

// A plan of the band 136-174 MHz (list position 5) with two sound channels.
StateSnapshot soundPlan() {
    StateSnapshot plan;
    plan.functionSettings.model = 5;
    plan.channels[0] = channel("145.00000", "145.00000");
    plan.channels[1] = channel("146.00000", "146.60000", Signalling::fromCode(QStringLiteral("88.5")),
                               Signalling::fromCode(QStringLiteral("88.5")));
    return plan;
}

using Change = void (*)(StateSnapshot&);

} // namespace

namespace mzc {
char* toString(const PlanFinding& finding) {
    QStringList numbers;
    for (int n : finding.numbers) {
        numbers << QString::number(n);
    }
    return qstrdup(QByteArray(planRuleDescription(finding.rule).key) + " [" + numbers.join(u',').toLatin1() +
                   "]");
}
} // namespace mzc

class TestPlanCheck : public QObject {
    Q_OBJECT

private slots:
    void findings_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QList<PlanFinding>>("findings");
        QTest::newRow("sound plan") << Change([](StateSnapshot&) {}) << QList<PlanFinding>{};
        QTest::newRow("outside the band")
            << Change([](StateSnapshot& p) { p.channels[4] = channel("446.00625", "446.00625"); })
            << QList<PlanFinding>{{PlanRule::OutOfBand, {5}}};
        QTest::newRow("transmit outside the band only")
            << Change([](StateSnapshot& p) { p.channels[2] = channel("150.00000", "520.00000"); })
            << QList<PlanFinding>{{PlanRule::OutOfBand, {3}}};
        QTest::newRow("test pair outside the band") << Change([](StateSnapshot& p) {
            p.testFrequencies.pairs[1].txFrequency = QStringLiteral("400.00000");
        }) << QList<PlanFinding>{{PlanRule::TestFrequencyOutOfBand, {2}}};
        QTest::newRow("same receive, other signalling") << Change([](StateSnapshot& p) {
            p.channels[5] = channel("145.00000", "145.00000", Signalling::fromCode(QStringLiteral("D023N")));
        }) << QList<PlanFinding>{{PlanRule::SameReceiveDifferentSignalling, {1, 6}}};
        QTest::newRow("same receive, same signalling, other transmit")
            << Change([](StateSnapshot& p) { p.channels[5] = channel("145.00000", "145.50000"); })
            << QList<PlanFinding>{};
        QTest::newRow("repeater sends a tone it does not listen for")
            << Change([](StateSnapshot& p) { p.channels[1].rxQtDqt = Signalling::off(); })
            << QList<PlanFinding>{{PlanRule::TransmitToneWithoutReceiveTone, {2}}};
        QTest::newRow("simplex sending a tone is no repeater") << Change([](StateSnapshot& p) {
            p.channels[0].txQtDqt = Signalling::fromCode(QStringLiteral("67.0"));
        }) << QList<PlanFinding>{};
        QTest::newRow("priority on a free channel") << Change([](StateSnapshot& p) {
            p.optionalFunctions.priority = 1;
            p.optionalFunctions.preferredChannel = 8;
        }) << QList<PlanFinding>{{PlanRule::PriorityChannelFree, {9}}};
        QTest::newRow("priority on a channel in use") << Change([](StateSnapshot& p) {
            p.optionalFunctions.priority = 2;
            p.optionalFunctions.preferredChannel = 1;
        }) << QList<PlanFinding>{};
        QTest::newRow("duplicates") << Change([](StateSnapshot& p) {
            p.channels[9] = p.channels[1];
            p.channels[15] = p.channels[1];
        }) << QList<PlanFinding>{{PlanRule::DuplicateChannels, {2, 10, 16}}};
        QTest::newRow("nothing scanned") << Change([](StateSnapshot& p) {
            p.channels[0].setOption(ChannelOption::Scan, 0);
            p.channels[1].setOption(ChannelOption::Scan, 0);
        }) << QList<PlanFinding>{{PlanRule::NoScannedChannel, {}}};
        QTest::newRow("no channel") << Change([](StateSnapshot& p) { p.channels = {}; })
                                    << QList<PlanFinding>{{PlanRule::NoChannel, {}}};
        QTest::newRow("errors before warnings before notes")
            << Change([](StateSnapshot& p) {
                   p.channels[0].setOption(ChannelOption::Scan, 0);
                   p.channels[1].setOption(ChannelOption::Scan, 0);
                   p.channels[2] = p.channels[1];
                   p.channels[3] = channel("20.00000", "20.00000", Signalling::off(), Signalling::off(), 0);
               })
            << QList<PlanFinding>{{PlanRule::OutOfBand, {4}},
                                  {PlanRule::DuplicateChannels, {2, 3}},
                                  {PlanRule::NoScannedChannel, {}}};
    }
    void findings() {
        QFETCH(Change, change);
        QFETCH(QList<PlanFinding>, findings);
        StateSnapshot plan = soundPlan();
        change(plan);
        const QList<PlanFinding> found = checkPlan(plan);
        QCOMPARE(found, findings);
        for (const PlanFinding& finding : found) {
            QVERIFY(!finding.text().isEmpty());
            QVERIFY(!finding.text().contains(QLatin1String("%1")));
        }
    }

    void heaviest() {
        QCOMPARE(heaviestGrade({}), std::nullopt);
        QCOMPARE(heaviestGrade({{PlanRule::NoChannel, {}}}), std::optional(CheckGrade::Note));
        QCOMPARE(heaviestGrade({{PlanRule::NoChannel, {}}, {PlanRule::DuplicateChannels, {1, 2}}}),
                 std::optional(CheckGrade::Warning));
        QCOMPARE(heaviestGrade({{PlanRule::DuplicateChannels, {1, 2}}, {PlanRule::OutOfBand, {1}}}),
                 std::optional(CheckGrade::Error));
    }

    // Every rule has one row: its own key, and words that name what it concerns.
    void ruleTable() {
        QSet<QByteArray> keys;
        for (std::size_t i = 0; i < planRules.size(); ++i) {
            QCOMPARE(int(planRules[i].rule), int(i));
            QVERIFY(!keys.contains(planRules[i].key));
            keys.insert(planRules[i].key);
        }
    }
};

QTEST_GUILESS_MAIN(TestPlanCheck)
#include "test_plan_check.moc"
