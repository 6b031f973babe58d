#include "core/i18n/traditional.h"

#include <QHash>
#include <opencc/opencc.h>

#include <memory>
#include <string>

namespace mzc {

namespace {

// One converter for the whole run; loading the dictionaries takes a few milliseconds.
opencc::SimpleConverter& converter() {
    static opencc::SimpleConverter instance(std::string(OPENCC_DATA_DIR) + "/s2tw.json");
    return instance;
}

QString convertWhole(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return QString::fromUtf8(converter().Convert(utf8.constData(), static_cast<size_t>(utf8.size())));
}

bool hasNonAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            return true;
        }
    }
    return false;
}

} // namespace

QString toTraditional(const QString& simplified) {
    if (!hasNonAscii(simplified)) {
        return simplified;
    }
    const QString whole = convertWhole(simplified);
    if (whole.size() == simplified.size()) {
        return whole;
    }
    // The phrase tables changed the length: fall back to one character at a time,
    // keeping every character whose single conversion is not one character.
    QString result;
    result.reserve(simplified.size());
    for (qsizetype i = 0; i < simplified.size();) {
        const qsizetype width = simplified.at(i).isHighSurrogate() && i + 1 < simplified.size() ? 2 : 1;
        const QString piece = simplified.mid(i, width);
        const QString converted = convertWhole(piece);
        result += converted.size() == piece.size() ? converted : piece;
        i += width;
    }
    return result;
}

} // namespace mzc
