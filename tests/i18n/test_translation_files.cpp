// The catalogues of interface texts against the code: lupdate, run over the
// sources on copies of the .ts files, must find every text translated, nothing
// vanished from the code, and every Simplified translation equal to its source.
// The Traditional catalogue made at build time keeps every text's length.
#include "core/i18n/interface_texts.h"
#include "core/i18n/traditional.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace mzc;

namespace {

struct Entry {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "", "unfinished", "obsolete", "vanished"
    QString traditionalBase;

    QString name() const {
        return context + QStringLiteral(" / ") + source +
               (comment.isEmpty() ? QString() : QStringLiteral(" (") + comment + QLatin1Char(')'));
    }
};

QList<Entry> readEntries(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entries.append(Entry{context, {}, {}, {}, {}, {}});
        } else if (!entries.isEmpty() && xml.name() == u"source") {
            entries.last().source = xml.readElementText();
        } else if (!entries.isEmpty() && xml.name() == u"comment") {
            entries.last().comment = xml.readElementText();
        } else if (!entries.isEmpty() && xml.name() == u"extra-traditional") {
            entries.last().traditionalBase = xml.readElementText();
        } else if (!entries.isEmpty() && xml.name() == u"translation") {
            entries.last().type = xml.attributes().value(QLatin1String("type")).toString();
            entries.last().translation = xml.readElementText();
        }
    }
    return xml.hasError() ? QList<Entry>{} : entries;
}

QStringList tsFiles() {
    return QString::fromUtf8(MZC_TS_FILES).split(u'|');
}

} // namespace

class TestTranslationFiles : public QObject {
    Q_OBJECT

    QTemporaryDir copies_;

private slots:
    // lupdate over the sources, on copies of the repository's catalogues.
    void initTestCase() {
        QVERIFY(copies_.isValid());
        QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                              QStringLiteral(MZC_SOURCE_DIR "/src"), QStringLiteral("-ts")};
        for (const QString& ts : tsFiles()) {
            const QString copy = copies_.filePath(QFileInfo(ts).fileName());
            QVERIFY(QFile::copy(ts, copy));
            arguments << copy;
        }
        QProcess lupdate;
        lupdate.start(QStringLiteral(MZC_LUPDATE), arguments);
        QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());
    }

    void everyTextTranslated_data() {
        QTest::addColumn<QString>("file");
        for (const QString& ts : tsFiles()) {
            const QString name = QFileInfo(ts).fileName();
            QTest::newRow(qPrintable(name)) << copies_.filePath(name);
        }
    }
    // A text new in the code is unfinished until translated; a text gone from the
    // code is obsolete or vanished until lupdate -no-obsolete drops it.
    void everyTextTranslated() {
        QFETCH(QString, file);
        const QList<Entry> entries = readEntries(file);
        QVERIFY2(!entries.isEmpty(), qPrintable(file));
        QStringList faults;
        for (const Entry& e : entries) {
            if (!e.type.isEmpty()) {
                faults << e.type + QStringLiteral(": ") + e.name();
            } else if (e.translation.isEmpty()) {
                faults << QStringLiteral("empty: ") + e.name();
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The Chinese of the interface is the source text itself.
    void simplifiedIsTheSource() {
        const QList<Entry> entries = readEntries(copies_.filePath(QStringLiteral("mzc216_zh_CN.ts")));
        QVERIFY(!entries.isEmpty());
        QStringList faults;
        for (const Entry& e : entries) {
            if (e.translation != e.source) {
                faults << e.name() + QStringLiteral(" -> ") + e.translation;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Traditional: the conversion of the source (or of its own base), never a
    // text of another length, and the catalogue in the program gives it.
    void traditionalIsTheConversion() {
        const QList<Entry> simplified = readEntries(copies_.filePath(QStringLiteral("mzc216_zh_CN.ts")));
        const QList<Entry> traditional = readEntries(QStringLiteral(MZC_TRADITIONAL_TS));
        QCOMPARE(traditional.size(), simplified.size());
        QStringList faults;
        for (const Entry& e : traditional) {
            const QString base = e.traditionalBase.isEmpty() ? e.source : e.traditionalBase;
            if (e.translation != toTraditional(base) || e.translation.size() != base.size() ||
                !e.type.isEmpty()) {
                faults << e.name() + QStringLiteral(" -> ") + e.translation;
            }
            const QByteArray context = e.context.toUtf8();
            const QByteArray source = e.source.toUtf8();
            const QByteArray comment = e.comment.toUtf8();
            if (translatedText(Language::Traditional, context.constData(), source.constData(),
                               comment.isEmpty() ? nullptr : comment.constData()) != e.translation) {
                faults << QStringLiteral("not in the program: ") + e.name();
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Each language's catalogue is in the program and gives its texts.
    void catalogueInTheProgram_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("Simplified") << 0 << QStringLiteral("确定");
        QTest::newRow("English") << 1 << QStringLiteral("OK");
        QTest::newRow("Traditional") << 2 << QStringLiteral("確定");
        QTest::newRow("other values are English") << 7 << QStringLiteral("OK");
    }
    void catalogueInTheProgram() {
        QFETCH(int, language);
        QFETCH(QString, text);
        QCOMPARE(translatedText(static_cast<UiLanguage>(language), "mzc::LocalMessageBox", "确定"), text);
        QVERIFY(installInterfaceTexts(static_cast<UiLanguage>(language)));
        QCOMPARE(QCoreApplication::translate("mzc::LocalMessageBox", "确定"), text);
    }
};

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "test_translation_files.moc"
