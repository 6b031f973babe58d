#pragma once

#include "gui/i18n/caption_catalogue.h"

#include <QSize>
#include <QStringList>
#include <initializer_list>

class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace mzc {

// Controls of the setting dialogs, each under its object name, so the catalogue
// and the tests find it.

// A drop-down list without free text that grows with its longest item, also
// after the language changes the items.
QComboBox* makeList(const QString& name, const QStringList& items, QWidget* parent);

// A caption label for a control (its buddy, for keyboard focus).
QLabel* makeCaption(const QString& name, const QString& text, QWidget* buddy, QWidget* parent);

// A frame with a caption.
QGroupBox* makeFrame(const QString& name, const QString& title, QWidget* parent);

// A control under its object name.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A control (button, label, check box) under its object name, with the window's
// designed caption for it.
template <typename Widget> Widget* captioned(Widget* widget, const QString& window, const char* name) {
    named(widget, name)->setText(designedText(window, QString::fromLatin1(name)));
    return widget;
}

// Puts the controls one after the other in the Tab order, in the order given
// (where the order they were made in is not the order they are shown in).
void chainTabOrder(std::initializer_list<QWidget*> controls);

// Gives a window its first size: the size asked for, made smaller where the
// screen's free area is smaller (a 200 % screen), never below what its controls need.
void resizeWithinScreen(QWidget& window, QSize size);

// Selects a list position, kept within the list.
void selectPosition(QComboBox& list, int position);

} // namespace mzc
