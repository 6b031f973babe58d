#include "core/editor/editing_state.h"

#include "core/records/band_limits.h"

namespace mzc {

EditingState::EditingState(QObject* parent)
    : QObject(parent) {
    // The channels are marked against the band selected now; every change of the
    // band comes with a change of the rows or ends with recordsChanged.
    channels.setBandSource([this] { return bandLimits(functionSettings.model); });
    connect(this, &EditingState::recordsChanged, &channels, &ChannelTable::refreshBandMarks);
}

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
    // The band first: the rows are then announced with the marks of their band.
    static_cast<SettingRecords&>(*this) = snapshot;
    channels.setRows(snapshot.channels);
    notifyRecordsChanged();
}

} // namespace mzc
