#include "gui/dialogs/dialog_set.h"

#include "gui/dialogs/access_code_dialog.h"
#include "gui/dialogs/embedded_info_dialog.h"
#include "gui/dialogs/key_settings_dialog.h"
#include "gui/dialogs/optional_functions_dialog.h"
#include "gui/dialogs/power_calibration_dialog.h"
#include "gui/dialogs/test_frequency_dialog.h"

namespace mzc {

DialogSet::DialogSet(EditingState& state, CalibrationLock& lock, Prompter& prompter, QWidget* mainWindow)
    : powerCalibration_(new PowerCalibrationDialog(state, mainWindow))
    , accessCode_(new AccessCodeDialog(lock, prompter, mainWindow))
    , testFrequencies_(new TestFrequencyDialog(state, prompter, mainWindow))
    , optionalFunctions_(new OptionalFunctionsDialog(state, lock, prompter, mainWindow))
    , keySettings_(new KeySettingsDialog(state, mainWindow))
    , embeddedInfo_(new EmbeddedInfoDialog(state, mainWindow)) {
    QObject::connect(powerCalibration_, &PowerCalibrationDialog::accessCodeRequested, accessCode_,
                     [this] { openAccessCode(); });
}

DialogSet::~DialogSet() {
    for (QWidget* window : windows()) {
        delete window;
    }
}

void DialogSet::setHistory(EditHistory* history) {
    for (SettingDialog* dialog : std::initializer_list<SettingDialog*>{powerCalibration_, testFrequencies_, optionalFunctions_,
                                                                      keySettings_, embeddedInfo_}) {
        dialog->setHistory(history);
    }
}

void DialogSet::openOptionalFunctions() { optionalFunctions_->open(); }
void DialogSet::openKeySettings() { keySettings_->open(); }
void DialogSet::openEmbeddedInfo() { embeddedInfo_->open(); }
void DialogSet::openDebugCalibration() { powerCalibration_->open(); }
void DialogSet::openTestFrequencies() { testFrequencies_->open(); }
void DialogSet::openAccessCode() { accessCode_->open(); }

PowerCalibrationDialog* DialogSet::powerCalibration() const { return powerCalibration_; }
AccessCodeDialog* DialogSet::accessCode() const { return accessCode_; }
TestFrequencyDialog* DialogSet::testFrequencies() const { return testFrequencies_; }
OptionalFunctionsDialog* DialogSet::optionalFunctions() const { return optionalFunctions_; }
KeySettingsDialog* DialogSet::keySettings() const { return keySettings_; }
EmbeddedInfoDialog* DialogSet::embeddedInfo() const { return embeddedInfo_; }

QList<QWidget*> DialogSet::windows() const {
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
