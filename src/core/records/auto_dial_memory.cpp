/*
 * Warns through the prompter when an auto-dial memory text is longer than its field width; the
 * text itself is left unchanged.
 */
#include "core/records/auto_dial_memory.h"

#include "core/i18n/prompter.h"
#include "core/records/text_entry.h"

namespace mzc {

void checkAutoDialMemoryLength(const QString& text, Prompter& prompter) {
    if (text.size() > TextFields::autoDialMemory.width) {
        prompter.localMessageBox(QStringLiteral("存储器只能存储16位！"), MessageType::Critical, QString());
    }
}

} // namespace mzc
