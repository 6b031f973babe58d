#include "gui/dialogs/power_calibration_dialog.h"

#include "core/editor/editing_state.h"
#include "core/records/record_fields.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/dialogs/field_controls.h"
#include "gui/dialogs/twips.h"
#include "gui/i18n/caption_catalogue.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QShortcut>
#include <QPalette>
#include <QSlider>
#include <QToolButton>

namespace mzc {

namespace {

struct PowerFrame {
    QGroupBox* frame;
    QSlider* slider;
    QLabel* value;
};

// One frame of window form: its designed caption, the value label above the middle
// of the slider, the minimum caption at its left end and the maximum caption at its
// right end.
PowerFrame makePowerFrame(const RecordField& field, const QString& valueName, const QString& lowName,
                          const QString& highName, QWidget* parent) {
    const QString form = QString::fromLatin1(field.widget.window);
    const QString frameName = QString::fromLatin1(field.widget.caption);
    QGroupBox* frame = makeFrame(frameName, designedText(form, frameName), parent);
    auto* slider = new QSlider(Qt::Horizontal, frame);
    slider->setObjectName(controlName(field));
    slider->setRange(0, field.count - 1);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    slider->setMinimumWidth(twips(2775));
    // A locked slider's filled groove is grey rather than the accent colour, so it looks locked.
    QPalette palette = slider->palette();
    palette.setColor(QPalette::Disabled, QPalette::Highlight, palette.color(QPalette::Disabled, QPalette::Mid));
    slider->setPalette(palette);
    auto* value = new QLabel(frame);
    value->setObjectName(valueName);
    value->setAlignment(Qt::AlignCenter);
    QObject::connect(slider, &QSlider::valueChanged, value,
                     [value](int position) { value->setText(QString::number(position)); });

    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(twips(240), twips(120), twips(240), twips(120));
    grid->addWidget(value, 0, 1);
    grid->addWidget(makeCaption(lowName, designedText(form, lowName), slider, frame), 1, 0);
    grid->addWidget(slider, 1, 1);
    grid->addWidget(makeCaption(highName, designedText(form, highName), nullptr, frame), 1, 2);
    grid->setColumnStretch(1, 1);
    return {frame, slider, value};
}

} // namespace

PowerCalibrationDialog::PowerCalibrationDialog(EditingState& state, QWidget* parent)
    : SettingDialog(QStringLiteral("Form2"), designedTitle(QStringLiteral("Form2")), state, Buttons::OkCancel,
                    parent) {
    const PowerFrame high = makePowerFrame(recordField("txHightPower"), QStringLiteral("Lblpower1"),
                                           QStringLiteral("Label3"), QStringLiteral("Label7"), this);
    const PowerFrame low = makePowerFrame(recordField("txLowPower"), QStringLiteral("Lblpower3"),
                                          QStringLiteral("Label6"), QStringLiteral("Label8"), this);
    high_ = high.slider;
    low_ = low.slider;
    highValue_ = high.value;
    lowValue_ = low.value;
    contentLayout()->setContentsMargins(twips(480), twips(120), twips(480), twips(120));
    contentLayout()->addWidget(high.frame);
    contentLayout()->addSpacing(twips(225));
    contentLayout()->addWidget(low.frame);

    // The access code: a small button beside OK and Ctrl+Shift+P.
    auto* code = new QToolButton(this);
    code->setObjectName(QStringLiteral("cmdPassword"));
    code->setText(QStringLiteral("..."));
    code->setToolTip(designedText(objectName(), code->objectName(), CaptionProperty::ToolTip));
    code->setFocusPolicy(Qt::StrongFocus);
    buttonRow()->insertWidget(buttonRow()->count() - 1, code, 0, Qt::AlignVCenter);
    connect(code, &QToolButton::clicked, this, &PowerCalibrationDialog::accessCodeRequested);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), this);
    connect(shortcut, &QShortcut::activated, this, &PowerCalibrationDialog::accessCodeRequested);

    connect(&state, &EditingState::calibrationLockChanged, this, &PowerCalibrationDialog::followLock);
    fill();
}

void PowerCalibrationDialog::followLock(bool unlocked) {
    high_->setEnabled(unlocked);
    low_->setEnabled(unlocked);
    // The value above a locked slider is greyed with it, so the pair reads as locked.
    highValue_->setEnabled(unlocked);
    lowValue_->setEnabled(unlocked);
}

void PowerCalibrationDialog::fill() {
    followLock(state().calibrationUnlocked());
    high_->setValue(recordField("txHightPower").positionOf(state()));
    low_->setValue(recordField("txLowPower").positionOf(state()));
    // A slider that keeps its value sends no change; the labels are set here too.
    highValue_->setText(QString::number(high_->value()));
    lowValue_->setText(QString::number(low_->value()));
}

void PowerCalibrationDialog::store() {
    recordField("txHightPower").positionRef(state()) = high_->value();
    recordField("txLowPower").positionRef(state()) = low_->value();
}

} // namespace mzc
