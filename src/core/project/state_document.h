#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace mzc {

struct StateSnapshot;

// Input bounds of the state document: a larger input is refused before it is parsed,
// and parsing stops at the first array or object nested deeper (the document itself
// has three levels: the document, channels, a channel).
inline constexpr qsizetype maxStateDocumentSize = 1024 * 1024;
inline constexpr int maxStateDocumentDepth = 8;

// The state document (format "mzc216-state", version 1):
// UTF-8, two-space indent, keys in a fixed order, one trailing newline.
QByteArray toStateDocument(const StateSnapshot& values);

// Reads a state document into the values. Strict: an input beyond the bounds above,
// any error of the JSON reader, an unknown, missing or duplicate key, a wrong type, a
// value outside its list, a malformed frequency or signalling text, or a value the
// image cannot hold is refused with one line naming the field, e.g.
// `channels[3].rxQtDqt: "D99N" is not a signalling value` (array positions count
// from 0). Nothing is ever shortened or replaced; messages quote at most
// excerptLength characters of a value. On error the values are untouched; on success
// every field is replaced (the band also sets confirmedModelIndex, as loading does).
// Reading starts from what the values hold, so the caller passes start-up values
// (EditingState().snapshot()); the fields of a channel not in use are ignored and
// such a channel keeps its option positions.
//
// Accepted values:
// - frequencies: "" or three characters, ".", five characters, each "0".."9" or
//   "A".."F" (what decoding an odd image prints); rxFrequency "" is a channel not in use;
// - signalling: "", "Off", a DCS code "D" + three octal digits "0".."7" + "N" or "I"
//   (isDcsCode), or a CTCSS number: digits, ".", one digit, at most 6553.5 (the whole
//   16-bit word; ".5" is what decoding prints for the word 5);
// - list positions: channel options 0..1 (channels in use); every other list position
//   0 .. its field's list size - 1 (the field table, core/records/record_fields.h),
//   timeOut also null (no selection); the calibration values any byte;
// - scan delay texts: "" or a whole number (optional "-", decimal digits) in
//   -32768..32767, the signed 16-bit word the image stores;
// - codes, memories and lines: only characters with a GBK code, and no more bytes
//   in GBK (one per ASCII character, two per other character) than the field's width
//   in the field table.
std::optional<QString> fromStateDocument(QByteArrayView json, StateSnapshot& values);

} // namespace mzc
