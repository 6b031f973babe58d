#pragma once

// Every top-level window of the program, for tests that walk all of them: the
// main window, its setting dialogs and the windows it makes on first use.

#include "gui/app/about_box.h"
#include "gui/app/main_window.h"
#include "gui/dialogs/backups_dialog.h"
#include "gui/dialogs/bench_dialog.h"
#include "gui/dialogs/compare_radio_dialog.h"
#include "gui/dialogs/diagnose_dialog.h"
#include "gui/dialogs/dialog_set.h"
#include "gui/dialogs/fleet_write_dialog.h"
#include "gui/dialogs/log_database_dialog.h"
#include "gui/dialogs/programming_log_dialog.h"
#include "gui/dialogs/radio_update_dialog.h"

#include <QList>
#include <QWidget>

namespace mzc::test {

// The windows, each made where it was not yet; the main window first.
inline QList<QWidget*> allWindows(MainWindow& window) {
    QList<QWidget*> windows{&window};
    windows += window.dialogs().windows();
    windows << window.aboutBox() << window.fleetWriteDialog() << window.backupsDialog()
            << window.programmingLogDialog() << window.logDatabaseDialog() << window.benchDialog()
            << window.radioUpdateDialog() << window.compareRadioDialog() << window.diagnoseDialog();
    return windows;
}

// The names of those windows (their objectNames), in the same order, for data tables.
inline QStringList allWindowNames(MainWindow& window) {
    QStringList names;
    for (const QWidget* shown : allWindows(window)) {
        names << shown->objectName();
    }
    return names;
}

inline QWidget* windowNamed(MainWindow& window, const QString& name) {
    for (QWidget* shown : allWindows(window)) {
        if (shown->objectName() == name) {
            return shown;
        }
    }
    return nullptr;
}

} // namespace mzc::test
