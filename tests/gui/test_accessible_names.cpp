// Every control a user can reach with the keyboard, in the main window and in
// every dialog, has a name a screen reader can say, in each interface language:
// Traditional Chinese is not left in Simplified, English is not left in Chinese.
#include "common/window_fixture.h"
#include "common/window_inventory.h"
#include "core/i18n/traditional.h"
#include "gui/app/check_panel.h"

#include <QAccessible>
#include <QDockWidget>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

using namespace mzc;
using namespace mzc::test;

namespace {

// The window a row of the table opens (by its objectName), shown.
QWidget* openWindow(MainWindow& w, const QString& which) {
    QWidget* window = test::windowNamed(w, which);
    if (window == &w) {
        // The plan check's findings are part of the main window.
        command(w, "mnuViewPlanCheck")->setChecked(true);
    }
    if (window && !window->isVisible()) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) {
            qWarning("the window did not show");
        }
    }
    return window;
}

// What a screen reader says a control is. A list box on Linux is named by its
// label (Qt gives its chosen item as its name): the labels that label it.
QString spokenName(QWidget* control) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface) {
        return {};
    }
    if (iface->role() == QAccessible::ComboBox) {
        QStringList labels;
        for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
            labels << label->text(QAccessible::Name);
        }
        return labels.join(u' ').trimmed();
    }
    return iface->text(QAccessible::Name).trimmed();
}

QString describe(const QWidget* control) {
    return QStringLiteral("%1 (%2)").arg(control->objectName(),
                                         QLatin1String(control->metaObject()->className()));
}

// The controls of a window a user reaches with the keyboard, now.
QList<QWidget*> reachableControls(QWidget* window) {
    QList<QWidget*> out;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() == window && control->isVisible() && (control->focusPolicy() & Qt::TabFocus) &&
            !control->focusProxy()) {
            out << control;
        }
    }
    return out;
}

bool hasHan(const QString& text) {
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return han.match(text).hasMatch();
}

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setUiLanguage(Language::Simplified); }

    void everyControlIsNamed_data() {
        QTest::addColumn<QString>("window");
        WindowFixture f;
        for (const QString& name : test::allWindowNames(f.start())) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    void everyControlIsNamed() {
        QFETCH(QString, window);
        WindowFixture f;
        MainWindow& w = f.start();
        QWidget* shown = openWindow(w, window);
        QVERIFY(shown);
        QHash<QWidget*, QString> simplified;
        QHash<QWidget*, QString> english;
        QStringList faults;
        for (const int language : {Language::Simplified, Language::English, Language::Traditional}) {
            chooseFromLanguageMenu(w, language);
            const QList<QWidget*> controls = reachableControls(shown);
            QVERIFY(!controls.isEmpty());
            for (QWidget* control : controls) {
                const QString name = spokenName(control);
                const QString where = describe(control) + QStringLiteral(" in language %1").arg(language);
                if (name.isEmpty()) {
                    faults << where + QStringLiteral(": no name");
                } else if (language == Language::Simplified) {
                    simplified.insert(control, name);
                } else if (language == Language::English) {
                    english.insert(control, name);
                    if (hasHan(name)) {
                        faults << where + QStringLiteral(": Chinese in English: ") + name;
                    }
                } else if (simplified.contains(control) && english.contains(control)) {
                    const QString cn = simplified.value(control);
                    if (toTraditional(cn) != cn && name == cn) {
                        faults << where + QStringLiteral(": still Simplified: ") + name;
                    }
                    if (english.value(control) != cn && name == english.value(control)) {
                        faults << where + QStringLiteral(": still English: ") + name;
                    }
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
