#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace mzc {

// The byte-level encoding of frequencies and signalling words, and hex digits.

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
// "first two (three) characters plus the last one", and every text decodeToneWord
// makes encodes back to its word.
quint16 encodeToneWord(QStringView signalling);
// The signalling text of a word. A high nibble of 2 (A) is DCS normal (inverted):
// the code is the lower 9 bits written as three octal digits with leading zeros,
// which is "the last three octal digits"; when bit 11 is clear in an odd
// image the octal form is shorter, and the code is then padded to three digits ("the
// code with its leading zeros"). Any other word is CTCSS: the word in decimal with a
// point before its last digit (5 gives ".5", 885 gives "88.5", 65535 gives "6553.5").
QString decodeToneWord(quint16 word);

} // namespace mzc
