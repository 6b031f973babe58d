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

// The program-wide interface language.
UiLanguage uiLanguage();
void setUiLanguage(UiLanguage language);

// The text of the current language: Simplified for 0, Simplified converted to
// Traditional for 2, English for anything else.
QString localText(const QString& simplified, const QString& english);

// The product name shown as the title of messages without a title of their own.
inline QString applicationTitle() { return QStringLiteral("MZ-C216"); }

} // namespace mzc
