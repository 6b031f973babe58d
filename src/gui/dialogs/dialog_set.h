#pragma once

#include <QList>
#include <QPointer>

class QWidget;

namespace mzc {

class AccessCodeDialog;
class CalibrationLock;
class EditHistory;
class EditingState;
class EmbeddedInfoDialog;
class KeySettingsDialog;
class OptionalFunctionsDialog;
class PowerCalibrationDialog;
class Prompter;
class TestFrequencyDialog;

// The setting dialogs of the main window, created hidden at once and kept until
// the set is destroyed. Each open... call fills its dialog from the record and
// shows it, or brings it to the front when it is already open. The state, the
// lock and the prompter must outlive the set; the dialogs are top-level windows
// owned by the main window (when given) and deleted with the set.
class DialogSet {
public:
    DialogSet(EditingState& state, CalibrationLock& lock, Prompter& prompter, QWidget* mainWindow);
    ~DialogSet();
    DialogSet(const DialogSet&) = delete;
    DialogSet& operator=(const DialogSet&) = delete;

    void openOptionalFunctions(); // menu item mnudtmf
    void openKeySettings();       // menu item Key_enactment
    void openEmbeddedInfo();      // menu item mnusetin
    void openDebugCalibration();  // menu item mnudebug
    void openTestFrequencies();   // menu item mnutestfre
    void openAccessCode();        // offered by the calibration dialog

    // Every OK of a setting dialog becomes one undo step of history.
    void setHistory(EditHistory* history);

    // The top-level dialogs in the order Form2, Form3, Form4, Form5, Form6, Form7.
    QList<QWidget*> windows() const;

    PowerCalibrationDialog* powerCalibration() const;
    AccessCodeDialog* accessCode() const;
    TestFrequencyDialog* testFrequencies() const;
    OptionalFunctionsDialog* optionalFunctions() const;
    KeySettingsDialog* keySettings() const;
    EmbeddedInfoDialog* embeddedInfo() const;

private:
    QPointer<PowerCalibrationDialog> powerCalibration_;
    QPointer<AccessCodeDialog> accessCode_;
    QPointer<TestFrequencyDialog> testFrequencies_;
    QPointer<OptionalFunctionsDialog> optionalFunctions_;
    QPointer<KeySettingsDialog> keySettings_;
    QPointer<EmbeddedInfoDialog> embeddedInfo_;
};

} // namespace mzc
