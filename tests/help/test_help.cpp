// The user guide as the build makes it (one HTML page per interface language) and
// the help command: the help file beside the program first, then the guide of the
// interface language, found from the program's folder as installed and as built.
#include "common/url_recorder.h"
#include "common/file_bytes.h"
#include "common/scripted_prompter.h"
#include "core/i18n/ui_language.h"
#include "gui/app/desktop_links.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace mzc;
using mzc::test::readAll;
using mzc::test::ScriptedPrompter;
using mzc::test::UrlRecorder;

namespace {

// Records the files the desktop is asked to open while it lives.
struct FileOpenerScope {
    // Receives every file URL that QDesktopServices::openUrl is asked to open while the scope
    // lives, so the tests can read the URLs in recorder.urls and no real viewer starts.
    UrlRecorder recorder;
    // Registers the recorder's "open" slot for the file scheme, so an open request for a local
    // file is delivered to it instead of the desktop.
    FileOpenerScope() { QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open"); }
    // Unregisters the scheme before the recorder is destroyed, so a later open request never
    // reaches a dead object.
    ~FileOpenerScope() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
};

// Path where the build writes the guide of one language; for example "en" gives MZC_HELP_BUILD_DIR
// followed by "/user-guide.en.html".
QString builtPage(const QString& language) {
    return QStringLiteral(MZC_HELP_BUILD_DIR "/user-guide.%1.html").arg(language);
}

// The whole built page decoded as UTF-8; the test below treats an empty result as a page that was
// not built and prints its path.
QString pageText(const QString& language) {
    return QString::fromUtf8(readAll(builtPage(language)));
}

// Number of regular expression matches of pattern in text, narrowed to int for comparison with
// other counts; the pattern is a regular expression, so special characters in it must be escaped.
int count(const QString& text, const QString& pattern) {
    return static_cast<int>(text.count(QRegularExpression(pattern)));
}

// A prefix folder with a program folder and guide pages, laid out as given.
struct Prefix {
    // Removed with all its contents when the Prefix goes out of scope, so each row or test starts
    // from an empty folder tree.
    QTemporaryDir dir;

    // The cleaned form lets results be compared with the paths userGuidePath and openHelp build;
    // for example "usr/bin" gives the temporary folder followed by "/usr/bin".
    QString path(const QString& relative) const { return QDir::cleanPath(dir.filePath(relative)); }

    // Creates the missing parent folders, then an empty file; an empty file is enough for the
    // lookups tested here, which only need it to exist.
    void touch(const QString& relative) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
};

// Relative path of a guide page below a prefix, with %1 as the language; rows put "usr/" before it
// for the installed layout and use it bare for the build tree.
const QString guide = QStringLiteral(MZC_HELP_INSTALL_DIR "/user-guide.%1.html");

} // namespace

// Checks the built guide pages, the search for the guide of a language from a program folder, and
// what the help command opens or says.
class TestHelp : public QObject {
    Q_OBJECT

private slots:
    // Restores Simplified after each test so that a language set by one test does not carry into
    // the next.
    void cleanup() { setUiLanguage(Language::Simplified); }

    void builtPageIsHtmlOfItsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("helpHeading");
        QTest::addColumn<QString>("absent");
        // Each page's own heading of the help section, and a word that must not be
        // on it: Traditional has no Simplified form left, Simplified no English heading.
        QTest::newRow("en") << "en"
                            << "<h2>Help and about</h2>"
                            << "帮助";
        QTest::newRow("zh-Hans") << "zh-Hans"
                                 << "<h2>帮助和关于</h2>"
                                 << "Help and about";
        QTest::newRow("zh-Hant") << "zh-Hant"
                                 << "<h2>幫助和關於</h2>"
                                 << "帮助";
    }
    void builtPageIsHtmlOfItsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, helpHeading);
        QFETCH(QString, absent);
        const QString page = pageText(language);
        QVERIFY2(!page.isEmpty(), qPrintable(builtPage(language)));
        QVERIFY(page.startsWith(QLatin1String("<!DOCTYPE html>")));
        QVERIFY(page.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
        QVERIFY(page.contains(QLatin1String("<meta charset=\"utf-8\">")));
        QVERIFY(page.contains(helpHeading));
        QVERIFY(!page.contains(absent));
        // The Markdown is all turned into markup: no emphasis marks or backticks
        // are left outside code, and every code span is closed.
        QString outsideCode = page;
        // Drops only code spans with no markup inside, so asterisks and backticks remain allowed
        // inside code examples.
        outsideCode.remove(QRegularExpression(QStringLiteral("<code>[^<]*</code>")));
        QVERIFY(!outsideCode.contains(QLatin1Char('*')));
        QVERIFY(!outsideCode.contains(QLatin1Char('`')));
        // Equal counts of opening and closing tags; a span left open would leave them unequal.
        QCOMPARE(count(page, QStringLiteral("<code>")), count(page, QStringLiteral("</code>")));
    }

    // The Chinese guides carry the same content as the English one: the same
    // sections, list items and code examples in the same order.
    void chineseGuidesFollowTheEnglishOne_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("zh-Hans") << "zh-Hans";
        QTest::newRow("zh-Hant") << "zh-Hant";
    }
    void chineseGuidesFollowTheEnglishOne() {
        QFETCH(QString, language);
        const QString english = pageText(QStringLiteral("en"));
        const QString chinese = pageText(language);
        // Only the number of each element is compared, not where it stands; order is checked for
        // code contents alone, below.
        for (const QString& element : {QStringLiteral("<h2>"), QStringLiteral("<h3>"), QStringLiteral("<li>"),
                                       QStringLiteral("<ol>"), QStringLiteral("<ul>")}) {
            QCOMPARE(count(chinese, element), count(english, element));
        }
        const QRegularExpression code(QStringLiteral("<code>([^<]*)</code>"));
        QStringList englishCode;
        for (const auto& match : code.globalMatch(english)) {
            englishCode << match.captured(1);
        }
        QStringList chineseCode;
        for (const auto& match : code.globalMatch(chinese)) {
            chineseCode << match.captured(1);
        }
        // The code texts must match exactly and in order, so code examples stay untranslated in
        // the Chinese pages.
        QCOMPARE(chineseCode, englishCode);
    }

    void guideOfEachLanguage_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        const QString en = guide.arg(QStringLiteral("en"));
        const QString hans = guide.arg(QStringLiteral("zh-Hans"));
        const QString hant = guide.arg(QStringLiteral("zh-Hant"));
        const QStringList all{en, hans, hant};
        const QString bin = QStringLiteral("usr/bin");
        // Moves a page below "usr/", the prefix of the program folder "usr/bin", so the search
        // starts one folder below the pages.
        const auto installed = [](const QString& page) { return QStringLiteral("usr/") + page; };
        const QStringList usrAll{installed(en), installed(hans), installed(hant)};
        QTest::newRow("installed, Simplified")
            << usrAll << bin << int(Language::Simplified) << installed(hans);
        QTest::newRow("installed, English") << usrAll << bin << int(Language::English) << installed(en);
        QTest::newRow("installed, Traditional")
            << usrAll << bin << int(Language::Traditional) << installed(hant);
        // A language the program does not know behaves as English.
        QTest::newRow("installed, unknown language") << usrAll << bin << 7 << installed(en);
        // No Traditional page exists, so the English page of the same prefix is expected.
        QTest::newRow("page of the language missing: English")
            << QStringList{installed(en), installed(hans)} << bin << int(Language::Traditional)
            << installed(en);
        // From tests/gui the guides at the root lie two folders up and are still found.
        QTest::newRow("build tree, two folders down")
            << all << QStringLiteral("tests/gui") << int(Language::Traditional) << hant;
        // The same page exists under "usr/" and at the root; the prefix nearer the program folder
        // wins.
        QTest::newRow("nearest prefix first")
            << (usrAll + QStringList{hans}) << bin << int(Language::Simplified) << installed(hans);
        QTest::newRow("no guide") << QStringList{} << bin << int(Language::English) << QString();
        // A guide inside the program folder itself is not found; only the install folder of a
        // prefix counts.
        QTest::newRow("guide only beside the program, not above")
            << QStringList{QStringLiteral("usr/bin/") + en} << bin << int(Language::English) << QString();
        // From a/b/c the root is three folders up, and the row expects nothing found.
        QTest::newRow("too far above the program")
            << all << QStringLiteral("a/b/c") << int(Language::English) << QString();
    }
    void guideOfEachLanguage() {
        QFETCH(QStringList, files);
        QFETCH(QString, programFolder);
        QFETCH(int, language);
        QFETCH(QString, expected);
        Prefix prefix;
        // The program folder is made even when no file lies in it, as in the "no guide" row.
        QDir().mkpath(prefix.path(programFolder));
        for (const QString& file : files) {
            prefix.touch(file);
        }
        const QString found = userGuidePath(static_cast<UiLanguage>(language), prefix.path(programFolder));
        QCOMPARE(found, expected.isEmpty() ? QString() : prefix.path(expected));
    }

    // F1 in the build tree opens the page the build made, in the interface language.
    void helpOpensTheBuiltGuide_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("page");
        QTest::newRow("Simplified") << int(Language::Simplified) << "zh-Hans";
        QTest::newRow("English") << int(Language::English) << "en";
        QTest::newRow("Traditional") << int(Language::Traditional) << "zh-Hant";
    }
    // Without a folder argument the lookup starts from where the test program runs, inside the
    // build tree, so the page the build made must open and no message appear.
    void helpOpensTheBuiltGuide() {
        QFETCH(int, language);
        QFETCH(QString, page);
        setUiLanguage(static_cast<UiLanguage>(language));
        ScriptedPrompter prompter;
        FileOpenerScope opener;
        openHelp(prompter);
        QCOMPARE(opener.recorder.urls, QList<QUrl>{QUrl::fromLocalFile(QDir::cleanPath(builtPage(page)))});
        QVERIFY(prompter.shown.isEmpty());
    }

    // The help file beside the program is chosen over a guide page that would be found from the
    // same folder.
    void helpFileBesideTheProgramComesFirst() {
        Prefix prefix;
        prefix.touch(QStringLiteral("usr/bin/MZ-C216.CHM"));
        prefix.touch(QStringLiteral("usr/") + guide.arg(QStringLiteral("zh-Hans")));
        ScriptedPrompter prompter;
        FileOpenerScope opener;
        openHelp(prompter, prefix.path(QStringLiteral("usr/bin")));
        QCOMPARE(opener.recorder.urls,
                 QList<QUrl>{QUrl::fromLocalFile(prefix.path(QStringLiteral("usr/bin/MZ-C216.CHM")))});
        QVERIFY(prompter.shown.isEmpty());
    }

    // Nothing found: one message that names both places and how to get the guide back.
    void missingHelpNamesWhereItLooked_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("wayOut");
        QTest::newRow("English") << int(Language::English) << "Install the program again";
        QTest::newRow("Simplified") << int(Language::Simplified) << "请重新安装本软件";
    }
    // With nothing installed, nothing is opened and exactly one message is shown.
    void missingHelpNamesWhereItLooked() {
        QFETCH(int, language);
        QFETCH(QString, wayOut);
        setUiLanguage(static_cast<UiLanguage>(language));
        Prefix prefix;
        QDir().mkpath(prefix.path(QStringLiteral("usr/bin")));
        ScriptedPrompter prompter;
        FileOpenerScope opener;
        openHelp(prompter, prefix.path(QStringLiteral("usr/bin")));
        QVERIFY(opener.recorder.urls.isEmpty());
        QCOMPARE(prompter.shown.size(), 1);
        const QString text = prompter.shown.at(0).text;
        // Paths are compared in the platform's native form, the form the message is expected to
        // show.
        QVERIFY2(text.contains(QDir::toNativeSeparators(prefix.path(QStringLiteral("usr/bin/MZ-C216.CHM")))),
                 qPrintable(text));
        QVERIFY2(
            text.contains(QDir::toNativeSeparators(prefix.path(QStringLiteral("usr/" MZC_HELP_INSTALL_DIR)))),
            qPrintable(text));
        // The way to get the guide back is given in the interface language.
        QVERIFY(text.contains(wayOut));
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
