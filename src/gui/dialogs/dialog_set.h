#pragma once

#include <QList>
#include <QPointer>
#include <functional>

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

// The setting dialogs of the main window, each created hidden when it is first
// needed (so the program starts without building them) and kept until the set is
// destroyed. Each open... call fills its dialog from the record and shows it, or
// brings it to the front when it is already open. The state, the lock and the
// prompter must outlive the set; the dialogs are top-level windows owned by the
// main window (when given) and deleted with the set.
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
    // Called with each dialog as it is created (the window's language reaches it there).
    void setCreationHook(std::function<void(QWidget*)> hook) { created_ = std::move(hook); }

    // Every dialog, created where it was not yet, in the order Form2, Form3, Form4,
    // Form5, Form6, Form7.
    QList<QWidget*> windows();
    // The dialogs created so far, in the same order.
    QList<QWidget*> createdWindows() const;

    // Each dialog, created when it does not exist yet.
    PowerCalibrationDialog* powerCalibration();
    AccessCodeDialog* accessCode();
    TestFrequencyDialog* testFrequencies();
    OptionalFunctionsDialog* optionalFunctions();
    KeySettingsDialog* keySettings();
    EmbeddedInfoDialog* embeddedInfo();
    // The Optional functions dialog when it exists; null otherwise.
    OptionalFunctionsDialog* existingOptionalFunctions() const;

private:
    // Hands a new dialog to history and the hook, and keeps it.
    template <typename Dialog> Dialog* adopt(QPointer<Dialog>& slot, Dialog* dialog);

    EditingState& state_;
    CalibrationLock& lock_;
    Prompter& prompter_;
    QWidget* mainWindow_;
    EditHistory* history_ = nullptr;
    std::function<void(QWidget*)> created_;
    QPointer<PowerCalibrationDialog> powerCalibration_;
    QPointer<AccessCodeDialog> accessCode_;
    QPointer<TestFrequencyDialog> testFrequencies_;
    QPointer<OptionalFunctionsDialog> optionalFunctions_;
    QPointer<KeySettingsDialog> keySettings_;
    QPointer<EmbeddedInfoDialog> embeddedInfo_;
};

} // namespace mzc
