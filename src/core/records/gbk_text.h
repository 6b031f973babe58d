#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace mzc {

// The text fields of the image (ID code, launch codes, auto-dial memories, embedded
// information): one byte per ASCII character, GBK (code page 936, through glibc's
// iconv) for every other character, two bytes each (glibc maps the euro sign to the
// single byte 0x80, and so do we), FF for a position without a character.
namespace GbkText {

// How a field stores its characters.
enum class Field {
    Plain,   // FF skipped, every other byte a character
    AutoDial // also "0" stored as 3A, and 3A read back as "0"
};

// The GBK bytes of one code point: 1 (ASCII, or 0x80 for the euro sign) or 2 bytes
// in out; 0 when GBK cannot hold the character (characters above U+FFFF included).
int encodeCodePoint(char32_t codePoint, quint8* out2);

// Writes text into a field of width bytes: characters from the left, each as its
// code, FF for every position after the last character that fits. A two-byte
// character that does not fit into the remaining width ends the text there (a
// character is never split). A character that GBK cannot hold is written as '?'
// (the documents refuse such text before it gets here, see firstUnencodable).
void encode(QStringView text, quint8* out, int width, Field field = Field::Plain);

// Reads a field of width bytes: FF bytes are skipped, the remaining bytes are read
// as GBK text in order (so a character's two bytes that an FF separates are joined,
// as "FF bytes are skipped" reads). A byte that starts no character (a lead byte
// without a valid second byte, a pair that GBK leaves unassigned) is skipped too,
// so that the text decoded is always text that encode stores again.
QString decode(const quint8* in, int width, Field field = Field::Plain);

// The widest field there is; decode and decodeInto look at no more bytes than this.
inline constexpr int maxWidth = 64;
// decode into a buffer of at least width characters; returns the number written.
int decodeInto(const quint8* in, int width, Field field, char16_t* out);

// The bytes one code point takes in a field: 1 or 2; 0 when GBK cannot hold it.
int storedSize(char32_t codePoint);

// The bytes encode writes for text when the field is wide enough (a character
// GBK cannot hold counts as the one byte of its '?').
int storedLength(QStringView text);

// A whole text in GBK (a file a Chinese spreadsheet program saved, code page
// 936): every byte below 0x80 a character of its own, 0x80 the euro sign, every
// other character a lead byte and a second byte that GBK assigns. Nothing when
// any byte starts no such character (the text is not GBK).
std::optional<QString> decodeText(QByteArrayView bytes);

// The first character of text that GBK cannot hold, if any (as a string of one
// code point; a lone surrogate counts as such a character).
std::optional<QString> firstUnencodable(QStringView text);

} // namespace GbkText

} // namespace mzc
