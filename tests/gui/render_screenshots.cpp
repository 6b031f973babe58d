// Renders the main window and the optional functions dialog in each interface
// language to PNG files, for the documentation. With --all it also renders every
// other window and each menu of the main window, for reading all texts at once;
// with --dark only the main window in the dark appearance (main-window-dark-*),
// with --large only the main window on a 200 % screen (main-window-200-*).
// Usage: mzc216-screenshots <output folder> [--all | --dark | --large]
#include "core/project/parameter_file.h"
#include "gui/app/about_box.h"
#include "gui/app/appearance.h"
#include "gui/dialogs/backups_dialog.h"
#include "gui/dialogs/fleet_write_dialog.h"
#include "gui/app/main_window.h"
#include "gui/dialogs/dialog_set.h"
#include "gui/dialogs/optional_functions_dialog.h"
#include "common/scripted_prompter.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool large = argc == 3 && std::strcmp(argv[2], "--large") == 0;
    if (large) {
        // Every window twice its size, as on a 200 % desktop.
        qputenv("QT_SCALE_FACTOR", "2");
    }
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool all = args.size() == 3 && args.at(2) == QLatin1String("--all");
    const bool dark = args.size() == 3 && args.at(2) == QLatin1String("--dark");
    if (args.size() != 2 && !all && !dark && !large) {
        std::fprintf(stderr, "usage: mzc216-screenshots <output folder> [--all | --dark | --large]\n");
        return 2;
    }
    const QDir out(args.at(1));
    QTemporaryDir config;
    const struct {
        quint8 language;
        const char* suffix;
    } shots[] = {{0, "zh-hans"}, {1, "en"}, {2, "zh-hant"}};
    // Shows a window, waits until it is painted and saves it; false on failure.
    const auto save = [&out](QWidget& shown, const QString& name) {
        shown.show();
        if (!QTest::qWaitForWindowExposed(&shown)) {
            std::fprintf(stderr, "%s was not shown\n", qUtf8Printable(name));
            return false;
        }
        QTest::qWait(50);
        const QString path = out.filePath(name);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !shown.grab().save(&file, "PNG") || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
            return false;
        }
        std::printf("%s\n", qUtf8Printable(path));
        return true;
    };
    for (const auto& shot : shots) {
        const QString parameters = config.filePath(QStringLiteral("parameter"));
        mzc::ParameterFile::write(parameters, {0, 0, shot.language, {}});
        mzc::test::ScriptedPrompter prompter;
        mzc::MainWindow window({&prompter, nullptr, parameters, {}, {}, config.filePath(QStringLiteral("backups")), {}});
        // A few channels, so the screenshot shows what a programmed radio looks like.
        auto& table = window.editingState().channels;
        const char* frequencies[] = {"435.12500", "436.00625", "438.50000", "446.00625"};
        for (int i = 0; i < 4; ++i) {
            mzc::ChannelRow row;
            row.rxFrequency = QString::fromLatin1(frequencies[i]);
            row.txFrequency = row.rxFrequency;
            row.rxQtDqt = i == 1 ? mzc::Signalling::fromCode(QStringLiteral("88.5")) : mzc::Signalling::off();
            row.txQtDqt = i == 2 ? mzc::Signalling::fromCode(QStringLiteral("D023N")) : mzc::Signalling::off();
            row.optionIndex = {static_cast<qint16>(i % 2), 1, 1, static_cast<qint16>(i == 3 ? 0 : 1)};
            table.setRow(i + 1, row);
        }
        const QString suffix = QString::fromLatin1(shot.suffix);
        if (dark || large) {
            if (dark) {
                window.appearance().choose(mzc::Appearance::Dark);
                // The windows take the palette as the event loop turns.
                QCoreApplication::processEvents();
            }
            const QString look = QString::fromLatin1(dark ? "dark" : "200");
            if (!save(window, QStringLiteral("main-window-%1-%2.png").arg(look, suffix))) {
                return 1;
            }
            window.hide();
            continue;
        }
        if (!save(window, QStringLiteral("main-window-%1.png").arg(suffix))) {
            return 1;
        }
        window.dialogs().openOptionalFunctions();
        QWidget* optional = window.dialogs().optionalFunctions();
        if (!save(*optional, QStringLiteral("optional-functions-%1.png").arg(suffix))) {
            return 1;
        }
        optional->hide();
        if (all) {
            for (QWidget* dialog : window.dialogs().windows()) {
                if (dialog != optional &&
                    !save(*dialog, QStringLiteral("%1-%2.png").arg(dialog->objectName(), suffix))) {
                    return 1;
                }
                dialog->hide();
            }
            if (!save(*window.aboutBox(), QStringLiteral("about-%1.png").arg(suffix))) {
                return 1;
            }
            window.aboutBox()->hide();
            window.fleetWriteDialog()->present();
            if (!save(*window.fleetWriteDialog(), QStringLiteral("frmFleetWrite-%1.png").arg(suffix))) {
                return 1;
            }
            window.fleetWriteDialog()->hide();
            window.backupsDialog()->present();
            if (!save(*window.backupsDialog(), QStringLiteral("frmBackups-%1.png").arg(suffix))) {
                return 1;
            }
            window.backupsDialog()->hide();
            for (QAction* entry : window.menuBar()->actions()) {
                QMenu* menu = entry->menu();
                if (!menu) {
                    continue;
                }
                menu->popup(window.mapToGlobal(QPoint(0, 0)));
                if (!save(*menu, QStringLiteral("menu-%1-%2.png").arg(menu->objectName(), suffix))) {
                    return 1;
                }
                menu->hide();
            }
        }
        window.hide();
    }
    return 0;
}
