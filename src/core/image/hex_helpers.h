#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace mzc {

// The encoding helpers on hex text: upper-case
// output, lower-case hex accepted on input. The codec itself works on bytes with
// the byte-level functions further down, which give the same results.

// Hex digits of a whole number, at least two ("0F", "FF", "100", "1EC").
// A negative number is written as its 32-bit two's complement (outside the domain).
QString toHex2(qint64 value);
// The same for a text of decimal digits; the number is formed by the digits the
// text starts with (0 when it does not start with a digit).
QString toHex2(QStringView decimalText);
// Four hex digits of a signed 16-bit number, two's complement ("FFFF" for -1).
QString toHex4(qint16 value);
// Four bit characters per hex digit; a character that is not a hex digit gives "0000".
QString hexToBits(QStringView hex);
// Pads on the left with "0" to a multiple of 4, then one hex digit per group of four;
// a character other than "1" counts as 0. "" gives "".
QString bitsToHex(QStringView bits);
// "136.12500" -> "00256113" (by position; see encodeFrequencyBytes for other lengths).
QString encodeFrequency(QStringView frequency);
// "00256113" -> "136.12500": the characters rearranged as h7 h8 h5 "." h6 h3 h4 h1 h2
// (hex letters in upper case; a missing character counts as "0").
QString decodeFrequency(QStringView hex);
// "88.5" -> "7503", "D023N" -> "1328", "D023I" -> "13A8".
QString encodeTone(QStringView signalling);
// "7503" -> "88.5", "1328" -> "D023N", "13A8" -> "D023I".
QString decodeTone(QStringView hex);
// The code of one character as hex digits, "FF" for no character (an empty view).
// ASCII gives two digits; a character outside ASCII gives its GBK code (four digits
// for the two bytes; glibc's GBK has one single-byte code outside ASCII, 0x80 for
// the euro sign); a character that GBK cannot hold gives "3F" ('?').
QString encodeChar(QStringView character);

// ---- Byte-level forms used by the codec (no hex text in between) ----

// Value 0..15 of a hex digit, upper or lower case; any other character gives 0.
constexpr int hexNibble(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    return 0;
}

constexpr char16_t hexDigit(int nibble) {
    return static_cast<char16_t>(nibble < 10 ? u'0' + nibble : u'A' + (nibble - 10));
}

// The 4 stored bytes of a frequency text. The form "ddd.ddddd" (9 characters) is
// cut by position only: the character at the point's place is not
// looked at, and every other character gives its hex digit value (hex digits A-F
// from odd images included; any other character counts as 0). A text of another
// length (which the channel editor never makes, but the test-frequency grid can, e.g.
// "0.00000") is first brought into that form: the part before the first point is
// padded on the left with "0" to three characters (or keeps its last three), the
// part after it padded on the right with "0" to five (or keeps its first five).
void encodeFrequencyBytes(QStringView frequency, quint8* out4);
// The frequency text of 4 stored bytes, "ddd.ddddd" with hex letters by position.
QString decodeFrequencyBytes(const quint8* in4);
// Writes the decoded text of 4 stored bytes into exactly 9 characters.
void decodeFrequencyChars(const quint8* in4, char16_t* out9);

// The 16-bit signalling word of a signalling text (stored low byte first).
// DCS ("D" first and "N" or "I" last): 0x2800 / 0xA800 + the lower 9 bits of
// d1*64 + d2*8 + d3 from the characters at positions 2..4 (a digit 0-9 gives its
// value, any other or missing character 0, so the tone editor's "D089N" is kept as
// the arithmetic makes it). CTCSS: the tone in 0.1 Hz, i.e. the number formed
// by the text's digits with the point taken out ("88.5" -> 885, "6553.5" -> 65535,
// ".5" -> 5); characters other than digits are ignored, and the word is that number
// modulo 65536. For the 4- and 5-character forms of the tone list this is exactly
// "first two (three) characters plus the last one"; the hex-text recipe
// "toHex2, then last two digits, 0, first digit" is the same little-endian word for
// every number below 4096, and the word reading is kept above it, so that every text
// decodeTone makes encodes back to its word.
quint16 encodeToneWord(QStringView signalling);
// The signalling text of a word. A high nibble of 2 (A) is DCS normal (inverted):
// the code is the lower 9 bits written as three octal digits with leading zeros,
// which is "the last three octal digits"; when bit 11 is clear in an odd
// image the octal form is shorter, and the code is then padded to three digits ("the
// code with its leading zeros"). Any other word is CTCSS: the word in decimal with a
// point before its last digit (5 gives ".5", 885 gives "88.5", 65535 gives "6553.5").
QString decodeToneWord(quint16 word);

} // namespace mzc
