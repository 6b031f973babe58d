/*
 * Switches the application among the desktop's own look, a light Fusion look and a dark Fusion
 * look, and remembers the choice in a small file. The desktop style name and palette are captured
 * once, when AppearanceChoice is constructed, so they can be restored after the program has
 * replaced them. applySaved reads the file's one word and applies it. choose applies a new
 * appearance at once, then writes its word with a trailing newline.
 */
#include "gui/app/appearance.h"

#include "core/project/atomic_file_writer.h"
#include "core/project/bounded_file_read.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QStyleFactory>
#include <optional>

namespace mzc {

namespace {

struct DesktopLook {
    QString style;
    QPalette palette;
};

// The desktop's style and palette, as found before the program changed them.
const DesktopLook& desktopLook() {
    // A function-local static holds the values current at the first call; the constructor makes
    // that call before this class changes the style.
    static const DesktopLook look{QApplication::style()->name(), QApplication::palette()};
    return look;
}

const char* fileWord(Appearance appearance) {
    switch (appearance) {
    case Appearance::Light:
        return "light";
    case Appearance::Dark:
        return "dark";
    case Appearance::Desktop:
        break;
    }
    // Desktop and any out-of-range value both give "desktop".
    return "desktop";
}

std::optional<Appearance> fromFileWord(const QByteArray& word) {
    for (const Appearance appearance : {Appearance::Desktop, Appearance::Light, Appearance::Dark}) {
        // Only the exact lower-case words that fileWord gives match; anything else gives nothing.
        if (word == fileWord(appearance)) {
            return appearance;
        }
    }
    return std::nullopt;
}

} // namespace

QPalette darkPalette() {
    const QColor window(0x2d, 0x2d, 0x2d);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xe8, 0xe8, 0xe8);
    const QColor dimmed(0x9a, 0x9a, 0x9a);
    // The QPalette(window) constructor derives every role from the window colour, and the explicit
    // colours below then replace most of them.
    QPalette p(window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0x28, 0x28, 0x28));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x44, 0x44, 0x44));
    p.setColor(QPalette::Mid, QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::Dark, QColor(0x1a, 0x1a, 0x1a));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x5d, 0xb0));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x7c, 0xb8, 0xff));
    p.setColor(QPalette::LinkVisited, QColor(0xc0, 0x9c, 0xff));
    p.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, dimmed);
    // Disabled text in all three text roles uses the same dimmed grey as placeholder text.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, dimmed);
    }
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x44, 0x44, 0x44));
    return p;
}

AppearanceChoice::AppearanceChoice(QString path)
    : path_(std::move(path)) {
    desktopLook();
}

void AppearanceChoice::applySaved() {
    // A few bytes; anything else is not ours and leaves the desktop's look.
    const BoundedFileRead saved = readFileWithin(path_, 64);
    if (saved.failed()) {
        return;
    }
    // trimmed drops the newline that choose writes. An unknown word, or the appearance already in
    // force, leaves the style untouched.
    if (const auto appearance = fromFileWord(saved.bytes.trimmed()); appearance && *appearance != current_) {
        current_ = *appearance;
        apply(current_);
    }
}

bool AppearanceChoice::choose(Appearance appearance) {
    if (appearance != current_) {
        current_ = appearance;
        apply(current_);
    }
    // The directory is created first so the write does not fail for lack of it. The appearance is
    // already applied, so a false return reports only that it was not saved.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (const auto error = writeFileAtomically(path_, QByteArray(fileWord(appearance)) + '\n')) {
        qWarning("Cannot keep the appearance in %s: %s", qUtf8Printable(path_), qUtf8Printable(*error));
        return false;
    }
    return true;
}

void AppearanceChoice::apply(Appearance appearance) const {
    switch (appearance) {
    case Appearance::Desktop:
        QApplication::setStyle(desktopLook().style);
        QApplication::setPalette(desktopLook().palette);
        return;
    case Appearance::Light:
        QApplication::setStyle(QStringLiteral("Fusion"));
        // Fusion's standard palette replaces the captured desktop palette.
        QApplication::setPalette(QApplication::style()->standardPalette());
        return;
    case Appearance::Dark:
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(darkPalette());
        return;
    }
}

} // namespace mzc
