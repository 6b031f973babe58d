// The main window's shell as a user meets it: the status line (a long text
// never widens the window; a result stays with its time; undo and redo name
// their step), message boxes raised from a setting dialog (the keyboard goes
// back to the dialog and its field), and the menu bar (plain letters never
// open a menu, Alt with a letter does).
#include "common/gestures.h"
#include "common/link_test_support.h"
#include "common/window_fixture.h"
#include "core/i18n/ui_language.h"
#include "link_texts/link_texts.h"
#include "gui/app/function_panel.h"
#include "gui/app/status_line.h"
#include "gui/i18n/language_controller.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QUndoStack>
#include <QWindow>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A line whose device has a long name, as a cable under /dev/serial/by-id has.
class LongNamedLine : public ScriptedLine {
public:
    QString portName() const override {
        return u"/dev/serial/by-id/"
               u"usb-Prolific_Technology_Inc._USB-Serial_Controller_D-if00-port0-with-a-long-"
               u"suffix-that-no-window-has-room-for"_s;
    }
};

// A window whose port is a line the test drives.
struct LineWindow {
    WindowFixture f;
    ScriptedLine* line = nullptr;

    MainWindow& start(UiLanguage language) {
        f.portOpener = [this](const PortName&) {
            PortOpenResult opened;
            auto scripted = std::make_unique<LongNamedLine>();
            line = scripted.get();
            opened.transport = std::move(scripted);
            return opened;
        };
        f.writeParameters(QByteArray("\0\0", 2) + char(language) + QByteArray("sim"));
        return f.start();
    }
};

// A window whose messages are the program's own message boxes.
struct BoxWindow {
    WindowFixture f;
    std::unique_ptr<MainWindow> window;

    MainWindow& start(UiLanguage language) {
        f.writeParameters(QByteArray("\0\0", 2) + char(language));
        window = std::make_unique<MainWindow>(MainWindowServices{
            nullptr, &f.dialogs, f.parameterPath(), {}, f.portLister, f.backupFolder(), {}});
        window->show();
        if (!activate(*window)) {
            qWarning("the main window did not become active");
        }
        return *window;
    }
};

// Answers the next message box with Enter, typed into the window that has the
// keyboard, once the box is up; notes which window the box stood over.
class BoxAnswerer : public QObject {
public:
    QPointer<QWidget> over;
    QString text;
    int answered = 0;

    BoxAnswerer() {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || QGuiApplication::focusWindow() != box->windowHandle()) {
                if (++attempts_ > 250) {
                    timer_.stop(); // no box within five seconds: the test's checks say so
                }
                return;
            }
            timer_.stop();
            over = box->parentWidget();
            text = box->text();
            ++answered;
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
        });
        timer_.start();
    }

private:
    QTimer timer_;
    int attempts_ = 0;
};

// Keys typed as a user types them: into the window that has the keyboard.
void typeKeys(const QString& text) {
    QWindow* window = QGuiApplication::focusWindow();
    QVERIFY(window);
    for (const QChar c : text) {
        QTest::keyClick(window, c.toLatin1());
    }
}

void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWindow* window = QGuiApplication::focusWindow();
    QVERIFY(window);
    QTest::keyClick(window, key, modifiers);
}

// A style that gives the menu bar the keyboard when Alt is pressed and released alone.
class AltNavigationStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

ElidingLabel* statusMessage(MainWindow& w) {
    auto* label = qobject_cast<ElidingLabel*>(statusLine(w));
    if (!label) {
        qFatal("the status line is not an eliding label");
    }
    return label;
}

QLabel* statusTime(MainWindow& w) {
    return w.findChild<QLabel*>(u"statusTime"_s);
}

} // namespace

class TestWindowShell : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setUiLanguage(Language::Simplified); }

    void longStatusNeverWidensTheWindow_data();
    void longStatusNeverWidensTheWindow();
    void undoAndRedoNameTheirStep_data();
    void undoAndRedoNameTheirStep();
    void boxGivesTheKeyboardBackToTheDialog_data();
    void boxGivesTheKeyboardBackToTheDialog();
    void boxOverTestFrequencies();
    void plainLetterNeverOpensAMenu_data();
    void plainLetterNeverOpensAMenu();
    void altLetterOpensItsMenu_data();
    void altLetterOpensItsMenu();
};

void TestWindowShell::longStatusNeverWidensTheWindow_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("Simplified Chinese") << int(Language::Simplified);
    QTest::newRow("English") << int(Language::English);
    QTest::newRow("Traditional Chinese") << int(Language::Traditional);
}

void TestWindowShell::longStatusNeverWidensTheWindow() {
    // A read loses its cable: the status line says so with the device's long name.
    QFETCH(int, language);
    LineWindow s;
    MainWindow& w = s.start(static_cast<UiLanguage>(language));
    QVERIFY(s.line);
    QCoreApplication::processEvents();
    const int designedWidth = w.width();
    const int designedHeight = w.height();
    const QSize minimum = w.minimumSizeHint();
    const int explicitMinimum = w.minimumWidth();
    QVERIFY(minimum.width() <= designedWidth);

    command(w, "mnureadFre")->trigger();
    s.line->pumpEvents(3);
    s.line->loseDevice();
    const QString lost = LinkTexts::deviceLost(s.line->portName());
    QCOMPARE(s.f.prompter.texts(), QStringList{lost});
    QCoreApplication::processEvents();

    ElidingLabel* message = statusMessage(w);
    QCOMPARE(message->text(), lost);
    QVERIFY(message->isVisible());
    // The text is wider than the window: the line shows its beginning, the tooltip all of it.
    QVERIFY(message->fontMetrics().horizontalAdvance(lost) > designedWidth);
    QVERIFY(message->isElided());
    QVERIFY(message->shownText().endsWith(QChar(0x2026)));
    QCOMPARE(message->toolTip(), lost);
    QVERIFY(message->geometry().right() < w.centralWidget()->width());
    // The window kept its size and its minimum.
    QCOMPARE(w.minimumSizeHint(), minimum);
    QCOMPARE(w.minimumWidth(), explicitMinimum);
    QCOMPARE(w.width(), designedWidth);
    QCOMPARE(w.height(), designedHeight);
    // Made wider and back again, it takes its designed width.
    w.resize(designedWidth + 400, w.height());
    QTRY_COMPARE(w.width(), designedWidth + 400);
    QVERIFY(!message->isElided() || message->fontMetrics().horizontalAdvance(lost) > message->width());
    w.resize(designedWidth, w.height());
    QTRY_COMPARE(w.width(), designedWidth);
    QCOMPARE(w.minimumSizeHint(), minimum);
    // The band list and the function settings stay inside the window.
    QWidget* side = w.functionPanel();
    QVERIFY(side->mapTo(&w, QPoint(side->width(), 0)).x() <= w.width());
}

void TestWindowShell::undoAndRedoNameTheirStep_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("undone");
    QTest::addColumn<QString>("redone");
    QTest::newRow("English") << int(Language::English) << u"Undone: Import plan.csv"_s
                             << u"Redone: Import plan.csv"_s;
    QTest::newRow("Simplified Chinese")
        << int(Language::Simplified) << u"已撤销：导入 plan.csv"_s << u"已重做：导入 plan.csv"_s;
    QTest::newRow("Traditional Chinese")
        << int(Language::Traditional) << u"已撤銷：導入 plan.csv"_s << u"已重做：導入 plan.csv"_s;
}

void TestWindowShell::undoAndRedoNameTheirStep() {
    // A whole import is undone without a question; the status line says which step went.
    QFETCH(int, language);
    QFETCH(QString, undone);
    QFETCH(QString, redone);
    WindowFixture f;
    f.writeParameters(QByteArray("\0\0", 2) + char(language));
    MainWindow& w = f.start();
    const QString path = f.path(u"plan.csv"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Location,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Skip,Power\r\n"
               "3,446.006250,,0.000000,,88.5,NFM,,5.0W\r\n");
    file.close();
    f.dialogs.openAnswers = {path};
    command(w, "mnuImportChannels")->trigger();
    QVERIFY(w.editingState().channels.row(3).isProgrammed());
    const int asked = static_cast<int>(f.prompter.shown.size());

    w.grid()->setFocus(Qt::OtherFocusReason);
    const QTime before = QTime::currentTime();
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!w.editingState().channels.row(3).isProgrammed());
    QCOMPARE(f.prompter.shown.size(), asked);
    QCOMPARE(statusLine(w)->text(), undone);
    QVERIFY(statusLine(w)->isVisible());
    const QStringList minutes{before.toString(u"HH:mm"_s), QTime::currentTime().toString(u"HH:mm"_s)};
    QVERIFY(statusTime(w)->isVisible());
    QVERIFY2(minutes.contains(statusTime(w)->text()), qPrintable(statusTime(w)->text()));

    pressKey(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(w.editingState().channels.row(3).isProgrammed());
    QCOMPARE(statusLine(w)->text(), redone);
    // Nothing left to redo: the line stays as it was.
    pressKey(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(statusLine(w)->text(), redone);
}

void TestWindowShell::boxGivesTheKeyboardBackToTheDialog_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(Language::English);
    QTest::newRow("Simplified Chinese") << int(Language::Simplified);
}

void TestWindowShell::boxGivesTheKeyboardBackToTheDialog() {
    // 301 seconds is refused at OK; after the box the user types 300 at once.
    QFETCH(int, language);
    BoxWindow b;
    MainWindow& w = b.start(static_cast<UiLanguage>(language));
    command(w, "mnudtmf")->trigger();
    auto* dialog = w.findChild<QDialog*>(u"Form5"_s);
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isActiveWindow());
    auto* delay = child<QLineEdit>(dialog, "Text5");
    QTest::mouseClick(delay, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), delay);
    typeKey(Qt::Key_A, Qt::ControlModifier);
    typeKeys(u"301"_s);
    QCOMPARE(delay->text(), u"301"_s);

    BoxAnswerer answerer;
    typeKey(Qt::Key_Return); // OK is the dialog's default button
    QCOMPARE(answerer.answered, 1);
    QVERIFY2(answerer.text.contains(u"300"_s), qPrintable(answerer.text));
    // The box stood over the dialog, and the dialog has the keyboard again, in the refused field.
    QCOMPARE(answerer.over.data(), dialog);
    QVERIFY(dialog->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QCOMPARE(QApplication::focusWidget(), delay);
    QVERIFY(!w.isActiveWindow());

    typeKeys(u"300"_s);
    QCOMPARE(delay->text(), u"300"_s);
    typeKey(Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(w.editingState().optionalFunctions.scanReceiveDelayTime, u"300"_s);
}

void TestWindowShell::boxOverTestFrequencies() {
    // 520 MHz lies outside the band: after the box the cell's editor has the keyboard.
    BoxWindow b;
    MainWindow& w = b.start(Language::English);
    command(w, "mnutestfre")->trigger();
    auto* dialog = w.findChild<QDialog*>(u"Form4"_s);
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isActiveWindow());
    auto* grid = dialog->findChild<QTableWidget*>();
    QVERIFY(grid);
    clickCell(*grid, 2, 1);
    QVERIFY(cellEditor(*grid));
    BoxAnswerer answerer;
    typeKeys(u"520"_s);
    typeKey(Qt::Key_Return);
    QTRY_COMPARE(answerer.answered, 1);
    QCOMPARE(answerer.over.data(), dialog);
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QLineEdit* editor = cellEditor(*grid);
    QVERIFY(editor);
    QCOMPARE(editor->text(), u"520"_s);
    QCOMPARE(QApplication::focusWidget(), editor);

    typeKey(Qt::Key_A, Qt::ControlModifier);
    typeKeys(u"435"_s);
    typeKey(Qt::Key_Return);
    QTRY_VERIFY(!cellEditor(*grid));
    QCOMPARE(grid->item(2, 1)->text(), u"435.00000"_s);
    QCOMPARE(answerer.answered, 1);
}

void TestWindowShell::plainLetterNeverOpensAMenu_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>(
        "byAlt"); // the menu bar takes the keyboard by Alt alone; otherwise by Escape from a menu
    QTest::newRow("Escape from a menu, English") << int(Language::English) << false;
    QTest::newRow("Escape from a menu, Simplified Chinese") << int(Language::Simplified) << false;
    QTest::newRow("Alt alone, English") << int(Language::English) << true;
    QTest::newRow("Alt alone, Simplified Chinese") << int(Language::Simplified) << true;
}

void TestWindowShell::plainLetterNeverOpensAMenu() {
    // A step, then a look into the Edit menu left with Escape (or Alt pressed
    // alone), Ctrl+A, then "e" and Enter: the step stays, no menu opens. The
    // style is one whose menu bar takes the keyboard that way (as the Windows
    // style and several desktop styles do).
    QFETCH(int, language);
    QFETCH(bool, byAlt);
    WindowFixture f;
    f.writeParameters(QByteArray("\0\0", 2) + char(language));
    MainWindow& w = f.start();
    QMenuBar* bar = w.menuBar();
    AltNavigationStyle style;
    bar->setStyle(&style);
    enterFrequency(w.grid(), 3, 1, u"440"_s);
    QVERIFY(w.editingState().channels.row(3).isProgrammed());
    const int steps = w.history().stack().index();
    QMenu* edit = menu(w, "mnuEdit");
    QSignalSpy editShown(edit, &QMenu::aboutToShow);

    if (byAlt) {
        QTest::keyPress(w.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(w.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    } else {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
        QTRY_VERIFY(edit->isVisible());
        typeKey(Qt::Key_Escape);
        QTRY_VERIFY(!edit->isVisible());
        // The offscreen platform made the menu the active window and gives the
        // activation back to nobody; a desktop gives it back to the window.
        if (!w.isActiveWindow()) {
            QVERIFY(activate(w));
        }
    }
    // This is the moment the fault needs: the menu bar has the keyboard.
    QTRY_VERIFY(bar->hasFocus());
    const int shownBefore = static_cast<int>(editShown.count());
    typeKey(Qt::Key_A, Qt::ControlModifier);
    typeKeys(u"e"_s);
    QCoreApplication::processEvents();
    QCOMPARE(editShown.count(), shownBefore);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!bar->hasFocus());
    QVERIFY(!bar->activeAction());
    typeKey(Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(editShown.count(), shownBefore);
    QVERIFY(w.history().stack().index() >= steps);
    QVERIFY(w.editingState().channels.row(3).isProgrammed());
    QCOMPARE(w.editingState().channels.row(3).rxFrequency, u"440.00000"_s);
    bar->setStyle(nullptr);
}

void TestWindowShell::altLetterOpensItsMenu_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+E, English") << int(Language::English) << int(Qt::Key_E) << u"mnuEdit"_s;
    QTest::newRow("Alt+F, Simplified Chinese") << int(Language::Simplified) << int(Qt::Key_F) << u"mnuFile"_s;
    QTest::newRow("Alt+E, Traditional Chinese")
        << int(Language::Traditional) << int(Qt::Key_E) << u"mnuEdit"_s;
}

void TestWindowShell::altLetterOpensItsMenu() {
    QFETCH(int, language);
    QFETCH(int, key);
    QFETCH(QString, menu);
    WindowFixture f;
    f.writeParameters(QByteArray("\0\0", 2) + char(language));
    MainWindow& w = f.start();
    clickCell(w.grid(), 1, 1);
    auto* opened = w.findChild<QMenu*>(menu);
    QVERIFY(opened);
    typeKey(static_cast<Qt::Key>(key), Qt::AltModifier);
    QTRY_VERIFY(opened->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), opened);
    // Inside the open menu the arrow keys and Escape still work as ever.
    QTest::keyClick(opened, Qt::Key_Escape);
    QTRY_VERIFY(!opened->isVisible());
}

QTEST_MAIN(TestWindowShell)
#include "test_window_shell.moc"
