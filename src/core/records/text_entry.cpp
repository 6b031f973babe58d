#include "core/records/text_entry.h"

#include "core/i18n/ui_language.h"
#include "core/image/gbk_text.h"

namespace mzc {

std::optional<QChar> dtmfCharacter(QChar typed) {
    const QChar c = typed >= u'a' && typed <= u'z' ? QChar(typed.unicode() - u'a' + u'A') : typed;
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'D') || c == u'*' || c == u'#') {
        return c;
    }
    return std::nullopt;
}

TextEntry enterText(const TextField& field, QStringView kept, QStringView entered) {
    TextEntry entry;
    const auto refuse = [&entry](TextEntry::Refusal why, QStringView character) {
        if (entry.refusal == TextEntry::Refusal::None) {
            entry.refusal = why;
            entry.refusedCharacter = character.toString();
        }
    };
    int used = GbkText::storedLength(kept);
    const qsizetype n = entered.size();
    for (qsizetype i = 0; i < n; ++i) {
        // One character: a surrogate pair is one code point.
        const qsizetype length =
            entered[i].isHighSurrogate() && i + 1 < n && entered[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = entered.sliced(i, length);
        i += length - 1;
        const char32_t codePoint = length == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                               : char32_t{character[0].unicode()};
        const int size = QChar::isSurrogate(codePoint) ? 0 : GbkText::storedSize(codePoint);
        if (size == 0) {
            refuse(TextEntry::Refusal::NotGbk, character);
            continue;
        }
        QString stored = character.toString();
        if (field.characters == TextField::Characters::Dtmf) {
            const auto dtmf = dtmfCharacter(character.front());
            if (!dtmf || length != 1) {
                refuse(TextEntry::Refusal::NotDtmf, character);
                continue;
            }
            stored = QString(*dtmf);
        }
        if (used + size > field.width) {
            refuse(TextEntry::Refusal::Full, QStringView());
            break;
        }
        used += size;
        entry.accepted += stored;
    }
    return entry;
}

QString refusalText(const TextField& field, const TextEntry& entry) {
    switch (entry.refusal) {
    case TextEntry::Refusal::None:
        return QString();
    case TextEntry::Refusal::NotGbk:
        return localText(QStringLiteral("“%1”无法存入对讲机（GBK 编码中没有这个字符），未输入。"),
                         QStringLiteral("“%1” cannot be stored in the radio (GBK has no such character), so it was "
                                        "not entered."))
            .arg(entry.refusedCharacter);
    case TextEntry::Refusal::NotDtmf:
        return localText(QStringLiteral("“%1”未输入：此栏只收 0-9、A-D、* 和 #。"),
                         QStringLiteral("“%1” was not entered: this box takes only 0-9, A-D, * and #."))
            .arg(entry.refusedCharacter);
    case TextEntry::Refusal::Full:
        if (field.characters == TextField::Characters::Dtmf) {
            return localText(QStringLiteral("此栏最多 %1 位，多出的未输入。"),
                             QStringLiteral("This box holds at most %1 characters; the rest was not entered."))
                .arg(field.width);
        }
        return localText(QStringLiteral("此栏最多 %1 个字节（一个汉字占 2 个字节），多出的未输入。"),
                         QStringLiteral("This box holds at most %1 bytes (a Chinese character takes 2); the rest "
                                        "was not entered."))
            .arg(field.width);
    }
    return QString();
}

} // namespace mzc
