// The comparison of two states field by field, against a comparison of their state
// documents key by key, and the names and values it gives.

#include "common/image_fixtures.h"
#include "core/editor/editing_state.h"
#include "core/project/state_difference.h"
#include "core/project/state_document.h"

#include <QtTest>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

using namespace mzc;
using mzc::test::StateGenerator;
using Json = nlohmann::ordered_json;

namespace {

// Serialises the state and parses it back into ordered_json, so the leaves keep the order the
// document writes them in; the parse throws if the document is not valid JSON.
Json documentOf(const StateSnapshot& state) {
    const QByteArray bytes = toStateDocument(state);
    return Json::parse(bytes.begin(), bytes.end());
}

// Every leaf of a document by its path ("channels[2].txFrequency"), as JSON text.
void collectLeaves(const Json& value, const std::string& path, std::map<std::string, Json>& out) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            collectLeaves(it.value(), path.empty() ? it.key() : path + '.' + it.key(), out);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            collectLeaves(value[i], path + '[' + std::to_string(i) + ']', out);
        }
    } else {
        out[path] = value;
    }
}

// Keyed by path in a std::map, so two states are compared leaf by leaf whatever order the paths
// come in.
std::map<std::string, Json> leaves(const StateSnapshot& state) {
    std::map<std::string, Json> out;
    collectLeaves(documentOf(state), std::string(), out);
    return out;
}

// A leaf as the comparison writes it: JSON text, "none" for null.
QString leafText(const Json& value) {
    if (value.is_null()) {
        return QStringLiteral("none");
    }
    // Compact, without escaping non-ASCII (Chinese stays as it is), and invalid UTF-8 is replaced
    // rather than thrown; a string keeps its quotes, so 435.12500 as a string becomes
    // "\"435.12500\"", while numbers stay bare.
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A state whose leaves are taken one by one from a or from b, read through the
// state document (so it is a state the document can hold). A channel not in use in
// a or b is taken whole from one of them, since its null options cannot go with
// the texts of a channel in use.
void mixInto(const StateSnapshot& a, const StateSnapshot& b, StateGenerator& gen, StateSnapshot& out) {
    std::map<std::string, Json> fromB;
    const Json docB = documentOf(b);
    collectLeaves(docB, std::string(), fromB);
    Json mixed = documentOf(a);
    // With 0 % nothing is taken from b, so the mixed state equals a; these are the equal pairs the
    // final check in matchesTheDocumentsKeyByKey expects.
    const int percent = gen.below(4) * 10; // 0, 10, 20 or 30 % of the leaves from b
    for (std::size_t n = 0; n < mixed["channels"].size(); ++n) {
        // A channel counts as in use when its rxFrequency is not the empty string.
        const bool bothInUse =
            mixed["channels"][n]["rxFrequency"] != "" && docB["channels"][n]["rxFrequency"] != "";
        if (!bothInUse && gen.chance(percent)) {
            mixed["channels"][n] = docB["channels"][n];
        }
    }
    for (const auto& [path, value] : fromB) {
        if (!gen.chance(percent) || path == "format" || path == "version") {
            continue;
        }
        if (path.starts_with("channels[")) {
            // substr(9) starts just after "channels[" and stoul stops at ']': "channels[12].scan"
            // gives 12.
            const std::size_t n = std::stoul(path.substr(9));
            // Leaves of a channel not in use on either side are skipped, so an in-use channel
            // never receives a null option and an unused one never receives texts.
            if (mixed["channels"][n]["rxFrequency"] == "" || docB["channels"][n]["rxFrequency"] == "") {
                continue;
            }
        }
        // The path as a JSON pointer: "channels[2].txFrequency" -> "/channels/2/txFrequency".
        std::string pointer = "/";
        for (const char c : path) {
            // A ternary must yield one char, so ']' becomes a '\0' marker that the next line
            // erases.
            pointer += (c == '.' || c == '[') ? '/' : c == ']' ? '\0' : c;
        }
        pointer.erase(std::remove(pointer.begin(), pointer.end(), '\0'), pointer.end());
        // Assigns b's value at the leaf's place in mixed, replacing a's.
        mixed[Json::json_pointer(pointer)] = value;
    }
    const std::string text = mixed.dump(2);
    // Reading the mixed text back through fromStateDocument is what makes out a state the document
    // can hold; a refusal fails the pair through QVERIFY2.
    const auto error =
        fromStateDocument(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())), out);
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
}

// The start-up state with channel 3 in use, the base of the named cases.
void withChannel3(StateSnapshot& state) {
    // Copies the rows, edits the copy and assigns it back; the tests edit channels this way
    // everywhere.
    auto rows = state.channels;
    rows[2].rxFrequency = QStringLiteral("435.12500");
    rows[2].txFrequency = QStringLiteral("435.12500");
    rows[2].rxQtDqt = Signalling::off();
    rows[2].txQtDqt = Signalling::off();
    state.channels = rows;
}

using Change = std::function<void(StateSnapshot&)>;

} // namespace

// Registers the std::function type so it can be a QTest data column.
Q_DECLARE_METATYPE(Change)

class TestStateDifference : public QObject {
    Q_OBJECT

private slots:
    // For 300 random pairs, the differences expected from comparing the documents' leaves must
    // equal stateDifferences exactly: the same paths, the same old and new texts, nothing extra
    // and nothing twice.
    void matchesTheDocumentsKeyByKey() {
        // A fixed seed makes every run draw the same pairs.
        StateGenerator gen(7301);
        int differing = 0;
        for (int i = 0; i < 300; ++i) {
            StateSnapshot a;
            gen.fill(a);
            StateSnapshot b;
            gen.fill(b);
            StateSnapshot mixed;
            mixInto(a, b, gen, mixed);

            const auto before = leaves(a);
            const auto after = leaves(mixed);
            // The mixed state has the same leaves as a, so after.at below finds every path.
            QCOMPARE(before.size(), after.size());
            std::map<QString, std::pair<QString, QString>> expected;
            for (const auto& [path, value] : before) {
                const Json& other = after.at(path);
                if (value != other) {
                    expected[QString::fromStdString(path)] = {leafText(value), leafText(other)};
                }
            }
            std::map<QString, std::pair<QString, QString>> found;
            for (const FieldDifference& d : stateDifferences(a, mixed)) {
                // A path reported twice fails at once, naming it.
                QVERIFY2(!found.count(d.path), qPrintable(d.path));
                found[d.path] = {d.oldText, d.newText};
            }
            // On a mismatch the message lists only the disagreements: expected entries missing or
            // with other texts, and found entries that were not expected.
            if (found != expected) {
                QStringList only;
                for (const auto& [path, values] : expected) {
                    if (found.count(path) == 0 || found.at(path) != values) {
                        only
                            << QStringLiteral("expected %1: %2 -> %3").arg(path, values.first, values.second);
                    }
                }
                for (const auto& [path, values] : found) {
                    if (expected.count(path) == 0) {
                        only << QStringLiteral("found %1").arg(path);
                    }
                }
                QFAIL(qPrintable(QStringLiteral("pair %1: %2").arg(i).arg(only.join(u"; "))));
            }
            // Counts the pairs with at least one differing leaf.
            differing += expected.empty() ? 0 : 1;
        }
        // The pairs are mostly different, and some are equal.
        QVERIFY(differing > 200 && differing < 300);
    }

    void namesAndValues_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("line");
        // Wraps an edit of channel 3 (index 2) in the copy, edit and assign pattern.
        const auto row3 = [](const std::function<void(ChannelRow&)>& edit) {
            return Change([edit](StateSnapshot& s) {
                auto rows = s.channels;
                edit(rows[2]);
                s.channels = rows;
            });
        };
        QTest::newRow("channel tx frequency")
            << row3([](ChannelRow& r) { r.txFrequency = QStringLiteral("440.00000"); })
            << QStringLiteral("channel 3 tx frequency: \"435.12500\" -> \"440.00000\"");
        QTest::newRow("channel signalling")
            << row3([](ChannelRow& r) { r.rxQtDqt = Signalling::fromCode(QStringLiteral("D023N")); })
            << QStringLiteral("channel 3 rx QT/DQT: \"Off\" -> \"D023N\"");
        QTest::newRow("channel option")
            << row3([](ChannelRow& r) { r.setOption(ChannelOption::Bandwidth, 1); })
            << QStringLiteral("channel 3 bandwidth: 0 -> 1");
        // A time-out of -1 is written as null in the document, so its new text is "none".
        QTest::newRow("no time-out") << Change([](StateSnapshot& s) { s.functionSettings.timeOut = -1; })
                                     << QStringLiteral("function settings / transmit time-out: 1 -> none");
        QTest::newRow("band") << Change([](StateSnapshot& s) { s.functionSettings.model = 5; })
                              << QStringLiteral("function settings / band: 0 -> 5");
        QTest::newRow("scan delay") << Change([](StateSnapshot& s) {
            s.optionalFunctions.scanReceiveDelayTime = QStringLiteral("12");
        }) << QStringLiteral("optional functions / scan receive delay time: \"\" -> \"12\"");
        // Names count from one: index 2 of the memories is "memory 3", as index 1 of the test
        // pairs is "pair 2".
        QTest::newRow("memory") << Change([](StateSnapshot& s) {
            s.optionalFunctions.autoDialMemory[2] = QStringLiteral("3*#");
        }) << QStringLiteral("optional functions / auto-dial memory 3: \"3\" -> \"3*#\"");
        QTest::newRow("check box") << Change([](StateSnapshot& s) {
            s.optionalFunctions.receivedBannedVox = 0;
        }) << QStringLiteral("optional functions / VOX banned while receiving: 1 -> 0");
        QTest::newRow("key") << Change([](StateSnapshot& s) { s.keySettings.pf1 = 0; })
                             << QStringLiteral("key settings / PF1: 10 -> 0");
        // The quotes inside the text are escaped as JSON writes them, while the Chinese characters
        // stay unescaped.
        QTest::newRow("Chinese line")
            << Change([](StateSnapshot& s) { s.embeddedInfo.infoLine1 = QStringLiteral("中文 \"x\""); })
            << QStringLiteral("embedded information / line 1: \"\" -> \"中文 \\\"x\\\"\"");
        QTest::newRow("test pair") << Change([](StateSnapshot& s) {
            s.testFrequencies.pairs[1].txFrequency = QStringLiteral("400.00000");
        }) << QStringLiteral("test frequencies / pair 2 tx frequency: \"\" -> \"400.00000\"");
        QTest::newRow("calibration") << Change([](StateSnapshot& s) { s.powerCalibration.txLowPower = 0; })
                                     << QStringLiteral("power calibration / transmit low power: 92 -> 0");
        // What the document does not hold is not compared.
        QTest::newRow("confirmed band only")
            << Change([](StateSnapshot& s) { s.functionSettings.confirmedModelIndex = 3; }) << QString();
        // Channel 8 is not in use in the base state, so its options are written as null and a
        // changed option makes no difference.
        QTest::newRow("options of a channel not in use") << Change([](StateSnapshot& s) {
            auto rows = s.channels;
            rows[7].setOption(ChannelOption::Power, 0);
            s.channels = rows;
        }) << QString();
    }
    void namesAndValues() {
        QFETCH(Change, change);
        QFETCH(QString, line);
        StateSnapshot before;
        withChannel3(before);
        StateSnapshot after;
        withChannel3(after);
        // before and after are built the same way, so change is their only difference.
        change(after);
        QStringList lines;
        for (const FieldDifference& d : stateDifferences(before, after)) {
            lines << QStringLiteral("%1: %2 -> %3").arg(d.name, d.oldText, d.newText);
        }
        // An empty expected line means no difference at all.
        QCOMPARE(lines, line.isEmpty() ? QStringList() : QStringList{line});
    }
};

QTEST_GUILESS_MAIN(TestStateDifference)
#include "test_state_difference.moc"
