#pragma once

#include <QObject>
#include <functional>

class QAction;
class QMenu;

namespace mzc {

class ProjectCommands;

// The Open Recent submenu: one item per file of the recent list, newest first,
// numbered 1..8 for the keyboard, then the Clear list command (a command of
// the window, placed here). It follows the list as it changes; choosing an item
// hands its path to open.
class RecentFilesMenu : public QObject {
    Q_OBJECT

public:
    RecentFilesMenu(QMenu* menu, QAction* clearAction, ProjectCommands& project,
                    std::function<void(const QString&)> open, QObject* parent = nullptr);

    // The items of the files, in the order shown.
    QList<QAction*> fileActions() const { return fileActions_; }

private:
    void rebuild();

    QMenu* menu_;
    QAction* clearAction_;
    QAction* separator_ = nullptr;
    ProjectCommands& project_;
    std::function<void(const QString&)> open_;
    QList<QAction*> fileActions_;
};

} // namespace mzc
