#pragma once

#include "core/i18n/ui_language.h"

#include <QString>

namespace mzc {

// A text of the printed page itself (not of a window) in the page's language: the
// translation of a source text of the context "mzc::ChannelPlan", marked where it
// is written with QT_TRANSLATE_NOOP("mzc::ChannelPlan", "…").
QString pageText(UiLanguage language, const char* source);

} // namespace mzc
