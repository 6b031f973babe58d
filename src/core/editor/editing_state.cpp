#include "core/editor/editing_state.h"

namespace mzc {

EditingState::EditingState(QObject* parent)
    : QObject(parent) {}

void EditingState::setCalibrationUnlocked(bool unlocked) {
    if (calibrationUnlocked_ == unlocked) {
        return;
    }
    calibrationUnlocked_ = unlocked;
    emit calibrationLockChanged(unlocked);
}

} // namespace mzc
