// Every window on a large display: run with QT_SCALE_FACTOR=2 (a 200 % desktop)
// or with MZC_TEST_FONT_SCALE=2 (a desktop font of twice the usual size), on a
// 1920 x 1080 screen. In each interface language every label, button and check
// box shows its whole text, no two controls side by side overlap, and every
// window fits the screen.
#include "common/interface_languages.h"
#include "common/window_fixture.h"
#include "common/window_inventory.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The screen the windows must fit, in device pixels.
constexpr QSize fullHd{1920, 1080};

QString describe(const QWidget* widget) {
    return u"%1 \"%2\" \"%3\""_s.arg(QString::fromLatin1(widget->metaObject()->className()),
                                     widget->objectName(), widget->property("text").toString());
}

// Whether a widget lies inside a list or table (its cells' editors and headers),
// where texts are cut by design and columns scroll.
bool insideItemView(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(w)) {
            return true;
        }
    }
    return false;
}

// The controls that show something a user reads or uses.
bool isControl(const QWidget* widget) {
    if (qobject_cast<const QScrollBar*>(widget)) {
        return false;
    }
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QProgressBar*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget);
}

// A text control whose size is smaller than its text needs.
QString cutText(const QWidget* widget) {
    const QSize hint = widget->sizeHint();
    const QSize size = widget->size();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty()) {
            return {};
        }
        if (label->wordWrap()) {
            return size.height() < label->heightForWidth(size.width())
                       ? u"%1 needs %2 px high at %3 px wide, has %4"_s.arg(describe(widget))
                             .arg(label->heightForWidth(size.width()))
                             .arg(size.width())
                             .arg(size.height())
                       : QString();
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->text().isEmpty() || qobject_cast<const QToolButton*>(widget)) {
            return {};
        }
    } else {
        return {};
    }
    if (size.width() < hint.width() || size.height() < hint.height()) {
        return u"%1 needs %2 x %3, has %4 x %5"_s.arg(describe(widget))
            .arg(hint.width())
            .arg(hint.height())
            .arg(size.width())
            .arg(size.height());
    }
    return {};
}

QStringList faultsOf(QWidget& window) {
    QStringList faults;
    const qreal ratio = window.devicePixelRatio();
    const QSize device = (QSizeF(window.frameGeometry().size()) * ratio).toSize();
    if (device.width() > fullHd.width() || device.height() > fullHd.height()) {
        faults << u"the window takes %1 x %2 device pixels (at least %3 x %4)"_s.arg(device.width())
                      .arg(device.height())
                      .arg(qRound(window.minimumSizeHint().width() * ratio))
                      .arg(qRound(window.minimumSizeHint().height() * ratio));
    }
    QList<QWidget*> parents{&window};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisibleTo(&window) || insideItemView(widget)) {
            continue;
        }
        parents << widget;
        if (isControl(widget)) {
            if (const QString cut = cutText(widget); !cut.isEmpty()) {
                faults << cut;
            }
        }
    }
    for (const QWidget* parent : parents) {
        QList<const QWidget*> controls;
        for (const QObject* child : parent->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (widget && !widget->isWindow() && widget->isVisibleTo(&window) && isControl(widget)) {
                controls << widget;
            }
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                if (controls[i]->geometry().intersects(controls[j]->geometry())) {
                    faults << u"%1 and %2 overlap"_s.arg(describe(controls[i]), describe(controls[j]));
                }
            }
        }
    }
    return faults;
}

} // namespace

class TestLargeScreens : public QObject {
    Q_OBJECT

private:
    WindowFixture f;

private slots:
    void initTestCase() {
        const QByteArray fontScale = qgetenv("MZC_TEST_FONT_SCALE");
        if (!fontScale.isEmpty()) {
            // The desktop's font, as the program finds it at start-up.
            QFont font = QApplication::font();
            font.setPointSizeF(font.pointSizeF() * fontScale.toDouble());
            QApplication::setFont(font);
        }
        const QSize screen = (QSizeF(QGuiApplication::primaryScreen()->size()) *
                              QGuiApplication::primaryScreen()->devicePixelRatio())
                                 .toSize();
        QCOMPARE(screen, fullHd);
        f.start();
    }

    void everyTextFitsAndNothingOverlaps_data() {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("name");
        const QStringList names = allWindowNames(*f.window);
        for (const auto& l : interfaceLanguages) {
            for (const QString& name : names) {
                QTest::addRow("%s %s", l.tag, qPrintable(name)) << l.language << name;
            }
        }
    }

    void everyTextFitsAndNothingOverlaps() {
        QFETCH(UiLanguage, language);
        QFETCH(QString, name);
        chooseLanguage(*f.window, language);
        QWidget* window = windowNamed(*f.window, name);
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A window grows to the texts of a new language on the next turns of the event loop.
        QApplication::processEvents();
        QApplication::processEvents();
        const QStringList faults = faultsOf(*window);
        if (window != f.window.get()) {
            window->hide();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestLargeScreens)
#include "test_large_screens.moc"
