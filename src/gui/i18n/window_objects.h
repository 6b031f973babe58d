#pragma once

#include <QList>

class QObject;
class QWidget;

namespace mzc {

// The objects of a window: its widgets and the other objects (actions) hanging
// from them, without those of other windows it owns (dialogs, message boxes).
QList<QObject*> windowObjects(QWidget* window);
QList<QWidget*> windowWidgets(QWidget* window);

} // namespace mzc
