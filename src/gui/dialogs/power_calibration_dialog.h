#pragma once

#include "gui/dialogs/setting_dialog.h"

class QLabel;
class QSlider;

namespace mzc {

class CalibrationLock;

// Form2: the high and low transmit power calibration, two sliders over a byte's values that
// take input only while the calibration lock is open. OK stores both values; the
// close box (or Escape) stores nothing. The small "..." button next to OK offers
// the access code dialog (signal accessCodeRequested).
class PowerCalibrationDialog : public SettingDialog {
    Q_OBJECT

public:
    PowerCalibrationDialog(EditingState& state, QWidget* parent);

signals:
    void accessCodeRequested();

protected:
    void fill() override;
    void store() override;

private:
    void followLock(bool unlocked);

    QSlider* high_;
    QSlider* low_;
    QLabel* highValue_;
    QLabel* lowValue_;
};

} // namespace mzc
