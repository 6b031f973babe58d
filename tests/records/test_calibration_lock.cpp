// The calibration lock: the knock, the re-lock clicks, the access code and the
// closing by a decode (the editing state's flag being cleared).
#include "common/scripted_prompter.h"
#include "core/editor/editing_state.h"
#include "core/i18n/ui_language.h"
#include "core/editor/calibration_lock.h"

#include <QSignalSpy>
#include <QtTest>

namespace mzc {

// Each slot builds its own EditingState and a CalibrationLock bound to it, so no open state,
// pending knock or flag carries over between rows; every time handed to the lock is in seconds as
// a double.
class CalibrationLockTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh lock must be closed, hide the re-lock button and leave the editing state's flag
    // clear before any knock arrives.
    void startsClosed() {
        EditingState state;
        CalibrationLock lock(state);
        QVERIFY(!lock.isOpen());
        QVERIFY(!lock.relockButtonVisible());
        QVERIFY(!state.calibrationUnlocked());
    }

    // Clicks as "label@time"; whether the lock is open afterwards and which
    // labels are still pending.
    void knock_data() {
        // Each pending list holds one entry per label below knockLabelCount and is read by index
        // in knock(), so its length must match that count.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QList<bool>>("pending");
        const auto c = [](const char* s) { return QString::fromLatin1(s).split(u' '); };
        QTest::newRow("in order within 5 s") << c("0@100 1@101 2@102") << true << QList<bool>{true, true, true};
        QTest::newRow("any order") << c("2@100 0@100.5 1@101") << true << QList<bool>{true, true, true};
        // The window is inclusive: 105 - 100 = 5 still counts, and all three labels complete it.
        QTest::newRow("third exactly 5 s after the first") << c("0@100 1@103 2@105") << true
                                                          << QList<bool>{true, true, true};
        QTest::newRow("repeated click does not count twice") << c("0@100 0@101 1@102") << false
                                                             << QList<bool>{true, true, false};
        // 105.3 - 100 = 5.3 exceeds the window, so it restarts at 105.3 holding label 2 alone and
        // drops labels 0 and 1.
        QTest::newRow("third beyond 5 s starts a new window")
            << c("0@100 1@102 2@105.3") << false << QList<bool>{false, false, true};
        // 2@106 is 6 s after 100 and restarts the window; 0@107 and 1@110 fall within 106 + 5 =
        // 111, so all three labels complete it.
        QTest::newRow("new window completes") << c("0@100 1@102 2@106 0@107 1@110") << true
                                              << QList<bool>{true, true, true};
        QTest::newRow("new window measured from the late click")
            << c("0@100 1@102 2@106 0@107 1@111.5") << false << QList<bool>{false, true, false};
        // Label 3 is ignored: it neither counts towards the knock nor shows up as pending.
        QTest::newRow("not a knock label") << c("3@100 0@100 1@100") << false << QList<bool>{true, true, false};
    }
    void knock() {
        QFETCH(QStringList, clicks);
        QFETCH(bool, open);
        QFETCH(QList<bool>, pending);
        EditingState state;
        CalibrationLock lock(state);
        // The spy is attached before the first knock, so it must see exactly one emission when the
        // lock opens and none when it stays closed.
        QSignalSpy shown(&lock, &CalibrationLock::relockButtonVisibleChanged);
        for (const QString& click : clicks) {
            const QStringList parts = click.split(u'@');
            // Each "label@time" token is split into an int label and a double time.
            lock.knock(parts[0].toInt(), parts[1].toDouble());
        }
        QCOMPARE(lock.isOpen(), open);
        // Opening the lock also sets the flag in the shared editing state, so the two must agree
        // in every row.
        QCOMPARE(state.calibrationUnlocked(), open);
        QCOMPARE(lock.relockButtonVisible(), open);
        QCOMPARE(shown.size(), open ? 1 : 0);
        for (int label = 0; label < CalibrationLock::knockLabelCount; ++label) {
            QCOMPARE(lock.knockPending(label), pending[label]);
        }
    }

    // Two re-lock clicks less than one second apart close the lock; a gap of exactly one second,
    // or a single click, leaves it open.
    void relock_data() {
        QTest::addColumn<QList<double>>("clicks");
        QTest::addColumn<bool>("open");
        QTest::newRow("0.5 s apart") << QList<double>{10.0, 10.5} << false;
        // 10.4 and 11.3 fall in different whole seconds, yet their 0.9 s gap closes the lock, so
        // the gap is taken from the time values and not from second counts.
        QTest::newRow("0.9 s apart across a whole second") << QList<double>{10.4, 11.3} << false;
        QTest::newRow("1.5 s apart") << QList<double>{10.0, 11.5} << true;
        QTest::newRow("exactly 1 s apart") << QList<double>{10.0, 11.0} << true;
        // The gap is taken from the preceding click: 11.5 to 12.0 is 0.5 s and closes the lock,
        // even though the first gap was long.
        QTest::newRow("1.5 s then 0.5 s") << QList<double>{10.0, 11.5, 12.0} << false;
        QTest::newRow("one click") << QList<double>{10.0} << true;
    }
    void relock() {
        QFETCH(QList<double>, clicks);
        QFETCH(bool, open);
        EditingState state;
        CalibrationLock lock(state);
        // Three labels at the same time fall into one window and open the lock, which the re-lock
        // clicks need before they can act.
        lock.knock(0, 1);
        lock.knock(1, 1);
        lock.knock(2, 1);
        QVERIFY(lock.isOpen());
        for (const double t : clicks) {
            lock.relockClick(t);
        }
        QCOMPARE(lock.isOpen(), open);
        QCOMPARE(lock.relockButtonVisible(), open);
        if (!open) {
            // The knock starts from nothing again.
            for (int label = 0; label < CalibrationLock::knockLabelCount; ++label) {
                QVERIFY(!lock.knockPending(label));
            }
        }
    }

    // A decode clears the flag in the editing state; the lock closes with it,
    // forgets a half-done knock and hides the re-lock button.
    void clearedFlagClosesTheLock() {
        EditingState state;
        CalibrationLock lock(state);
        lock.knock(0, 1);
        lock.knock(1, 1);
        lock.knock(2, 1);
        // The spy starts only after opening, so it counts just the hide caused by clearing the
        // flag.
        QSignalSpy shown(&lock, &CalibrationLock::relockButtonVisibleChanged);
        state.setCalibrationUnlocked(false);
        QVERIFY(!lock.isOpen());
        QVERIFY(!lock.relockButtonVisible());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0][0].toBool(), false);
        // Had the earlier knocks survived the close, this one click could complete a window; the
        // lock staying shut shows they were dropped.
        lock.knock(0, 2);
        QVERIFY(!lock.isOpen());
    }

    void accessCode_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("message");
        // The right code opens the lock without showing any message.
        QTest::newRow("right code") << 0 << QStringLiteral("5307") << true << QString();
        QTest::newRow("wrong code") << 0 << QStringLiteral("1234") << false
                                    << QStringLiteral("密码错误，请与管理员联系！");
        QTest::newRow("empty") << 0 << QString() << false << QStringLiteral("密码错误，请与管理员联系！");
        // A trailing blank is not trimmed away, so the code no longer matches.
        QTest::newRow("right code with a blank") << 0 << QStringLiteral("5307 ") << false
                                                 << QStringLiteral("密码错误，请与管理员联系！");
        QTest::newRow("wrong code, English") << 1 << QStringLiteral("0000") << false
                                             << QStringLiteral("Wrong password. Ask your administrator for it.");
        QTest::newRow("wrong code, Traditional") << 2 << QStringLiteral("0000") << false
                                                 << QStringLiteral("密碼錯誤，請與管理員聯繫！");
    }
    void accessCode() {
        QFETCH(int, language);
        QFETCH(QString, code);
        QFETCH(bool, open);
        QFETCH(QString, message);
        // The row's integer is cast to UiLanguage; 0, 1 and 2 go with the Simplified, English and
        // Traditional messages of the rows.
        setUiLanguage(static_cast<UiLanguage>(language));
        EditingState state;
        CalibrationLock lock(state);
        test::ScriptedPrompter prompter;
        const bool opened = lock.enterAccessCode(code, prompter);
        // The language is reset before any comparison, because a failing QCOMPARE returns at once
        // and would leave the global language changed for later rows and slots.
        setUiLanguage(Language::Simplified);
        QCOMPARE(opened, open);
        QCOMPARE(state.calibrationUnlocked(), open);
        // The access code never shows the re-lock button.
        QVERIFY(!lock.relockButtonVisible());
        if (open) {
            QVERIFY(prompter.shown.isEmpty());
        } else {
            // A wrong code shows exactly one Critical message with an empty title and its text in
            // the language active at the time of the call.
            QCOMPARE(prompter.shown.size(), 1);
            QCOMPARE(prompter.shown[0].text, message);
            QCOMPARE(prompter.shown[0].type, MessageType::Critical);
            QCOMPARE(prompter.shown[0].title, QString());
        }
    }

    void steadyClockByDefault() {
        EditingState state;
        CalibrationLock lock(state);
        // The default clock never runs backwards between two reads.
        const double first = lock.now();
        QVERIFY(lock.now() >= first);
        // setClock replaces the time source, so now() returns whatever the function gives, which
        // lets tests run on fixed times.
        lock.setClock([] { return 42.0; });
        QCOMPARE(lock.now(), 42.0);
    }
};

} // namespace mzc

// The GUI-less main runs all the slots under a core application; the moc include is needed because
// the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(mzc::CalibrationLockTest)
#include "test_calibration_lock.moc"
