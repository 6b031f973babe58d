/*
 * Filters typed characters for DTMF code boxes and embedded information lines. dtmfCharacter
 * upper-cases ASCII letters and keeps only the DTMF set; codeBoxCharacter applies it only while
 * the box has room or a selection to replace.
 */
#include "core/records/key_filters.h"

namespace mzc::KeyFilters {

std::optional<QChar> dtmfCharacter(QChar typed) {
    const QChar c = typed >= u'a' && typed <= u'z' ? QChar(typed.unicode() - u'a' + u'A') : typed;
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'D') || c == u'*' || c == u'#') {
        return c;
    }
    return std::nullopt;
}

std::optional<QChar> codeBoxCharacter(QChar typed, qsizetype length, qsizetype limit, bool hasSelection) {
    if (length >= limit && !hasSelection) {
        return std::nullopt;
    }
    return dtmfCharacter(typed);
}

bool infoLineAccepts(qsizetype length, bool hasSelection) { return length < infoLineLimit || hasSelection; }

} // namespace mzc::KeyFilters
