// The channel grid on a light and a dark palette: the program's own light and
// dark appearances (View menu) and a dark palette of the desktop. The texts of
// the odd, even, selected and locked rows and of the frequency editor keep a
// contrast of at least 4.5 : 1 to the backgrounds actually painted, and the
// tool bar's line drawings stay visible on the window.
#include "common/window_fixture.h"
#include "gui/app/appearance.h"
#include "gui/app/toolbar_icons.h"
#include "gui/editor/channel_grid_delegate.h"
#include "gui/editor/frequency_editor.h"
#include "gui/editor/readable_colors.h"

#include <QStyleOptionViewItem>
#include <cstdlib>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The delegate's own choice of colours for a cell, as it paints it.
class DelegateProbe : public ChannelGridDelegate {
public:
    using ChannelGridDelegate::ChannelGridDelegate;
    using ChannelGridDelegate::initStyleOption;
};

struct CellColors {
    QColor text;
    QColor background;
};

// The text and background of a grid cell, from the option the delegate paints with.
CellColors cellColors(ChannelGrid& grid, int channel, int column, bool selected) {
    DelegateProbe probe;
    QStyleOptionViewItem option;
    option.initFrom(grid.viewport());
    option.palette = grid.palette();
    if (selected) {
        option.state |= QStyle::State_Selected;
    }
    probe.initStyleOption(&option, grid.model()->index(channel - 1, column));
    const QPalette::ColorGroup group = grid.isEnabled() ? QPalette::Active : QPalette::Disabled;
    if (selected) {
        return {option.palette.color(group, QPalette::HighlightedText),
                option.palette.color(group, QPalette::Highlight)};
    }
    const QColor background = option.backgroundBrush.style() == Qt::NoBrush
                                  ? option.palette.color(group, QPalette::Base)
                                  : option.backgroundBrush.color();
    return {option.palette.color(group, QPalette::Text), background};
}

// A desktop's own dark palette, as a dark theme of the desktop hands it to the program.
QPalette desktopDarkPalette() {
    QPalette p(QColor(0x31, 0x36, 0x3b), QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    p.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    return p;
}

enum class Look { Light, Dark, DesktopDark };

} // namespace

class TestDarkPalette : public QObject {
    Q_OBJECT

private slots:
    void gridTextsReadOnTheirRows_data() {
        QTest::addColumn<Look>("look");
        QTest::newRow("light appearance") << Look::Light;
        QTest::newRow("dark appearance") << Look::Dark;
        QTest::newRow("dark desktop") << Look::DesktopDark;
    }

    void gridTextsReadOnTheirRows() {
        QFETCH(Look, look);
        const QPalette before = QApplication::palette();
        if (look == Look::DesktopDark) {
            QApplication::setPalette(desktopDarkPalette());
        }
        WindowFixture f;
        MainWindow& window = f.start();
        if (look == Look::Light) {
            command(window, "mnuAppearanceLight")->trigger();
        } else if (look == Look::Dark) {
            command(window, "mnuAppearanceDark")->trigger();
        }
        // The windows take the new palette as the event loop turns.
        QApplication::processEvents();
        QCOMPARE(isDarkPalette(window.palette()), look != Look::Light);
        ChannelGrid* grid = f.grid();
        for (int channel = 1; channel <= 3; ++channel) {
            enterFrequency(grid, channel, 1, u"43%1"_s.arg(channel));
        }
        grid->setCurrentIndex(grid->model()->index(2, 1));
        grid->setFocus();

        struct Case {
            const char* name;
            int channel;
            bool selected;
        };
        QStringList faults;
        const auto measure = [&](const Case& c, const QString& state) {
            const CellColors colors = cellColors(*grid, c.channel, 1, c.selected);
            // The background measured is the one painted.
            const QImage image = grid->viewport()->grab().toImage();
            const QRect cell = grid->visualRect(grid->model()->index(c.channel - 1, 1));
            const QColor painted = image.pixelColor(cell.left() + 3, cell.top() + 3);
            // (The style may shade a selection slightly; the contrast is taken on what is painted.)
            const auto near = [](const QColor& a, const QColor& b) {
                return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
                       std::abs(a.blue() - b.blue()) <= 8;
            };
            if (!near(painted, colors.background)) {
                faults << u"%1 %2: painted %3, measured %4"_s.arg(state, QString::fromLatin1(c.name),
                                                                  painted.name(), colors.background.name());
            }
            const double ratio = contrastRatio(colors.text, painted);
            if (ratio < 4.5) {
                faults << u"%1 %2: %3 on %4 is %5 : 1"_s
                              .arg(state, QString::fromLatin1(c.name), colors.text.name(), painted.name())
                              .arg(ratio, 0, 'f', 2);
            }
        };
        for (const Case& c :
             {Case{"odd row", 1, false}, Case{"even row", 2, false}, Case{"selected", 3, true}}) {
            measure(c, u"editable"_s);
        }
        command(window, "mnulock")->trigger();
        QVERIFY(!grid->isEnabled());
        for (const Case& c : {Case{"odd row", 1, false}, Case{"even row", 2, false}}) {
            measure(c, u"locked"_s);
        }
        command(window, "mnulock")->trigger();

        // The frequency editor over a cell.
        clickCell(grid, 1, 1);
        QWidget* editor = grid->frequencyEditor();
        QVERIFY(editor->isVisible());
        const QColor editorBase = editor->palette().color(QPalette::Base);
        const double editorRatio = contrastRatio(editor->palette().color(QPalette::Text), editorBase);
        if (editorRatio < 4.5) {
            faults << u"frequency editor: %1 : 1"_s.arg(editorRatio, 0, 'f', 2);
        }
        if (editor->grab().toImage().pixelColor(editor->width() / 2, 1) != editorBase) {
            faults << u"the frequency editor is not painted in its base colour"_s;
        }
        pressKey(Qt::Key_Escape);

        // The padlock's shackle, a line drawing, against the window behind the tool bar.
        const QImage padlock = toolbarIcon(ToolbarIcon::Relock).pixmap(24, 24).toImage();
        const QColor shackle = padlock.pixelColor(12, 2);
        const double iconRatio = contrastRatio(shackle, window.palette().color(QPalette::Window));
        if (shackle.alpha() < 200 || iconRatio < 3.0) {
            faults
                << u"padlock line %1 on the window: %2 : 1"_s.arg(shackle.name()).arg(iconRatio, 0, 'f', 2);
        }

        command(window, "mnuAppearanceDesktop")->trigger();
        QApplication::setPalette(before);
        QApplication::processEvents();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A failure's red text (the bench's units and results) reads on the lists'
    // rows, light and dark, in the same 4.5 : 1 as the grid's texts.
    void failureTextReads_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark desktop") << desktopDarkPalette();
        QPalette darkRows = desktopDarkPalette();
        darkRows.setColor(QPalette::AlternateBase, QColor(0x40, 0x20, 0x20));
        QTest::newRow("dark, reddish alternate rows") << darkRows;
    }
    void failureTextReads() {
        QFETCH(QPalette, palette);
        const QColor failure = failureTextColor(palette);
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase}) {
            const double ratio = contrastRatio(failure, palette.color(QPalette::Active, role));
            QVERIFY2(ratio >= 4.5, qPrintable(u"%1 on %2: %3"_s.arg(failure.name(),
                                                                   palette.color(QPalette::Active, role).name())
                                                  .arg(ratio)));
        }
        // Still a red: its red channel leads.
        QVERIFY(failure.red() > failure.green() && failure.red() > failure.blue());
    }

    // The light appearance keeps the product's light blue rows and yellow editor.
    void lightPaletteKeepsTheProductsColors() {
        QPalette light = QApplication::style()->standardPalette();
        QCOMPARE(evenRowColor(light), QColor(192, 192, 255));
        QCOMPARE(frequencyEditorBase(light), QColor(255, 255, 192));
    }

    // The choice is kept beside the parameter file and applied at the next start.
    void appearanceIsRemembered() {
        WindowFixture f;
        {
            MainWindow& window = f.start();
            command(window, "mnuAppearanceDark")->trigger();
            QVERIFY(command(window, "mnuAppearanceDark")->isChecked());
            QApplication::processEvents();
            f.window.reset();
        }
        QApplication::setPalette(QApplication::style()->standardPalette());
        MainWindow& again = f.start();
        QVERIFY(command(again, "mnuAppearanceDark")->isChecked());
        QVERIFY(isDarkPalette(QApplication::palette()));
        command(again, "mnuAppearanceDesktop")->trigger();
        QVERIFY(!isDarkPalette(QApplication::palette()));
        QApplication::processEvents();
    }
};

QTEST_MAIN(TestDarkPalette)
#include "test_dark_palette.moc"
