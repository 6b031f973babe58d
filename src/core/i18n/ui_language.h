#pragma once

#include <QString>

namespace mzc {

// The interface language: 0 Simplified Chinese, 1 English, 2 Traditional Chinese.
// Any other value behaves as English (and is kept as it is, so it is saved back unchanged).
using UiLanguage = qint16;

namespace Language {
inline constexpr UiLanguage Simplified = 0;
inline constexpr UiLanguage English = 1;
inline constexpr UiLanguage Traditional = 2;
} // namespace Language

// The program-wide interface language. Setting it installs the language's catalogue
// of interface texts on the application (interface_texts.h): every text shown through
// tr() or QCoreApplication::translate follows, and every window is told at once.
UiLanguage uiLanguage();
void setUiLanguage(UiLanguage language);

// The product name shown as the title of messages without a title of their own.
inline QString applicationTitle() {
    return QStringLiteral("MZ-C216");
}

} // namespace mzc
