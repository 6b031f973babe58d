/*
 * Creates each setting dialog of the main window on its first request and keeps it in a QPointer
 * slot. Every creating accessor goes through adopt(), which stores the dialog, gives setting
 * dialogs the current edit history and calls the creation hook. setHistory() later passes a new
 * history to the dialogs already created. A QPointer slot turns null if its dialog is deleted
 * elsewhere, so the next request builds a new one, and the destructor deletes only those still
 * alive.
 */
#include "gui/dialogs/dialog_set.h"

#include "gui/dialogs/access_code_dialog.h"
#include "gui/dialogs/embedded_info_dialog.h"
#include "gui/dialogs/key_settings_dialog.h"
#include "gui/dialogs/optional_functions_dialog.h"
#include "gui/dialogs/power_calibration_dialog.h"
#include "gui/dialogs/test_frequency_dialog.h"

#include <type_traits>

namespace mzc {

DialogSet::DialogSet(EditingState& state, CalibrationLock& lock, Prompter& prompter, QWidget* mainWindow)
    : state_(state)
    , lock_(lock)
    , prompter_(prompter)
    , mainWindow_(mainWindow) {}

// Deleting through createdWindows() touches only dialogs still alive and creates none just to
// destroy it.
DialogSet::~DialogSet() {
    for (QWidget* window : createdWindows()) {
        delete window;
    }
}

template <typename Dialog> Dialog* DialogSet::adopt(QPointer<Dialog>& slot, Dialog* dialog) {
    slot = dialog;
    // A dialog type not derived from SettingDialog skips this step at compile time.
    if constexpr (std::is_base_of_v<SettingDialog, Dialog>) {
        dialog->setHistory(history_);
    }
    // The hook may be unset; a dialog created before setCreationHook() is never handed to it
    // afterwards.
    if (created_) {
        created_(dialog);
    }
    return dialog;
}

void DialogSet::setHistory(EditHistory* history) {
    history_ = history;
    // Only these five slots take the history; a null slot is a dialog not created yet, which
    // adopt() gives the history when it is.
    for (SettingDialog* dialog : std::initializer_list<SettingDialog*>{powerCalibration_, testFrequencies_,
                                                                      optionalFunctions_, keySettings_, embeddedInfo_}) {
        if (dialog) {
            dialog->setHistory(history);
        }
    }
}

void DialogSet::openOptionalFunctions() { optionalFunctions()->open(); }
void DialogSet::openKeySettings() { keySettings()->open(); }
void DialogSet::openEmbeddedInfo() { embeddedInfo()->open(); }
void DialogSet::openDebugCalibration() { powerCalibration()->open(); }
void DialogSet::openTestFrequencies() { testFrequencies()->open(); }
void DialogSet::openAccessCode() { accessCode()->open(); }

PowerCalibrationDialog* DialogSet::powerCalibration() {
    if (powerCalibration_) {
        return powerCalibration_;
    }
    auto* dialog = new PowerCalibrationDialog(state_, mainWindow_);
    // The calibration dialog's request opens the access code dialog, creating it if needed; the
    // connection belongs to the calibration dialog and ends when it is destroyed.
    QObject::connect(dialog, &PowerCalibrationDialog::accessCodeRequested, dialog, [this] { openAccessCode(); });
    return adopt(powerCalibration_, dialog);
}

AccessCodeDialog* DialogSet::accessCode() {
    return accessCode_ ? accessCode_.data() : adopt(accessCode_, new AccessCodeDialog(lock_, prompter_, mainWindow_));
}

TestFrequencyDialog* DialogSet::testFrequencies() {
    return testFrequencies_ ? testFrequencies_.data()
                            : adopt(testFrequencies_, new TestFrequencyDialog(state_, prompter_, mainWindow_));
}

OptionalFunctionsDialog* DialogSet::optionalFunctions() {
    return optionalFunctions_
               ? optionalFunctions_.data()
               : adopt(optionalFunctions_, new OptionalFunctionsDialog(state_, lock_, prompter_, mainWindow_));
}

KeySettingsDialog* DialogSet::keySettings() {
    return keySettings_ ? keySettings_.data() : adopt(keySettings_, new KeySettingsDialog(state_, mainWindow_));
}

EmbeddedInfoDialog* DialogSet::embeddedInfo() {
    return embeddedInfo_ ? embeddedInfo_.data() : adopt(embeddedInfo_, new EmbeddedInfoDialog(state_, mainWindow_));
}

OptionalFunctionsDialog* DialogSet::existingOptionalFunctions() const { return optionalFunctions_; }

QList<QWidget*> DialogSet::windows() {
    // Calling this builds every dialog that does not exist yet.
    return {powerCalibration(), accessCode(), testFrequencies(), optionalFunctions(), keySettings(), embeddedInfo()};
}

QList<QWidget*> DialogSet::createdWindows() const {
    QList<QWidget*> list;
    for (QWidget* window : std::initializer_list<QWidget*>{powerCalibration_, accessCode_, testFrequencies_,
                                                           optionalFunctions_, keySettings_, embeddedInfo_}) {
        if (window) {
            list << window;
        }
    }
    return list;
}

} // namespace mzc
