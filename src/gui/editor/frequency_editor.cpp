#include "gui/editor/frequency_editor.h"

#include "core/records/frequency_entry.h"

#include <QKeyEvent>
#include <QPalette>

namespace mzc {

FrequencyEditor::FrequencyEditor(QWidget* parent)
    : QLineEdit(parent) {
    setObjectName(QStringLiteral("Text1"));
    setMaxLength(frequencyTextLength);
    setAlignment(Qt::AlignCenter);
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(255, 255, 192));
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    // Input methods would bypass the key filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    hide();
}

void FrequencyEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit enterPressed();
        return;
    case Qt::Key_Escape:
        event->accept();
        emit escapePressed();
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (!text.isEmpty() && !frequencyKeyAllowed(text.at(0))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace mzc
