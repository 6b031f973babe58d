/*
 * Cuts a quoted value to excerptLength UTF-16 units and appends an ellipsis.
 */
#include "core/project/text_excerpt.h"

namespace mzc {

QString textExcerpt(QStringView text) {
    if (text.size() <= excerptLength) {
        return text.toString();
    }
    qsizetype cut = excerptLength;
    // A high surrogate at position 59 would lose its partner, so only 59 units are kept.
    if (text[cut - 1].isHighSurrogate()) {
        --cut; // keep the pair together
    }
    return text.first(cut).toString() + QChar(0x2026);
}

} // namespace mzc
