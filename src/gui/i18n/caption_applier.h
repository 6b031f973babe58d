#pragma once

#include "core/i18n/ui_language.h"
#include "gui/i18n/caption_catalogue.h"

#include <QList>
#include <QStringList>

class QObject;
class QWidget;

namespace mzc {

// Sets every catalogue entry of the given windows to its Simplified text for
// language 0 and to its English text for any other language; windows are
// matched by objectName, controls with findChild (and the "index" property for
// control arrays). List items that do not exist are not added. Never converts
// to Traditional.
//
// Returns the entries of these windows that found no control to set, each as
// "window/control[index] property", so a caller or a test can name them.
QStringList applyCaptions(const QList<QWidget*>& windows, UiLanguage language);

// The control a catalogue entry addresses inside its window, or null.
QObject* catalogueTarget(QWidget* window, const CatalogueEntry& entry);

// How an entry is named in reports: "Form1/Combo5[5] item 1".
QString describeEntry(const CatalogueEntry& entry);

} // namespace mzc
