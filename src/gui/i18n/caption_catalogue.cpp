/*
 * Holds one constant table of every caption, tool tip, grid header and list item that changes with
 * the interface language, keyed by window, control, control index, property and index. catalogue()
 * builds it once from the literal rows, whose translation context comes from windowContexts, and
 * appends entries generated for the channel table and the setting fields. entryPositions() then
 * indexes that table by key, and catalogueEntry and the text and list helpers built on it look
 * entries up through this hash. A text in a language is fetched by context and raw source from
 * that language's catalogue, then finished by filling {version} and the entry's argument; the
 * designed text is the source finished the same way.
 */
#include "gui/i18n/caption_catalogue.h"

#include "core/i18n/interface_texts.h"
#include "core/records/field_texts.h"
#include "mzc216_version.h"

#include <QHash>
#include <array>

namespace mzc {

namespace {

using P = CaptionProperty;

// One row of the table as written in the source: the Simplified Chinese source
// text, marked for the catalogues of interface texts in the context of the
// window's class (windowContexts), so the row is plain constant data.
struct Row {
    // Must be listed in windowContexts, since buildCatalogue takes the row's translation context
    // from there and contextOf has no fallback.
    const char* window;
    // Empty for a WindowTitle row.
    const char* control;
    // Every row of this table uses -1; control arrays such as Combo5 are added in buildCatalogue.
    int controlIndex;
    P property;
    // Tool bar button position counting from 1, header column or list item position, or -1 when
    // the property needs none.
    int index;
    // The QT_TRANSLATE_NOOP context written beside each text must equal the one windowContexts
    // gives its window, because the run-time lookup uses the windowContexts value, not the
    // macro's.
    const char* source;
};

// The translation context of each window's texts: the class that shows the window.
struct WindowContext {
    const char* window;
    const char* context;
};
// Searched linearly by contextOf once per row while the table is built; with nine windows the cost
// stays small.
constexpr WindowContext windowContexts[] = {
    {"Form1", "mzc::MainWindow"},
    {"Form2", "mzc::PowerCalibrationDialog"},
    {"Form3", "mzc::AccessCodeDialog"},
    {"Form4", "mzc::TestFrequencyDialog"},
    {"Form5", "mzc::OptionalFunctionsDialog"},
    {"Form6", "mzc::KeySettingsDialog"},
    {"Form7", "mzc::EmbeddedInfoDialog"},
    {"frmFleetWrite", "mzc::FleetWriteDialog"},
    {"frmBackups", "mzc::BackupsDialog"},
};

// qstrcmp compares bytes, so a row's window name must match its entry here exactly, including
// case.
const char* contextOf(const char* window) {
    for (const WindowContext& w : windowContexts) {
        if (qstrcmp(w.window, window) == 0) {
            return w.context;
        }
    }
    // Reached only if a row names a window missing from windowContexts; in a release build
    // Q_UNREACHABLE is undefined behaviour, so a new window needs its context added here first.
    Q_UNREACHABLE();
}

// The owner line of the main window.
constexpr const char* ownerLine =
    QT_TRANSLATE_NOOP("mzc::MainWindow", "本软件版权归明泽通信所有  www.example.com/mz-c216");

// clang-format off
constexpr Row rows[] = {
    // The main window: caption, menus, grid headers, tool bar, frames and labels.
    {"Form1", "", -1, P::WindowTitle, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "MZ-C216 对讲机编程软件 V{version}")},
    {"Form1", "mnuFile", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "文件(&F)")},
    {"Form1", "mnuNew", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "新建(&N)")},
    {"Form1", "mnuNewFromSet", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "从信道组新建(&T)")},
    {"Form1", "mnuOpen", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "打开(&O)")},
    {"Form1", "mnuRecent", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "最近打开的文件")},
    {"Form1", "mnuRecentClear", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "清除列表")},
    {"Form1", "mnuAssave", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "保存(&S)")},
    {"Form1", "mnuSaveAs", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "另存为(&A)…")},
    {"Form1", "mnuBackups", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "备份(&B)…")},
    {"Form1", "mnuProgrammingLog", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "编程日志(&L)…")},
    {"Form1", "mnuImportChannels", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "导入信道(&I)…")},
    {"Form1", "mnuExportChannels", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "导出信道(&E)…")},
    {"Form1", "mnuPrint", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "打印(&P)…")},
    {"Form1", "mnuExportPdf", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "导出为 PDF(&D)…")},
    {"Form1", "mnuPlanAllChannels", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "打印全部信道（含空信道）")},
    {"Form1", "mnuQuit", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "退出(&Q)")},
    {"Form1", "mnuEdit", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "编辑(&E)")},
    {"Form1", "mnuUndo", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "撤销")},
    {"Form1", "mnuRedo", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "重做")},
    {"Form1", "mnuCut", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "剪切")},
    {"Form1", "mnuCopy", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "复制")},
    {"Form1", "mnuPaste", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "粘贴")},
    {"Form1", "mnuSelectAll", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "全选")},
    {"Form1", "mnuEmptyChannel", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "清空信道")},
    {"Form1", "mnuInsertChannel", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "插入信道")},
    {"Form1", "mnuDeleteChannel", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "删除信道")},
    {"Form1", "mnuMoveUp", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "上移")},
    {"Form1", "mnuMoveDown", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "下移")},
    {"Form1", "mnuView", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "视图(&I)")},
    {"Form1", "mnuViewPlanCheck", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "计划检查(&C)")},
    {"Form1", "mnupro", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "编程(&P)")},
    {"Form1", "mnureadFre", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "读频(&R)")},
    {"Form1", "mnuwriteFre", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "写频(&W)")},
    {"Form1", "mnuWriteVerify", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "写频并校验(&V)")},
    {"Form1", "mnuWriteFleet", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "批量写频(&M)…")},
    {"Form1", "mnuBench", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "编程工作台(&B)…")},
    {"Form1", "mnuUpdateChannels", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "更新信道(&U)…")},
    {"Form1", "mnuCompareRadio", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "与对讲机比较(&C)")},
    {"Form1", "mnuLogDatabase", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "编程日志数据库(&G)…")},
    {"Form1", "cmdCancelTransfer", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "取消")},
    {"Form1", "mnudtmf", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "可选功能")},
    {"Form1", "Key_enactment", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "键设定")},
    {"Form1", "mnusetin", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "嵌入信息")},
    {"Form1", "mnudebug", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "调试(&D)")},
    {"Form1", "mnutestfre", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "测试频率")},
    {"Form1", "mnuset", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "设置(&S)")},
    {"Form1", "mnulock", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "锁定(&L)")},
    {"Form1", "mnucom", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "通信端口(&V)")},
    {"Form1", "mnuLanguage", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "语言选择(&L)")},
    {"Form1", "mnuChineseJ", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "简体中文")},
    {"Form1", "mnuChineseF", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "繁体中文")},
    // English is named in English in every language, so it can be found without reading Chinese.
    {"Form1", "mnuEnglish", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "English (英文)")},
    {"Form1", "mnuhelp", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "帮助(&H)")},
    {"Form1", "mnumainhelp", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "帮助主题  F1")},
    {"Form1", "mnuabout", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "关于")},
    {"Form1", "Toolbar1", -1, P::ToolTip, 1, QT_TRANSLATE_NOOP("mzc::MainWindow", "新建")},
    {"Form1", "Toolbar1", -1, P::ToolTip, 2, QT_TRANSLATE_NOOP("mzc::MainWindow", "打开")},
    {"Form1", "Toolbar1", -1, P::ToolTip, 3, QT_TRANSLATE_NOOP("mzc::MainWindow", "保存")},
    {"Form1", "Toolbar1", -1, P::ToolTip, 5, QT_TRANSLATE_NOOP("mzc::MainWindow", "读频")},
    {"Form1", "Toolbar1", -1, P::ToolTip, 6, QT_TRANSLATE_NOOP("mzc::MainWindow", "写频")},
    {"Form1", "Frame1", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "机型选择")},
    {"Form1", "Frame2", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::MainWindow", "功能设置")},
    {"Form1", "Label2", -1, P::Text, -1, ownerLine},
    // The main window's lists.
    // Power calibration.
    {"Form2", "", -1, P::WindowTitle, -1, QT_TRANSLATE_NOOP("mzc::PowerCalibrationDialog", "调试")},
    {"Form2", "cmdPassword", -1, P::ToolTip, -1, QT_TRANSLATE_NOOP("mzc::PowerCalibrationDialog", "密码")},
    {"Form2", "Label3", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::PowerCalibrationDialog", "最小")},
    {"Form2", "Label6", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::PowerCalibrationDialog", "最小")},
    {"Form2", "Label7", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::PowerCalibrationDialog", "最大")},
    {"Form2", "Label8", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::PowerCalibrationDialog", "最大")},
    {"Form2", "Command1", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::PowerCalibrationDialog", "确定")},
    {"Form2", "Command2", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::PowerCalibrationDialog", "取消")},
    // Access code.
    {"Form3", "", -1, P::WindowTitle, -1, QT_TRANSLATE_NOOP("mzc::AccessCodeDialog", "密码")},
    {"Form3", "Label1", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::AccessCodeDialog", "请输入密码")},
    {"Form3", "Command1", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::AccessCodeDialog", "确定")},
    {"Form3", "Command2", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::AccessCodeDialog", "取消")},
    // Test frequencies.
    {"Form4", "", -1, P::WindowTitle, -1, QT_TRANSLATE_NOOP("mzc::TestFrequencyDialog", "测试频率")},
    {"Form4", "mfgrid1", -1, P::Header, 0, QT_TRANSLATE_NOOP("mzc::TestFrequencyDialog", "频道")},
    {"Form4", "mfgrid1", -1, P::Header, 1, QT_TRANSLATE_NOOP("mzc::TestFrequencyDialog", "接收频率")},
    {"Form4", "mfgrid1", -1, P::Header, 2, QT_TRANSLATE_NOOP("mzc::TestFrequencyDialog", "发射频率")},
    {"Form4", "Command1", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::TestFrequencyDialog", "确定")},
    {"Form4", "Command2", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::TestFrequencyDialog", "取消")},
    // Optional functions.
    {"Form5", "", -1, P::WindowTitle, -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "可选功能")},
    {"Form5", "Frame2", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "扫描")},
    {"Form5", "Command1", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "确定")},
    {"Form5", "Command2", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "取消")},
    // The codes, the DTMF frame and the auto-dial memories.
    {"Form5", "mfgrid1", -1, P::Header, 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "编号")},
    {"Form5", "mfgrid1", -1, P::Header, 1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "自动拨号存储器")},
    // Key settings.
    {"Form6", "", -1, P::WindowTitle, -1, QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "键设定")},
    {"Form6", "Command1", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "确定")},
    {"Form6", "Command2", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "取消")},
    // Embedded information.
    {"Form7", "", -1, P::WindowTitle, -1, QT_TRANSLATE_NOOP("mzc::EmbeddedInfoDialog", "嵌入信息")},
    {"Form7", "Command1", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::EmbeddedInfoDialog", "确定")},
    {"Form7", "Command2", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::EmbeddedInfoDialog", "取消")},
    // Writing the current image to several radios.
    {"frmFleetWrite", "", -1, P::WindowTitle, -1, QT_TRANSLATE_NOOP("mzc::FleetWriteDialog", "批量写频")},
    {"frmFleetWrite", "optChosenPort", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::FleetWriteDialog", "逐台写入所选端口（每按一次回车写一台）")},
    {"frmFleetWrite", "optTickedPorts", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::FleetWriteDialog", "同时写入所有勾选的端口")},
    {"frmFleetWrite", "lblPortName", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::FleetWriteDialog", "其他端口：")},
    {"frmFleetWrite", "cmdAddPort", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::FleetWriteDialog", "添加")},
    {"frmFleetWrite", "chkVerify", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::FleetWriteDialog", "写入后读回校验")},
    {"frmFleetWrite", "lblResults", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::FleetWriteDialog", "结果：")},
    {"frmFleetWrite", "cmdWrite", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::FleetWriteDialog", "写频")},
    {"frmFleetWrite", "cmdCancel", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::FleetWriteDialog", "取消")},
    {"frmFleetWrite", "cmdClose", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::FleetWriteDialog", "关闭")},
    // The reads kept as backups.
    {"frmBackups", "", -1, P::WindowTitle, -1, QT_TRANSLATE_NOOP("mzc::BackupsDialog", "备份")},
    {"frmBackups", "lblFolder", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::BackupsDialog", "备份文件夹：")},
    {"frmBackups", "lstBackups", -1, P::Header, 0, QT_TRANSLATE_NOOP("mzc::BackupsDialog", "读频时间")},
    {"frmBackups", "lstBackups", -1, P::Header, 1, QT_TRANSLATE_NOOP("mzc::BackupsDialog", "频段")},
    {"frmBackups", "lstBackups", -1, P::Header, 2, QT_TRANSLATE_NOOP("mzc::BackupsDialog", "已用信道")},
    {"frmBackups", "lblNoBackups", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::BackupsDialog", "还没有备份。每次从对讲机读频成功后，都会在这里自动保存一份。")},
    {"frmBackups", "cmdShowFolder", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::BackupsDialog", "打开文件夹(&F)")},
    {"frmBackups", "cmdOpen", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::BackupsDialog", "打开(&O)")},
    {"frmBackups", "cmdClose", -1, P::Text, -1, QT_TRANSLATE_NOOP("mzc::BackupsDialog", "关闭")},
};

// clang-format on

// A text with "{version}" replaced by the program's version and %1 by the argument.
QString finished(QString text, const QString& argument) {
    // Every occurrence of {version} is replaced, and before %1 is considered, so the main window's
    // title gets the program version whatever its argument.
    text.replace(QLatin1String("{version}"), QLatin1String(programVersion));
    // With no argument the text comes back as is, so a literal %1 would stay in it; otherwise arg
    // fills the lowest-numbered placeholder, e.g. source "List %1" with argument "3" gives "List
    // 3".
    return argument.isEmpty() ? text : text.arg(argument);
}

// Its simplified field is the source finished locally, so the designed text never depends on an
// installed translation.
CatalogueEntry entry(const QString& window, const QString& control, int controlIndex, P property, int index,
                     const char* context, const char* source, const QString& argument = {}) {
    return {window,
            control,
            controlIndex,
            property,
            index,
            QByteArray(context),
            QByteArray(source),
            argument,
            finished(QString::fromUtf8(source), argument)};
}

// Resulting order: literal rows, channel grid headers, the tone list's Off item, the option lists,
// then the field texts; catalogueOf keeps this order, and for a repeated key the later entry is
// the one entryPositions finds.
QList<CatalogueEntry> buildCatalogue() {
    QList<CatalogueEntry> table;
    for (const Row& r : rows) {
        table.append(entry(QString::fromLatin1(r.window), QString::fromLatin1(r.control), r.controlIndex,
                           r.property, r.index, contextOf(r.window), r.source));
    }
    // Every generated channel-table entry shares this one context, whatever window it sits in.
    const char* channelContext = "mzc::ChannelTable";
    // One header entry per column, e.g. column 0 gives Form1/Grid1 Header 0 with its source from
    // ChannelTable::headerSource(0).
    for (int column = 0; column < ChannelTable::ColumnCount; ++column) {
        table.append(entry(QStringLiteral("Form1"), QStringLiteral("Grid1"), -1, P::Header, column,
                           channelContext, ChannelTable::headerSource(column)));
    }
    // Only item 0 of Combo8 is defined here.
    table.append(entry(QStringLiteral("Form1"), QStringLiteral("Combo8"), -1, P::ListItem, 0, channelContext,
                       ChannelListTexts::offSource()));
    // Each option editor is a Combo5 array member with controlIndex PowerColumn + option and two
    // list items, positions 0 and 1, so this adds 2 × channelOptionCount entries; option 1 gives
    // Combo5[PowerColumn + 1] items 0 and 1.
    for (int option = 0; option < channelOptionCount; ++option) {
        for (int position = 0; position < 2; ++position) {
            table.append(entry(QStringLiteral("Form1"), QStringLiteral("Combo5"),
                               ChannelTable::PowerColumn + option, P::ListItem, position, channelContext,
                               ChannelListTexts::optionSource(option, position)));
        }
    }
    // The setting fields' captions and lists.
    for (const FieldText& t : fieldTexts()) {
        // A negative position makes a Text entry, otherwise a ListItem at that position; the
        // position is stored as the index unchanged, so a caption must carry -1 to be found by
        // lookups passing -1. The field's own context and argument are kept.
        table.append(entry(t.window, t.control, -1, t.position < 0 ? P::Text : P::ListItem, t.position,
                           t.context, t.source, t.argument));
    }
    return table;
}

QString textIn(const CatalogueEntry& entry, UiLanguage language) {
    return entry.text(language);
}

} // namespace

// The lookup uses the raw source with {version} and %1 still in it, so each translation must carry
// the same placeholders; they are filled afterwards just as for the designed text.
QString CatalogueEntry::text(UiLanguage language) const {
    return finished(translatedText(language, context.constData(), source.constData()), argument);
}

const QList<CatalogueEntry>& catalogue() {
    // A function-local static, built once on the first call with initialisation that C++ makes
    // thread-safe; the returned reference stays valid for the rest of the program.
    static const QList<CatalogueEntry> table = buildCatalogue();
    return table;
}

// A linear scan of the whole table that returns copies; an unknown window gives an empty list.
QList<CatalogueEntry> catalogueOf(const QString& window) {
    QList<CatalogueEntry> out;
    for (const CatalogueEntry& e : catalogue()) {
        if (e.window == window) {
            out.append(e);
        }
    }
    return out;
}

namespace {

// What tells one entry apart. Compared field by field and hashed without
// building a text, since the whole table is indexed at start-up.
struct EntryKey {
    // These five fields mirror the key fields of CatalogueEntry; operator== and qHash must both
    // use all five, or equal keys could land in different buckets.
    QString window;
    QString control;
    int controlIndex;
    CaptionProperty property;
    int index;

    // Defaulted comparison, member by member in declaration order.
    friend bool operator==(const EntryKey&, const EntryKey&) = default;
};

// Combines the same five fields operator== compares; the property enters as its integer value.
size_t qHash(const EntryKey& key, size_t seed = 0) noexcept {
    return qHashMulti(seed, key.window, key.control, key.controlIndex, static_cast<int>(key.property),
                      key.index);
}

// Positions of the entries in the table by their key, built once.
const QHash<EntryKey, qsizetype>& entryPositions() {
    // Stores table positions rather than copies of entries, and depends on the order catalogue()
    // builds, which it reads once.
    static const QHash<EntryKey, qsizetype> positions = [] {
        QHash<EntryKey, qsizetype> out;
        const QList<CatalogueEntry>& table = catalogue();
        out.reserve(table.size());
        for (qsizetype i = 0; i < table.size(); ++i) {
            const CatalogueEntry& e = table.at(i);
            // insert replaces an existing key, so when two entries share a key the one later in
            // the table wins.
            out.insert({e.window, e.control, e.controlIndex, e.property, e.index}, i);
        }
        return out;
    }();
    return positions;
}

} // namespace

std::optional<CatalogueEntry> catalogueEntry(const QString& window, const QString& control, int controlIndex,
                                             CaptionProperty property, int index) {
    const auto& positions = entryPositions();
    const auto it = positions.constFind({window, control, controlIndex, property, index});
    if (it == positions.constEnd()) {
        return std::nullopt;
    }
    // Returns a copy of the entry, not a reference into the table.
    return catalogue().at(*it);
}

QString catalogueText(const QString& window, const QString& control, int controlIndex,
                      CaptionProperty property, int index, UiLanguage language) {
    const auto entry = catalogueEntry(window, control, controlIndex, property, index);
    // A missing entry gives a null QString, so an empty result cannot be told from an entry whose
    // text is empty.
    return entry ? textIn(*entry, language) : QString();
}

QString designedText(const QString& window, const QString& control, CaptionProperty property, int index,
                     int controlIndex) {
    // The argument order differs from catalogueText: controlIndex comes last here so it can
    // default to -1. The text is looked up through the Simplified catalogue, not read from the
    // entry's simplified field.
    return catalogueText(window, control, controlIndex, property, index, Language::Simplified);
}

QString designedTitle(const QString& window) {
    // A null QString finds the window-title entries built with an empty control name, since
    // QString compares and hashes null and empty alike.
    return designedText(window, QString(), P::WindowTitle);
}

QStringList designedListItems(const QString& window, const QString& control, int controlIndex) {
    QStringList items;
    // Asks for positions 0, 1, 2 and on until one is missing, so a gap ends the list: entries at
    // 0, 1 and 3 give two items and item 3 is never returned.
    for (int index = 0;; ++index) {
        const auto entry = catalogueEntry(window, control, controlIndex, P::ListItem, index);
        if (!entry) {
            return items;
        }
        // Uses the stored designed text, not a translation.
        items.append(entry->simplified);
    }
}

ChannelListTexts channelListTexts(UiLanguage language) {
    // Delegates to ChannelListTexts::inLanguage; LanguageController hands the result to the
    // channel table after each language change.
    return ChannelListTexts::inLanguage(language);
}

QString makerWebAddress() {
    // A fixed literal; the main window's owner line carries its own copy of the address inside its
    // source text, so the two must be changed together.
    return QStringLiteral("https://www.example.com/mz-c216");
}

QString savedFileCaption(const QString& path) {
    // No spaces around the separator: title "T" and path "a.mzc" give "T-a.mzc".
    return applicationTitle() + QLatin1Char('-') + path;
}

} // namespace mzc
