#pragma once

#include "core/records/signalling.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace mzc {

// The tone list of the signalling editor: position 0 Off, 1..50 the CTCSS tones,
// 51..155 the DCS codes with "N", 156..260 the same codes with "I".
inline constexpr int toneListSize = 261;
inline constexpr int toneOffPosition = 0;

// The 261 list texts, with the given Off text at position 0.
QStringList toneList(const QString& offText);

// What a typed character becomes in the tone editor: digits, ".", "D", "N", "I"
// pass ("d", "n", "i" turned into upper case), control characters (backspace)
// pass unchanged, anything else is discarded.
std::optional<QChar> toneKeyFilter(QChar c);

// Whether text is a DCS code in its stored form: "D", three octal digits, "N" or
// "I" ("D023N", "D754I"). Every reader of a tone text outside the editor (the
// state document) accepts DCS codes only in this form.
bool isDcsCode(QStringView text);

// The cell value of a list position: Off for position 0, the entry's text otherwise.
Signalling toneForListPosition(int position);

// The value an edit ends with, from the editor's text and the list position that
// was chosen (none when the text was typed); nothing when the cell keeps its
// previous tone: CTCSS values from 67.0 to 254.1 are written with one decimal,
// DCS codes as "D" + three octal digits (above 777 becomes 777) + "N" or "I". A
// DCS text with a digit 8 or 9 is refused: the code is octal, and such digits
// would be stored as another code.
std::optional<Signalling> endToneEdit(const QString& text, std::optional<int> listPosition);

// The message shown when a typed tone text is refused, in the current language:
// what is wrong with it and the forms the cell takes.
QString toneRefusedText(const QString& typed);

} // namespace mzc
