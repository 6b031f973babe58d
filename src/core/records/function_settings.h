#pragma once

namespace mzc {

// The band choice and the radio-wide function settings of the main window.
// Every value is a zero-based list position; timeOut may be -1 (no selection).
struct FunctionSettings {
    int model = 0;        // band position in bandList
    int language = 1;     // voice notices: 0 off, 1 Chinese, 2 English
    int timeOut = 1;      // i = (i + 1) * 15 s, -1 = none selected
    int timeOutWarn = 1;  // 0 off, i = i s
    int squelchGrade = 1; // grade i
    int batterySave = 1;  // 0 off, 1 on
    int beep = 1;         // 0 off, 1 on
    // The band the channel table was last cleared for, confirmed or loaded with.
    int confirmedModelIndex = 0;

    friend bool operator==(const FunctionSettings&, const FunctionSettings&) = default;
};

} // namespace mzc
