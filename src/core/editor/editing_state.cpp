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
    StateSnapshot values;
    static_cast<SettingRecords&>(values) = *this;
    values.channels = channels.rows();
    return values;
}

void EditingState::restore(const StateSnapshot& snapshot) {
    channels.setRows(snapshot.channels);
    static_cast<SettingRecords&>(*this) = snapshot;
    notifyRecordsChanged();
}

} // namespace mzc
