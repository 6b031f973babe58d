// The printed channel plan: the cells of its HTML in each language, which channels
// it lists, the settings it shows, and the one-page PDF with an embedded CJK font,
// made directly and through a printer.

#include "core/editor/band_choice.h"
#include "core/editor/editing_state.h"
#include "core/plan/channel_plan.h"
#include "core/project/project_file.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace mzc;

namespace {

QString fixture(const char* name) {
    return QStringLiteral(MZC_TEST_DATA "/") + QLatin1String(name);
}

// The state of a project file of tests/data.
StateSnapshot projectState(const char* name) {
    StateSnapshot state;
    const ProjectFile::ReadResult read = ProjectFile::open(fixture(name), state);
    Q_ASSERT(read.error == ProjectFile::ReadError::None);
    return state;
}

// As full a state as a page can get: rich.DAT with all sixteen channels in use,
// every test frequency pair, both lines of embedded information at their widest,
// every auto-dial memory at its longest and the priority fixed.
StateSnapshot fullState() {
    StateSnapshot state = projectState("rich.DAT");
    const ChannelRow pattern = state.channels.at(1); // channel 2: every cell filled
    for (std::size_t k = 0; k < state.channels.size(); ++k) {
        state.channels.at(k) = pattern;
        state.channels.at(k).rxFrequency = QStringLiteral("1%1.01250").arg(40 + k);
        state.channels.at(k).txFrequency = QStringLiteral("1%1.98750").arg(40 + k);
    }
    for (std::size_t k = 0; k < state.testFrequencies.pairs.size(); ++k) {
        state.testFrequencies.pairs.at(k) = {QStringLiteral("1%1.50000").arg(50 + k),
                                             QStringLiteral("1%1.00625").arg(60 + k)};
    }
    state.embeddedInfo = {QString::fromUtf8("中文中文中文中文中文中文中文中文"), QString(32, u'W')};
    for (QString& memory : state.optionalFunctions.autoDialMemory) {
        memory = QStringLiteral("*#0123456789ABCD");
    }
    state.optionalFunctions.priority = 1;
    state.optionalFunctions.preferredChannel = 15;
    state.optionalFunctions.scanLaunchDelayTime = QStringLiteral("250");
    return state;
}

ChannelPlanPage page(UiLanguage language, bool allChannels = false) {
    return {QStringLiteral("/some/folder/rich.DAT"), QDate(2026, 3, 9), language, allChannels};
}

// The rows of the HTML's tables, each as its cells' texts (tags removed, entities
// read), header rows included.
QList<QStringList> tableRows(const QString& html) {
    QList<QStringList> rows;
    static const QRegularExpression rowPattern(QStringLiteral("<tr>(.*?)</tr>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellPattern(QStringLiteral("<t[hd][^>]*>(.*?)</t[hd]>"));
    for (const auto& row : rowPattern.globalMatch(html)) {
        QStringList cells;
        for (const auto& cell : cellPattern.globalMatch(row.captured(1))) {
            QTextDocument text;
            text.setHtml(cell.captured(1));
            cells << text.toPlainText();
        }
        rows << cells;
    }
    return rows;
}

// The rows of the channel table (its header first).
QList<QStringList> channelRows(const QString& html) {
    const qsizetype begin = html.indexOf(QLatin1String("<table class=\"channels\""));
    const qsizetype end = html.indexOf(QLatin1String("</table>"), begin);
    return tableRows(html.mid(begin, end - begin));
}

// The caption/value pairs of settings tables (rows of caption, value, caption, value).
QMap<QString, QString> pairsOfRows(const QList<QStringList>& rows) {
    QMap<QString, QString> pairs;
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i + 1 < row.size(); i += 2) {
            if (!row.at(i).isEmpty()) {
                pairs.insert(row.at(i), row.at(i + 1));
            }
        }
    }
    return pairs;
}

// The caption/value pairs of every settings table of the page.
QMap<QString, QString> settingPairs(const QString& html) {
    QList<QStringList> rows;
    const QLatin1String start("<table class=\"settings\"");
    for (qsizetype begin = html.indexOf(start); begin >= 0; begin = html.indexOf(start, begin + 1)) {
        const qsizetype end = html.indexOf(QLatin1String("</table>"), begin);
        rows += tableRows(html.mid(begin, end - begin));
    }
    return pairsOfRows(rows);
}

// A section's heading as the page writes it.
QString sectionHeading(const QString& text) {
    return QStringLiteral("<p class=\"section\">%1</p>").arg(text.toHtmlEscaped());
}

// The rows of the table that follows a section heading; none when the page has no
// such heading.
QList<QStringList> sectionRows(const QString& html, const QString& heading) {
    const qsizetype at = html.indexOf(sectionHeading(heading));
    if (at < 0) {
        return {};
    }
    const qsizetype begin = html.indexOf(QLatin1String("<table"), at);
    const qsizetype end = html.indexOf(QLatin1String("</table>"), begin);
    return tableRows(html.mid(begin, end - begin));
}

// Pages of a PDF, counted from its page objects.
int pdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int pages = 0;
    for (auto it = pageObject.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) {
        ++pages;
    }
    return pages;
}

// Texts written in the source as UTF-8.
QStringList texts(std::initializer_list<const char*> utf8) {
    QStringList out;
    for (const char* text : utf8) {
        out << QString::fromUtf8(text);
    }
    return out;
}

// Caption and value pairs written one after the other.
using SettingPairs = QMap<QString, QString>;
SettingPairs pairsOf(std::initializer_list<const char*> utf8) {
    const QStringList list = texts(utf8);
    SettingPairs out;
    for (qsizetype i = 0; i + 1 < list.size(); i += 2) {
        out.insert(list.at(i), list.at(i + 1));
    }
    return out;
}

// Whether the PDF embeds a CJK font: by pdffonts where it is installed, otherwise
// by an embedded font program of a Noto CJK font in the bytes.
bool embedsCjkFont(const QByteArray& pdf, const QString& scratchFolder) {
    const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
    if (pdffonts.isEmpty()) {
        return pdf.contains("NotoSansCJK") && (pdf.contains("/FontFile2") || pdf.contains("/FontFile3"));
    }
    const QString path = scratchFolder + QStringLiteral("/check.pdf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        return false;
    }
    file.close();
    QProcess process;
    process.start(pdffonts, {path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return false;
    }
    // name, type, encoding, emb, sub, uni, object: a CJK face whose emb column is yes.
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        if (columns.size() >= 6 && columns.first().contains("CJK") &&
            columns.at(columns.size() - 5) == "yes") {
            return true;
        }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(mzc::UiLanguage)

class TestChannelPlan : public QObject {
    Q_OBJECT

private slots:
    // The rich fixture (band 136-174MHz; channels 1, 2, 4 and 5 in use, channel 4
    // with the hex digits of an image the program did not write) in each language:
    // the header row, the rows as the grid shows them, and the heading lines.
    void htmlHoldsTheGridCells_data() {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("channel2");
        QTest::addColumn<QStringList>("channel4");
        QTest::addColumn<QStringList>("headingTexts");
        QTest::newRow("Simplified Chinese")
            << Language::Simplified
            << texts({"信道", "接收频率", "亚音频", "发射频率", "亚音频", "功率", "禁发", "宽\\窄带",
                      "扫描添加"})
            << texts({"02", "136.00625", "关闭", "136.00625", "D754I", "低", "载波", "窄带", "无"})
            << texts({"04", "12E.FCDAB", "D005I", "", ".5", "高", "关闭", "窄带", "有"})
            << texts({"MZ-C216 对讲机编程软件 V", "信道计划", "文件: <b>rich.DAT</b>",
                      "日期: <b>2026-03-09</b>", "频段: <b>136-174MHz</b>", "<html lang=\"zh-Hans\">",
                      "<meta charset=\"utf-8\">"});
        QTest::newRow("English")
            << Language::English
            << texts({"Channel", "RX frequency", "QT/DQT", "TX frequency", "QT/DQT", "Power", "Busy lock",
                      "Bandwidth", "Scan"})
            << texts({"02", "136.00625", "Off", "136.00625", "D754I", "Low", "Carrier", "Narrow", "No"})
            << texts({"04", "12E.FCDAB", "D005I", "", ".5", "High", "Off", "Narrow", "Yes"})
            << texts({"MZ-C216 Radio Programming Software V", "Channel plan", "File: <b>rich.DAT</b>",
                      "Date: <b>2026-03-09</b>", "Band: <b>136-174MHz</b>", "<html lang=\"en\">"});
        QTest::newRow("Traditional Chinese")
            << Language::Traditional
            << texts({"信道", "接收頻率", "亞音頻", "發射頻率", "亞音頻", "功率", "禁發", "寬\\窄帶",
                      "掃描添加"})
            << texts({"02", "136.00625", "關閉", "136.00625", "D754I", "低", "載波", "窄帶", "無"})
            << texts({"04", "12E.FCDAB", "D005I", "", ".5", "高", "關閉", "窄帶", "有"})
            << texts({"MZ-C216 對講機編程軟件 V", "信道計劃", "文件: <b>rich.DAT</b>",
                      "日期: <b>2026-03-09</b>", "頻段: <b>136-174MHz</b>", "<html lang=\"zh-Hant\">"});
    }
    void htmlHoldsTheGridCells() {
        QFETCH(UiLanguage, language);
        QFETCH(QStringList, header);
        QFETCH(QStringList, channel2);
        QFETCH(QStringList, channel4);
        QFETCH(QStringList, headingTexts);
        const QString html = channelPlanHtml(projectState("rich.DAT"), page(language));
        const QList<QStringList> rows = channelRows(html);
        QCOMPARE(rows.size(), 1 + 4); // the header and the four channels in use
        QCOMPARE(rows.at(0), header);
        QCOMPARE(rows.at(1).first(), QStringLiteral("01"));
        QCOMPARE(rows.at(2), channel2);
        QCOMPARE(rows.at(3), channel4);
        QCOMPARE(rows.at(4).first(), QStringLiteral("05"));
        for (const QString& text : headingTexts) {
            QVERIFY2(html.contains(text), qPrintable(text));
        }
        QVERIFY(!html.contains(QLatin1String("/some/folder"))); // the name, not the path
    }

    // The six function settings as the main window's lists show them, and the
    // optional functions that differ from their start-up values.
    void settingsAsTheWindowShowsThem_data() {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<SettingPairs>("shown"); // caption → value, a part of the pairs
        // clang-format off
        QTest::newRow("Simplified Chinese") << Language::Simplified << pairsOf({
            "语言通知", "英文", "发射超时", "—", "发射超时预警", "10 秒", "静噪等级", "9 级", "省电", "禁止",
            "提示音", "禁止",
            "VOX功能", "禁止", "VOX延迟时间", "3 秒", "取消操作", "否", "优先", "选定", "返回信道", "优先+当前",
            "扫描接收恢复延时时间(秒)", "300", "PTT ID", "两者", "组呼码", "B", "ID码", "12*#A",
            "自动拨号存储 2", "—", "自动拨号存储 3", "*#ABCD", "发射结束(16位)", "中文"});
        QTest::newRow("English") << Language::English << pairsOf({
            "Voice prompts", "English", "TX time-out", "—", "Time-out alert", "10 s", "Squelch level", "Level 9",
            "Battery saver", "Off", "Beep", "Off",
            "VOX", "Off", "VOX delay", "3 s", "Cancel operation", "No", "Priority", "Selected",
            "Revert channel", "Priority + current", "PTT ID", "Both", "Group call code", "B",
            "TX end code (16 digits)", "中文", "Auto-dial memory 5", "1234567090123456"});
        QTest::newRow("Traditional Chinese") << Language::Traditional << pairsOf({
            "語言通知", "英文", "靜噪等級", "9 級", "優先", "選定", "返回信道", "優先+當前", "PTT ID", "兩者",
            "取消操作", "否", "自動撥號存儲 3", "*#ABCD"});
        // clang-format on
    }
    void settingsAsTheWindowShowsThem() {
        QFETCH(UiLanguage, language);
        QFETCH(SettingPairs, shown);
        const SettingPairs pairs = settingPairs(channelPlanHtml(projectState("rich.DAT"), page(language)));
        for (auto it = shown.begin(); it != shown.end(); ++it) {
            QVERIFY2(pairs.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(pairs.value(it.key()), it.value());
        }
    }

    // An optional function appears exactly when it differs from its start-up value.
    void onlyChangedOptionalFunctionsAreListed() {
        EditingState state;
        const QString untouched = channelPlanHtml(state.snapshot(), page(Language::English));
        QVERIFY(untouched.contains(QLatin1String("None: every optional function has its start-up value.")));
        QVERIFY(!settingPairs(untouched).contains(QStringLiteral("PTT ID")));
        state.optionalFunctions.pttId = 0;
        const QString changed = channelPlanHtml(state.snapshot(), page(Language::English));
        QVERIFY(!changed.contains(QLatin1String("None: every optional function")));
        QCOMPARE(settingPairs(changed).value(QStringLiteral("PTT ID")), QStringLiteral("TX start"));
        QVERIFY(!settingPairs(changed).contains(QStringLiteral("VOX")));
        state.optionalFunctions.autoDialMemory[6] = QStringLiteral("#7");
        const SettingPairs memories =
            settingPairs(channelPlanHtml(state.snapshot(), page(Language::English)));
        QCOMPARE(memories.value(QStringLiteral("Auto-dial memory 7")), QStringLiteral("#7"));
        QVERIFY(!memories.contains(QStringLiteral("Auto-dial memory 6")));
        // The function settings are always shown, changed or not.
        QCOMPARE(memories.value(QStringLiteral("Squelch level")), QStringLiteral("Level 1"));
    }

    // The lines a state brings beyond the grid, in each language: unsaved changes
    // beside the file's name, a fixed priority with its channel, the embedded
    // information and the test frequencies in use (rich.DAT: both lines, pairs 1 to 3).
    void extraLinesInEachLanguage_data() {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("unsavedMark"); // beside the name
        QTest::addColumn<QString>("priorityCaption");
        QTest::addColumn<QString>("fixedPriority");
        QTest::addColumn<QString>("infoHeading");
        QTest::addColumn<SettingPairs>("infoLines");
        QTest::addColumn<QString>("pairsHeading");
        QTest::addColumn<QList<QStringList>>("pairRows");
        // clang-format off
        QTest::newRow("Simplified Chinese") << Language::Simplified
            << QString::fromUtf8("（有未保存的更改）") << QString::fromUtf8("优先")
            << QString::fromUtf8("固定，信道 5")
            << QString::fromUtf8("嵌入信息") << pairsOf({"第 1 行", "MZ-C216 中文 €", "第 2 行", "AB"})
            << QString::fromUtf8("测试频率")
            << QList<QStringList>{texts({"频道", "接收频率", "发射频率", "频道", "接收频率", "发射频率",
                                         "频道", "接收频率", "发射频率"}),
                                  texts({"01", "435.12500", "440.00625", "02", "", "400.00000",
                                         "03", "785.63412", ""})};
        QTest::newRow("English") << Language::English
            << QStringLiteral(" (unsaved changes)") << QStringLiteral("Priority")
            << QStringLiteral("Fixed, channel 5")
            << QStringLiteral("Embedded information") << pairsOf({"Line 1", "MZ-C216 中文 €", "Line 2", "AB"})
            << QStringLiteral("Test frequencies")
            << QList<QStringList>{texts({"Channel", "RX frequency", "TX frequency", "Channel", "RX frequency",
                                         "TX frequency", "Channel", "RX frequency", "TX frequency"}),
                                  texts({"01", "435.12500", "440.00625", "02", "", "400.00000",
                                         "03", "785.63412", ""})};
        QTest::newRow("Traditional Chinese") << Language::Traditional
            << QString::fromUtf8("（有未保存的更改）") << QString::fromUtf8("優先")
            << QString::fromUtf8("固定，信道 5")
            << QString::fromUtf8("嵌入信息") << pairsOf({"第 1 行", "MZ-C216 中文 €", "第 2 行", "AB"})
            << QString::fromUtf8("測試頻率")
            << QList<QStringList>{texts({"頻道", "接收頻率", "發射頻率", "頻道", "接收頻率", "發射頻率",
                                         "頻道", "接收頻率", "發射頻率"}),
                                  texts({"01", "435.12500", "440.00625", "02", "", "400.00000",
                                         "03", "785.63412", ""})};
        // clang-format on
    }
    void extraLinesInEachLanguage() {
        QFETCH(UiLanguage, language);
        QFETCH(QString, unsavedMark);
        QFETCH(QString, priorityCaption);
        QFETCH(QString, fixedPriority);
        QFETCH(QString, infoHeading);
        QFETCH(SettingPairs, infoLines);
        QFETCH(QString, pairsHeading);
        QFETCH(QList<QStringList>, pairRows);
        StateSnapshot state = projectState("rich.DAT");
        ChannelPlanPage unsaved = page(language);
        unsaved.unsavedChanges = true;
        const QString html = channelPlanHtml(state, unsaved);
        QVERIFY(html.contains(QStringLiteral("<b>rich.DAT</b>") + unsavedMark));
        QVERIFY(!channelPlanHtml(state, page(language)).contains(unsavedMark));
        QCOMPARE(pairsOfRows(sectionRows(html, infoHeading)), infoLines);
        QCOMPARE(sectionRows(html, pairsHeading), pairRows);

        // rich.DAT's priority is Selected; fixed on channel 5, the line names the channel.
        state.optionalFunctions.priority = 1;
        state.optionalFunctions.preferredChannel = 4;
        QCOMPARE(settingPairs(channelPlanHtml(state, page(language))).value(priorityCaption), fixedPriority);
    }

    // The scan priority's line: none at its start-up value (No), the list's text
    // when Selected, the channel with Fixed (whose preferred channel then has no
    // line of its own, the line names it already).
    void priorityLine_data() {
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("preferredChannel");  // list position: channel - 1
        QTest::addColumn<QString>("priorityLine");  // empty: no line
        QTest::addColumn<QString>("preferredLine"); // empty: no line
        QTest::newRow("none") << 0 << 1 << QString() << QString();
        QTest::newRow("none, another preferred channel") << 0 << 6 << QString() << QStringLiteral("07");
        QTest::newRow("selected") << 2 << 1 << QStringLiteral("Selected") << QString();
        QTest::newRow("fixed on channel 2") << 1 << 1 << QStringLiteral("Fixed, channel 2") << QString();
        QTest::newRow("fixed on channel 16") << 1 << 15 << QStringLiteral("Fixed, channel 16") << QString();
    }
    void priorityLine() {
        QFETCH(int, priority);
        QFETCH(int, preferredChannel);
        QFETCH(QString, priorityLine);
        QFETCH(QString, preferredLine);
        EditingState state;
        state.optionalFunctions.priority = priority;
        state.optionalFunctions.preferredChannel = preferredChannel;
        const SettingPairs pairs = settingPairs(channelPlanHtml(state.snapshot(), page(Language::English)));
        QCOMPARE(pairs.value(QStringLiteral("Priority")), priorityLine);
        QCOMPARE(pairs.value(QStringLiteral("Priority channel")), preferredLine);
    }

    // The embedded information and the test frequencies have a section only when
    // the state has them, with only the lines and pairs that hold something.
    void sectionsOnlyWhenSet_data() {
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<int>("pair"); // 1..16, 0 for none
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<SettingPairs>("infoLines");      // empty: no section
        QTest::addColumn<QList<QStringList>>("pairRows"); // empty: no section
        const QStringList oneGroupHeader = texts({"Channel", "RX frequency", "TX frequency"});
        QTest::newRow("start-up state") << QString() << QString() << 0 << QString() << QString()
                                        << SettingPairs() << QList<QStringList>();
        QTest::newRow("blank first line") << QStringLiteral("   ") << QString() << 0 << QString() << QString()
                                          << SettingPairs() << QList<QStringList>();
        QTest::newRow("second line only")
            << QString() << QStringLiteral("Fleet 7") << 0 << QString() << QString()
            << pairsOf({"Line 2", "Fleet 7"}) << QList<QStringList>();
        QTest::newRow("last pair, transmit only")
            << QString() << QString() << 16 << QString() << QStringLiteral("446.00625") << SettingPairs()
            << QList<QStringList>{oneGroupHeader, texts({"16", "", "446.00625"})};
        QTest::newRow("first pair and first line")
            << QStringLiteral("<Depot & Co>") << QString() << 1 << QStringLiteral("136.12500") << QString()
            << pairsOf({"Line 1", "<Depot & Co>"})
            << QList<QStringList>{oneGroupHeader, texts({"01", "136.12500", ""})};
    }
    void sectionsOnlyWhenSet() {
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(int, pair);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(SettingPairs, infoLines);
        QFETCH(QList<QStringList>, pairRows);
        EditingState state;
        state.embeddedInfo.infoLine1 = line1;
        state.embeddedInfo.infoLine2 = line2;
        if (pair > 0) {
            state.testFrequencies.pairs.at(static_cast<std::size_t>(pair - 1)) = {rx, tx};
        }
        const QString html = channelPlanHtml(state.snapshot(), page(Language::English));
        QCOMPARE(html.contains(sectionHeading(QStringLiteral("Embedded information"))), !infoLines.isEmpty());
        QCOMPARE(html.contains(sectionHeading(QStringLiteral("Test frequencies"))), !pairRows.isEmpty());
        QCOMPARE(html.contains(QLatin1String("<table class=\"pairs\"")), !pairRows.isEmpty());
        QCOMPARE(pairsOfRows(sectionRows(html, QStringLiteral("Embedded information"))), infoLines);
        QCOMPARE(sectionRows(html, QStringLiteral("Test frequencies")), pairRows);
        QVERIFY(!html.contains(QLatin1String("unsaved changes")));
    }

    // The plan check's section closes the page: each finding with its grade in the
    // page's language, or one line saying that the check found nothing.
    void planCheckSection_data() {
        QTest::addColumn<StateSnapshot>("state");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QList<QStringList>>("findingRows"); // empty: the check found nothing
        QTest::addColumn<QString>("nothingFound");
        StateSnapshot sound;
        loadBand(sound, 5); // 136-174MHz
        sound.channels[0].rxFrequency = QStringLiteral("145.00000");
        sound.channels[0].setOption(ChannelOption::Scan, 1);
        StateSnapshot faulty = sound;
        faulty.channels[1] = faulty.channels[0];
        faulty.channels[2] = faulty.channels[0];
        faulty.channels[2].rxFrequency = QStringLiteral("446.00625");
        faulty.channels[3] = faulty.channels[2];
        QTest::newRow("nothing found, English") << sound << Language::English << QList<QStringList>()
                                                << QStringLiteral("The plan check found no problem.");
        QTest::newRow("nothing found, Simplified") << sound << Language::Simplified << QList<QStringList>()
                                                   << QString::fromUtf8("计划检查没有发现问题。");
        StateSnapshot empty = sound;
        empty.channels = {};
        QTest::newRow("no channel, English")
            << empty << Language::English << QList<QStringList>{texts({"Note", "The plan has no channel."})}
            << QString();
        QTest::newRow("errors before warnings, English")
            << faulty << Language::English
            << QList<QStringList>{texts({"Error", "Channels 3 and 4 have frequencies outside the band; the "
                                                  "plan cannot be written."}),
                                  texts({"Warning", "Channels 1 and 2 are identical."}),
                                  texts({"Warning", "Channels 3 and 4 are identical."})}
            << QString();
        QTest::newRow("errors before warnings, Simplified")
            << faulty << Language::Simplified
            << QList<QStringList>{texts({"错误", "信道 3 和 4 的频率均超出频段范围，不能写频。"}),
                                  texts({"警告", "信道 1 和 2 完全相同。"}),
                                  texts({"警告", "信道 3 和 4 完全相同。"})}
            << QString();
    }
    void planCheckSection() {
        QFETCH(StateSnapshot, state);
        QFETCH(UiLanguage, language);
        QFETCH(QList<QStringList>, findingRows);
        QFETCH(QString, nothingFound);
        const QString html = channelPlanHtml(state, page(language));
        const QString heading =
            language == Language::English ? QStringLiteral("Plan check") : QString::fromUtf8("计划检查");
        QVERIFY(html.contains(sectionHeading(heading)));
        QCOMPARE(html.contains(QLatin1String("<table class=\"checks\"")), !findingRows.isEmpty());
        if (findingRows.isEmpty()) {
            QVERIFY(html.contains(sectionHeading(heading) + QStringLiteral("\n<p>%1</p>").arg(nothingFound)));
        } else {
            QCOMPARE(sectionRows(html, heading), findingRows);
        }
    }

    // The pairs in use fill up to three groups of columns, column by column, in as
    // few rows as that allows: the first cell (the pair's number) of each group.
    void testFrequencyGroups_data() {
        QTest::addColumn<QList<int>>("inUse");           // pair numbers
        QTest::addColumn<QList<QStringList>>("numbers"); // by row, a group's number or "" for none
        QTest::newRow("two") << QList<int>{4, 9} << QList<QStringList>{texts({"04", "09"})};
        QTest::newRow("four") << QList<int>{2, 5, 9, 16}
                              << QList<QStringList>{texts({"02", "09"}), texts({"05", "16"})};
        QTest::newRow("five") << QList<int>{1, 2, 3, 4, 5}
                              << QList<QStringList>{texts({"01", "03", "05"}), texts({"02", "04", ""})};
        QList<int> all;
        for (int pair = 1; pair <= 16; ++pair) {
            all << pair;
        }
        QTest::newRow("all sixteen") << all
                                     << QList<QStringList>{
                                            texts({"01", "07", "13"}), texts({"02", "08", "14"}),
                                            texts({"03", "09", "15"}), texts({"04", "10", "16"}),
                                            texts({"05", "11", ""}),   texts({"06", "12", ""})};
    }
    void testFrequencyGroups() {
        QFETCH(QList<int>, inUse);
        QFETCH(QList<QStringList>, numbers);
        EditingState state;
        for (const int pair : inUse) {
            state.testFrequencies.pairs.at(static_cast<std::size_t>(pair - 1)).rxFrequency =
                QStringLiteral("1%1.00000").arg(pair + 10);
        }
        const QList<QStringList> rows = sectionRows(
            channelPlanHtml(state.snapshot(), page(Language::English)), QStringLiteral("Test frequencies"));
        QCOMPARE(rows.size(), 1 + numbers.size());
        QCOMPARE(rows.at(0).size(), 3 * numbers.at(0).size()); // a header of three cells for each group
        for (qsizetype row = 0; row < numbers.size(); ++row) {
            QStringList firstCells;
            for (qsizetype cell = 0; cell < rows.at(row + 1).size(); cell += 3) {
                firstCells << rows.at(row + 1).at(cell);
            }
            QCOMPARE(firstCells, numbers.at(row));
        }
    }

    // Only the channels in use, or all sixteen; an empty plan says that no channel is in use.
    void whichChannelsAreListed() {
        const StateSnapshot rich = projectState("rich.DAT");
        const QList<QStringList> all = channelRows(channelPlanHtml(rich, page(Language::English, true)));
        QCOMPARE(all.size(), 1 + 16);
        QCOMPARE(all.at(3), (texts({"03", "", "", "", "", "", "", "", ""})));
        QCOMPARE(all.at(16).first(), QStringLiteral("16"));
        const QString none = channelPlanHtml(EditingState().snapshot(), page(Language::English));
        QCOMPARE(channelRows(none).size(), 1);
        QVERIFY(none.contains(QLatin1String("No channel is in use.")));
    }

    // A file name is text, never markup.
    void fileNameIsEscaped() {
        ChannelPlanPage odd = page(Language::English);
        odd.fileName = QStringLiteral("/tmp/<b>&amp;\".DAT");
        const QString html = channelPlanHtml(EditingState().snapshot(), odd);
        QVERIFY(html.contains(QLatin1String("&lt;b&gt;&amp;amp;&quot;.DAT")));
        QVERIFY(!html.contains(QLatin1String("<b>&amp;\"")));
    }

    // The PDF: one A4 page with its CJK font embedded, in every language.
    void pdfIsOneA4PageWithItsFontEmbedded_data() {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<bool>("allChannels");
        QTest::newRow("Simplified, channels in use") << Language::Simplified << false;
        QTest::newRow("Traditional, all channels") << Language::Traditional << true;
        QTest::newRow("English, all channels") << Language::English << true;
    }
    void pdfIsOneA4PageWithItsFontEmbedded() {
        QFETCH(UiLanguage, language);
        QFETCH(bool, allChannels);
        QTemporaryDir dir;
        const QByteArray pdf =
            channelPlanPdf(channelPlanHtml(projectState("rich.DAT"), page(language, allChannels)),
                           QStringLiteral("rich.DAT"));
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(pdfPageCount(pdf), 1);
        // A4 is 595 x 842 points.
        static const QRegularExpression a4(QStringLiteral("/MediaBox \\[0 0 595(\\.0+)? 842(\\.0+)?\\]"));
        QVERIFY(a4.match(QString::fromLatin1(pdf)).hasMatch());
        QVERIFY(embedsCjkFont(pdf, dir.path()));
    }

    // The page fits one A4 page as laid out, without being scaled down: the sample
    // state with the channels in use or all of them, and the fullest state (every
    // section at its longest), in every language.
    void pageFitsAsLaidOut_data() {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("allChannels");
        for (const UiLanguage language : {Language::Simplified, Language::English, Language::Traditional}) {
            const QByteArray name = language == Language::English      ? "English"
                                    : language == Language::Simplified ? "Simplified"
                                                                       : "Traditional";
            QTest::newRow(name + ", rich.DAT, channels in use") << language << false << false;
            QTest::newRow(name + ", rich.DAT, all channels") << language << false << true;
            QTest::newRow(name + ", full state") << language << true << true;
        }
    }
    void pageFitsAsLaidOut() {
        QFETCH(UiLanguage, language);
        QFETCH(bool, full);
        QFETCH(bool, allChannels);
        ChannelPlanPage unsaved = page(language, allChannels);
        unsaved.unsavedChanges = true;
        const QString html = channelPlanHtml(full ? fullState() : projectState("rich.DAT"), unsaved);
        QCOMPARE(channelPlanFit(html, channelPlanPageLayout()), 1.0);
    }

    // A document far longer than a page is scaled onto one page: its last line is
    // on the page, on a printer as on the PDF writer.
    void longDocumentIsScaledOntoOnePage() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QString html = channelPlanHtml(projectState("rich.DAT"), page(Language::Simplified, true));
        html.replace(QLatin1String("</body>"), QString(QStringLiteral("<p>行</p>")).repeated(300) +
                                                   QStringLiteral("<p>LASTLINE</p></body>"));
        QTemporaryDir dir;
        const QString written = dir.filePath(QStringLiteral("written.pdf"));
        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        QFile file(written);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(channelPlanPdf(html, QStringLiteral("long")));
        file.close();
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            printer.setPageSize(QPageSize(QPageSize::A4));
            paintChannelPlan(html, printer);
        }
        for (const QString& path : {written, printed}) {
            QFile pdf(path);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            const QByteArray bytes = pdf.readAll();
            QVERIFY(bytes.startsWith("%PDF-"));
            QCOMPARE(pdfPageCount(bytes), 1);
            QVERIFY(embedsCjkFont(bytes, dir.path()));
            if (pdftotext.isEmpty()) {
                continue; // the text of a page is read only where poppler is installed
            }
            // The text within the page's box.
            QProcess text;
            text.start(pdftotext, {QStringLiteral("-cropbox"), path, QStringLiteral("-")});
            QVERIFY(text.waitForFinished(30000));
            const QByteArray onPage = text.readAllStandardOutput();
            QVERIFY(onPage.contains("136.00625"));
            QVERIFY2(onPage.contains("LASTLINE"), qPrintable(path));
        }
    }
};

QTEST_MAIN(TestChannelPlan)
#include "test_channel_plan.moc"
