#pragma once

#include "core/i18n/ui_language.h"

#include <QString>
#include <optional>

namespace mzc {

// The caption of a message box button by button id (ButtonId, prompter.h) in a
// language; nothing for a language other than 0..2, where the buttons keep the
// platform's captions, or for an unknown id.
std::optional<QString> buttonCaption(int buttonId, UiLanguage language);

} // namespace mzc
