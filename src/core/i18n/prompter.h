#pragma once

#include <QString>

namespace mzc {

// Message box styles the program uses (the numbers of the classic message box).
namespace MessageType {
inline constexpr int Plain = 0;                  // OK, no icon
inline constexpr int Critical = 16;              // OK, stop icon
inline constexpr int Warning = 48;               // OK, warning icon
inline constexpr int Information = 64;           // OK, information icon
inline constexpr int YesNoQuestion = 36;         // Yes/No, question icon
inline constexpr int YesNoInformation = 68;      // Yes/No, information icon
inline constexpr int OkCancelQuestion = 4385;    // OK/Cancel, question icon, Cancel default, system modal
inline constexpr int OkCancelWarning = 305;      // OK/Cancel, warning icon, Cancel default
inline constexpr int SaveCancelQuestion = 0x126; // Save/Cancel, question icon, Cancel default
// Added to a type: the second button is the default (No of Yes/No).
inline constexpr int SecondButtonDefault = 256;
// The button group of a type (4: Yes/No).
inline constexpr int buttonGroup(int type) { return type & 0xF; }
inline constexpr int YesNoButtons = 4;
} // namespace MessageType

// Ids of the buttons a message box returns.
namespace ButtonId {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
inline constexpr int Save = 8;
} // namespace ButtonId

// How the library tells or asks the user something. The desktop program shows a
// message box with buttons in the interface language; tests answer from a script;
// the command-line tool decides by its flags. An empty title means the
// application title.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual int localMessageBox(const QString& text, int type, const QString& title) = 0;
};

} // namespace mzc
