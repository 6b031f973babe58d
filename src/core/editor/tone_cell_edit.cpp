/*
 * Turns a signalling editor's text into a tone and stores it. Blank text is dropped, the current
 * Off word becomes Signalling::off(), and other text goes through endToneEdit; a refused text is
 * reported through the prompter. writeTone edits a copy of the row and writes it back with setRow.
 */
#include "core/editor/tone_cell_edit.h"

#include "core/editor/channel_table.h"
#include "core/i18n/prompter.h"

namespace mzc {

ToneEditResult endToneCellEdit(ChannelTable& table, int channel, int column, const QString& text,
                               Prompter& prompter) {
    if (text.trimmed().isEmpty()) {
        return ToneEditResult::Unchanged;
    }
    // The Off entry is a word of the interface language, not a code.
    const auto tone =
        text == table.listTexts().off ? std::optional(Signalling::off()) : endToneEdit(text, std::nullopt);
    if (!tone) {
        prompter.localMessageBox(toneRefusedText(text), MessageType::Plain, QString());
        return ToneEditResult::Refused;
    }
    writeTone(table, channel, column, *tone);
    return ToneEditResult::Written;
}

void writeTone(ChannelTable& table, int channel, int column, const Signalling& tone) {
    // Other columns are ignored, so no frequency or option cell takes a tone.
    if (column != ChannelTable::RxQtDqtColumn && column != ChannelTable::TxQtDqtColumn) {
        return;
    }
    ChannelRow row = table.row(channel);
    (column == ChannelTable::RxQtDqtColumn ? row.rxQtDqt : row.txQtDqt) = tone;
    table.setRow(channel, row);
}

} // namespace mzc
