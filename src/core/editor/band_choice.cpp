/*
 * Keeps the selected band (model) and the band the channel table was confirmed for
 * (confirmedModelIndex) in step: choosing another band goes through a prompt, while loading sets
 * both without asking.
 */
#include "core/editor/band_choice.h"

#include "core/records/band_list.h"
#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"

#include <QCoreApplication>

namespace mzc {

QString bandChangeQuestion() {
    return QCoreApplication::translate("mzc::BandChoice", "改变频段将清除频道列表，确定吗？");
}

QString bandChangeTitle() {
    return QCoreApplication::translate("mzc::BandChoice", "注意！");
}

BandChange chooseBand(EditingState& state, int position, Prompter& prompter) {
    // A position outside the band list changes nothing and counts as Unchanged.
    if (position < 0 || position >= bandCount) {
        return BandChange::Unchanged;
    }
    FunctionSettings& settings = state.functionSettings;
    // Writing model again brings the selection back to the confirmed band; refreshBandMarks
    // signals only if the band it reports has changed.
    if (position == settings.confirmedModelIndex) {
        settings.model = position;
        state.channels.refreshBandMarks();
        return BandChange::Unchanged;
    }
    const int answer =
        prompter.localMessageBox(bandChangeQuestion(), MessageType::OkCancelQuestion, bandChangeTitle());
    if (answer != ButtonId::Ok) {
        // Channels outside the new band would stay under its limits otherwise.
        settings.model = settings.confirmedModelIndex;
        state.channels.refreshBandMarks();
        return BandChange::Kept;
    }
    state.channels.clearGrid();
    settings.confirmedModelIndex = position;
    settings.model = position;
    return BandChange::Cleared;
}

// An out-of-range position is ignored. A snapshot has no table, so no marks are refreshed here,
// unlike the EditingState overload.
void loadBand(StateSnapshot& values, int position) {
    if (position < 0 || position >= bandCount) {
        return;
    }
    values.functionSettings.confirmedModelIndex = position;
    values.functionSettings.model = position;
}

void loadBand(EditingState& state, int position) {
    if (position < 0 || position >= bandCount) {
        return;
    }
    state.functionSettings.confirmedModelIndex = position;
    state.functionSettings.model = position;
    state.channels.refreshBandMarks();
}

} // namespace mzc
