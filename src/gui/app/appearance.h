#pragma once

#include <QPalette>
#include <QString>

namespace mzc {

// How the windows look: as the desktop has them (its style and palette, light
// or dark), or in the program's own light or dark palette (Fusion style).
enum class Appearance { Desktop, Light, Dark };

// The program's dark palette: light text on dark greys, every text at a
// contrast of at least 4.5 : 1 to its background.
QPalette darkPalette();

// The View menu's choice of appearance, applied to the whole program and kept
// in a file beside the parameter file ("desktop", "light" or "dark") for the
// next start. The desktop's style and palette are those the program found when
// the first choice was made.
class AppearanceChoice {
public:
    explicit AppearanceChoice(QString path);

    // Applies the kept choice (nothing to do for the desktop's).
    void applySaved();
    // Applies a choice and keeps it; false (and the reason in the log) when it cannot be kept.
    bool choose(Appearance appearance);
    Appearance current() const { return current_; }

private:
    void apply(Appearance appearance) const;

    QString path_;
    Appearance current_ = Appearance::Desktop;
};

} // namespace mzc
