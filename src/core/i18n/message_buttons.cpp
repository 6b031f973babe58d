/*
 * Gives the caption of a message box button by button id 1..8, in the order of ButtonId from Ok to
 * Save. The caption is looked up in that language's catalogue under the context
 * mzc::LocalMessageBox. Only the three interface languages get captions.
 */
#include "core/i18n/message_buttons.h"

#include "core/i18n/interface_texts.h"

#include <array>

namespace mzc {

std::optional<QString> buttonCaption(int buttonId, UiLanguage language) {
    if (language != Language::Simplified && language != Language::English &&
        language != Language::Traditional) {
        return std::nullopt;
    }
    // The captions by button id 1..8.
    static constexpr std::array<const char*, 8> captions{
        QT_TRANSLATE_NOOP("mzc::LocalMessageBox", "确定"), QT_TRANSLATE_NOOP("mzc::LocalMessageBox", "取消"),
        QT_TRANSLATE_NOOP("mzc::LocalMessageBox", "放弃"), QT_TRANSLATE_NOOP("mzc::LocalMessageBox", "重试"),
        QT_TRANSLATE_NOOP("mzc::LocalMessageBox", "忽略"), QT_TRANSLATE_NOOP("mzc::LocalMessageBox", "是"),
        QT_TRANSLATE_NOOP("mzc::LocalMessageBox", "否"),   QT_TRANSLATE_NOOP("mzc::LocalMessageBox", "保存"),
    };
    // Ids outside 1..8 give nothing.
    if (buttonId < 1 || buttonId > static_cast<int>(captions.size())) {
        return std::nullopt;
    }
    // Id 1 is index 0, so each id indexes the list one lower.
    return translatedText(language, "mzc::LocalMessageBox", captions[static_cast<std::size_t>(buttonId - 1)]);
}

} // namespace mzc
