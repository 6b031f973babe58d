/*
 * Provides a pair of stacked arrow buttons that report clicks as steps of +1 or -1 without
 * changing any value themselves. The owner works out the new value and passes it back through
 * setValue. setValue clamps that value to the range and disables whichever arrow would go past an
 * end of it.
 */
#include "gui/dialogs/up_down_control.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace mzc {

namespace {

QToolButton* makeArrow(const QString& name, Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    // Auto-repeat makes a held arrow emit clicked over and over, one step each time.
    button->setAutoRepeat(true);
    // The arrows take no focus, so keyboard focus stays in the owner's box.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    button->setFixedWidth(18);
    return button;
}

} // namespace

UpDownControl::UpDownControl(const QString& name, int minimum, int maximum, QWidget* parent)
    : QWidget(parent)
    , minimum_(minimum)
    , maximum_(maximum)
    , value_(minimum) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    up_ = makeArrow(QStringLiteral("up"), Qt::UpArrow, this);
    down_ = makeArrow(QStringLiteral("down"), Qt::DownArrow, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(-1); });
    // Sets the arrows' enabled states for the starting value; only value_ was set before.
    setValue(minimum);
}

void UpDownControl::setValue(int value) {
    value_ = std::clamp(value, minimum_, maximum_);
    // With a range of 0..300, a value of 400 clamps to 300 and disables up, and -5 clamps to 0 and
    // disables down.
    up_->setEnabled(value_ < maximum_);
    down_->setEnabled(value_ > minimum_);
}

} // namespace mzc
