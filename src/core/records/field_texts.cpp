/*
 * Builds one table of the translatable texts that the settings windows show as captions and list
 * items, keyed by window, control and list position. It answers a record field's list items,
 * caption, shown name and value from that table. buildTexts gathers three sources into fieldTexts:
 * fixed rows, key-function lists repeated for each KeySettings field, and number lists generated
 * from numberedLists. Both fieldTexts and its index textPositions are built once, on first use.
 * Each entry keeps its source and context, so the language is applied only when a text is asked
 * for.
 */
#include "core/records/field_texts.h"

#include "core/records/band_list.h"
#include "core/i18n/interface_texts.h"
#include "core/i18n/message_buttons.h"
#include "core/i18n/prompter.h"
#include "core/records/key_functions.h"
#include "core/records/record_fields.h"
#include "core/records/scan_delay.h"

#include <QHash>
#include <array>

namespace mzc {

namespace {

// One text of a field as written in the source: the field's window and control (the
// list, or the label that captions it), the list position or -1 for the caption, and
// the Simplified Chinese source text in the context of the class that shows it.
struct Row {
    // Lookups build their key from a field's widget.window and widget.control as Latin-1, so these
    // names must be spelled exactly the same way.
    const char* window;
    const char* control;
    // -1 marks a caption, looked up by fieldCaptionText. 0 and up is a list position, looked up by
    // fieldItemText.
    int position;
    const char* source;
};

// clang-format off
constexpr Row rows[] = {
    {"Form1", "Label3", -1, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "频段")},
    {"Form1", "Label4", -1, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "语言通知")},
    {"Form1", "Label5", -1, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "发射超时")},
    {"Form1", "Label1", -1, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "发射超时预警")},
    {"Form1", "Label6", -1, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "静噪等级")},
    {"Form1", "Label7", -1, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "省电")},
    {"Form1", "Label8", -1, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "提示音")},
    {"Form1", "Combo2", 0, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "关")},
    {"Form1", "Combo2", 1, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "中文")},
    {"Form1", "Combo2", 2, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "英文")},
    {"Form1", "Combo4", 0, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "关闭")},
    {"Form1", "Combo6", 0, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "禁止")},
    {"Form1", "Combo6", 1, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "使能")},
    {"Form1", "Combo7", 0, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "禁止")},
    {"Form1", "Combo7", 1, QT_TRANSLATE_NOOP("mzc::FunctionPanel", "使能")},
    {"Form2", "Frame1", -1, QT_TRANSLATE_NOOP("mzc::PowerCalibrationDialog", "发射高功率")},
    {"Form2", "Frame2", -1, QT_TRANSLATE_NOOP("mzc::PowerCalibrationDialog", "发射低功率")},
    {"Form5", "Check3", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "取消操作")},
    {"Form5", "Check4", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "接收时禁止VOX")},
    {"Form5", "Label8", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "VOX功能")},
    {"Form5", "Label10", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "VOX增益电平")},
    {"Form5", "Label9", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "VOX延迟时间")},
    {"Form5", "Label7", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "VOX可进行音调")},
    {"Form5", "Label4", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "PTT ID")},
    {"Form5", "Label11", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "开机提示音")},
    {"Form5", "Label14", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "优先")},
    {"Form5", "Label15", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "优先信道")},
    {"Form5", "Label17", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "回扫时间A")},
    {"Form5", "Label16", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "回扫时间B")},
    {"Form5", "Label18", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "返回信道")},
    {"Form5", "Label19", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "扫描接收恢复延时时间(秒)")},
    {"Form5", "Label20", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "扫描发射恢复延时时间(秒)")},
    {"Form5", "Combo4", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "发射开始")},
    {"Form5", "Combo4", 1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "发射结束")},
    {"Form5", "Combo4", 2, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "两者")},
    {"Form5", "Combo6", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "禁止")},
    {"Form5", "Combo6", 1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "使能")},
    {"Form5", "Combo7", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "关闭")},
    {"Form5", "Combo9", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "禁止")},
    {"Form5", "Combo9", 1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "使能")},
    {"Form5", "Combo10", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "禁止")},
    {"Form5", "Combo10", 1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "使能")},
    {"Form5", "Combo11", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "无")},
    {"Form5", "Combo11", 1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "固定")},
    {"Form5", "Combo11", 2, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "选定")},
    {"Form5", "Combo13", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "空")},
    {"Form5", "Combo14", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "空")},
    {"Form5", "Combo15", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "选定")},
    {"Form5", "Combo15", 1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "选定+当前")},
    {"Form5", "Combo15", 2, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "优先")},
    {"Form5", "Combo15", 3, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "优先+当前")},
    {"Form5", "Combo8", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "0.3 秒")},
    {"Form5", "Combo8", 1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "0.5 秒")},
    {"Form5", "Combo8", 2, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "1 秒")},
    {"Form5", "Combo8", 3, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "1.5 秒")},
    {"Form5", "Combo8", 4, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "2 秒")},
    {"Form5", "Combo8", 5, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "3 秒")},
    {"Form5", "Label12", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "发射开始(16位)")},
    {"Form5", "Label13", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "发射结束(16位)")},
    {"Form5", "Label1", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "ID码")},
    {"Form5", "Label21", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "DTMF 速率")},
    {"Form5", "Label22", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "首位数码时间")},
    {"Form5", "Label23", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "首位数码延迟")},
    {"Form5", "Label24", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "*和#音")},
    {"Form5", "Label25", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "D键设定")},
    {"Form5", "Label26", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "DTMF 侧音")},
    {"Form5", "Label27", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "组呼码")},
    {"Form5", "Label28", -1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "自动复位定时器")},
    {"Form5", "Combo0", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "6 位/秒")},
    {"Form5", "Combo0", 1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "8 位/秒")},
    {"Form5", "Combo0", 2, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "10 位/秒")},
    {"Form5", "Combo0", 3, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "15 位/秒")},
    {"Form5", "Combo16", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "OFF")},
    {"Form5", "Combo16", 1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "100 毫秒")},
    {"Form5", "Combo16", 2, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "500 毫秒")},
    {"Form5", "Combo16", 3, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "1000 毫秒")},
    {"Form5", "Combo17", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "OFF")},
    {"Form5", "Combo17", 1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "100 毫秒")},
    {"Form5", "Combo17", 2, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "500 毫秒")},
    {"Form5", "Combo17", 3, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "1000 毫秒")},
    {"Form5", "Combo19", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "D码")},
    {"Form5", "Combo20", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "禁止")},
    {"Form5", "Combo20", 1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "使能")},
    {"Form5", "Combo21", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "关闭")},
    {"Form5", "Combo22", 0, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "关闭")},
    {"Form5", "Combo22", 1, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "*")},
    {"Form5", "Combo22", 2, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "#")},
    {"Form5", "Combo22", 3, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "A")},
    {"Form5", "Combo22", 4, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "B")},
    {"Form5", "Combo22", 5, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "C")},
    {"Form5", "Combo22", 6, QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "D")},
    {"Form6", "Label1", -1, QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "PF1")},
    {"Form6", "Label2", -1, QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "PF2")},
};

// The names of the fields that no label captions, by field key: the name their
// window gives them (the embedded information dialog's lines, the test frequency
// dialog's title, the auto-dial grid's column), in that window's context.
struct UnlabelledName {
    // Compared with RecordField::key via qstrcmp.
    const char* key;
    const char* context;
    const char* source;
};

// Consulted by shownFieldName only when a field's caption comes out empty.
constexpr UnlabelledName unlabelledNames[] = {
    {"infoLine1", "mzc::EmbeddedInfoDialog", QT_TRANSLATE_NOOP("mzc::EmbeddedInfoDialog", "嵌入信息第 1 行")},
    {"infoLine2", "mzc::EmbeddedInfoDialog", QT_TRANSLATE_NOOP("mzc::EmbeddedInfoDialog", "嵌入信息第 2 行")},
    {"testFrequencies", "mzc::TestFrequencyDialog", QT_TRANSLATE_NOOP("mzc::TestFrequencyDialog", "测试频率")},
    {"autoDialMemory", "mzc::OptionalFunctionsDialog",
     QT_TRANSLATE_NOOP("mzc::OptionalFunctionsDialog", "自动拨号存储器")},
};

// The two frequencies of a test frequency pair, as the test frequency grid's
// headers name them.
constexpr std::array<const char*, 2> pairSideNames{
    QT_TRANSLATE_NOOP("mzc::TestFrequencyDialog", "接收频率"),
    QT_TRANSLATE_NOOP("mzc::TestFrequencyDialog", "发射频率"),
};

// The functions of the two programmable keys; both key lists of the key settings
// dialog carry the same entries.
constexpr const char* keyFunctions[] = {
    QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "自动拨号"),
    QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "OFF"),
    QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "按键锁定"),
    QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "按键锁定及备份"),
    QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "监听"),
    QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "监听瞬时"),
    QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "扫描"),
    QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "扫描+暂时删除"),
    QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "照明灯开关"),
    QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "取消静噪"),
    QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "瞬时取消静噪"),
    QT_TRANSLATE_NOOP("mzc::KeySettingsDialog", "暂时删除"),
};
// Keeps the list the same length as KeyFunctions::count, which buildTexts uses as the number of
// positions in each key list.
static_assert(std::size(keyFunctions) == KeyFunctions::count);

// Lists whose items are numbers: from the list position firstIndex to the end of
// the field's list, firstNumber, firstNumber + step, ... in units of 10^-decimals,
// written with at least `digits` digits (leading zeros), into the pattern (a bare
// number when there is none).
struct NumberedList {
    const char* field; // the field's key: its window, list and list size
    // The first list position that gets a generated number; positions before it are not produced
    // here.
    int firstIndex;
    // firstNumber and step count in units of 10^-decimals: retraceTimeA's 50 with 2 decimals is
    // 0.50, and each step adds 0.05.
    int firstNumber;
    int step;
    int decimals;
    // Minimum number of digits before the point, padded with zeros; 2 turns 1 into "01".
    int digits;
    // A translatable pattern holding %1, or nullptr for the bare number.
    const char* pattern;
};

// These patterns have their own context, shared by every numbered list.
constexpr const char* seconds = QT_TRANSLATE_NOOP("mzc::SettingLists", "%1 秒");
constexpr const char* milliseconds = QT_TRANSLATE_NOOP("mzc::SettingLists", "%1 毫秒");
constexpr const char* squelchLevel = QT_TRANSLATE_NOOP("mzc::SettingLists", "%1 级");

// Example: timeOut at position 3 gives units 15 + 3 × 15 = 60, written "60" into the seconds
// pattern. retraceTimeA at position 2 gives 50 + 5 = 55, written "0.55".
constexpr NumberedList numberedLists[] = {
    {"timeOut",          0, 15,  15, 0, 1, seconds},      // transmit time-out 15..600 s
    {"timeOutWarn",      1, 1,   1,  0, 1, seconds},      // time-out pre-alert 1..10 s
    {"squelchGrade",     0, 0,   1,  0, 1, squelchLevel}, // squelch grade 0..9
    {"voxGbin",          1, 1,   1,  0, 1, nullptr},      // gain level 1..10
    {"preferredChannel", 0, 1,   1,  0, 2, nullptr},      // channels "01".."16"
    {"retraceTimeA",     1, 50,  5,  2, 1, seconds},      // 0.50..5.00 s
    {"retraceTimeB",     1, 50,  5,  2, 1, seconds},
    {"firstDigitDelay",  0, FirstDigitDelay::firstMs, FirstDigitDelay::stepMs, 0, 1, milliseconds},
    {"dKeySetting",      1, 1,   1,  0, 1, seconds},      // 1..16 s
    {"autoResetTimer",   1, 1,   1,  0, 1, seconds},      // 1..15 s
};
// clang-format on

// The field of a key of the table; every key of numberedLists is one.
const RecordField& fieldByKey(const char* key) {
    // Linear search over recordFields. A key that is absent reaches Q_UNREACHABLE, so every key of
    // numberedLists must be a field key.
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
    // Example: units 505, decimals 2, digits 1 gives scale 100, whole part 5 and remainder 05, so
    // the text is "5.05".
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

// The translation context of each window's field texts: the class that shows them.
const char* contextOf(const char* window) {
    // Every window named in rows and each field's widget.window must appear here; any other name
    // reaches Q_UNREACHABLE while the table is built.
    static constexpr std::array<std::array<const char*, 2>, 5> contexts{{
        {"Form1", "mzc::FunctionPanel"},
        {"Form2", "mzc::PowerCalibrationDialog"},
        {"Form5", "mzc::OptionalFunctionsDialog"},
        {"Form6", "mzc::KeySettingsDialog"},
        {"Form7", "mzc::EmbeddedInfoDialog"},
    }};
    for (const auto& c : contexts) {
        if (qstrcmp(c[0], window) == 0) {
            return c[1];
        }
    }
    Q_UNREACHABLE();
}

// Order matters to textPositions: QHash::insert overwrites, so a later entry with the same window,
// control and position replaces an earlier one in the index.
QList<FieldText> buildTexts() {
    QList<FieldText> texts;
    // A non-empty argument later fills %1 of the translated pattern.
    const auto add = [&texts](const char* window, const char* control, int position, const char* context,
                              const char* source, const QString& argument = {}) {
        texts.append(
            {QString::fromLatin1(window), QString::fromLatin1(control), position, context, source, argument});
    };
    for (const Row& r : rows) {
        add(r.window, r.control, r.position, contextOf(r.window), r.source);
    }
    // Each field of the KeySettings section gets the same KeyFunctions::count entries, at
    // positions 0 upward, in the key settings dialog's context.
    for (const RecordField& key : recordFields) {
        if (key.section != RecordSection::KeySettings) {
            continue;
        }
        for (int i = 0; i < KeyFunctions::count; ++i) {
            add(key.widget.window, key.widget.control, i, "mzc::KeySettingsDialog", keyFunctions[i]);
        }
    }
    for (const NumberedList& list : numberedLists) {
        const RecordField& field = fieldByKey(list.field);
        // Positions run up to the field's own count, so each list's length comes from
        // recordFields, not from numberedLists.
        for (int position = list.firstIndex; position < field.count; ++position) {
            const int units = list.firstNumber + (position - list.firstIndex) * list.step;
            // A list without a pattern gets the bare "%1" source, so the entry is just the number.
            add(field.widget.window, field.widget.control, position, "mzc::SettingLists",
                list.pattern ? list.pattern : "%1", numberText(units, list.decimals, list.digits));
        }
    }
    return texts;
}

// Key of the text index: one list entry, or a caption when position is -1.
struct TextKey {
    QString window;
    QString control;
    int position;
    friend bool operator==(const TextKey&, const TextKey&) = default;
};

// Found by argument-dependent lookup so QHash can hash TextKey. It mixes all three parts with the
// seed.
size_t qHash(const TextKey& key, size_t seed = 0) noexcept {
    return qHashMulti(seed, key.window, key.control, key.position);
}

const QHash<TextKey, qsizetype>& textPositions() {
    // Maps each key to its entry's index in fieldTexts, built once on the first call.
    static const QHash<TextKey, qsizetype> positions = [] {
        QHash<TextKey, qsizetype> out;
        const QList<FieldText>& all = fieldTexts();
        for (qsizetype i = 0; i < all.size(); ++i) {
            out.insert({all.at(i).window, all.at(i).control, all.at(i).position}, i);
        }
        return out;
    }();
    return positions;
}

QString textAt(const char* window, const char* control, int position, UiLanguage language) {
    const auto& positions = textPositions();
    const auto it =
        positions.constFind({QString::fromLatin1(window), QString::fromLatin1(control), position});
    // A missing key gives an empty QString, so a position with no text shows blank instead of
    // failing.
    return it == positions.constEnd() ? QString() : fieldTexts().at(*it).text(language);
}

} // namespace

QString FieldText::text(UiLanguage language) const {
    // The pattern is translated first and the number is inserted afterwards, so a catalogue holds
    // one "%1" pattern, not one entry per number.
    const QString translated = translatedText(language, context, source);
    return argument.isEmpty() ? translated : translated.arg(argument);
}

// The same text without any catalogue: the source itself, with the argument filled in.
QString FieldText::designed() const {
    const QString text = QString::fromUtf8(source);
    return argument.isEmpty() ? text : text.arg(argument);
}

const QList<FieldText>& fieldTexts() {
    static const QList<FieldText> texts = buildTexts();
    return texts;
}

QString fieldItemText(const RecordField& field, int position, UiLanguage language) {
    // An out-of-range position, including -1, gives an empty text.
    if (position < 0 || position >= field.count) {
        return {};
    }
    // Band codes are not in the table; bandText supplies them and takes no language.
    if (field.form == ImageForm::BandCode) {
        return bandText(position);
    }
    return textAt(field.widget.window, field.widget.control, position, language);
}

QStringList fieldListItems(const RecordField& field, UiLanguage language) {
    QStringList items;
    for (int position = 0; position < field.count; ++position) {
        items.append(fieldItemText(field, position, language));
    }
    return items;
}

QString fieldCaptionText(const RecordField& field, UiLanguage language) {
    // A field whose caption control name is empty has no caption to look up.
    if (*field.widget.caption == '\0') {
        return {};
    }
    return textAt(field.widget.window, field.widget.caption, -1, language);
}

QString settingCaption(const RecordField& field, UiLanguage language) {
    QString text = fieldCaptionText(field, language);
    // Strips any number of trailing ASCII and full-width (U+FF1A) colons, then surrounding spaces:
    // "Band:" becomes "Band".
    while (text.endsWith(u':') || text.endsWith(QChar(0xFF1A))) {
        text.chop(1);
    }
    return text.trimmed();
}

QString shownFieldName(const RecordField& field, int element, UiLanguage language) {
    // The name is sought in three steps: the caption, then the name from unlabelledNames, then the
    // field's stored name.
    QString name = settingCaption(field, language);
    if (name.isEmpty()) {
        for (const UnlabelledName& unlabelled : unlabelledNames) {
            if (qstrcmp(unlabelled.key, field.key) == 0) {
                name = translatedText(language, unlabelled.context, unlabelled.source);
            }
        }
    }
    if (name.isEmpty()) {
        name = QString::fromLatin1(field.name);
    }
    // An element below 0, or a field of one element, stands for the field as a whole, so no number
    // is added.
    if (element < 0 || field.elementCount() == 1) {
        return name;
    }
    // Elements alternate between the two sides of a pair. Element 5 is pair 3 (5 / 2 + 1) on side
    // 1, so it is named with the second entry of pairSideNames.
    if (field.form == ImageForm::FrequencyPairs) {
        const char* side = pairSideNames.at(static_cast<std::size_t>(element % 2));
        return QStringLiteral("%1 %2 %3")
            .arg(name)
            .arg(element / 2 + 1)
            .arg(translatedText(language, "mzc::TestFrequencyDialog", side));
    }
    // Other fields number their elements from 1: element 0 is shown as "name 1".
    return QStringLiteral("%1 %2").arg(name).arg(element + 1);
}

QString shownElementValue(const RecordField& field, const SettingRecords& records, int element,
                          UiLanguage language) {
    // A field that holds a list position shows the setting's whole value, whatever element is
    // asked for.
    if (field.holdsPosition()) {
        return settingValueText(field, records, language);
    }
    const QString& text = field.textOf(records, element);
    // Scan delay texts pass through ScanDelay::shownText before they are shown.
    return field.form == ImageForm::ScanDelay ? ScanDelay::shownText(text) : text;
}

QString settingValueText(const RecordField& field, const SettingRecords& records, UiLanguage language) {
    if (field.holdsPosition()) {
        // When no position is selected, the value is empty.
        const auto position = selectedPosition(field, records);
        if (!position) {
            return {};
        }
        switch (field.widget.kind) {
        case FieldControl::CheckBox:
            // A check box shows the language's Yes or No button caption: position 0 gives No, any
            // other gives Yes. A missing caption gives an empty text.
            return buttonCaption(*position != 0 ? ButtonId::Yes : ButtonId::No, language).value_or(QString());
        case FieldControl::Slider:
            // A slider shows its position as a bare number.
            return QString::number(*position);
        default:
            return fieldItemText(field, *position, language);
        }
    }
    QStringList texts;
    if (field.form == ImageForm::FrequencyPairs) {
        // field.count counts pairs here. Each pair becomes one line with its first and second
        // frequency joined by " / ".
        for (int pair = 0; pair < field.count; ++pair) {
            texts.append(field.textOf(records, frequencyPairElement(pair, 0)) + QStringLiteral(" / ") +
                         field.textOf(records, frequencyPairElement(pair, 1)));
        }
    } else {
        for (int k = 0; k < field.elementCount(); ++k) {
            texts.append(field.textOf(records, k));
        }
    }
    // Elements are joined by newlines, so a field of several elements gives one text of several
    // lines.
    return texts.join(u'\n');
}

} // namespace mzc
