#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace mzc {

class EditingState;
class Prompter;

// The lock in front of the transmit power calibration. While it is open the
// calibration sliders take input and a write to the radio also sends the
// calibration block (EditingState::calibrationUnlocked).
//
// It opens by a knock (clicks on three particular labels of the optional
// functions' scan frame, in any order, within five seconds) or by the access
// code. Opening by the knock also shows the re-lock button (tool bar button 7);
// two clicks on that button less than a second apart close the lock again. Every
// decode of an image closes it as well, because decoding clears the flag in the
// editing state and the lock follows that.
//
// Times are seconds on a steady clock, taken as they are: no jump at midnight
// and no rounding to whole seconds, so "within five seconds" and "less than a
// second apart" hold exactly. The widgets ask now(); tests pass their own times
// to knock() and relockClick().
class CalibrationLock : public QObject {
    Q_OBJECT

public:
    static constexpr int knockLabelCount = 3;
    static constexpr double knockWindowSeconds = 5.0;
    static constexpr double relockSeconds = 1.0;

    using Clock = std::function<double()>;

    explicit CalibrationLock(EditingState& state, QObject* parent = nullptr);

    bool isOpen() const;
    bool relockButtonVisible() const { return relockButtonVisible_; }

    // A click on knock label 0..2 at time t. Completing the knock opens the lock.
    void knock(int label, double t);
    bool knockPending(int label) const;

    // Sets calibrationUnlocked and shows the re-lock button.
    void openCalibrationLock();
    // Clears calibrationUnlocked and the knock, and hides the re-lock button.
    void closeCalibrationLock();

    // A click on the re-lock button at time t; the second of two clicks less
    // than a second apart closes the lock.
    void relockClick(double t);

    // The access code dialog's OK: the right code opens the lock without
    // showing the re-lock button; any other text is refused with a message.
    // Returns whether the lock opened.
    bool enterAccessCode(const QString& code, Prompter& prompter);

    double now() const { return clock_(); }
    void setClock(Clock clock) { clock_ = std::move(clock); }

signals:
    void relockButtonVisibleChanged(bool visible);

private:
    void setRelockButtonVisible(bool visible);

    EditingState& state_;
    Clock clock_;
    std::array<bool, knockLabelCount> knockPending_{};
    double knockWindowStart_ = 0;
    std::optional<double> relockClickTime_;
    bool relockButtonVisible_ = false;
};

} // namespace mzc
