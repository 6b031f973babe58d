#include "gui/editor/option_editor.h"

#include "core/editor/channel_table.h"
#include "gui/i18n/caption_catalogue.h"

#include <QKeyEvent>

namespace mzc {

OptionEditor::OptionEditor(int column, QWidget* parent)
    : QComboBox(parent)
    , column_(column) {
    setObjectName(QStringLiteral("Combo5"));
    setProperty(controlIndexProperty, column);
    const ChannelListTexts texts = channelListTexts(Language::Simplified);
    const auto& entries = texts.options[static_cast<std::size_t>(column - ChannelTable::PowerColumn)];
    addItems({entries[0], entries[1]});
    hide();
}

void OptionEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        emit escapePressed();
        return;
    }
    QComboBox::keyPressEvent(event);
}

} // namespace mzc
