/*
 * Converts between the signalling editor's tone texts and Signalling values. toneList builds the
 * fixed list from two tables: Off, the CTCSS tones, then the DCS codes with N and again with I.
 * toneForListPosition maps a chosen position back to a value. Typed text is filtered key by key by
 * toneKeyFilter; endToneEdit then normalizes it and hands it to ctcss or dcs. When that gives
 * nothing, toneRefusedText explains the refusal through refusalOf and refusalCause, trimming and
 * upper-casing the text exactly as endToneEdit does, so the cause matches the text refused.
 */
#include "core/records/tone_entry.h"

#include "core/i18n/prompter.h"
#include "core/records/decimal_number.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace mzc {

namespace {

constexpr std::array<const char*, 50> ctcssTones{
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.9",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

constexpr std::array<const char*, 105> dcsCodes{
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071", "072", "073",
    "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145", "152", "155", "156", "162",
    "165", "172", "174", "205", "212", "223", "225", "226", "243", "244", "245", "246", "251", "252", "255",
    "261", "263", "265", "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446", "452", "454", "455",
    "462", "464", "465", "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624",
    "627", "631", "632", "645", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754"};

// 1 Off entry + 50 CTCSS tones + 105 codes twice (N and I) = 261 positions; changing either table
// without toneListSize stops the build.
static_assert(1 + ctcssTones.size() + 2 * dcsCodes.size() == toneListSize);

// Parsed once on first use; the bounds equal the first and last table entries.
const DecimalNumber& lowestCtcss() {
    static const DecimalNumber n = *DecimalNumber::parse(u"67.0");
    return n;
}

const DecimalNumber& highestCtcss() {
    static const DecimalNumber n = *DecimalNumber::parse(u"254.1");
    return n;
}

bool isOctalDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('7');
}

std::optional<Signalling> ctcss(const QString& text) {
    // Only a plain number counts: text that goes on after its number ("88.5N") is refused.
    const auto value = DecimalNumber::parse(text);
    // Only the range is checked here, not membership in the table, so "100" is passed on in its
    // one-decimal form while "300" gives nothing.
    if (!value || *value < lowestCtcss() || *value > highestCtcss()) {
        return std::nullopt;
    }
    const auto formatted = value->formatted(1);
    if (!formatted) {
        return std::nullopt;
    }
    return Signalling::fromCode(*formatted);
}

std::optional<Signalling> dcs(const QString& text) {
    if (text.size() < 3 || !text.startsWith(QLatin1Char('D'))) {
        return std::nullopt;
    }
    const QChar polarity = text.back();
    if (polarity != QLatin1Char('N') && polarity != QLatin1Char('I')) {
        return std::nullopt;
    }
    const QStringView middle = QStringView(text).mid(1, text.size() - 2);
    // A DCS code is octal: a digit 8 or 9 would be stored as another code (D089N
    // as D111N), so such a text is refused like any other unreadable tone.
    for (const QChar c : middle) {
        if (!isOctalDigit(c)) {
            return std::nullopt;
        }
    }
    // Extra leading zeros are dropped (D0023N is D023N); values above 777 become 777.
    const auto value = DecimalNumber::parse(middle);
    const DecimalNumber limit = DecimalNumber::fromInteger(777);
    const qint64 code = *value > limit ? 777 : *value->scaled(0);
    return Signalling::fromCode(QStringLiteral("D%1%2").arg(code, 3, 10, QLatin1Char('0')).arg(polarity));
}

// Why a text that is not a tone was refused.
enum class ToneRefusal {
    NotOctal,     // a DCS code with a digit 8 or 9
    NoPolarity,   // a DCS code without N or I at its end
    NoCode,       // "D" with no digits
    OutsideCtcss, // a number outside the CTCSS range
    Unreadable,   // anything else
};

// The cause of a refusal, for a text (trimmed, in upper case) that endToneEdit refused.
ToneRefusal refusalOf(const QString& text) {
    if (!text.startsWith(QLatin1Char('D'))) {
        return DecimalNumber::parse(text) ? ToneRefusal::OutsideCtcss : ToneRefusal::Unreadable;
    }
    const bool polarity = text.endsWith(QLatin1Char('N')) || text.endsWith(QLatin1Char('I'));
    const QStringView digits = QStringView(text).mid(1, text.size() - (polarity ? 2 : 1));
    if (digits.isEmpty()) {
        return ToneRefusal::NoCode;
    }
    if (!std::all_of(digits.begin(), digits.end(),
                     [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); })) {
        return ToneRefusal::Unreadable;
    }
    if (!std::all_of(digits.begin(), digits.end(), isOctalDigit)) {
        return ToneRefusal::NotOctal;
    }
    return polarity ? ToneRefusal::Unreadable : ToneRefusal::NoPolarity;
}

QString refusalCause(ToneRefusal refusal) {
    switch (refusal) {
    case ToneRefusal::NotOctal:
        return QCoreApplication::translate("mzc::ToneEntry", "DCS 代码只有八进制数字 0～7");
    case ToneRefusal::NoPolarity:
        return QCoreApplication::translate("mzc::ToneEntry", "DCS 代码后面要加 N 或 I");
    case ToneRefusal::NoCode:
        return QCoreApplication::translate("mzc::ToneEntry", "D 后面缺少代码数字");
    case ToneRefusal::OutsideCtcss:
        // The range in the message is taken from the table's ends, "67.0" and "254.1".
        return QCoreApplication::translate("mzc::ToneEntry", "CTCSS 亚音频在 %1 到 %2 之间")
            .arg(QString::fromLatin1(ctcssTones.front()), QString::fromLatin1(ctcssTones.back()));
    case ToneRefusal::Unreadable:
        break;
    }
    return QCoreApplication::translate("mzc::ToneEntry", "它既不是 CTCSS 亚音频，也不是 DCS 代码");
}

} // namespace

// Exactly five characters. Unlike dcs, it neither pads, drops zeros nor clamps, so "D23N" and
// "D0023N" are not codes here.
bool isDcsCode(QStringView text) {
    return text.size() == 5 && text[0] == QLatin1Char('D') && isOctalDigit(text[1]) &&
           isOctalDigit(text[2]) && isOctalDigit(text[3]) &&
           (text[4] == QLatin1Char('N') || text[4] == QLatin1Char('I'));
}

QStringList toneList(const QString& offText) {
    QStringList list;
    list.reserve(toneListSize);
    list.append(offText);
    for (const char* tone : ctcssTones) {
        list.append(QString::fromLatin1(tone));
    }
    // The outer loop is the polarity, so all 105 codes with N come before any with I, giving
    // positions 51..155 and 156..260.
    for (const char* suffix : {"N", "I"}) {
        for (const char* code : dcsCodes) {
            list.append(QLatin1Char('D') + QString::fromLatin1(code) + QString::fromLatin1(suffix));
        }
    }
    return list;
}

std::optional<QChar> toneKeyFilter(QChar c) {
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
        c.category() == QChar::Other_Control) {
        return c;
    }
    switch (c.unicode()) {
    case 'D':
    case 'N':
    case 'I':
        return c;
    case 'd':
    case 'n':
    case 'i':
        return c.toUpper();
    default:
        return std::nullopt;
    }
}

Signalling toneForListPosition(int position) {
    // Position 0 returns before the list is built, and any position outside 0..260 also gives Off.
    if (position == toneOffPosition) {
        return Signalling::off();
    }
    // Built once, with an empty Off text that is never read, since position 0 returns earlier.
    static const QStringList list = toneList(QString());
    if (position < 0 || position >= toneListSize) {
        return Signalling::off();
    }
    return Signalling::fromCode(list.at(position));
}

std::optional<Signalling> endToneEdit(const QString& text, std::optional<int> listPosition) {
    // Choosing Off ends the edit as Off whatever the text says; any other list position is judged
    // by its text, just like typed input.
    if (listPosition == toneOffPosition) {
        // The Off entry was written when it was chosen.
        return Signalling::off();
    }
    // Example: " d23n " becomes "D23N", goes to dcs and comes back as "D023N"; "88.50" goes to
    // ctcss.
    const QString t = text.trimmed().toUpper();
    if (!t.startsWith(QLatin1Char('D'))) {
        return ctcss(t);
    }
    return dcs(t);
}

QString toneRefusedText(const QString& typed) {
    const QString text = typed.trimmed().toUpper();
    return QCoreApplication::translate("mzc::ToneEntry",
                                       "亚音频“%1”无效：%2。\n请输入列表中的 CTCSS 亚音频（如 88.5），或 DCS "
                                       "代码：D、列表中的八进制代码、N 或 I（如 D023N）。按 Esc 键放弃修改。")
        .arg(text, refusalCause(refusalOf(text)));
}

} // namespace mzc
