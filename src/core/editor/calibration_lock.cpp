/*
 * Tracks the two ways into calibration (a knock over three labels, or the access code) and the
 * double-click re-lock. The open or closed state itself is the calibrationUnlocked flag of
 * EditingState. Clicks carry their own times, and the knock window and the last re-lock click are
 * the only timing state kept here.
 */
#include "core/editor/calibration_lock.h"

#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"

#include <QCoreApplication>
#include <chrono>

namespace mzc {

namespace {

double steadySeconds() {
    using namespace std::chrono;
    // Seconds since the steady clock's epoch, as a fraction; only differences between them are
    // used.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

CalibrationLock::CalibrationLock(EditingState& state, QObject* parent)
    : QObject(parent)
    , state_(state)
    , clock_(steadySeconds) {
    connect(&state_, &EditingState::calibrationLockChanged, this, [this](bool unlocked) {
        // Any clearing of the flag elsewhere, such as a decode, closes the lock here too.
        if (!unlocked) {
            closeCalibrationLock();
        }
    });
}

bool CalibrationLock::isOpen() const {
    return state_.calibrationUnlocked();
}

bool CalibrationLock::knockPending(int label) const {
    return label >= 0 && label < knockLabelCount && knockPending_[static_cast<std::size_t>(label)];
}

void CalibrationLock::knock(int label, double t) {
    if (label < 0 || label >= knockLabelCount) {
        return;
    }
    const bool anyPending = knockPending_[0] || knockPending_[1] || knockPending_[2];
    if (!anyPending) {
        knockWindowStart_ = t;
    }
    // Example: labels 0 and 1 at 10.0 and 12.0, then label 2 at 14.9, open the lock; label 2 at
    // 15.5 instead is 5.5 seconds late.
    if (t - knockWindowStart_ > knockWindowSeconds) {
        // A late click starts a new window in which it alone is pending.
        knockPending_ = {};
        knockPending_[static_cast<std::size_t>(label)] = true;
        knockWindowStart_ = t;
        return;
    }
    knockPending_[static_cast<std::size_t>(label)] = true;
    if (knockPending_[0] && knockPending_[1] && knockPending_[2]) {
        openCalibrationLock();
    }
}

void CalibrationLock::openCalibrationLock() {
    state_.setCalibrationUnlocked(true);
    setRelockButtonVisible(true);
}

void CalibrationLock::closeCalibrationLock() {
    knockPending_ = {};
    relockClickTime_.reset();
    setRelockButtonVisible(false);
    // Runs again through calibrationLockChanged when the flag changes; then all
    // of the above is already done and the flag no longer changes.
    state_.setCalibrationUnlocked(false);
}

void CalibrationLock::relockClick(double t) {
    // The first click, or one a full second or more after the last, only records its time: 3.0
    // then 3.6 closes, 3.0 then 4.0 waits again.
    if (!relockClickTime_ || t - *relockClickTime_ >= relockSeconds) {
        relockClickTime_ = t;
        return;
    }
    relockClickTime_.reset();
    closeCalibrationLock();
}

bool CalibrationLock::enterAccessCode(const QString& code, Prompter& prompter) {
    if (code == QLatin1String("5307")) {
        // Opens without the re-lock button and leaves the knock state as it is.
        state_.setCalibrationUnlocked(true);
        return true;
    }
    prompter.localMessageBox(
        QCoreApplication::translate("mzc::CalibrationLock", "密码错误，请与管理员联系！"),
        MessageType::Critical, QString());
    return false;
}

void CalibrationLock::setRelockButtonVisible(bool visible) {
    if (relockButtonVisible_ == visible) {
        return;
    }
    relockButtonVisible_ = visible;
    emit relockButtonVisibleChanged(visible);
}

} // namespace mzc
