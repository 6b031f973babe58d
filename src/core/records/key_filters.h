#pragma once

#include <QChar>
#include <QtGlobal>
#include <optional>

namespace mzc {

// What typed characters become in the boxes and grid cells that hold DTMF codes
// and in the embedded information lines.
namespace KeyFilters {
inline constexpr qsizetype launchCodeLimit = 16; // launch start and launch end code boxes
inline constexpr qsizetype idCodeLimit = 10;     // ID code box
inline constexpr qsizetype autoDialLimit = 16;   // characters of an auto-dial memory the radio keeps
inline constexpr qsizetype infoLineLimit = 32;   // characters of an embedded information line

// A DTMF character: a lower-case letter becomes upper case first, then only
// "0".."9", "A".."D", "*" and "#" remain; anything else gives nothing.
std::optional<QChar> dtmfCharacter(QChar typed);

// A character typed into a code box that holds `length` characters: the DTMF
// character, while the box holds fewer than `limit` characters or part of its
// text is selected (the character then replaces the selection); else nothing.
std::optional<QChar> codeBoxCharacter(QChar typed, qsizetype length, qsizetype limit, bool hasSelection);

// Whether a typed character (any key but Backspace) goes into an information
// line that holds `length` characters.
bool infoLineAccepts(qsizetype length, bool hasSelection);
} // namespace KeyFilters

} // namespace mzc
