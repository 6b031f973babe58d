#pragma once

class QWidget;

namespace mzc {

// Converts the texts of one window to Traditional Chinese, by control type:
// labels, buttons and check boxes, frames, menu items, every list item, the
// header row of grids and the tool bar's own tool tip. Line edits, the window's
// caption and the tool tips of tool bar buttons keep their text. Converting
// twice gives the same result as converting once.
//
// A control whose text is data rather than a caption (a file path, a device
// name) carries the property keepsTextProperty set to true and is left alone.
//
// Each converted control remembers the text it had before, so that
// restoreDesignedTexts can undo the conversion.
void convertWindow(QWidget* window);

inline constexpr char keepsTextProperty[] = "keepsText";

// Gives every control that convertWindow changed its text from before the
// conversion back, unless something else has set a new text since.
void restoreDesignedTexts(QWidget* window);

} // namespace mzc
