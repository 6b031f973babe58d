// What a screen reader hears from the channel grid: every cell names its channel
// and its column with the text it shows, the header cells have names (the two
// tone columns each say their side), and the result of an edit and a refused
// entry are announced, in each interface language.
#include "common/window_fixture.h"
#include "core/i18n/traditional.h"
#include "gui/access/announcer.h"
#include "gui/app/status_line.h"
#include "gui/editor/option_editor.h"

#include <QAccessible>
#include <QtTest>

using namespace mzc;
using namespace mzc::test;

namespace {

// The text of a language: Simplified as written, Traditional converted, or English.
QString inLanguage(int language, const QString& simplified, const QString& english) {
    return language == Language::Simplified    ? simplified
           : language == Language::Traditional ? toTraditional(simplified)
                                               : english;
}

QAccessibleTableInterface* tableOf(ChannelGrid* grid) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(grid);
    return view ? view->tableInterface() : nullptr;
}

QString cellName(ChannelGrid* grid, int channel, int column) {
    QAccessibleTableInterface* table = tableOf(grid);
    QAccessibleInterface* cell = table ? table->cellAt(channel - 1, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
}

// The texts a window's announcer says while the recorder lives. (The offscreen
// platform has no accessibility bridge to carry the events; the AT-SPI test
// hears them on the bus.)
class AnnouncementRecorder {
public:
    explicit AnnouncementRecorder(MainWindow& window)
        : spy_(Announcer::of(&window), &Announcer::announced) {}
    QStringList texts() const {
        QStringList out;
        for (const QList<QVariant>& call : spy_) {
            out << call.at(0).toString();
        }
        return out;
    }

private:
    QSignalSpy spy_;
};

ChannelRow usedRow(const QString& frequency) {
    ChannelRow row;
    row.rxFrequency = row.txFrequency = frequency;
    row.rxQtDqt = Signalling::off();
    row.txQtDqt = Signalling::off();
    return row;
}

} // namespace

class TestGridSpeech : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setUiLanguage(Language::Simplified); }

    void cellNames_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("simplified");
        QTest::addColumn<QString>("english");
        QTest::newRow("frequency") << 0 << 3 << 1 << u"信道 03，接收频率，435.12500"_qs
                                   << u"Channel 03, RX frequency, 435.12500"_qs;
        QTest::newRow("frequency, English")
            << 1 << 3 << 1 << u"信道 03，接收频率，435.12500"_qs << u"Channel 03, RX frequency, 435.12500"_qs;
        QTest::newRow("frequency, Traditional")
            << 2 << 3 << 3 << u"信道 03，发射频率，435.12500"_qs << u"Channel 03, TX frequency, 435.12500"_qs;
        // The two tone columns share their header on screen; spoken, each names its side.
        QTest::newRow("RX tone Off") << 1 << 3 << 2 << u"信道 03，接收亚音频，关闭"_qs
                                     << u"Channel 03, RX QT/DQT, Off"_qs;
        QTest::newRow("TX tone Off, Traditional")
            << 2 << 3 << 4 << u"信道 03，发射亚音频，关闭"_qs << u"Channel 03, TX QT/DQT, Off"_qs;
        QTest::newRow("option as shown")
            << 0 << 3 << 5 << u"信道 03，功率，低"_qs << u"Channel 03, Power, Low"_qs;
        QTest::newRow("option, English")
            << 1 << 3 << 7 << u"信道 03，宽窄带，窄带"_qs << u"Channel 03, bandwidth, Narrow"_qs;
        QTest::newRow("free channel")
            << 1 << 16 << 3 << u"信道 16，发射频率，空白"_qs << u"Channel 16, TX frequency, blank"_qs;
        QTest::newRow("free channel, Traditional")
            << 2 << 16 << 1 << u"信道 16，接收频率，空白"_qs << u"Channel 16, RX frequency, blank"_qs;
        QTest::newRow("number column") << 1 << 9 << 0 << u"信道 09"_qs << u"Channel 09"_qs;
    }
    void cellNames() {
        QFETCH(int, language);
        QFETCH(int, channel);
        QFETCH(int, column);
        QFETCH(QString, simplified);
        QFETCH(QString, english);
        WindowFixture f;
        MainWindow& w = f.start();
        w.editingState().channels.setRow(3, usedRow(QStringLiteral("435.12500")));
        chooseFromLanguageMenu(w, language == Language::English ? Language::Simplified : Language::English);
        chooseFromLanguageMenu(w, language);
        const QString expected = inLanguage(language, simplified, english);
        QCOMPARE(cellName(f.grid(), channel, column), expected);
        // The value is spoken as the cell shows it.
        QVERIFY(expected.endsWith(f.grid()->model()->index(channel - 1, column).data().toString()));
    }

    // Header cells are named; the tone columns and the channels say what they are.
    void headerNames_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("Simplified") << 0 << QStringList{u"信道号"_qs,   u"接收频率"_qs,   u"接收亚音频"_qs,
                                                        u"发射频率"_qs, u"发射亚音频"_qs, u"功率"_qs,
                                                        u"禁发"_qs,     u"宽窄带"_qs,     u"扫描添加"_qs};
        QTest::newRow("English") << 1 << QStringList{u"Channel"_qs,      u"RX frequency"_qs, u"RX QT/DQT"_qs,
                                                     u"TX frequency"_qs, u"TX QT/DQT"_qs,    u"Power"_qs,
                                                     u"Busy lock"_qs,    u"bandwidth"_qs,    u"Scan"_qs};
        QStringList traditional;
        for (const QString& name :
             QStringList{u"信道号"_qs, u"接收频率"_qs, u"接收亚音频"_qs, u"发射频率"_qs, u"发射亚音频"_qs,
                         u"功率"_qs, u"禁发"_qs, u"宽窄带"_qs, u"扫描添加"_qs}) {
            traditional << toTraditional(name);
        }
        QTest::newRow("Traditional") << 2 << traditional;
    }
    void headerNames() {
        QFETCH(int, language);
        QFETCH(QStringList, columns);
        WindowFixture f;
        MainWindow& w = f.start();
        chooseFromLanguageMenu(w, language == Language::English ? Language::Simplified : Language::English);
        chooseFromLanguageMenu(w, language);
        QAccessibleTableInterface* table = tableOf(f.grid());
        QVERIFY(table);
        QStringList heard;
        for (int column = 0; column < columns.size(); ++column) {
            const QList<QAccessibleInterface*> headers =
                table->cellAt(4, column)->tableCellInterface()->columnHeaderCells();
            QCOMPARE(headers.size(), 1);
            heard << headers.first()->text(QAccessible::Name);
        }
        QCOMPARE(heard, columns);
    }

    // What an ended edit says: the new value of its cell, or the refusal's own words.
    void editsAnnounced_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("simplified");
        QTest::addColumn<QString>("english");
        QTest::newRow("set") << 0 << "435.125" << u"信道 03 的接收频率已设为 435.12500"_qs
                             << u"RX frequency of channel 03 set to 435.12500"_qs;
        QTest::newRow("set, English") << 1 << "435.125" << u"信道 03 的接收频率已设为 435.12500"_qs
                                      << u"RX frequency of channel 03 set to 435.12500"_qs;
        QTest::newRow("set, Traditional") << 2 << "446.00625" << u"信道 03 的接收频率已设为 446.00625"_qs
                                          << u"RX frequency of channel 03 set to 446.00625"_qs;
        // Refused: the announcement is the message itself (compared below).
        QTest::newRow("refused") << 0 << "500" << QString() << QString();
        QTest::newRow("refused, English") << 1 << "399.99999" << QString() << QString();
        // The same value again changes nothing and says nothing.
        QTest::newRow("unchanged") << 1 << "435.00000" << QString() << QString();
    }
    void editsAnnounced() {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(QString, simplified);
        QFETCH(QString, english);
        WindowFixture f;
        MainWindow& w = f.start();
        w.editingState().channels.setRow(3, usedRow(QStringLiteral("435.00000")));
        chooseFromLanguageMenu(w, language);
        AnnouncementRecorder recorder(w);
        enterFrequency(f.grid(), 3, 1, typed);
        if (!f.prompter.shown.isEmpty()) {
            QCOMPARE(recorder.texts(), QStringList{f.prompter.shown.constFirst().text});
        } else if (simplified.isEmpty()) {
            QCOMPARE(recorder.texts(), QStringList{});
        } else {
            QCOMPARE(recorder.texts(), QStringList{inLanguage(language, simplified, english)});
        }
        QCOMPARE(f.prompter.shown.isEmpty(), !typed.startsWith(u'5') && !typed.startsWith(u"399"));
    }

    // A choice from a list is announced as the list shows it; clearing a channel's cell too.
    void listChoiceAnnounced() {
        WindowFixture f;
        MainWindow& w = f.start();
        w.editingState().channels.setRow(3, usedRow(QStringLiteral("435.00000")));
        chooseFromLanguageMenu(w, Language::English);
        AnnouncementRecorder recorder(w);
        clickCell(f.grid(), 3, 5);
        OptionEditor* power = f.grid()->optionEditor(5);
        QTRY_VERIFY(power->isVisible());
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        QCOMPARE(recorder.texts(), QStringList{u"Power of channel 03 set to "_qs + power->itemText(1)});
    }

    // A kept line of the status line (a transfer's result, a note) is announced.
    void statusLineAnnounced() {
        WindowFixture f;
        MainWindow& w = f.start();
        AnnouncementRecorder recorder(w);
        auto* line = w.findChild<StatusLine*>();
        QVERIFY(line);
        QCOMPARE(Announcer::of(&w), line->announcer());
        line->keep(QStringLiteral("done"), QTime(14, 3));
        line->keepNote(QStringLiteral("done"));
        // The same text twice is said twice.
        QCOMPARE(recorder.texts(), (QStringList{u"done"_qs, u"done"_qs}));
    }
};

QTEST_MAIN(TestGridSpeech)
#include "test_grid_speech.moc"
