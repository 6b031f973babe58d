// Compare with radio and Update channels… as a user meets them, against virtual
// radios on pseudo-terminals through the real serial port code: the comparison
// names fields and values as the editor shows them in the interface language;
// an update names the port it will overwrite and the radio it read, and its
// record keeps the customer and job the log knows the radio by; the note on a
// recognised radio shows whole under the status line.
#include "common/log_records.h"
#include "common/sim_process.h"
#include "common/window_fixture.h"
#include "core/bench/known_radio.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/log/programming_log.h"
#include "core/project/project_file.h"
#include "core/records/field_texts.h"
#include "core/records/radio_identity.h"
#include "core/records/record_fields.h"
#include "gui/app/status_line.h"
#include "gui/dialogs/compare_radio_dialog.h"
#include "gui/dialogs/radio_update_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

using namespace mzc;
using namespace mzc::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A radio in service: its own ID code and first information line, one channel.
StateSnapshot radioInService() {
    StateSnapshot radio;
    radio.optionalFunctions.idCode = u"555"_s;
    radio.embeddedInfo.infoLine1 = u"RADIO A"_s;
    auto rows = radio.channels;
    rows[0].rxFrequency = u"435.12500"_s;
    rows[0].txFrequency = u"435.12500"_s;
    rows[0].rxQtDqt = Signalling::off();
    rows[0].txQtDqt = Signalling::off();
    radio.channels = rows;
    return radio;
}

// The log's record of that radio, programmed at the bench for a customer's job.
void logTheRadio(const QString& logPath, const StateSnapshot& radio) {
    auto opened = ProgrammingLog::open(LogDatabase::sqlite(logPath));
    QVERIFY(std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened));
    LogEntry entry;
    entry.at = QDateTime::currentDateTimeUtc().addDays(-1);
    entry.programVersion = u"test"_s;
    entry.action = LogAction::Bench;
    entry.port = u"/dev/ttyUSB0"_s;
    entry.unitValues = identityOf(radio);
    entry.unitValues.unit = u"02"_s;
    entry.customer = u"Acme"_s;
    entry.job = u"fleet"_s;
    entry.outcome = LogOutcome::Success;
    entry.verified = true;
    QVERIFY(!std::get<std::unique_ptr<ProgrammingLog>>(opened)->append(entry));
}

// A virtual radio that holds the state, started from a project file.
std::unique_ptr<SimProcess> simHolding(const QTemporaryDir& files, const StateSnapshot& state,
                                       const QStringList& more = {}) {
    const QString loaded = files.filePath(u"radio.DAT"_s);
    if (ProjectFile::write(loaded, encodeImage(state))) {
        return nullptr;
    }
    auto sim = std::make_unique<SimProcess>(QStringList{u"--load"_s, loaded} + more);
    return sim->start() ? std::move(sim) : nullptr;
}

MainWindow& startOn(WindowFixture& f, const QString& device) {
    f.writeParameters(QByteArray("\0\0\1", 3) + device.toUtf8());
    return f.start();
}

QStringList fieldColumn(const QList<ShownDifference>& rows) {
    QStringList names;
    for (const ShownDifference& row : rows) {
        names << row.field;
    }
    return names;
}

bool hasEnglishWord(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

} // namespace

class TestWindowCompareUpdate : public QObject {
    Q_OBJECT

private slots:
    void init() { setUiLanguage(Language::English); }
    void cleanup() { QApplication::setFont(QFont()); }
    void compareShowsTheEditorsWords();
    void updateNamesThePortAndTheRadio();
    void updateListsTheFieldsByTheirCaptions_data();
    void updateListsTheFieldsByTheirCaptions();
    void recognisedRadioShowsWhole_data();
    void recognisedRadioShowsWhole();
};

void TestWindowCompareUpdate::compareShowsTheEditorsWords() {
    QTemporaryDir files;
    const StateSnapshot radio = radioInService();
    auto sim = simHolding(files, radio);
    QVERIFY(sim);
    WindowFixture f;
    MainWindow& w = startOn(f, sim->device);
    QVERIFY(w.ports().isOpen());
    // The editor: the radio's plan (priority channel 2) with a high-power channel 1
    // and priority channel 3.
    StateSnapshot editor = radio;
    auto rows = editor.channels;
    rows[0].setOption(ChannelOption::Power, 1);
    editor.channels = rows;
    editor.optionalFunctions.preferredChannel = 2;
    const QString project = files.filePath(u"editor.DAT"_s);
    QVERIFY(!ProjectFile::write(project, encodeImage(editor)));
    QVERIFY(w.openFile(project));

    command(w, "mnuCompareRadio")->trigger();
    CompareRadioDialog* dialog = w.compareRadioDialog();
    QSignalSpy compared(dialog, &CompareRadioDialog::compared);
    QVERIFY(compared.wait(30000));
    const QList<ShownDifference> english{{u"Channel 01 Power"_s, u"High"_s, u"Low"_s},
                                         {u"Priority channel"_s, u"03"_s, u"02"_s}};
    QCOMPARE(dialog->shownDifferences(), english);

    // The Language menu changes the list as it changes every window.
    chooseFromLanguageMenu(w, Language::Simplified);
    const QList<ShownDifference> chinese{{u"信道 01 功率"_s, u"高"_s, u"低"_s}, {u"优先信道"_s, u"03"_s, u"02"_s}};
    QCOMPARE(dialog->shownDifferences(), chinese);
    auto* list = dialog->findChild<QTreeWidget*>(u"lstDifferences"_s);
    QCOMPARE(list->headerItem()->text(0), u"项目"_s);
    for (const QString& name : fieldColumn(dialog->shownDifferences())) {
        QVERIFY2(!hasEnglishWord(name), qPrintable(name));
    }
    dialog->close();
}

void TestWindowCompareUpdate::updateNamesThePortAndTheRadio() {
    QTemporaryDir files;
    const StateSnapshot radio = radioInService();
    auto sim = simHolding(files, radio, {u"--dump"_s, files.filePath(u"after.DAT"_s)});
    QVERIFY(sim);
    WindowFixture f;
    logTheRadio(f.logPath(), radio);
    MainWindow& w = startOn(f, sim->device);
    QVERIFY(w.ports().isOpen());
    enterFrequency(w.grid(), 1, 1, u"436"_s);
    f.dialogs.saveAnswers = {f.path(u"plan.DAT"_s)};
    command(w, "mnuSaveAs")->trigger();

    command(w, "mnuUpdateChannels")->trigger();
    RadioUpdateDialog* dialog = w.radioUpdateDialog();
    QVERIFY(dialog->isVisible());
    // Before anything is read: the port it will read and overwrite.
    QVERIFY2(dialog->explanationText().contains(sim->device), qPrintable(dialog->explanationText()));
    QVERIFY(dialog->radioText().isEmpty());
    QSignalSpy finished(dialog, &RadioUpdateDialog::updateFinished);
    QTest::keyClick(dialog->findChild<QPushButton*>(u"cmdUpdate"_s), Qt::Key_Return);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.front().front().toBool(), true);
    // Once read: which radio it was, by its identity and the log's record.
    const QString named = dialog->radioText();
    for (const QString& part : {u"ID code 555"_s, u"Embedded information, line 1 RADIO A"_s, u"Unit 02"_s,
                                u"customer Acme"_s, u"job fleet"_s}) {
        QVERIFY2(named.contains(part), qPrintable(named));
    }
    dialog->close();

    // The update's record keeps the unit, customer and job the radio was known by.
    const QList<LogEntry> records = recordsIn(f.logPath());
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.front().action, LogAction::Update);
    QCOMPARE(records.front().outcome, LogOutcome::Success);
    QCOMPARE(records.front().unitValues.unit, u"02"_s);
    QCOMPARE(records.front().customer, u"Acme"_s);
    QCOMPARE(records.front().job, u"fleet"_s);
}

void TestWindowCompareUpdate::updateListsTheFieldsByTheirCaptions_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("startCode");
    QTest::newRow("Simplified") << int(Language::Simplified) << u"发射开始(16位)"_s;
    QTest::newRow("English") << int(Language::English) << u"TX start code (16 digits)"_s;
}

void TestWindowCompareUpdate::updateListsTheFieldsByTheirCaptions() {
    QFETCH(int, language);
    QFETCH(QString, startCode);
    WindowFixture f;
    MainWindow& w = startOn(f, u"COM1"_s);
    chooseFromLanguageMenu(w, language);
    command(w, "mnuUpdateChannels")->trigger();
    RadioUpdateDialog* dialog = w.radioUpdateDialog();
    // One caption per field: the list names each field as its own window does.
    QStringList captions;
    for (const RecordField& field : recordFields) {
        if (isRadioOwnField(field)) {
            captions << shownFieldName(field, -1, static_cast<UiLanguage>(language));
        }
    }
    QCOMPARE(dialog->keptFieldNames(), captions);
    QVERIFY(dialog->keptFieldNames().contains(startCode));
    dialog->close();
}

void TestWindowCompareUpdate::recognisedRadioShowsWhole_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("fontScale");
    for (const double scale : {1.0, 2.0}) {
        for (const int language : {Language::Simplified, Language::English, Language::Traditional}) {
            QTest::addRow("language %d at %d %%", language, int(scale * 100)) << language << scale;
        }
    }
}

void TestWindowCompareUpdate::recognisedRadioShowsWhole() {
    QFETCH(int, language);
    QFETCH(double, fontScale);
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * fontScale);
    QApplication::setFont(font);
    QTemporaryDir files;
    StateSnapshot radio = radioInService();
    radio.embeddedInfo.infoLine1 = u"RADIO A OF THE NORTH DEPOT"_s;
    auto sim = simHolding(files, radio);
    QVERIFY(sim);
    WindowFixture f;
    {
        auto opened = ProgrammingLog::open(LogDatabase::sqlite(f.logPath()));
        QVERIFY(std::holds_alternative<std::unique_ptr<ProgrammingLog>>(opened));
        LogEntry entry;
        entry.at = QDateTime::currentDateTimeUtc();
        entry.programVersion = u"test"_s;
        entry.action = LogAction::Bench;
        entry.unitValues = identityOf(radio);
        entry.unitValues.unit = u"North depot handheld 02"_s;
        entry.customer = u"Acme Regional Transport Cooperative"_s;
        entry.job = u"fleet renewal, second batch"_s;
        entry.outcome = LogOutcome::Success;
        QVERIFY(!std::get<std::unique_ptr<ProgrammingLog>>(opened)->append(entry));
    }
    MainWindow& w = startOn(f, sim->device);
    chooseFromLanguageMenu(w, language);
    w.resize(900, 600);
    f.prompter.answers = {ButtonId::No};
    command(w, "mnureadFre")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(w.sessionCommandsEnabled(), 20000);
    auto* line = w.findChild<StatusLine*>(u"statusLine"_s);
    QVERIFY(line);
    QLabel* note = line->note();
    QVERIFY(note->text().contains(u"Acme Regional Transport Cooperative"_s));
    QVERIFY(note->text().contains(u"fleet renewal, second batch"_s));
    // Shown whole: wrapped within the window's width, all its lines tall, no tooltip.
    QTRY_VERIFY(note->isVisible());
    QTRY_VERIFY(note->height() >= note->heightForWidth(note->width()));
    QVERIFY(note->width() <= w.width());
    QVERIFY(note->toolTip().isEmpty());
}

QTEST_MAIN(TestWindowCompareUpdate)
#include "test_window_compare_update.moc"
