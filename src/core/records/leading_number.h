#pragma once

#include <QStringView>
#include <QtGlobal>

namespace mzc {

// The number a text starts with, read exactly: optional leading blanks, an
// optional sign, digits with at most one decimal point ("12", "-3.5", ".25",
// "435.125kHz" reads 435.125). Texts that do not start that way, such as "abc",
// "." or "-", hold no number and read as 0.
//
// The result is the number scaled by 10^decimals and rounded to a whole count
// of those units, halves to the even neighbour, so that every later step works
// in exact integers. Numbers beyond +-limit units are held at the limit.
qint64 leadingNumberUnits(QStringView text, int decimals, qint64 limit);

} // namespace mzc
