/*
 * Drives checkPlan over a sound two-channel plan: each findings row applies a change function to a
 * fresh copy and compares the whole ordered list of PlanFindings, each a rule with the 1-based
 * numbers of the channels or test pairs concerned. heaviestGrade reduces such a list to its worst
 * grade, the wording rows render a finding's text per language for one and several numbers, and
 * the rule table is checked against the rule enumeration. A toString overload lets QCOMPARE print
 * findings when lists differ.
 */
#include "core/records/plan_check.h"

#include <QtTest>

using namespace mzc;

namespace {

// Scan defaults to 1 and both tones to off, so a row only states what differs from a plain scanned
// channel.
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
    // channels[0] is simplex without tones; channels[1] is a repeater whose transmit differs from
    // its receive and which uses 88.5 in both directions, so neither raises a finding.
    plan.channels[0] = channel("145.00000", "145.00000");
    plan.channels[1] = channel("146.00000", "146.60000", Signalling::fromCode(QStringLiteral("88.5")),
                               Signalling::fromCode(QStringLiteral("88.5")));
    return plan;
}

using Change = void (*)(StateSnapshot&);

} // namespace

namespace mzc {
// QTest finds this overload through argument lookup in mzc when it prints a mismatched list; the
// qstrdup copy is handed to QTest, and a finding prints as its rule key followed by its numbers,
// as "key [1,6]".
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
        // channels[4] is reported as channel 5, since numbers count from 1.
        QTest::newRow("outside the band")
            << Change([](StateSnapshot& p) { p.channels[4] = channel("446.00625", "446.00625"); })
            << QList<PlanFinding>{{PlanRule::OutOfBand, {5}}};
        // A transmit frequency of 520 MHz outside 136-174 MHz is enough on its own, with the
        // receive frequency inside the band.
        QTest::newRow("transmit outside the band only")
            << Change([](StateSnapshot& p) { p.channels[2] = channel("150.00000", "520.00000"); })
            << QList<PlanFinding>{{PlanRule::OutOfBand, {3}}};
        // pairs[1] is reported as test pair 2.
        QTest::newRow("test pair outside the band") << Change([](StateSnapshot& p) {
            p.testFrequencies.pairs[1].txFrequency = QStringLiteral("400.00000");
        }) << QList<PlanFinding>{{PlanRule::TestFrequencyOutOfBand, {2}}};
        // Channel 6 receives on 145 MHz like channel 1, but with D023N where channel 1 has no
        // tone, so both are named.
        QTest::newRow("same receive, other signalling") << Change([](StateSnapshot& p) {
            p.channels[5] = channel("145.00000", "145.00000", Signalling::fromCode(QStringLiteral("D023N")));
        }) << QList<PlanFinding>{{PlanRule::SameReceiveDifferentSignalling, {1, 6}}};
        // A differing transmit alone raises nothing when receive and signalling match.
        QTest::newRow("same receive, same signalling, other transmit")
            << Change([](StateSnapshot& p) { p.channels[5] = channel("145.00000", "145.50000"); })
            << QList<PlanFinding>{};
        // Channel 2 still transmits 88.5 with its receive tone removed, and since its transmit
        // differs from its receive it counts as a repeater.
        QTest::newRow("repeater sends a tone it does not listen for")
            << Change([](StateSnapshot& p) { p.channels[1].rxQtDqt = Signalling::off(); })
            << QList<PlanFinding>{{PlanRule::TransmitToneWithoutReceiveTone, {2}}};
        // Equal receive and transmit make no repeater, so a tone on transmit alone raises nothing.
        QTest::newRow("simplex sending a tone is no repeater") << Change([](StateSnapshot& p) {
            p.channels[0].txQtDqt = Signalling::fromCode(QStringLiteral("67.0"));
        }) << QList<PlanFinding>{};
        // With priority set, preferredChannel 8 is reported as channel 9, one of the channels the
        // baseline leaves empty.
        QTest::newRow("priority on a free channel") << Change([](StateSnapshot& p) {
            p.optionalFunctions.priority = 1;
            p.optionalFunctions.preferredChannel = 8;
        }) << QList<PlanFinding>{{PlanRule::PriorityChannelFree, {9}}};
        QTest::newRow("priority on a channel in use") << Change([](StateSnapshot& p) {
            p.optionalFunctions.priority = 2;
            p.optionalFunctions.preferredChannel = 1;
        }) << QList<PlanFinding>{};
        // Three equal channels form a single finding naming all of them.
        QTest::newRow("duplicates") << Change([](StateSnapshot& p) {
            p.channels[9] = p.channels[1];
            p.channels[15] = p.channels[1];
        }) << QList<PlanFinding>{{PlanRule::DuplicateChannels, {2, 10, 16}}};
        // Groups are reported apart and ordered by their lowest channel: the group of channel 1
        // comes before that of channel 2.
        QTest::newRow("two groups of duplicates, each said apart")
            << Change([](StateSnapshot& p) {
                   p.channels[2] = p.channels[1];
                   p.channels[3] = p.channels[0];
                   p.channels[7] = p.channels[0];
               })
            << QList<PlanFinding>{{PlanRule::DuplicateChannels, {1, 4, 8}},
                                  {PlanRule::DuplicateChannels, {2, 3}}};
        // A whole-plan finding carries no numbers.
        QTest::newRow("nothing scanned") << Change([](StateSnapshot& p) {
            p.channels[0].setOption(ChannelOption::Scan, 0);
            p.channels[1].setOption(ChannelOption::Scan, 0);
        }) << QList<PlanFinding>{{PlanRule::NoScannedChannel, {}}};
        // With no channels at all, only NoChannel is reported, not NoScannedChannel as well.
        QTest::newRow("no channel") << Change([](StateSnapshot& p) { p.channels = {}; })
                                    << QList<PlanFinding>{{PlanRule::NoChannel, {}}};
        // Channel 4 at 20 MHz is out of band and unscanned, and channel 3 copies channel 2 after
        // its scan is turned off, so nothing is scanned; the expected list runs error, warning,
        // note.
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
            // Every text must be non-empty and keep no "%1", so each placeholder has been filled
            // with numbers.
            QVERIFY(!finding.text().isEmpty());
            QVERIFY(!finding.text().contains(QLatin1String("%1")));
        }
    }

    void heaviest() {
        // An empty list gives no grade; otherwise the highest of Note, Warning and Error present
        // is returned.
        QCOMPARE(heaviestGrade({}), std::nullopt);
        QCOMPARE(heaviestGrade({{PlanRule::NoChannel, {}}}), std::optional(CheckGrade::Note));
        QCOMPARE(heaviestGrade({{PlanRule::NoChannel, {}}, {PlanRule::DuplicateChannels, {1, 2}}}),
                 std::optional(CheckGrade::Warning));
        QCOMPARE(heaviestGrade({{PlanRule::DuplicateChannels, {1, 2}}, {PlanRule::OutOfBand, {1}}}),
                 std::optional(CheckGrade::Error));
    }

    // A finding reads right for one channel and for several, in every language.
    void wording_data() {
        QTest::addColumn<PlanFinding>("finding");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("text");
        // Expected texts are UTF-8 so that the Chinese rows compare as written.
        const auto row = [](const char* name, PlanFinding finding, UiLanguage language, const char* text) {
            QTest::newRow(name) << finding << language << QString::fromUtf8(text);
        };
        row("one out of band, English", {PlanRule::OutOfBand, {5}}, Language::English,
            "Channel 5 has a frequency outside the band; the plan cannot be written.");
        // Several numbers are joined by commas with "and" before the last, and the sentence
        // switches to its plural form.
        row("several out of band, English", {PlanRule::OutOfBand, {2, 5, 9}}, Language::English,
            "Channels 2, 5 and 9 have frequencies outside the band; the plan cannot be written.");
        row("one out of band, Simplified", {PlanRule::OutOfBand, {5}}, Language::Simplified,
            "信道 5 的频率超出频段范围，不能写频。");
        row("several out of band, Simplified", {PlanRule::OutOfBand, {2, 5, 9}}, Language::Simplified,
            "信道 2、5 和 9 的频率均超出频段范围，不能写频。");
        row("several out of band, Traditional", {PlanRule::OutOfBand, {2, 5}}, Language::Traditional,
            "信道 2 和 5 的頻率均超出頻段範圍，不能寫頻。");
        row("one test pair, English", {PlanRule::TestFrequencyOutOfBand, {3}}, Language::English,
            "Test frequency pair 3 lies outside the band; the plan cannot be written.");
        row("two test pairs, English", {PlanRule::TestFrequencyOutOfBand, {3, 4}}, Language::English,
            "Test frequency pairs 3 and 4 lie outside the band; the plan cannot be written.");
        row("one repeater, English", {PlanRule::TransmitToneWithoutReceiveTone, {2}}, Language::English,
            "Repeater channel 2 transmits a QT/DQT but receives without one.");
        row("two repeaters, English", {PlanRule::TransmitToneWithoutReceiveTone, {2, 7}}, Language::English,
            "Repeater channels 2 and 7 transmit a QT/DQT but receive without one.");
        row("two repeaters, Simplified", {PlanRule::TransmitToneWithoutReceiveTone, {2, 7}},
            Language::Simplified, "中继信道 2 和 7 发射时都带亚音频，接收时却都不带。");
        row("a group sharing a receive frequency, English",
            {PlanRule::SameReceiveDifferentSignalling, {1, 6}}, Language::English,
            "Channels 1 and 6 receive on the same frequency with different receive QT/DQT.");
        row("duplicates, English", {PlanRule::DuplicateChannels, {2, 10, 16}}, Language::English,
            "Channels 2, 10 and 16 are identical.");
        row("priority, English", {PlanRule::PriorityChannelFree, {9}}, Language::English,
            "The scan priority channel 9 is a free channel.");
        row("whole plan, English", {PlanRule::NoChannel, {}}, Language::English, "The plan has no channel.");
    }
    void wording() {
        QFETCH(PlanFinding, finding);
        QFETCH(UiLanguage, language);
        QFETCH(QString, text);
        QCOMPARE(finding.text(language), text);
    }

    // Every rule has one row: its own key, and words that name what it concerns.
    void ruleTable() {
        // planRules[i] must describe the rule whose value is i, so the table can be indexed by
        // rule, and no key may be used twice.
        QSet<QByteArray> keys;
        for (std::size_t i = 0; i < planRules.size(); ++i) {
            QCOMPARE(int(planRules[i].rule), int(i));
            QVERIFY(!keys.contains(planRules[i].key));
            keys.insert(planRules[i].key);
            // The several-channel words differ from the single ones, or the catalogues would merge them.
            QVERIFY(!planRules[i].textForSeveral ||
                    qstrcmp(planRules[i].text, planRules[i].textForSeveral) != 0);
        }
    }
};

// The GUI-less main runs the slots, and the moc include serves the Q_OBJECT class defined in this
// file.
QTEST_GUILESS_MAIN(TestPlanCheck)
#include "test_plan_check.moc"
