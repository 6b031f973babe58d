#include "gui/app/recent_files_menu.h"

#include "gui/app/project_commands.h"

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QMenu>

namespace mzc {

namespace {
// The widest an item's path is shown; longer paths lose their middle.
constexpr int shownPathWidth = 480;
} // namespace

RecentFilesMenu::RecentFilesMenu(QMenu* menu, QAction* clearAction, ProjectCommands& project,
                                 std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent)
    , menu_(menu)
    , clearAction_(clearAction)
    , project_(project)
    , open_(std::move(open)) {
    menu_->setToolTipsVisible(true);
    separator_ = menu_->insertSeparator(clearAction_);
    connect(&project_, &ProjectCommands::recentFilesChanged, this, &RecentFilesMenu::rebuild);
    rebuild();
}

void RecentFilesMenu::rebuild() {
    // The list may change from inside one of its own items (a file that is gone):
    // the old items leave the menu now and are deleted once their signal is over.
    for (QAction* old : std::as_const(fileActions_)) {
        menu_->removeAction(old);
        old->deleteLater();
    }
    fileActions_.clear();
    const QStringList& files = project_.recentFiles().entries();
    const QFontMetrics metrics(menu_->font());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString shown = QDir::toNativeSeparators(files[i]);
        // "&1 /path/file.DAT": the number is the item's key; an "&" of the path is shown as itself.
        const QString text = QStringLiteral("&%1  %2").arg(i + 1).arg(
            metrics.elidedText(shown, Qt::ElideMiddle, shownPathWidth).replace(u'&', QStringLiteral("&&")));
        auto* action = new QAction(text, menu_);
        action->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i + 1));
        action->setToolTip(shown);
        const QString path = files[i];
        connect(action, &QAction::triggered, this, [this, path] { open_(path); });
        menu_->insertAction(separator_, action);
        fileActions_.append(action);
    }
    separator_->setVisible(!fileActions_.isEmpty());
}

} // namespace mzc
