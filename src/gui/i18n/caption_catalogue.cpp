#include "gui/i18n/caption_catalogue.h"

#include "core/i18n/traditional.h"
#include "core/records/key_functions.h"
#include "core/records/record_fields.h"
#include "mzc216_version.h"

#include <QHash>
#include <array>

namespace mzc {

namespace {

using P = CaptionProperty;

// One row of the table as written in the source: UTF-8 texts, no Qt types, so
// the table is plain constant data.
struct Row {
    const char* window;
    const char* control;
    int controlIndex;
    P property;
    int index;
    const char* simplified;
    const char* english;
};

// The owner line of the main window and the developer line of the about box,
// with the same meaning in English.
constexpr const char* ownerLine = "本软件版权归明泽通信所有  www.example.com/mz-c216";
constexpr const char* ownerLineEnglish =
    "Copyright of this software: Mingze Communications  www.example.com/mz-c216";
constexpr const char* developerLine = "明泽通信软件部开发";
constexpr const char* developerLineEnglish = "Developed by the software department of Mingze Communications";

// clang-format off
constexpr Row rows[] = {
    // The main window: caption, menus, grid headers, tool bar, frames and labels.
    {"Form1", "",              -1, P::WindowTitle, -1, "MZ-C216 对讲机编程软件 V{version}", "MZ-C216 Radio Programming Software V{version}"},
    {"Form1", "mnuFile",       -1, P::Text, -1, "文件(&F)",   "&File"},
    {"Form1", "mnuNew",        -1, P::Text, -1, "新建(&N)",   "&New"},
    {"Form1", "mnuOpen",       -1, P::Text, -1, "打开(&O)",   "&Open…"},
    {"Form1", "mnuRecent",     -1, P::Text, -1, "最近打开的文件", "Open recent"},
    {"Form1", "mnuRecentClear", -1, P::Text, -1, "清除列表",  "Clear list"},
    {"Form1", "mnuAssave",     -1, P::Text, -1, "保存(&S)",   "&Save"},
    {"Form1", "mnuSaveAs",     -1, P::Text, -1, "另存为(&A)…", "Save &as…"},
    {"Form1", "mnuBackups",    -1, P::Text, -1, "备份(&B)…",  "&Backups…"},
    {"Form1", "mnuImportChannels", -1, P::Text, -1, "导入信道(&I)…", "&Import channels…"},
    {"Form1", "mnuExportChannels", -1, P::Text, -1, "导出信道(&E)…", "&Export channels…"},
    {"Form1", "mnuPrint",      -1, P::Text, -1, "打印(&P)…",  "&Print…"},
    {"Form1", "mnuExportPdf",  -1, P::Text, -1, "导出为 PDF(&D)…", "Export as P&DF…"},
    {"Form1", "mnuPlanAllChannels", -1, P::Text, -1, "打印全部信道（含空信道）", "Print all channels (free ones too)"},
    {"Form1", "mnuQuit",       -1, P::Text, -1, "退出(&Q)",   "&Quit"},
    {"Form1", "mnuEdit",       -1, P::Text, -1, "编辑(&E)",   "&Edit"},
    {"Form1", "mnuUndo",       -1, P::Text, -1, "撤销",       "Undo"},
    {"Form1", "mnuRedo",       -1, P::Text, -1, "重做",       "Redo"},
    {"Form1", "mnuCut",        -1, P::Text, -1, "剪切",       "Cut"},
    {"Form1", "mnuCopy",       -1, P::Text, -1, "复制",       "Copy"},
    {"Form1", "mnuPaste",      -1, P::Text, -1, "粘贴",       "Paste"},
    {"Form1", "mnuSelectAll",  -1, P::Text, -1, "全选",       "Select all"},
    {"Form1", "mnuEmptyChannel", -1, P::Text, -1, "清空信道", "Clear channel"},
    {"Form1", "mnuInsertChannel", -1, P::Text, -1, "插入信道", "Insert channel"},
    {"Form1", "mnuDeleteChannel", -1, P::Text, -1, "删除信道", "Delete channel"},
    {"Form1", "mnuMoveUp",     -1, P::Text, -1, "上移",       "Move up"},
    {"Form1", "mnuMoveDown",   -1, P::Text, -1, "下移",       "Move down"},
    {"Form1", "mnupro",        -1, P::Text, -1, "编程(&P)",   "&Program"},
    {"Form1", "mnureadFre",    -1, P::Text, -1, "读频(&R)",   "&Read from radio"},
    {"Form1", "mnuwriteFre",   -1, P::Text, -1, "写频(&W)",   "&Write to radio"},
    {"Form1", "mnuWriteVerify", -1, P::Text, -1, "写频并校验(&V)", "Write and &verify"},
    {"Form1", "mnuWriteFleet", -1, P::Text, -1, "批量写频(&M)…", "Write to &several radios…"},
    {"Form1", "cmdCancelTransfer", -1, P::Text, -1, "取消", "Cancel"},
    {"Form1", "mnudtmf",       -1, P::Text, -1, "可选功能",   "Optional functions"},
    {"Form1", "Key_enactment", -1, P::Text, -1, "键设定",     "Key settings"},
    {"Form1", "mnusetin",      -1, P::Text, -1, "嵌入信息",   "Embedded information"},
    {"Form1", "mnudebug",      -1, P::Text, -1, "调试(&D)",   "&Debug"},
    {"Form1", "mnutestfre",    -1, P::Text, -1, "测试频率",   "Test frequencies"},
    {"Form1", "mnuset",        -1, P::Text, -1, "设置(&S)",   "&Settings"},
    {"Form1", "mnulock",       -1, P::Text, -1, "锁定(&L)",   "&Lock"},
    {"Form1", "mnucom",        -1, P::Text, -1, "通信端口(&V)", "&Communication port"},
    {"Form1", "mnuLanguage",   -1, P::Text, -1, "语言选择(&L)", "&Language"},
    {"Form1", "mnuChineseJ",   -1, P::Text, -1, "简体中文",   "Chinese (Simplified)"},
    {"Form1", "mnuChineseF",   -1, P::Text, -1, "繁体中文",   "Chinese (Traditional)"},
    // English is named in English in every language, so it can be found without reading Chinese.
    {"Form1", "mnuEnglish",    -1, P::Text, -1, "English (英文)", "English"},
    {"Form1", "mnuhelp",       -1, P::Text, -1, "帮助(&H)",   "&Help"},
    {"Form1", "mnumainhelp",   -1, P::Text, -1, "帮助主题  F1", "Help topics\tF1"},
    {"Form1", "mnuabout",      -1, P::Text, -1, "关于",       "About"},
    {"Form1", "Toolbar1", -1, P::ToolTip, 1, "新建", "New"},
    {"Form1", "Toolbar1", -1, P::ToolTip, 2, "打开", "Open"},
    {"Form1", "Toolbar1", -1, P::ToolTip, 3, "保存", "Save"},
    {"Form1", "Toolbar1", -1, P::ToolTip, 5, "读频", "Read from radio"},
    {"Form1", "Toolbar1", -1, P::ToolTip, 6, "写频", "Write to radio"},
    {"Form1", "Frame1", -1, P::Text, -1, "机型选择",     "Model"},
    {"Form1", "Frame2", -1, P::Text, -1, "功能设置",     "Functions"},
    {"Form1", "Label2", -1, P::Text, -1, ownerLine,      ownerLineEnglish},
    {"Form1", "Label3", -1, P::Text, -1, "频段",         "Band"},
    {"Form1", "Label4", -1, P::Text, -1, "语言通知",     "Voice prompts"},
    {"Form1", "Label5", -1, P::Text, -1, "发射超时",     "TX time-out"},
    {"Form1", "Label1", -1, P::Text, -1, "发射超时预警", "Time-out alert"},
    {"Form1", "Label6", -1, P::Text, -1, "静噪等级",     "Squelch level"},
    {"Form1", "Label7", -1, P::Text, -1, "省电",         "Battery saver"},
    {"Form1", "Label8", -1, P::Text, -1, "提示音",       "Beep"},
    // The main window's lists.
    {"Form1", "Combo2", -1, P::ListItem, 0, "关",   "Off"},
    {"Form1", "Combo2", -1, P::ListItem, 1, "中文", "Chinese"},
    {"Form1", "Combo2", -1, P::ListItem, 2, "英文", "English"},
    {"Form1", "Combo4", -1, P::ListItem, 0, "关闭", "Off"},
    {"Form1", "Combo6", -1, P::ListItem, 0, "禁止", "Off"},
    {"Form1", "Combo6", -1, P::ListItem, 1, "使能", "On"},
    {"Form1", "Combo7", -1, P::ListItem, 0, "禁止", "Off"},
    {"Form1", "Combo7", -1, P::ListItem, 1, "使能", "On"},
    // Power calibration.
    {"Form2", "",         -1, P::WindowTitle, -1, "调试", "Debug"},
    {"Form2", "cmdPassword", -1, P::ToolTip, -1, "密码", "Password"},
    {"Form2", "Frame1",   -1, P::Text, -1, "发射高功率", "TX high power"},
    {"Form2", "Frame2",   -1, P::Text, -1, "发射低功率", "TX low power"},
    {"Form2", "Label3",   -1, P::Text, -1, "最小", "Min"},
    {"Form2", "Label6",   -1, P::Text, -1, "最小", "Min"},
    {"Form2", "Label7",   -1, P::Text, -1, "最大", "Max"},
    {"Form2", "Label8",   -1, P::Text, -1, "最大", "Max"},
    {"Form2", "Command1", -1, P::Text, -1, "确定", "OK"},
    {"Form2", "Command2", -1, P::Text, -1, "取消", "Cancel"},
    // Access code.
    {"Form3", "",         -1, P::WindowTitle, -1, "密码", "Password"},
    {"Form3", "Label1",   -1, P::Text, -1, "请输入密码", "Enter the password"},
    {"Form3", "Command1", -1, P::Text, -1, "确定", "OK"},
    {"Form3", "Command2", -1, P::Text, -1, "取消", "Cancel"},
    // Test frequencies.
    {"Form4", "",         -1, P::WindowTitle, -1, "测试频率", "Test frequencies"},
    {"Form4", "mfgrid1",  -1, P::Header, 0, "频道",     "Channel"},
    {"Form4", "mfgrid1",  -1, P::Header, 1, "接收频率", "RX frequency"},
    {"Form4", "mfgrid1",  -1, P::Header, 2, "发射频率", "TX frequency"},
    {"Form4", "Command1", -1, P::Text, -1, "确定", "OK"},
    {"Form4", "Command2", -1, P::Text, -1, "取消", "Cancel"},
    // Optional functions.
    {"Form5", "",         -1, P::WindowTitle, -1, "可选功能", "Optional functions"},
    {"Form5", "Frame2",   -1, P::Text, -1, "扫描", "Scan"},
    {"Form5", "Check3",   -1, P::Text, -1, "取消操作", "Cancel operation"},
    {"Form5", "Check4",   -1, P::Text, -1, "接收时禁止VOX", "No VOX while receiving"},
    {"Form5", "Label8",   -1, P::Text, -1, "VOX功能", "VOX"},
    {"Form5", "Label10",  -1, P::Text, -1, "VOX增益电平", "VOX gain"},
    {"Form5", "Label9",   -1, P::Text, -1, "VOX延迟时间", "VOX delay"},
    {"Form5", "Label7",   -1, P::Text, -1, "VOX可进行音调", "VOX volume control"},
    {"Form5", "Label4",   -1, P::Text, -1, "PTT ID", "PTT ID"},
    {"Form5", "Label11",  -1, P::Text, -1, "开机提示音", "Power-on beep"},
    {"Form5", "Label14",  -1, P::Text, -1, "优先", "Priority"},
    {"Form5", "Label15",  -1, P::Text, -1, "优先信道", "Priority channel"},
    {"Form5", "Label17",  -1, P::Text, -1, "回扫时间A", "Look-back time A"},
    {"Form5", "Label16",  -1, P::Text, -1, "回扫时间B", "Look-back time B"},
    {"Form5", "Label18",  -1, P::Text, -1, "返回信道", "Revert channel"},
    {"Form5", "Label19",  -1, P::Text, -1, "扫描接收恢复延时时间(秒)", "Resume after receiving (s)"},
    {"Form5", "Label20",  -1, P::Text, -1, "扫描发射恢复延时时间(秒)", "Resume after transmitting (s)"},
    {"Form5", "Command1", -1, P::Text, -1, "确定", "OK"},
    {"Form5", "Command2", -1, P::Text, -1, "取消", "Cancel"},
    {"Form5", "Combo4",  -1, P::ListItem, 0, "发射开始", "TX start"},
    {"Form5", "Combo4",  -1, P::ListItem, 1, "发射结束", "TX end"},
    {"Form5", "Combo4",  -1, P::ListItem, 2, "两者", "Both"},
    {"Form5", "Combo6",  -1, P::ListItem, 0, "禁止", "Off"},
    {"Form5", "Combo6",  -1, P::ListItem, 1, "使能", "On"},
    {"Form5", "Combo7",  -1, P::ListItem, 0, "关闭", "Off"},
    {"Form5", "Combo9",  -1, P::ListItem, 0, "禁止", "Off"},
    {"Form5", "Combo9",  -1, P::ListItem, 1, "使能", "On"},
    {"Form5", "Combo10", -1, P::ListItem, 0, "禁止", "Off"},
    {"Form5", "Combo10", -1, P::ListItem, 1, "使能", "On"},
    {"Form5", "Combo11", -1, P::ListItem, 0, "无", "None"},
    {"Form5", "Combo11", -1, P::ListItem, 1, "固定", "Fixed"},
    {"Form5", "Combo11", -1, P::ListItem, 2, "选定", "Selected"},
    {"Form5", "Combo13", -1, P::ListItem, 0, "空", "Off"},
    {"Form5", "Combo14", -1, P::ListItem, 0, "空", "Off"},
    {"Form5", "Combo15", -1, P::ListItem, 0, "选定", "Selected"},
    {"Form5", "Combo15", -1, P::ListItem, 1, "选定+当前", "Selected + current"},
    {"Form5", "Combo15", -1, P::ListItem, 2, "优先", "Priority"},
    {"Form5", "Combo15", -1, P::ListItem, 3, "优先+当前", "Priority + current"},
    {"Form5", "Combo8",  -1, P::ListItem, 0, "0.3 秒", "0.3 s"},
    {"Form5", "Combo8",  -1, P::ListItem, 1, "0.5 秒", "0.5 s"},
    {"Form5", "Combo8",  -1, P::ListItem, 2, "1 秒",   "1 s"},
    {"Form5", "Combo8",  -1, P::ListItem, 3, "1.5 秒", "1.5 s"},
    {"Form5", "Combo8",  -1, P::ListItem, 4, "2 秒",   "2 s"},
    {"Form5", "Combo8",  -1, P::ListItem, 5, "3 秒",   "3 s"},
    // The codes, the DTMF frame and the auto-dial memories.
    {"Form5", "Label12", -1, P::Text, -1, "发射开始(16位)", "TX start code (16 digits)"},
    {"Form5", "Label13", -1, P::Text, -1, "发射结束(16位)", "TX end code (16 digits)"},
    {"Form5", "Label1",  -1, P::Text, -1, "ID码", "ID code"},
    {"Form5", "Label21", -1, P::Text, -1, "DTMF 速率", "DTMF rate"},
    {"Form5", "Label22", -1, P::Text, -1, "首位数码时间", "First digit time"},
    {"Form5", "Label23", -1, P::Text, -1, "首位数码延迟", "First digit delay"},
    {"Form5", "Label24", -1, P::Text, -1, "*和#音", "* and # tone"},
    {"Form5", "Label25", -1, P::Text, -1, "D键设定", "D key"},
    {"Form5", "Label26", -1, P::Text, -1, "DTMF 侧音", "DTMF side tone"},
    {"Form5", "Label27", -1, P::Text, -1, "组呼码", "Group call code"},
    {"Form5", "Label28", -1, P::Text, -1, "自动复位定时器", "Auto reset time"},
    {"Form5", "Combo0",  -1, P::ListItem, 0, "6 位/秒",  "6 digits/s"},
    {"Form5", "Combo0",  -1, P::ListItem, 1, "8 位/秒",  "8 digits/s"},
    {"Form5", "Combo0",  -1, P::ListItem, 2, "10 位/秒", "10 digits/s"},
    {"Form5", "Combo0",  -1, P::ListItem, 3, "15 位/秒", "15 digits/s"},
    {"Form5", "Combo16", -1, P::ListItem, 0, "OFF",    "Off"},
    {"Form5", "Combo16", -1, P::ListItem, 1, "100 毫秒",  "100 ms"},
    {"Form5", "Combo16", -1, P::ListItem, 2, "500 毫秒",  "500 ms"},
    {"Form5", "Combo16", -1, P::ListItem, 3, "1000 毫秒", "1000 ms"},
    {"Form5", "Combo17", -1, P::ListItem, 0, "OFF",    "Off"},
    {"Form5", "Combo17", -1, P::ListItem, 1, "100 毫秒",  "100 ms"},
    {"Form5", "Combo17", -1, P::ListItem, 2, "500 毫秒",  "500 ms"},
    {"Form5", "Combo17", -1, P::ListItem, 3, "1000 毫秒", "1000 ms"},
    {"Form5", "Combo19", -1, P::ListItem, 0, "D码", "D code"},
    {"Form5", "Combo20", -1, P::ListItem, 0, "禁止", "Off"},
    {"Form5", "Combo20", -1, P::ListItem, 1, "使能", "On"},
    {"Form5", "Combo21", -1, P::ListItem, 0, "关闭", "Off"},
    {"Form5", "Combo22", -1, P::ListItem, 0, "关闭", "Off"},
    {"Form5", "Combo22", -1, P::ListItem, 1, "*", "*"},
    {"Form5", "Combo22", -1, P::ListItem, 2, "#", "#"},
    {"Form5", "Combo22", -1, P::ListItem, 3, "A", "A"},
    {"Form5", "Combo22", -1, P::ListItem, 4, "B", "B"},
    {"Form5", "Combo22", -1, P::ListItem, 5, "C", "C"},
    {"Form5", "Combo22", -1, P::ListItem, 6, "D", "D"},
    {"Form5", "mfgrid1", -1, P::Header, 0, "编号", "No."},
    {"Form5", "mfgrid1", -1, P::Header, 1, "自动拨号存储器", "Auto-dial memory"},
    // Key settings.
    {"Form6", "",         -1, P::WindowTitle, -1, "键设定", "Key settings"},
    {"Form6", "Label1",   -1, P::Text, -1, "PF1", "PF1"},
    {"Form6", "Label2",   -1, P::Text, -1, "PF2", "PF2"},
    {"Form6", "Command1", -1, P::Text, -1, "确定", "OK"},
    {"Form6", "Command2", -1, P::Text, -1, "取消", "Cancel"},
    // Embedded information.
    {"Form7", "",         -1, P::WindowTitle, -1, "嵌入信息", "Embedded information"},
    {"Form7", "Command1", -1, P::Text, -1, "确定", "OK"},
    {"Form7", "Command2", -1, P::Text, -1, "取消", "Cancel"},
    // About box.
    {"frmAbout", "lblTitle",       -1, P::Text, -1, "MZ-C216 对讲机编程软件", "MZ-C216 Radio Programming Software"},
    {"frmAbout", "lblVersion",     -1, P::Text, -1, "简体中文版 V{version}", "English version V{version}"},
    {"frmAbout", "Label2",         -1, P::Text, -1, "发布：2012.05", "Released: 2012.05"},
    {"frmAbout", "lblDescription", -1, P::Text, -1, developerLine, developerLineEnglish},
    {"frmAbout", "lblLicence",     -1, P::Text, -1, "本程序按 GNU 通用公共许可证第 3 版或更新版本授权",
     "Licensed under the GNU General Public License, version 3 or later"},
    {"frmAbout", "cmdOK",          -1, P::Text, -1, "确定", "OK"},
    // Writing the current image to several radios.
    {"frmFleetWrite", "",               -1, P::WindowTitle, -1, "批量写频", "Write to several radios"},
    {"frmFleetWrite", "optChosenPort",  -1, P::Text, -1, "逐台写入所选端口（每按一次回车写一台）",
     "One radio after another on the chosen port (Enter writes the next)"},
    {"frmFleetWrite", "optTickedPorts", -1, P::Text, -1, "同时写入所有勾选的端口",
     "All ticked ports at once"},
    {"frmFleetWrite", "lblPortName",    -1, P::Text, -1, "其他端口：", "Other port:"},
    {"frmFleetWrite", "cmdAddPort",     -1, P::Text, -1, "添加", "Add"},
    {"frmFleetWrite", "chkVerify",      -1, P::Text, -1, "写入后读回校验", "Verify each radio after writing"},
    {"frmFleetWrite", "lblResults",     -1, P::Text, -1, "结果：", "Results:"},
    {"frmFleetWrite", "cmdWrite",       -1, P::Text, -1, "写频", "Write"},
    {"frmFleetWrite", "cmdCancel",      -1, P::Text, -1, "取消", "Cancel"},
    {"frmFleetWrite", "cmdClose",       -1, P::Text, -1, "关闭", "Close"},
    // The reads kept as backups.
    {"frmBackups", "",             -1, P::WindowTitle, -1, "备份", "Backups"},
    {"frmBackups", "lblFolder",    -1, P::Text, -1, "备份文件夹：", "Backup folder:"},
    {"frmBackups", "lstBackups",   -1, P::Header, 0, "读频时间", "Read at"},
    {"frmBackups", "lstBackups",   -1, P::Header, 1, "频段", "Band"},
    {"frmBackups", "lstBackups",   -1, P::Header, 2, "已用信道", "Channels in use"},
    {"frmBackups", "lblNoBackups", -1, P::Text, -1, "还没有备份。每次从对讲机读频成功后，都会在这里自动保存一份。",
     "No backups yet. Every successful read from a radio is kept here."},
    {"frmBackups", "cmdShowFolder", -1, P::Text, -1, "打开文件夹(&F)", "Show &folder"},
    {"frmBackups", "cmdOpen",      -1, P::Text, -1, "打开(&O)", "&Open"},
    {"frmBackups", "cmdClose",     -1, P::Text, -1, "关闭", "Close"},
};

// English headers of the channel grid by column; the Simplified Chinese ones are
// the channel table's own (ChannelTable::simplifiedChineseHeaders).
constexpr std::array<const char*, ChannelTable::ColumnCount> channelHeadersEnglish{
    "Channel", "RX frequency", "QT/DQT", "TX frequency", "QT/DQT", "Power", "Busy lock", "Bandwidth", "Scan"};

// English texts of the channel cells' lists (the tone list's Off, "Combo8", and the
// option editors "Combo5" 5..8); the Simplified Chinese ones are the channel
// table's own (ChannelListTexts::simplifiedChinese).
constexpr const char* channelOffEnglish = "Off";
constexpr std::array<std::array<const char*, 2>, channelOptionCount> channelOptionsEnglish{{
    {"Low", "High"},
    {"Off", "Carrier"},
    {"Narrow", "Wide"},
    {"No", "Yes"},
}};

// The functions of the two programmable keys; both key lists of the key settings
// dialog carry the same entries.
constexpr std::array<const char*, 2> keyFunctions[] = {
    {"自动拨号", "Auto dial"},
    {"OFF", "Off"},
    {"按键锁定", "Key lock"},
    {"按键锁定及备份", "Key lock and backup"},
    {"监听", "Monitor"},
    {"监听瞬时", "Momentary monitor"},
    {"扫描", "Scan"},
    {"扫描+暂时删除", "Scan + nuisance delete"},
    {"照明灯开关", "Flashlight on/off"},
    {"取消静噪", "Squelch off"},
    {"瞬时取消静噪", "Momentary squelch off"},
    {"暂时删除", "Nuisance delete"},
};
static_assert(std::size(keyFunctions) == KeyFunctions::count);

// Lists whose items are numbers: from the list position firstIndex to the end of
// the field's list, firstNumber, firstNumber + step, ... in units of 10^-decimals,
// written with at least `digits` digits (leading zeros), into each language's pattern.
struct NumberedList {
    const char* field; // the field's key: its window, list and list size
    int firstIndex;
    int firstNumber;
    int step;
    int decimals;
    int digits;
    const char* simplified;
    const char* english;
};

constexpr NumberedList numberedLists[] = {
    {"timeOut",          0, 15,  15, 0, 1, "%1 秒", "%1 s"},     // transmit time-out 15..600 s
    {"timeOutWarn",      1, 1,   1,  0, 1, "%1 秒", "%1 s"},     // time-out pre-alert 1..10 s
    {"squelchGrade",     0, 0,   1,  0, 1, "%1 级", "Level %1"}, // squelch grade 0..9
    {"voxGbin",          1, 1,   1,  0, 1, "%1", "%1"},          // gain level 1..10
    {"preferredChannel", 0, 1,   1,  0, 2, "%1", "%1"},          // channels "01".."16"
    {"retraceTimeA",     1, 50,  5,  2, 1, "%1 秒", "%1 s"},     // 0.50..5.00 s
    {"retraceTimeB",     1, 50,  5,  2, 1, "%1 秒", "%1 s"},
    {"firstDigitDelay",  0, FirstDigitDelay::firstMs, FirstDigitDelay::stepMs, 0, 1, "%1 毫秒", "%1 ms"},
    {"dKeySetting",      1, 1,   1,  0, 1, "%1 秒", "%1 s"},     // 1..16 s
    {"autoResetTimer",   1, 1,   1,  0, 1, "%1 秒", "%1 s"},     // 1..15 s
};
// clang-format on

// The field of a key of the table; every key of numberedLists is one.
const RecordField& fieldByKey(const char* key) {
    for (const RecordField& field : recordFields) {
        if (qstrcmp(field.key, key) == 0) {
            return field;
        }
    }
    Q_UNREACHABLE();
}

// A count of units of 10^-decimals as a decimal number with at least `digits`
// digits before the point.
QString numberText(int units, int decimals, int digits) {
    int scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    QString text = QStringLiteral("%1").arg(units / scale, digits, 10, QLatin1Char('0'));
    if (decimals > 0) {
        text += QStringLiteral(".%1").arg(units % scale, decimals, 10, QLatin1Char('0'));
    }
    return text;
}

// A row's text with "{version}" replaced by the program's version.
QString withVersion(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1String("{version}"), QLatin1String(programVersion));
}

QList<CatalogueEntry> buildCatalogue() {
    QList<CatalogueEntry> table;
    for (const Row& r : rows) {
        table.append({QString::fromLatin1(r.window), QString::fromLatin1(r.control), r.controlIndex,
                      r.property, r.index, withVersion(r.simplified), withVersion(r.english)});
    }
    const auto& headers = ChannelTable::simplifiedChineseHeaders();
    for (int column = 0; column < ChannelTable::ColumnCount; ++column) {
        const auto c = static_cast<std::size_t>(column);
        table.append({QStringLiteral("Form1"), QStringLiteral("Grid1"), -1, P::Header, column, headers[c],
                      QString::fromUtf8(channelHeadersEnglish[c])});
    }
    const ChannelListTexts channelTexts = ChannelListTexts::simplifiedChinese();
    table.append({QStringLiteral("Form1"), QStringLiteral("Combo8"), -1, P::ListItem, 0, channelTexts.off,
                  QString::fromUtf8(channelOffEnglish)});
    for (int option = 0; option < channelOptionCount; ++option) {
        for (int position = 0; position < 2; ++position) {
            const auto o = static_cast<std::size_t>(option);
            const auto p = static_cast<std::size_t>(position);
            table.append({QStringLiteral("Form1"), QStringLiteral("Combo5"),
                          ChannelTable::PowerColumn + option, P::ListItem, position,
                          channelTexts.options[o][p], QString::fromUtf8(channelOptionsEnglish[o][p])});
        }
    }
    for (const RecordField& key : recordFields) {
        if (key.section != RecordSection::KeySettings) {
            continue;
        }
        for (int i = 0; i < KeyFunctions::count; ++i) {
            const auto& texts = keyFunctions[i];
            table.append({QString::fromLatin1(key.widget.window), QString::fromLatin1(key.widget.control), -1,
                          P::ListItem, i, QString::fromUtf8(texts[0]), QString::fromUtf8(texts[1])});
        }
    }
    for (const NumberedList& list : numberedLists) {
        const RecordField& field = fieldByKey(list.field);
        for (int position = list.firstIndex; position < field.count; ++position) {
            const int units = list.firstNumber + (position - list.firstIndex) * list.step;
            const QString number = numberText(units, list.decimals, list.digits);
            table.append({QString::fromLatin1(field.widget.window), QString::fromLatin1(field.widget.control), -1,
                          P::ListItem, position, QString::fromUtf8(list.simplified).arg(number),
                          QString::fromUtf8(list.english).arg(number)});
        }
    }
    return table;
}

QString textIn(const CatalogueEntry& entry, UiLanguage language) {
    if (language == Language::Traditional) {
        return toTraditional(entry.simplified);
    }
    return entry.text(language);
}

} // namespace

const QList<CatalogueEntry>& catalogue() {
    static const QList<CatalogueEntry> table = buildCatalogue();
    return table;
}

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
    QString window;
    QString control;
    int controlIndex;
    CaptionProperty property;
    int index;

    friend bool operator==(const EntryKey&, const EntryKey&) = default;
};

size_t qHash(const EntryKey& key, size_t seed = 0) noexcept {
    return qHashMulti(seed, key.window, key.control, key.controlIndex, static_cast<int>(key.property), key.index);
}

// Positions of the entries in the table by their key, built once.
const QHash<EntryKey, qsizetype>& entryPositions() {
    static const QHash<EntryKey, qsizetype> positions = [] {
        QHash<EntryKey, qsizetype> out;
        const QList<CatalogueEntry>& table = catalogue();
        out.reserve(table.size());
        for (qsizetype i = 0; i < table.size(); ++i) {
            const CatalogueEntry& e = table.at(i);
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
    return catalogue().at(*it);
}

QString catalogueText(const QString& window, const QString& control, int controlIndex,
                      CaptionProperty property, int index, UiLanguage language) {
    const auto entry = catalogueEntry(window, control, controlIndex, property, index);
    return entry ? textIn(*entry, language) : QString();
}

QString designedText(const QString& window, const QString& control, CaptionProperty property, int index,
                     int controlIndex) {
    return catalogueText(window, control, controlIndex, property, index, Language::Simplified);
}

QString designedTitle(const QString& window) {
    return designedText(window, QString(), P::WindowTitle);
}

QStringList designedListItems(const QString& window, const QString& control, int controlIndex) {
    QStringList items;
    for (int index = 0;; ++index) {
        const auto entry = catalogueEntry(window, control, controlIndex, P::ListItem, index);
        if (!entry) {
            return items;
        }
        items.append(entry->simplified);
    }
}

ChannelListTexts channelListTexts(UiLanguage language) {
    const QString form1 = QStringLiteral("Form1");
    ChannelListTexts texts;
    texts.off = catalogueText(form1, QStringLiteral("Combo8"), -1, P::ListItem, 0, language);
    for (int option = 0; option < channelOptionCount; ++option) {
        for (int position = 0; position < 2; ++position) {
            texts.options[static_cast<std::size_t>(option)][static_cast<std::size_t>(position)] =
                catalogueText(form1, QStringLiteral("Combo5"), ChannelTable::PowerColumn + option,
                              P::ListItem, position, language);
        }
    }
    return texts;
}

std::optional<QString> buttonCaption(int buttonId, UiLanguage language) {
    if (language != Language::Simplified && language != Language::English &&
        language != Language::Traditional) {
        return std::nullopt;
    }
    // Simplified, English and Traditional captions by button id 1..7. The
    // Traditional ones are fixed texts, so a message never waits for the converter.
    static constexpr std::array<std::array<const char*, 3>, 7> captions{{
        {"确定", "OK", "確定"},
        {"取消", "Cancel", "取消"},
        {"放弃", "Abort", "放棄"},
        {"重试", "Retry", "重試"},
        {"忽略", "Ignore", "忽略"},
        {"是", "Yes", "是"},
        {"否", "No", "否"},
    }};
    if (buttonId < 1 || buttonId > static_cast<int>(captions.size())) {
        return std::nullopt;
    }
    const std::size_t column = language == Language::Simplified ? 0 : language == Language::English ? 1 : 2;
    return QString::fromUtf8(captions[static_cast<std::size_t>(buttonId - 1)][column]);
}

QString makerWebAddress() {
    return QStringLiteral("https://www.example.com/mz-c216");
}

QString savedFileCaption(const QString& path) {
    return applicationTitle() + QLatin1Char('-') + path;
}

} // namespace mzc
