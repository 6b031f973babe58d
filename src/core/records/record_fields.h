#pragma once

#include "core/records/band_list.h"
#include "core/records/channel_row.h"
#include "core/records/setting_records.h"

#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

namespace mzc {

// Every field of the setting records described once: where it lives in the
// state document, how to reach it in the records, its list size or width, its
// place and byte form in the image, the control that edits it and its English
// name. The codec, the state document, the setting dialogs, the function panel and
// the comparison of two states all read this table.

// The setting records in the order of the state document.
enum class RecordSection : quint8 {
    FunctionSettings,
    OptionalFunctions,
    KeySettings,
    EmbeddedInfo,
    TestFrequencies,
    PowerCalibration
};

struct SectionDescription {
    RecordSection section;
    const char* key;  // the state document's key
    const char* name; // English, for messages
};

inline constexpr std::array<SectionDescription, 6> recordSections{{
    {RecordSection::FunctionSettings, "functionSettings", "function settings"},
    {RecordSection::OptionalFunctions, "optionalFunctions", "optional functions"},
    {RecordSection::KeySettings, "keySettings", "key settings"},
    {RecordSection::EmbeddedInfo, "embeddedInfo", "embedded information"},
    {RecordSection::TestFrequencies, "testFrequencies", "test frequencies"},
    {RecordSection::PowerCalibration, "powerCalibration", "power calibration"},
}};

// The first digit delay's list: position k is firstMs + k * stepMs milliseconds,
// kept in the image in units of storedUnitMs (ImageForm::DelaySteps).
namespace FirstDigitDelay {
inline constexpr int firstMs = 100;
inline constexpr int stepMs = 50;
inline constexpr int storedUnitMs = 10;
} // namespace FirstDigitDelay

// How a field's value is kept in the image. A list position outside a byte's range
// keeps its low byte when encoded.
enum class ImageForm : quint8 {
    Position,        // the list position in one byte; decoding takes a byte below the list size
    PositionPlusOne, // the position + 1, 0 for no selection (position -1)
    DelaySteps,      // the position's delay (FirstDigitDelay) in stored units; bytes off the grid not taken
    DigitCharacter,  // 00 for position 0, otherwise the character of the position's digit; FF reads as 0
    EmptyAsFF,       // FF for position 0 (no entry), otherwise the position
    LowBit,          // bit 0 of the byte, bits 7..1 set
    AnyByte,         // the value itself, every byte taken
    BandCode,        // the band's code (bandList); decoding also confirms the band
    Text,            // one GBK text of `width` bytes
    DialTexts,       // `count` GBK texts of `width` bytes side by side, "0" kept as 3A
    ScanDelay,       // a signed 16-bit word, low byte first; decoding takes 0..ScanDelay::maximum
    FrequencyPairs,  // `count` pairs of receive and transmit frequency, `width` bytes each
};

// Fields that decoding takes only together: a block cut by the end of the data is
// not decoded. A field of no block (and each text or frequency of a list) is taken
// on its own.
enum class DecodeBlock : quint8 { Alone, Dtmf, Keys, Functions, LaunchCodes, Scan };

// The kind of control a field is edited with.
enum class FieldControl : quint8 { List, CheckBox, TextBox, DelayBox, Grid, Slider };

// The control of a field: window and control objectNames, and the objectName of
// the label that captions it (for a check box or a frame's slider: the control or
// the frame itself; empty when nothing captions it).
struct FieldWidget {
    const char* window;
    const char* control;
    const char* caption;
    FieldControl kind;
};

struct RecordField {
    RecordSection section;
    const char* key;  // the key in the state document's section
    const char* name; // English, for messages ("VOX delay time")

    // The value: a list position (or number) or texts; the other pair is null.
    // Texts are numbered by element: 0 for a single text, k for memory k + 1,
    // frequencyPairElement(r, side) for the frequencies of pair r + 1.
    int& (*positionRef)(SettingRecords&);
    int (*positionOf)(const SettingRecords&);
    // The same position as a member of its record, for a view that holds only its
    // record (the function panel); monostate for texts.
    std::variant<std::monostate, int FunctionSettings::*, int OptionalFunctions::*, int KeySettings::*,
                 int PowerCalibration::*>
        positionMember;
    QString& (*textRef)(SettingRecords&, int element);
    const QString& (*textOf)(const SettingRecords&, int element);

    int count;  // list size (positions 0 .. count - 1), or the number of texts or pairs
    int width;  // bytes of one text or frequency in the image; 1 for a byte
    int offset; // image offset of the field (its first element)
    ImageForm form;
    DecodeBlock block;
    FieldWidget widget;

    // Whether the value is a list position (or number) rather than texts; the form
    // says so (the accessors agree, which the field table's test checks).
    constexpr bool holdsPosition() const {
        return form != ImageForm::Text && form != ImageForm::DialTexts && form != ImageForm::ScanDelay &&
               form != ImageForm::FrequencyPairs;
    }
    // The number of texts (1 for a single text, 2 per frequency pair); 1 for a position.
    constexpr int elementCount() const {
        return form == ImageForm::FrequencyPairs ? 2 * count : form == ImageForm::DialTexts ? count : 1;
    }
    // The image offset of a text element.
    constexpr int elementOffset(int element) const { return offset + width * element; }
    // The bytes the whole field takes in the image.
    constexpr int imageSize() const { return width * elementCount(); }
};

namespace recordFieldDetail {

template <typename Member> struct MemberOf;
template <typename Value, typename Record> struct MemberOf<Value Record::*> {
    using record = Record;
    using value = Value;
};

template <typename Record> struct RecordOf;
template <> struct RecordOf<FunctionSettings> {
    static constexpr auto member = &SettingRecords::functionSettings;
    static constexpr RecordSection section = RecordSection::FunctionSettings;
};
template <> struct RecordOf<OptionalFunctions> {
    static constexpr auto member = &SettingRecords::optionalFunctions;
    static constexpr RecordSection section = RecordSection::OptionalFunctions;
};
template <> struct RecordOf<KeySettings> {
    static constexpr auto member = &SettingRecords::keySettings;
    static constexpr RecordSection section = RecordSection::KeySettings;
};
template <> struct RecordOf<EmbeddedInfo> {
    static constexpr auto member = &SettingRecords::embeddedInfo;
    static constexpr RecordSection section = RecordSection::EmbeddedInfo;
};
template <> struct RecordOf<TestFrequencies> {
    static constexpr auto member = &SettingRecords::testFrequencies;
    static constexpr RecordSection section = RecordSection::TestFrequencies;
};
template <> struct RecordOf<PowerCalibration> {
    static constexpr auto member = &SettingRecords::powerCalibration;
    static constexpr RecordSection section = RecordSection::PowerCalibration;
};

template <auto Member> using Record = typename MemberOf<decltype(Member)>::record;
template <auto Member> using Value = typename MemberOf<decltype(Member)>::value;

template <auto Member> constexpr auto& in(SettingRecords& records) {
    return (records.*RecordOf<Record<Member>>::member).*Member;
}
template <auto Member> constexpr const auto& in(const SettingRecords& records) {
    return (records.*RecordOf<Record<Member>>::member).*Member;
}

// A text element of a member: a single text, a text of an array, or a frequency of
// an array of pairs.
template <auto Member> constexpr auto& element(auto& records, int k) {
    auto& value = in<Member>(records);
    using V = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<V, QString>) {
        return value;
    } else if constexpr (std::is_same_v<typename V::value_type, QString>) {
        return value[static_cast<std::size_t>(k)];
    } else {
        auto& pair = value[static_cast<std::size_t>(k / 2)];
        return k % 2 == 0 ? pair.rxFrequency : pair.txFrequency; // as frequencyPairElement numbers them
    }
}

// The number of entries of an array member (memories, pairs).
template <auto Member> constexpr int arraySize() {
    using V = Value<Member>;
    if constexpr (std::is_same_v<V, QString>) {
        return 1;
    } else {
        return static_cast<int>(std::tuple_size_v<V>);
    }
}

} // namespace recordFieldDetail

// A field holding a list position (or a number) in one byte of the image.
template <auto Member>
constexpr RecordField positionField(const char* key, const char* name, int count, int offset, ImageForm form,
                                    DecodeBlock block, FieldWidget widget) {
    namespace d = recordFieldDetail;
    return {d::RecordOf<d::Record<Member>>::section,
            key,
            name,
            [](SettingRecords& r) -> int& { return d::in<Member>(r); },
            [](const SettingRecords& r) { return d::in<Member>(r); },
            Member,
            nullptr,
            nullptr,
            count,
            1,
            offset,
            form,
            block,
            widget};
}

// A field holding texts: one text, or an array of texts or of frequency pairs
// (whose size is the array's).
template <auto Member>
constexpr RecordField textField(const char* key, const char* name, int width, int offset, ImageForm form,
                                DecodeBlock block, FieldWidget widget) {
    namespace d = recordFieldDetail;
    return {d::RecordOf<d::Record<Member>>::section,
            key,
            name,
            nullptr,
            nullptr,
            std::monostate{},
            [](SettingRecords& r, int k) -> QString& { return d::element<Member>(r, k); },
            [](const SettingRecords& r, int k) -> const QString& { return d::element<Member>(r, k); },
            d::arraySize<Member>(),
            width,
            offset,
            form,
            block,
            widget};
}

// The table, in the order of the state document (section by section, key by key).
// clang-format off
inline constexpr std::array recordFields{
    // The band and the function settings of the main window.
    positionField<&FunctionSettings::model>("model", "band", bandCount, 429, ImageForm::BandCode, DecodeBlock::Alone,
        {"Form1", "Combo1", "Label3", FieldControl::List}),
    positionField<&FunctionSettings::language>("language", "voice notice language", 3, 287, ImageForm::Position,
        DecodeBlock::Functions, {"Form1", "Combo2", "Label4", FieldControl::List}),
    positionField<&FunctionSettings::timeOut>("timeOut", "transmit time-out", 40, 288, ImageForm::PositionPlusOne,
        DecodeBlock::Functions, {"Form1", "Combo3", "Label5", FieldControl::List}),
    positionField<&FunctionSettings::timeOutWarn>("timeOutWarn", "time-out warning", 11, 289, ImageForm::Position,
        DecodeBlock::Functions, {"Form1", "Combo4", "Label1", FieldControl::List}),
    positionField<&FunctionSettings::squelchGrade>("squelchGrade", "squelch grade", 10, 292, ImageForm::Position,
        DecodeBlock::Functions, {"Form1", "Combo9", "Label6", FieldControl::List}),
    positionField<&FunctionSettings::batterySave>("batterySave", "battery save", 2, 293, ImageForm::Position,
        DecodeBlock::Functions, {"Form1", "Combo6", "Label7", FieldControl::List}),
    positionField<&FunctionSettings::beep>("beep", "beep", 2, 294, ImageForm::Position,
        DecodeBlock::Functions, {"Form1", "Combo7", "Label8", FieldControl::List}),

    // The optional functions: VOX, scan, DTMF, auto-dial memories, PTT ID, start-up beep, codes.
    positionField<&OptionalFunctions::voxFunction>("voxFunction", "VOX function", 2, 297, ImageForm::Position,
        DecodeBlock::Functions, {"Form5", "Combo6", "Label8", FieldControl::List}),
    positionField<&OptionalFunctions::voxGbin>("voxGbin", "VOX gain level", 11, 298, ImageForm::Position,
        DecodeBlock::Functions, {"Form5", "Combo7", "Label10", FieldControl::List}),
    positionField<&OptionalFunctions::voxDelayTime>("voxDelayTime", "VOX delay time", 6, 299, ImageForm::Position,
        DecodeBlock::Functions, {"Form5", "Combo8", "Label9", FieldControl::List}),
    positionField<&OptionalFunctions::voxVolumeControl>("voxVolumeControl", "VOX volume control", 2, 300,
        ImageForm::Position, DecodeBlock::Functions, {"Form5", "Combo9", "Label7", FieldControl::List}),
    positionField<&OptionalFunctions::cancelOperation>("cancelOperation", "cancel operation", 2, 295,
        ImageForm::Position, DecodeBlock::Functions, {"Form5", "Check3", "Check3", FieldControl::CheckBox}),
    positionField<&OptionalFunctions::receivedBannedVox>("receivedBannedVox", "VOX banned while receiving", 2, 296,
        ImageForm::Position, DecodeBlock::Functions, {"Form5", "Check4", "Check4", FieldControl::CheckBox}),
    positionField<&OptionalFunctions::priority>("priority", "scan priority", 3, 336, ImageForm::Position,
        DecodeBlock::Scan, {"Form5", "Combo11", "Label14", FieldControl::List}),
    positionField<&OptionalFunctions::preferredChannel>("preferredChannel", "preferred channel",
        channelCount, 337, ImageForm::Position, DecodeBlock::Scan,
        {"Form5", "Combo12", "Label15", FieldControl::List}),
    positionField<&OptionalFunctions::retraceTimeA>("retraceTimeA", "retrace time A", 92, 338, ImageForm::EmptyAsFF,
        DecodeBlock::Scan, {"Form5", "Combo13", "Label17", FieldControl::List}),
    positionField<&OptionalFunctions::retraceTimeB>("retraceTimeB", "retrace time B", 92, 339, ImageForm::EmptyAsFF,
        DecodeBlock::Scan, {"Form5", "Combo14", "Label16", FieldControl::List}),
    positionField<&OptionalFunctions::returnChannel>("returnChannel", "return channel", 4, 340, ImageForm::Position,
        DecodeBlock::Scan, {"Form5", "Combo15", "Label18", FieldControl::List}),
    textField<&OptionalFunctions::scanReceiveDelayTime>("scanReceiveDelayTime", "scan receive delay time", 2, 341,
        ImageForm::ScanDelay, DecodeBlock::Scan, {"Form5", "Text5", "Label19", FieldControl::DelayBox}),
    textField<&OptionalFunctions::scanLaunchDelayTime>("scanLaunchDelayTime", "scan launch delay time", 2, 343,
        ImageForm::ScanDelay, DecodeBlock::Scan, {"Form5", "Text6", "Label20", FieldControl::DelayBox}),
    positionField<&OptionalFunctions::dtmfRate>("dtmfRate", "DTMF rate", 4, 256, ImageForm::Position,
        DecodeBlock::Dtmf, {"Form5", "Combo0", "Label21", FieldControl::List}),
    positionField<&OptionalFunctions::firstDigitTime>("firstDigitTime", "first digit time", 4, 257,
        ImageForm::Position, DecodeBlock::Dtmf, {"Form5", "Combo16", "Label22", FieldControl::List}),
    positionField<&OptionalFunctions::firstDigitDelay>("firstDigitDelay", "first digit delay", 19, 258,
        ImageForm::DelaySteps, DecodeBlock::Dtmf, {"Form5", "Combo18", "Label23", FieldControl::List}),
    positionField<&OptionalFunctions::starHashTone>("starHashTone", "* and # tone", 4, 259, ImageForm::Position,
        DecodeBlock::Dtmf, {"Form5", "Combo17", "Label24", FieldControl::List}),
    positionField<&OptionalFunctions::dKeySetting>("dKeySetting", "D key", 17, 260, ImageForm::Position,
        DecodeBlock::Dtmf, {"Form5", "Combo19", "Label25", FieldControl::List}),
    positionField<&OptionalFunctions::dtmfSideTone>("dtmfSideTone", "DTMF side tone", 2, 261, ImageForm::Position,
        DecodeBlock::Dtmf, {"Form5", "Combo20", "Label26", FieldControl::List}),
    positionField<&OptionalFunctions::groupCallCode>("groupCallCode", "group call code", 7, 262,
        ImageForm::DigitCharacter, DecodeBlock::Dtmf, {"Form5", "Combo22", "Label27", FieldControl::List}),
    positionField<&OptionalFunctions::autoResetTimer>("autoResetTimer", "auto-reset timer", 16, 263,
        ImageForm::Position, DecodeBlock::Dtmf, {"Form5", "Combo21", "Label28", FieldControl::List}),
    textField<&OptionalFunctions::autoDialMemory>("autoDialMemory", "auto-dial memory", 16, 496,
        ImageForm::DialTexts, DecodeBlock::Alone, {"Form5", "mfgrid1", "", FieldControl::Grid}),
    positionField<&OptionalFunctions::pttId>("pttId", "PTT ID", 3, 290, ImageForm::Position,
        DecodeBlock::Functions, {"Form5", "Combo4", "Label4", FieldControl::List}),
    positionField<&OptionalFunctions::startupBeep>("startupBeep", "start-up beep", 2, 302, ImageForm::LowBit,
        DecodeBlock::Functions, {"Form5", "Combo10", "Label11", FieldControl::List}),
    textField<&OptionalFunctions::launchStartCode>("launchStartCode", "launch start code", 16, 304,
        ImageForm::Text, DecodeBlock::LaunchCodes, {"Form5", "Text3", "Label12", FieldControl::TextBox}),
    textField<&OptionalFunctions::launchEndCode>("launchEndCode", "launch end code", 16, 320, ImageForm::Text,
        DecodeBlock::LaunchCodes, {"Form5", "Text4", "Label13", FieldControl::TextBox}),
    textField<&OptionalFunctions::idCode>("idCode", "ID code", 10, 272, ImageForm::Text, DecodeBlock::Alone,
        {"Form5", "Text1", "Label1", FieldControl::TextBox}),

    // The two programmable side keys.
    positionField<&KeySettings::pf1>("pf1", "PF1", 12, 269, ImageForm::Position, DecodeBlock::Keys,
        {"Form6", "Combo1", "Label1", FieldControl::List}),
    positionField<&KeySettings::pf2>("pf2", "PF2", 12, 270, ImageForm::Position, DecodeBlock::Keys,
        {"Form6", "Combo2", "Label2", FieldControl::List}),

    // The two lines of embedded information.
    textField<&EmbeddedInfo::infoLine1>("infoLine1", "line 1", 32, 752, ImageForm::Text, DecodeBlock::Alone,
        {"Form7", "Text1", "", FieldControl::TextBox}),
    textField<&EmbeddedInfo::infoLine2>("infoLine2", "line 2", 32, 784, ImageForm::Text, DecodeBlock::Alone,
        {"Form7", "Text2", "", FieldControl::TextBox}),

    // The test frequencies: the section is the array of pairs itself.
    textField<&TestFrequencies::pairs>("testFrequencies", "pair", 4, 624, ImageForm::FrequencyPairs,
        DecodeBlock::Alone, {"Form4", "mfgrid1", "", FieldControl::Grid}),

    // Transmit power calibration: the sliders' values, any byte.
    positionField<&PowerCalibration::txHightPower>("txHightPower", "transmit high power", 256, 371,
        ImageForm::AnyByte, DecodeBlock::Alone, {"Form2", "Slider1", "Frame1", FieldControl::Slider}),
    positionField<&PowerCalibration::txLowPower>("txLowPower", "transmit low power", 256, 376, ImageForm::AnyByte,
        DecodeBlock::Alone, {"Form2", "Slider3", "Frame2", FieldControl::Slider}),
};
// clang-format on

// The field of a state document key (keys are unique across the sections); a key
// the table does not have does not compile.
consteval const RecordField& recordField(std::string_view key) {
    for (const RecordField& field : recordFields) {
        if (std::string_view(field.key) == key) {
            return field;
        }
    }
    throw "no such field";
}

// The section's description.
constexpr const SectionDescription& sectionDescription(RecordSection section) {
    return recordSections[static_cast<std::size_t>(section)];
}

// The number of fields of a section.
constexpr int sectionFieldCount(RecordSection section) {
    int n = 0;
    for (const RecordField& field : recordFields) {
        n += field.section == section ? 1 : 0;
    }
    return n;
}

// The list position a position field holds, or nothing for no selection (a time-out
// of -1).
inline std::optional<int> selectedPosition(const RecordField& field, const SettingRecords& records) {
    const int position = field.positionOf(records);
    if (field.form == ImageForm::PositionPlusOne && position < 0) {
        return std::nullopt;
    }
    return position;
}

// A frequency pair's two texts: their keys in the state document and their element
// numbers in a FrequencyPairs field.
inline constexpr std::array<const char*, 2> frequencyPairKeys{"rxFrequency", "txFrequency"};
constexpr int frequencyPairElement(int pair, int side) {
    return 2 * pair + side;
}

// The position member of a field within its record type, or null when the field
// belongs to another record or holds texts.
template <typename Record> constexpr int Record::*positionMemberIn(const RecordField& field) {
    const auto* member = std::get_if<int Record::*>(&field.positionMember);
    return member ? *member : nullptr;
}

// The English name of a field for messages: "optional functions / VOX delay time".
QString fieldName(const RecordField& field);
// The same for one text of a list: "optional functions / auto-dial memory 3",
// "test frequencies / pair 2 tx frequency".
QString fieldElementName(const RecordField& field, int element);

} // namespace mzc
