#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace mzc {

// The two scan delay boxes of the optional functions: a free text box beside an
// up/down control that counts whole seconds from 0 to 300.
namespace ScanDelay {
inline constexpr int minimum = 0;
inline constexpr int maximum = 300;

// The number of seconds a box text stands for: the number the text starts with,
// rounded to a whole number (halves to the even neighbour); 0 when the text does
// not start with a number ("abc"). Numbers beyond the int range are held there.
int value(QStringView text);

// Whether OK may store a box text: its value lies within 0..300, the seconds
// the radio takes ("abc" and an empty box count as 0).
bool withinRange(QStringView text);

// The message that refuses OK for a box whose value lies outside 0..300, naming
// the box by its caption, in the interface language.
QString outOfRangeText(const QString& caption);

// What a box shows for a delay's text: "0" for an empty text (which the image
// stores as 0 seconds), any other text as it is.
QString shownText(const QString& text);

// The position the up/down control takes for a box text: its value kept within
// 0..300.
int controlValue(QStringView text);

// The box text after one click of the up/down control (delta +1 or -1) on a box
// holding `text`: the new count in decimal, without leading zeros. Nothing when
// the control is already at its end in that direction.
std::optional<QString> step(QStringView text, int delta);
} // namespace ScanDelay

} // namespace mzc
