/*
 * A single-line editor for a frequency cell. It refuses keys the frequency filter rejects, passes
 * Enter and Escape to its owner as signals, and takes its colours from its parent's palette. It
 * starts hidden and is shown by its owner. A palette change runs the colour choice again.
 */
#include "gui/editor/frequency_editor.h"

#include "core/records/frequency_entry.h"
#include "gui/editor/readable_colors.h"

#include <QKeyEvent>
#include <QPalette>

namespace mzc {

FrequencyEditor::FrequencyEditor(QWidget* parent)
    : QLineEdit(parent) {
    setObjectName(QStringLiteral("Text1"));
    // The text is capped at frequencyTextLength characters, whatever is typed or pasted.
    setMaxLength(frequencyTextLength);
    setAlignment(Qt::AlignCenter);
    useReadableColors();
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
    // Keys with no text, such as the arrows, Backspace and Home, reach QLineEdit as usual. A
    // printable key is judged by its first character only, and a refused one is swallowed.
    if (!text.isEmpty() && !frequencyKeyAllowed(text.at(0))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FrequencyEditor::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        useReadableColors();
    }
}

void FrequencyEditor::useReadableColors() {
    // Without a parent, the colours come from a default QPalette.
    const QPalette surrounding = parentWidget() ? parentWidget()->palette() : QPalette();
    const QColor base = frequencyEditorBase(surrounding);
    const QColor text = frequencyEditorText(surrounding);
    // setPalette itself raises a PaletteChange, which calls this method again through changeEvent.
    // This equality check ends that round trip.
    if (palette().color(QPalette::Base) == base && palette().color(QPalette::Text) == text) {
        return;
    }
    QPalette p = palette();
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, text);
    setPalette(p);
}

} // namespace mzc
