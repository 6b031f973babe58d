/*
 * Checks text typed or pasted into a setting box against the box's TextField, and builds the
 * message for whatever was refused. enterText walks the entered text one code point at a time. It
 * keeps the characters the field's kind allows, upper-casing DTMF letters, collects the others in
 * leftOut, and sums their GBK stored sizes. It refuses the whole entry when that sum, added to the
 * kept text's length, exceeds the field width. refusalText turns the resulting TextEntry into one
 * message: a sentence from leftOutText naming the left-out characters, then a sentence from
 * tooLongText on the length limit.
 */
#include "core/records/text_entry.h"

#include "core/records/gbk_text.h"

#include <QCoreApplication>

namespace mzc {

namespace {

// At most this many refused characters are named; more are shown as "…".
constexpr qsizetype namedCharactersShown = 8;

bool isFrequencyCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'.';
}

// A refused character as a message names it: as it is, or by its code when it
// shows nothing (a line break, a tab).
QString shownCharacter(const QString& character) {
    // A two-unit string is read as a surrogate pair, and a single unit is its own code point. Only
    // a single non-printable unit is replaced: for a line break, arg pads 0xA to four hex digits,
    // giving "U+000a", and toUpper makes it "U+000A".
    const char32_t codePoint = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                                     : char32_t{character[0].unicode()};
    if (character.size() == 1 && !character[0].isPrint()) {
        return QStringLiteral("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    }
    return character;
}

// The refused characters, each in quotes, joined in the interface language.
QString quotedCharacters(const QStringList& characters) {
    QStringList quoted;
    // With ten refused characters, the first eight are quoted and a ninth item "…" stands for the
    // last two.
    for (qsizetype i = 0; i < characters.size() && i < namedCharactersShown; ++i) {
        const QString c = shownCharacter(characters.at(i));
        quoted << QCoreApplication::translate("mzc::TextEntry", "“%1”", "one quoted character").arg(c);
    }
    if (characters.size() > namedCharactersShown) {
        quoted << QStringLiteral("…");
    }
    return quoted.join(QCoreApplication::translate("mzc::TextEntry", "、", "between quoted characters"));
}

QString leftOutText(const TextField& field, const QStringList& characters) {
    const QString names = quotedCharacters(characters);
    // For DTMF and frequency boxes, one and several characters share the Chinese wording, but the
    // disambiguation lets a translation tell them apart; for GBK the source texts themselves
    // differ.
    const bool one = characters.size() == 1;
    switch (field.characters) {
    case TextField::Characters::Dtmf:
        return (one ? QCoreApplication::translate(
                          "mzc::TextEntry", "此栏不能输入%1；只能输入 0–9、A–D、* 和 #。", "one character")
                    : QCoreApplication::translate("mzc::TextEntry",
                                                  "此栏不能输入%1；只能输入 0–9、A–D、* 和 #。",
                                                  "several characters"))
            .arg(names);
    case TextField::Characters::FrequencyDigits:
        return (one ? QCoreApplication::translate("mzc::TextEntry", "此栏不能输入%1；只能输入 0–9 和小数点。",
                                                  "one character")
                    : QCoreApplication::translate("mzc::TextEntry", "此栏不能输入%1；只能输入 0–9 和小数点。",
                                                  "several characters"))
            .arg(names);
    case TextField::Characters::Gbk:
        return (one ? QCoreApplication::translate("mzc::TextEntry",
                                                  "%1无法存入对讲机（GBK 编码中没有这个字符），未输入。")
                    : QCoreApplication::translate("mzc::TextEntry",
                                                  "%1无法存入对讲机（GBK 编码中没有这些字符），未输入。"))
            .arg(names);
    }
    // Reached only for a value outside the three enumerators, and gives an empty sentence.
    return QString();
}

QString tooLongText(const TextField& field, int lengthWith) {
    switch (field.characters) {
    case TextField::Characters::Dtmf:
        return QCoreApplication::translate("mzc::TextEntry",
                                           "此栏最多 %1 位，加上这次输入将有 %2 位，因此未输入。")
            .arg(field.width)
            .arg(lengthWith);
    case TextField::Characters::FrequencyDigits:
        return QCoreApplication::translate(
                   "mzc::TextEntry", "此栏最多 %1 个字符（ddd.ddddd），加上这次输入将有 %2 个，因此未输入。")
            .arg(field.width)
            .arg(lengthWith);
    case TextField::Characters::Gbk:
        return QCoreApplication::translate(
                   "mzc::TextEntry",
                   "此栏最多 %1 个字节（一个汉字占 2 个字节），加上这次输入将占 %2 个字节，因此未输入。")
            .arg(field.width)
            .arg(lengthWith);
    }
    return QString();
}

} // namespace

std::optional<QChar> dtmfCharacter(QChar typed) {
    const QChar c = typed >= u'a' && typed <= u'z' ? QChar(typed.unicode() - u'a' + u'A') : typed;
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'D') || c == u'*' || c == u'#') {
        return c;
    }
    return std::nullopt;
}

TextEntry enterText(const TextField& field, QStringView kept, QStringView entered) {
    TextEntry entry;
    const auto leaveOut = [&entry](QStringView character) {
        const QString c = character.toString();
        if (!entry.leftOut.contains(c)) {
            entry.leftOut << c;
        }
    };
    QString taken;
    int added = 0;
    const qsizetype n = entered.size();
    for (qsizetype i = 0; i < n; ++i) {
        // One character: a surrogate pair is one code point.
        const qsizetype length =
            entered[i].isHighSurrogate() && i + 1 < n && entered[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = entered.sliced(i, length);
        i += length - 1;
        const char32_t codePoint = length == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                               : char32_t{character[0].unicode()};
        // storedSize gives the GBK bytes the code point takes. A result of zero refuses the
        // character, and so does a lone surrogate that found no partner.
        const int size = QChar::isSurrogate(codePoint) ? 0 : GbkText::storedSize(codePoint);
        QString stored = character.toString();
        bool allowed = size > 0;
        // A DTMF character must be a single UTF-16 unit that dtmfCharacter accepts, and its
        // upper-case form is what gets stored, so "a" adds "A". A frequency character must be a
        // single digit or ".". Both checks run only after the GBK size test has passed.
        if (allowed && field.characters == TextField::Characters::Dtmf) {
            const auto dtmf = length == 1 ? dtmfCharacter(character.front()) : std::nullopt;
            allowed = dtmf.has_value();
            stored = dtmf ? QString(*dtmf) : QString();
        } else if (allowed && field.characters == TextField::Characters::FrequencyDigits) {
            allowed = length == 1 && isFrequencyCharacter(character.front());
        }
        // leaveOut skips duplicates, so a refused character is named once however often it occurs,
        // and the characters after it are still checked.
        if (!allowed) {
            leaveOut(character);
            continue;
        }
        added += size;
        taken += stored;
    }
    // Only accepted characters count toward the length. Example: kept "12" (2 bytes) and entered
    // "ab#" in a DTMF field of width 4 give taken "AB#" and 2 + 3 = 5 bytes. So tooLong is set
    // with lengthWith 5, accepted stays empty, and any leftOut names are kept as well.
    const int used = GbkText::storedLength(kept);
    if (used + added > field.width) {
        entry.tooLong = true;
        entry.lengthWith = used + added;
        return entry;
    }
    entry.accepted = taken;
    return entry;
}

QString refusalText(const TextField& field, const TextEntry& entry) {
    QStringList parts;
    if (!entry.leftOut.isEmpty()) {
        parts << leftOutText(field, entry.leftOut);
    }
    if (entry.tooLong) {
        parts << tooLongText(field, entry.lengthWith);
    }
    // Chinese sentences follow each other without a space; a translation may want one.
    QString text = parts.value(0);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        text = QCoreApplication::translate("mzc::TextEntry", "%1%2", "two sentences of one message")
                   .arg(text, parts.at(i));
    }
    return text;
}

} // namespace mzc
