/*
 * Translates page texts by looking them up under the fixed context "mzc::ChannelPlan".
 */
#include "core/plan/page_text.h"

#include "core/i18n/interface_texts.h"

namespace mzc {

QString pageText(UiLanguage language, const char* source) {
    return translatedText(language, "mzc::ChannelPlan", source);
}

} // namespace mzc
