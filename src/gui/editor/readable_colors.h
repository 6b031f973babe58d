#pragma once

#include <QColor>

class QPalette;

namespace mzc {

// Colours of the channel grid and its editors taken from the window's palette,
// so that a dark desktop (or the dark appearance) shows the grid as readable as
// a light one: every text keeps a contrast of at least 4.5 : 1 to its background
// (WCAG 2 contrast of relative luminances). On a light palette they are the
// product's own colours.

// WCAG 2 contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// Whether a palette shows light text on a dark window.
bool isDarkPalette(const QPalette& palette);

// The background of the even channels: the product's light blue on a light
// palette, a dark blue derived from the base on a dark one.
QColor evenRowColor(const QPalette& palette);

// The text of a locked grid: dimmer than the palette's text but readable on the
// base and on the even rows.
QColor lockedTextColor(const QPalette& palette);

// The selection behind a selected cell, darkened or lightened until the
// palette's selected text reads on it.
QColor readableHighlight(const QPalette& palette);

// The frequency editor's background and text: the product's pale yellow with
// black text on a light palette, a dark olive with the palette's text on a dark one.
QColor frequencyEditorBase(const QPalette& palette);
QColor frequencyEditorText(const QPalette& palette);

// The text of a failure in a list (a radio that was not written): red, as
// dark (on a light base) or as light (on a dark one) as a 4.5 : 1 contrast to
// the palette's base and alternate base asks.
QColor failureTextColor(const QPalette& palette);

// The colour of the line drawings of the tool bar's pictures, visible on the
// palette's window colour.
QColor iconLineColor(const QPalette& palette);

} // namespace mzc
