#pragma once

#include "core/records/frequency_entry.h"
#include "core/records/record_fields.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace mzc {

// A text box of the setting dialogs and the field of the image its text goes to.
// A box takes no more than its field holds, measured as the field stores it: one
// byte per ASCII character, two per GBK character (the euro sign one).
struct TextField {
    enum class Characters {
        Dtmf,           // "0".."9", "A".."D", "*" and "#"; a lower-case letter is taken as upper case
        Gbk,            // any character GBK can hold
        FrequencyDigits // "0".."9" and "." (a frequency as the editor takes it, "ddd.ddddd")
    };
    Characters characters;
    int width; // bytes of the field in the image; for a frequency, characters of the editor's form
};

namespace TextFields {
// The launch start and end codes share their width, as do the two information lines.
inline constexpr TextField launchCode{TextField::Characters::Dtmf, recordField("launchStartCode").width};
inline constexpr TextField idCode{TextField::Characters::Dtmf, recordField("idCode").width};
inline constexpr TextField autoDialMemory{TextField::Characters::Dtmf, recordField("autoDialMemory").width};
inline constexpr TextField infoLine{TextField::Characters::Gbk, recordField("infoLine1").width};
// A cell of the test-frequency grid while it is edited.
inline constexpr TextField testFrequency{TextField::Characters::FrequencyDigits, frequencyTextLength};
static_assert(recordField("launchEndCode").width == launchCode.width);
static_assert(recordField("infoLine2").width == infoLine.width);
} // namespace TextFields

// A DTMF character: a lower-case letter becomes upper case first, then only
// "0".."9", "A".."D", "*" and "#" remain; anything else gives nothing.
std::optional<QChar> dtmfCharacter(QChar typed);

// What goes into a box when text is typed or pasted into it.
struct TextEntry {
    QString accepted;     // goes into the box in place of its selection
    QStringList leftOut;  // the characters the box does not take, each once, in the order entered
    bool tooLong = false; // the rest did not fit the field, so nothing of the entry went in
    int lengthWith = 0;   // when tooLong: the field's length (as it stores it) the entry would have made

    bool refused() const { return tooLong || !leftOut.isEmpty(); }
};

// Text `entered` (typed or pasted) into a box of `field` whose text, apart from
// the selection the entry replaces, is `kept`. Character by character: in a
// DTMF box a lower-case letter becomes upper case; a character the box does not
// take (one GBK cannot hold, in a DTMF or frequency box one that is not of its
// kind) is left out and named. When the rest does not fit the field's width the
// entry is refused whole, never cut: the box keeps its text for correction.
TextEntry enterText(const TextField& field, QStringView kept, QStringView entered);

// A short message, in the interface language, naming the characters left out
// and what the box takes, or the box's length limit; empty when the entry went
// in whole.
QString refusalText(const TextField& field, const TextEntry& entry);

} // namespace mzc
