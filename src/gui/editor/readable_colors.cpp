/*
 * Colour helpers that compute WCAG relative luminance and contrast, then derive the grid's colours
 * from a palette. On a light palette they use fixed colours; on a dark one they mix palette
 * colours. Backgrounds or text are moved in small steps until a 4.5 : 1 contrast holds. mix,
 * backgroundFor and contrastRatio are the shared core, and isDarkPalette picks the branch for each
 * colour.
 */
#include "gui/editor/readable_colors.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace mzc {

namespace {

constexpr double readableContrast = 4.5;

// Converts one 0..255 sRGB channel to linear light.
double channelLuminance(double value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The channels are weighted by how bright each looks. White gives 1 and black gives 0.
double relativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * channelLuminance(rgb.red()) + 0.7152 * channelLuminance(rgb.green()) +
           0.0722 * channelLuminance(rgb.blue());
}

// The colour a fraction of the way from one colour to another.
QColor mix(const QColor& from, const QColor& to, double fraction) {
    // The result is rounded to the nearest integer: mixing 0 and 255 at 0.15 gives 38.25, which
    // becomes 38. A fraction of 0 keeps from, and 1 gives to.
    const auto channel = [fraction](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * fraction));
    };
    // Alpha is not carried over, so the result is opaque.
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

// A background moved step by step towards black or white, away from the text,
// until the text reads on it.
QColor backgroundFor(const QColor& text, QColor background) {
    // Light text pushes the background towards black; dark text pushes it towards white.
    const QColor away = relativeLuminance(text) > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
    // At most 20 steps. Each step closes 15% of the remaining distance, so about 4% of the gap is
    // left after 20 steps. The colour is returned even if the ratio is still below 4.5.
    for (int step = 0; step < 20 && contrastRatio(text, background) < readableContrast; ++step) {
        background = mix(background, away, 0.15);
    }
    return background;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // For example, black and white give (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give
    // 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDarkPalette(const QPalette& palette) {
    // A palette counts as dark when its base is darker than its text.
    return relativeLuminance(palette.color(QPalette::Active, QPalette::Base)) <
           relativeLuminance(palette.color(QPalette::Active, QPalette::Text));
}

QColor evenRowColor(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    if (!isDarkPalette(palette)) {
        // On a light palette the fixed blue is kept unless the text fails to read on it.
        return backgroundFor(text, QColor(192, 192, 255));
    }
    // The base tinted towards the same blue, kept dark enough for the light text.
    return backgroundFor(text,
                         mix(palette.color(QPalette::Active, QPalette::Base), QColor(80, 80, 200), 0.3));
}

QColor lockedTextColor(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor even = evenRowColor(palette);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    // Dimmed towards the base as far as both backgrounds allow.
    for (double fraction = isDarkPalette(palette) ? 0.35 : 0.25; fraction > 0; fraction -= 0.05) {
        const QColor dimmed = mix(text, base, fraction);
        if (contrastRatio(dimmed, base) >= readableContrast &&
            contrastRatio(dimmed, even) >= readableContrast) {
            return dimmed;
        }
    }
    return text;
}

QColor failureTextColor(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor alternate = palette.color(QPalette::Active, QPalette::AlternateBase);
    const bool dark = isDarkPalette(palette);
    // From the product's dark red (or a light red on a dark base) towards the
    // palette's text until it reads on both backgrounds.
    const QColor red = dark ? QColor(255, 120, 120) : QColor(139, 0, 0);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    // The red moves towards the text in 0.05 steps, and the first colour readable on both
    // backgrounds is returned. If none is, the plain text is used.
    for (double fraction = 0; fraction <= 1.0; fraction += 0.05) {
        const QColor candidate = mix(red, text, fraction);
        if (contrastRatio(candidate, base) >= readableContrast &&
            contrastRatio(candidate, alternate) >= readableContrast) {
            return candidate;
        }
    }
    return text;
}

QColor readableHighlight(const QPalette& palette) {
    // The highlight is moved until the palette's highlighted text reads on it.
    return backgroundFor(palette.color(QPalette::Active, QPalette::HighlightedText),
                         palette.color(QPalette::Active, QPalette::Highlight));
}

QColor frequencyEditorBase(const QPalette& palette) {
    if (!isDarkPalette(palette)) {
        // On a light palette this fixed colour is used without a contrast check.
        return {255, 255, 192};
    }
    return backgroundFor(frequencyEditorText(palette),
                         mix(palette.color(QPalette::Active, QPalette::Base), QColor(160, 160, 0), 0.3));
}

QColor frequencyEditorText(const QPalette& palette) {
    // Black text on a light palette. On a dark one, the palette's own text, which the base in
    // frequencyEditorBase is adjusted to.
    return isDarkPalette(palette) ? palette.color(QPalette::Active, QPalette::Text) : QColor(Qt::black);
}

QColor iconLineColor(const QPalette& palette) {
    if (!isDarkPalette(palette)) {
        return {90, 90, 90};
    }
    // The window text is moved 20% towards the window colour, dimmed but still distinct from it.
    return mix(palette.color(QPalette::Active, QPalette::WindowText),
               palette.color(QPalette::Active, QPalette::Window), 0.2);
}

} // namespace mzc
