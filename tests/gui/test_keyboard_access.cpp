// The program without a mouse: in every window, Tab walks through every control
// that can be used, top to bottom and left to right, and comes back round; the
// mnemonics (Alt with a letter) of each menu and of each window are unique and
// usable, in each interface language.
#include "common/interface_languages.h"
#include "common/mnemonics.h"
#include "common/window_fixture.h"
#include "common/window_inventory.h"
#include "gui/dialogs/setting_dialog.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <algorithm>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Whether Tab should stop at a widget of the window: shown, enabled, taking the
// focus by Tab and not handing it to another widget.
bool takesTabFocus(const QWidget* widget, const QWidget* window) {
    return widget->window() == window && widget->isVisibleTo(window) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

QList<QWidget*> tabStops(QWidget* window) {
    QList<QWidget*> stops;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (takesTabFocus(widget, window)) {
            stops << widget;
        }
    }
    return stops;
}

// The stop a focused widget belongs to: the outermost stop it lies in (an
// editor inside the channel grid belongs to the grid).
QWidget* stopOf(QWidget* focus, const QList<QWidget*>& stops) {
    QWidget* found = nullptr;
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (stops.contains(w)) {
            found = w;
        }
    }
    return found ? found : focus;
}

// Whether Tab passes over a stop by design: an unchecked radio button of an
// exclusive group, whose checked button takes the Tab (the arrows move between them).
bool reachedThroughItsGroup(const QWidget* stop, const QList<QWidget*>& visited) {
    const auto* radio = qobject_cast<const QRadioButton*>(stop);
    if (!radio || !radio->autoExclusive() || radio->isChecked()) {
        return false;
    }
    return std::any_of(visited.begin(), visited.end(), [radio](const QWidget* w) {
        const auto* other = qobject_cast<const QRadioButton*>(w);
        return other && other->autoExclusive() && other->parentWidget() == radio->parentWidget();
    });
}

QString describe(const QWidget* widget) {
    if (!widget) {
        return u"(nothing)"_s;
    }
    return u"%1 \"%2\""_s.arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

QRect placeIn(const QWidget* widget, const QWidget* window) {
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// Whether the step from one stop to the next goes back against the reading
// order: to a control wholly above that is not in a column further right, or to
// one on the same line further left.
bool stepsBack(const QRect& from, const QRect& to) {
    const bool above = to.bottom() < from.top();
    const bool sameLine = to.top() <= from.bottom() && from.top() <= to.bottom();
    return (above && to.left() < from.right()) || (sameLine && to.right() < from.left());
}

// What is wrong with the mnemonics of a menu's shown items (and its submenus').
QStringList menuFaults(const QString& menuName, const QList<QAction*>& actions) {
    QStringList faults;
    QHash<QChar, QString> taken;
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        const Mnemonic m = mnemonicOf(action->text());
        if (m.kind == Mnemonic::Kind::Broken) {
            faults << u"%1: broken key in \"%2\""_s.arg(menuName, action->text());
        } else if (m.kind == Mnemonic::Kind::Key) {
            if (taken.contains(m.key)) {
                faults << u"%1: \"%2\" and \"%3\" share %4"_s.arg(menuName, taken.value(m.key),
                                                                  action->text(), m.key);
            }
            taken.insert(m.key, action->text());
        }
        if (action->menu()) {
            faults += menuFaults(action->menu()->objectName(), action->menu()->actions());
        }
    }
    return faults;
}

// The mnemonic texts of a window: labels, buttons, check boxes, group boxes,
// and for the main window the menu bar (Alt with a letter reaches both).
QStringList windowFaults(QWidget& window) {
    QStringList faults;
    QHash<QChar, QString> taken;
    const auto add = [&](const QWidget* owner, const QString& text) {
        const Mnemonic m = mnemonicOf(text);
        if (m.kind == Mnemonic::Kind::Broken) {
            faults << u"broken key in \"%1\" (%2)"_s.arg(text, describe(owner));
        } else if (m.kind == Mnemonic::Kind::Key) {
            if (taken.contains(m.key)) {
                faults << u"\"%1\" and \"%2\" share %3"_s.arg(taken.value(m.key), text, m.key);
            }
            taken.insert(m.key, text);
        }
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisibleTo(&window)) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (mnemonicOf(label->text()).kind != Mnemonic::Kind::None && !label->buddy()) {
                faults << u"\"%1\" has a key but no control to go to"_s.arg(label->text());
            }
            add(label, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(button, button->text());
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            add(frame, frame->title());
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (const QAction* action : bar->actions()) {
                if (action->isVisible()) {
                    add(bar, action->text());
                }
            }
        }
    }
    return faults;
}

} // namespace

class TestKeyboardAccess : public QObject {
    Q_OBJECT

private:
    WindowFixture f;

    QStringList windowNames() {
        if (!f.window) {
            f.start();
        }
        return allWindowNames(*f.window);
    }

private slots:
    void tabReachesEveryControlInOrder_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : windowNames()) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    // Tab from the first control visits every control, in reading order, and
    // comes back to the first. Where Tab moves inside a control (the channel
    // grid's cells), Ctrl+Tab leaves it, as the user guide says.
    void tabReachesEveryControlInOrder() {
        QFETCH(QString, name);
        QWidget* window = windowNamed(*f.window, name);
        QVERIFY(window);
        // Opened as the program opens it: a setting dialog puts the focus on its first control.
        if (auto* setting = qobject_cast<SettingDialog*>(window)) {
            setting->open();
        } else {
            window->show();
        }
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QList<QWidget*> stops = tabStops(window);
        QVERIFY2(!stops.isEmpty(), qPrintable(name));
        // The walk starts where the window puts the focus, or else at the first control of its chain.
        QWidget* first = window->focusWidget() ? stopOf(window->focusWidget(), stops) : nullptr;
        for (QWidget* w = window->nextInFocusChain(); w != window && !stops.contains(first);
             w = w->nextInFocusChain()) {
            first = w;
        }
        QVERIFY(stops.contains(first));
        first->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), first);

        QList<QWidget*> visited{first};
        QWidget* current = first;
        for (int step = 0; step < 3 * stops.size() + 10; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* next = stopOf(QApplication::focusWidget(), stops);
            if (next == current) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
                next = stopOf(QApplication::focusWidget(), stops);
            }
            QVERIFY2(next != current, qPrintable(u"Tab and Ctrl+Tab stay in "_s + describe(current)));
            QVERIFY2(next && next->window() == window,
                     qPrintable(u"Tab leaves the window from "_s + describe(current)));
            if (next == first) {
                break;
            }
            QVERIFY2(!visited.contains(next), qPrintable(u"Tab comes to "_s + describe(next) +
                                                         u" twice before the first control again"_s));
            QVERIFY2(!stepsBack(placeIn(current, window), placeIn(next, window)),
                     qPrintable(u"Tab goes back from "_s + describe(current) + u" to "_s + describe(next)));
            visited << next;
            current = next;
        }
        QCOMPARE(stopOf(QApplication::focusWidget(), stops), first);
        QStringList missed;
        for (QWidget* stop : stops) {
            if (!visited.contains(stop) && !reachedThroughItsGroup(stop, visited)) {
                missed << describe(stop);
            }
        }
        QVERIFY2(missed.isEmpty(), qPrintable(u"Tab never reaches "_s + missed.join(u", "_s)));
        if (window != f.window.get()) {
            window->hide();
        }
    }

    void mnemonicsAreUniqueInEachMenu_data() {
        QTest::addColumn<UiLanguage>("language");
        for (const auto& l : interfaceLanguages) {
            QTest::newRow(l.tag) << l.language;
        }
    }

    // Each menu, each submenu and the menu bar give each letter to one item,
    // and every "&" stands before a letter or digit of the text.
    void mnemonicsAreUniqueInEachMenu() {
        QFETCH(UiLanguage, language);
        windowNames();
        chooseLanguage(*f.window, language);
        QStringList faults;
        faults += menuFaults(u"menu bar"_s, f.window->menuBar()->actions());
        faults += menuFaults(u"grid's context menu"_s, f.grid()->actions());
        chooseLanguage(*f.window, Language::Simplified);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void mnemonicsAreUniqueInEachWindow_data() {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("name");
        const QStringList names = windowNames();
        for (const auto& l : interfaceLanguages) {
            for (const QString& name : names) {
                QTest::addRow("%s %s", l.tag, qPrintable(name)) << l.language << name;
            }
        }
    }

    // Alt with a letter reaches one control of a window; a label's key goes to its control.
    void mnemonicsAreUniqueInEachWindow() {
        QFETCH(UiLanguage, language);
        QFETCH(QString, name);
        chooseLanguage(*f.window, language);
        QWidget* window = windowNamed(*f.window, name);
        QVERIFY(window);
        const QStringList faults = windowFaults(*window);
        chooseLanguage(*f.window, Language::Simplified);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The Traditional texts keep the keys of the Simplified ones (OpenCC leaves "(&F)" alone).
    void traditionalMenusKeepTheirKeys() {
        windowNames();
        const auto keys = [this] {
            QStringList list;
            for (const QAction* entry : f.window->menuBar()->actions()) {
                list << QString(mnemonicOf(entry->text()).key);
                if (entry->menu()) {
                    for (const QAction* item : entry->menu()->actions()) {
                        list << QString(mnemonicOf(item->text()).key);
                    }
                }
            }
            return list;
        };
        chooseLanguage(*f.window, Language::Simplified);
        const QStringList simplified = keys();
        chooseLanguage(*f.window, Language::Traditional);
        const QStringList traditional = keys();
        chooseLanguage(*f.window, Language::Simplified);
        QCOMPARE(traditional, simplified);
    }
};

QTEST_MAIN(TestKeyboardAccess)
#include "test_keyboard_access.moc"
