#pragma once

#include <QString>

namespace mzc {

// Two free text lines kept in the radio (32 bytes each in the image).
struct EmbeddedInfo {
    QString infoLine1;
    QString infoLine2;

    friend bool operator==(const EmbeddedInfo&, const EmbeddedInfo&) = default;
};

} // namespace mzc
