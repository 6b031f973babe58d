#pragma once

#include <QString>
#include <array>
#include <optional>

namespace mzc {

// The band list of the band choice, in list order. The code is the byte that
// the image and the radio's identification use for the band.
struct Band {
    const char* text; // list text, the same in every language
    int low;          // MHz, included
    int high;         // MHz, excluded
    quint8 code;
};

inline constexpr std::array<Band, 7> bandList{{
    {"400-500MHz", 400, 500, 0x33},
    {"450-490MHz", 450, 490, 0x21},
    {"400-430MHz", 400, 430, 0x43},
    {"370-390MHz", 370, 390, 0x63},
    {"350-370MHz", 350, 370, 0x53},
    {"136-174MHz", 136, 174, 0x01},
    {"600-720MHz", 600, 720, 0x73},
}};

inline constexpr int bandCount = static_cast<int>(bandList.size());

// The band position for a stored or reported band code, or nothing for an unknown code.
inline std::optional<int> bandIndexForCode(quint8 code) {
    for (int i = 0; i < bandCount; ++i) {
        if (bandList[static_cast<std::size_t>(i)].code == code) {
            return i;
        }
    }
    return std::nullopt;
}

inline QString bandText(int index) { return QString::fromLatin1(bandList[static_cast<std::size_t>(index)].text); }

} // namespace mzc
