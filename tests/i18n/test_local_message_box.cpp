// The desktop's message box: buttons, captions in the interface language,
// icon, default button and title, and the id of the button pressed.
#include "core/i18n/ui_language.h"
#include "gui/i18n/local_message_box.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace mzc;

// Exercises LocalMessageBox through its two calls: build makes a message box without showing it,
// so the data rows can read its buttons, icon, default button, parent and title, while
// localMessageBox shows it modally and returns an id, and is driven here by a timer that clicks a
// button. The interface language is global state set with setUiLanguage, so cleanup resets it
// after each row to keep the rows independent.
class TestLocalMessageBox : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this after every data row, so a row that switches to English or to another
    // language value does not carry it into the next row.
    void cleanup() { setUiLanguage(Language::Simplified); }

    // Each row gives the language as an int (0 Simplified, 1 English, 2 Traditional, as the row
    // names show), the type code passed to build, the expected captions separated by spaces, the
    // expected icon and the caption of the default button.
    void buttons_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("captions");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("defaultButton");
        QTest::newRow("OK, Simplified") << 0 << 0 << "确定" << int(QMessageBox::NoIcon) << "确定";
        QTest::newRow("OK, English") << 1 << 0 << "OK" << int(QMessageBox::NoIcon) << "OK";
        QTest::newRow("OK, Traditional") << 2 << 0 << "確定" << int(QMessageBox::NoIcon) << "確定";
        QTest::newRow("critical") << 1 << 16 << "OK" << int(QMessageBox::Critical) << "OK";
        QTest::newRow("information") << 0 << 64 << "确定" << int(QMessageBox::Information) << "确定";
        QTest::newRow("Yes/No question, Traditional") << 2 << 36 << "是 否" << int(QMessageBox::Question) << "是";
        QTest::newRow("Yes/No question, English") << 1 << 36 << "Yes No" << int(QMessageBox::Question) << "Yes";
        QTest::newRow("Yes/No information") << 0 << 68 << "是 否" << int(QMessageBox::Information) << "是";
        QTest::newRow("OK/Cancel, Cancel default") << 1 << 4385 << "OK Cancel" << int(QMessageBox::Question)
                                                   << "Cancel";
        QTest::newRow("warning, Cancel default") << 0 << 305 << "确定 取消" << int(QMessageBox::Warning) << "取消";
        QTest::newRow("Yes/No/Cancel") << 1 << 35 << "Yes No Cancel" << int(QMessageBox::Question) << "Yes";
        QTest::newRow("Abort/Retry/Ignore") << 2 << 2 << "放棄 重試 忽略" << int(QMessageBox::NoIcon) << "放棄";
    }
    void buttons() {
        QFETCH(int, language);
        QFETCH(int, type);
        QFETCH(QString, captions);
        QFETCH(int, icon);
        QFETCH(QString, defaultButton);
        setUiLanguage(static_cast<UiLanguage>(language));
        QMainWindow owner;
        LocalMessageBox prompter(&owner);
        const auto box = prompter.build(QStringLiteral("text"), type, QString());
        QCOMPARE(box->parentWidget(), &owner);
        QStringList shown;
        for (QAbstractButton* b : box->buttons()) {
            shown << b->text();
        }
        // Checks first that no two buttons share a caption; the sorted comparison that follows
        // ignores order because QMessageBox lays out its buttons in a platform-dependent order.
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
        QStringList expected = captions.split(QLatin1Char(' '));
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(shown, expected);
        QCOMPARE(int(box->icon()), icon);
        // Verified before use so that a box without a default button fails the row instead of
        // dereferencing null.
        QVERIFY(box->defaultButton());
        QCOMPARE(box->defaultButton()->text(), defaultButton);
    }

    // The box stands over the window the user works in: a dialog that has the
    // keyboard, else the owner.
    void standsOverTheWindowAtWork_data() {
        // Whether the child dialog is shown, whether it rather than the owner is activated, and
        // whether the box is expected to take the dialog as its parent.
        QTest::addColumn<bool>("dialogShown");
        QTest::addColumn<bool>("dialogActive");
        QTest::addColumn<bool>("overDialog");
        QTest::newRow("dialog with the keyboard") << true << true << true;
        // An open dialog alone is not enough: when the owner holds the keyboard the box still
        // stands over the owner.
        QTest::newRow("dialog open, owner with the keyboard") << true << false << false;
        QTest::newRow("no dialog") << false << false << false;
    }
    void standsOverTheWindowAtWork() {
        QFETCH(bool, dialogShown);
        QFETCH(bool, dialogActive);
        QFETCH(bool, overDialog);
        QMainWindow owner;
        owner.show();
        QDialog dialog(&owner);
        if (dialogShown) {
            dialog.show();
        }
        // The cast gives the conditional a common type, since QDialog and QMainWindow differ.
        QWidget& active = dialogActive ? static_cast<QWidget&>(dialog) : owner;
        active.activateWindow();
        // Activation is asynchronous, so the test waits for it before build reads which window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&active));
        LocalMessageBox prompter(&owner);
        const auto box = prompter.build(QStringLiteral("text"), 0, QString());
        QCOMPARE(box->parentWidget(), overDialog ? static_cast<QWidget*>(&dialog) : &owner);
    }

    void otherLanguageKeepsPlatformCaptions() {
        // A value outside the three languages above; the Yes button must keep the caption a plain
        // QMessageBox gives it.
        setUiLanguage(5);
        LocalMessageBox prompter(nullptr);
        const auto box = prompter.build(QStringLiteral("text"), 36, QString());
        QCOMPARE(box->button(QMessageBox::Yes)->text(), QMessageBox(QMessageBox::Question, {}, {}, QMessageBox::Yes).button(QMessageBox::Yes)->text());
    }

    void titles_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        // An empty title is replaced by a fixed program title.
        QTest::newRow("empty title") << "" << "MZ-C216";
        QTest::newRow("own title") << "注意！" << "注意！";
    }
    void titles() {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        LocalMessageBox prompter(nullptr);
        QCOMPARE(prompter.build(QStringLiteral("text"), 0, title)->windowTitle(), shown);
    }

    // The box is shown modally and returns the id of the button pressed.
    void returnsPressedButton_data() {
        // The type code, the standard button the timer clicks, and the id localMessageBox must
        // return for it.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("id");
        QTest::newRow("OK") << 0 << int(QMessageBox::Ok) << 1;
        QTest::newRow("Cancel") << 4385 << int(QMessageBox::Cancel) << 2;
        QTest::newRow("Yes") << 36 << int(QMessageBox::Yes) << 6;
        QTest::newRow("No") << 36 << int(QMessageBox::No) << 7;
    }
    void returnsPressedButton() {
        QFETCH(int, type);
        QFETCH(int, standard);
        QFETCH(int, id);
        QMainWindow owner;
        owner.show();
        LocalMessageBox prompter(&owner);
        // Presses the button as soon as the box is up; gives up after two seconds.
        QTimer presser;
        int attempts = 0;
        presser.setInterval(20);
        connect(&presser, &QTimer::timeout, this, [&] {
            // The box is found as the active modal widget, because localMessageBox runs its own
            // event loop, inside which this timer fires, and the test holds no pointer to the box.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                // Stopped before clicking so that no later tick clicks again once the box has
                // closed.
                presser.stop();
                QTest::mouseClick(box->button(static_cast<QMessageBox::StandardButton>(standard)), Qt::LeftButton);
            } else if (++attempts > 100) {
                presser.stop();
                // Closing every window ends the modal loop, so a box that never appears fails the
                // comparison instead of hanging the test.
                QApplication::closeAllWindows();
            }
        });
        presser.start();
        // Blocks until the timer's click closes the box.
        QCOMPARE(prompter.localMessageBox(QStringLiteral("question"), type, QString()), id);
    }
};

QTEST_MAIN(TestLocalMessageBox)
#include "test_local_message_box.moc"
