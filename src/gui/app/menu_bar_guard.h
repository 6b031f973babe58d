#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QMenuBar;
class QWidget;

namespace mzc {

// Keeps plain typing out of the menu bar. The menu bar takes the keyboard when
// Alt (or the Windows key) is pressed and released alone, and when Escape
// closes a menu opened from it; a letter typed then would open the menu whose
// underlined letter it is, as Alt with that letter does, and the next Enter
// would run that menu's first item unseen. Such a key goes back to the control
// the menu bar took the keyboard from, as if the menu bar had never had it.
// Alt with a letter still opens its menu; the arrow keys, Enter and Escape still
// walk the menu bar once the user has chosen to.
class MenuBarGuard : public QObject {
    Q_OBJECT

public:
    // Watches bar (and is deleted with it).
    explicit MenuBarGuard(QMenuBar* bar);

    // Whether a key typed while the menu bar has the keyboard is plain typing,
    // not a walk through the menus.
    static bool isPlainTyping(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handBack(const QKeyEvent& key);

    QMenuBar* bar_ = nullptr;
    // The control of the window that had the keyboard before the menu bar.
    QPointer<QWidget> previousFocus_;
};

} // namespace mzc
