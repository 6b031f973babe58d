#include "gui/dialogs/dialog_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <algorithm>

namespace mzc {

namespace {

// QComboBox keeps the minimum size it first computed even after its items were
// renamed (a language switch), so a layout could squeeze it below its longest
// item. This one never asks for less than its whole contents.
class FittingComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

QComboBox* makeList(const QString& name, const QStringList& items, QWidget* parent) {
    auto* list = new FittingComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->addItems(items);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    list->setMaxVisibleItems(16);
    return list;
}

QLabel* makeCaption(const QString& name, const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

QGroupBox* makeFrame(const QString& name, const QString& title, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    return frame;
}

void selectPosition(QComboBox& list, int position) {
    if (list.count() > 0) {
        list.setCurrentIndex(std::clamp(position, 0, list.count() - 1));
    }
}

void resizeWithinScreen(QWidget& window, QSize size) {
    if (const QScreen* screen = window.screen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    window.resize(size.expandedTo(window.minimumSizeHint()));
}

void chainTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

} // namespace mzc
