#pragma once

#include "core/records/record_fields.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace mzc {

// A text box of the setting dialogs and the field of the image its text goes to.
// A box takes no more than its field holds, measured as the field stores it: one
// byte per ASCII character, two per GBK character (the euro sign one).
struct TextField {
    enum class Characters {
        Dtmf, // "0".."9", "A".."D", "*" and "#"; a lower-case letter is taken as upper case
        Gbk   // any character GBK can hold
    };
    Characters characters;
    int width; // bytes of the field in the image
};

namespace TextFields {
// The launch start and end codes share their width, as do the two information lines.
inline constexpr TextField launchCode{TextField::Characters::Dtmf, recordField("launchStartCode").width};
inline constexpr TextField idCode{TextField::Characters::Dtmf, recordField("idCode").width};
inline constexpr TextField autoDialMemory{TextField::Characters::Dtmf, recordField("autoDialMemory").width};
inline constexpr TextField infoLine{TextField::Characters::Gbk, recordField("infoLine1").width};
static_assert(recordField("launchEndCode").width == launchCode.width);
static_assert(recordField("infoLine2").width == infoLine.width);
} // namespace TextFields

// A DTMF character: a lower-case letter becomes upper case first, then only
// "0".."9", "A".."D", "*" and "#" remain; anything else gives nothing.
std::optional<QChar> dtmfCharacter(QChar typed);

// What goes into a box when text is typed or pasted into it.
struct TextEntry {
    enum class Refusal {
        None,
        NotGbk,  // a character GBK cannot hold (the radio would get "?")
        NotDtmf, // a character a DTMF box does not take
        Full     // the field had no room for the rest
    };
    QString accepted;                // goes into the box in place of its selection
    Refusal refusal = Refusal::None; // the first reason a part of the entry was left out
    QString refusedCharacter;        // for NotGbk and NotDtmf: that character
};

// Text `entered` (typed or pasted) into a box of `field` whose text, apart from
// the selection the entry replaces, is `kept`. Character by character: one GBK
// cannot hold is left out, in a DTMF box one that is not DTMF is left out (lower
// case becomes upper case), and the entry ends at the first character that no
// longer fits the field's width, as the image would end the text there.
TextEntry enterText(const TextField& field, QStringView kept, QStringView entered);

// A short message, in the interface language, saying what was left out and why;
// empty when nothing was.
QString refusalText(const TextField& field, const TextEntry& entry);

} // namespace mzc
