/*
 * Copies raw bytes into the fixed 848-byte image and writes the image out as hex text, two
 * upper-case digits per byte.
 */
#include "core/image/codeplug_image.h"

#include "core/image/hex_helpers.h"

#include <algorithm>
#include <cstring>

namespace mzc {

CodeplugImage CodeplugImage::fromBytes(QByteArrayView data) {
    CodeplugImage image;
    // At most size bytes are copied, so longer data is cut; the guard skips memcpy for an empty
    // view.
    const auto n = static_cast<std::size_t>(std::min<qsizetype>(data.size(), size));
    if (n > 0) {
        std::memcpy(image.bytes_.data(), data.data(), n);
    }
    return image;
}

QString CodeplugImage::toHex() const {
    QString out(2 * size, Qt::Uninitialized);
    QChar* o = out.data();
    for (const quint8 b : bytes_) {
        *o++ = QChar(hexDigit(b >> 4));
        *o++ = QChar(hexDigit(b & 0xF));
    }
    return out;
}

} // namespace mzc
