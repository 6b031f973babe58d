/*
 * Pairs a free text box with an up/down control and keeps the two in step. Typing in the box moves
 * the control to the box's value. A click on the control, or an Up or Down key in the box, asks
 * ScanDelay::step for the next text and writes it into the box, and that in turn moves the
 * control. text() gives back the text last passed to setText for as long as the box still shows
 * its displayed form.
 */
#include "gui/dialogs/scan_delay_field.h"

#include "core/records/scan_delay.h"
#include "gui/dialogs/up_down_control.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace mzc {

ScanDelayField::ScanDelayField(const QString& boxName, const QString& controlName, QWidget* parent)
    : QWidget(parent) {
    box_ = new QLineEdit(this);
    box_->setObjectName(boxName);
    // The minimum width fits four digits plus a fixed margin for the frame.
    box_->setMinimumWidth(box_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    control_ = new UpDownControl(controlName, ScanDelay::minimum, ScanDelay::maximum, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(box_, 1);
    layout->addWidget(control_);
    setFocusProxy(box_);

    // The control only follows the box's text, so every change from any source ends here.
    connect(box_, &QLineEdit::textChanged, control_,
            [this](const QString& text) { control_->setValue(ScanDelay::controlValue(text)); });
    connect(control_, &UpDownControl::stepped, this, &ScanDelayField::step);
    box_->installEventFilter(this);
}

QString ScanDelayField::text() const {
    const QString shown = box_->text();
    // Compares against the shown form of given_, so an untouched box returns given_ unchanged even
    // when the display differs from it.
    return shown == ScanDelay::shownText(given_) ? given_ : shown;
}

void ScanDelayField::setText(const QString& text) {
    given_ = text;
    box_->setText(ScanDelay::shownText(text));
    control_->setValue(ScanDelay::controlValue(text));
}

void ScanDelayField::step(int delta) {
    // An empty result from ScanDelay::step leaves the box as it is.
    if (const auto next = ScanDelay::step(box_->text(), delta)) {
        box_->setText(*next);
    }
}

bool ScanDelayField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? 1 : -1);
            // The key is consumed so the line edit does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace mzc
