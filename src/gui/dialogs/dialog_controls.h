#pragma once

#include <QStringList>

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

// Selects a list position, kept within the list.
void selectPosition(QComboBox& list, int position);

} // namespace mzc
