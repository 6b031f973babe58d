#pragma once

#include "common/scripted_prompter.h"
#include "core/editor/editing_state.h"
#include "core/editor/calibration_lock.h"
#include "gui/dialogs/dialog_set.h"

namespace mzc::test {

// The editing state with its calibration lock and every setting dialog, created
// hidden as at start-up; messages go to a scripted prompter.
struct DialogFixture {
    EditingState state;
    CalibrationLock lock{state};
    ScriptedPrompter prompter;
    DialogSet dialogs{state, lock, prompter, nullptr};
};

} // namespace mzc::test
