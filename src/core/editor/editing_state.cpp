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

StateSnapshot EditingState::snapshot() const {
    return StateSnapshot{channels.rows(), functionSettings, optionalFunctions, keySettings,
                         embeddedInfo,    testFrequencies,  powerCalibration};
}

void EditingState::restore(const StateSnapshot& snapshot) {
    channels.setRows(snapshot.channels);
    functionSettings = snapshot.functionSettings;
    optionalFunctions = snapshot.optionalFunctions;
    keySettings = snapshot.keySettings;
    embeddedInfo = snapshot.embeddedInfo;
    testFrequencies = snapshot.testFrequencies;
    powerCalibration = snapshot.powerCalibration;
    notifyRecordsChanged();
}

} // namespace mzc
