#pragma once

#include "core/editor/channel_table.h"
#include "core/records/setting_records.h"
#include "core/records/state_snapshot.h"

#include <QObject>

namespace mzc {

// Everything the radio holds, as the user edits it: the channel table and the
// setting records (the band and function settings and the five records), each at
// its start-up value until something changes it. Encoding reads it, decoding
// overwrites it.
class EditingState : public QObject, public SettingRecords {
    Q_OBJECT

public:
    explicit EditingState(QObject* parent = nullptr);

    ChannelTable channels;

    // While set, a write to the radio also sends the calibration block.
    bool calibrationUnlocked() const { return calibrationUnlocked_; }
    void setCalibrationUnlocked(bool unlocked);

    // Tells every view that the records or function settings were replaced
    // wholesale (after a read, an open or a loaded document).
    void notifyRecordsChanged() { emit recordsChanged(); }

    // The edited content as values, and putting such values back (undo and
    // redo): the rows in one change, then recordsChanged for every view.
    StateSnapshot snapshot() const;
    void restore(const StateSnapshot& snapshot);

signals:
    void recordsChanged();
    void calibrationLockChanged(bool unlocked);

private:
    bool calibrationUnlocked_ = false;
};

} // namespace mzc
