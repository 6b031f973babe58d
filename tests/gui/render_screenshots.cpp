// Renders the main window in each interface language to PNG files, for the
// documentation. Usage: mzc216-screenshots <output folder>
#include "core/project/parameter_file.h"
#include "gui/app/main_window.h"
#include "common/scripted_prompter.h"

#include <QApplication>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: mzc216-screenshots <output folder>\n");
        return 2;
    }
    const QDir out(args.at(1));
    QTemporaryDir config;
    const struct {
        quint8 language;
        const char* file;
    } shots[] = {{0, "main-window-zh-hans.png"}, {1, "main-window-en.png"}, {2, "main-window-zh-hant.png"}};
    for (const auto& shot : shots) {
        const QString parameters = config.filePath(QStringLiteral("parameter"));
        mzc::ParameterFile::write(parameters, {0, 0, shot.language, {}});
        mzc::test::ScriptedPrompter prompter;
        mzc::MainWindow window({&prompter, nullptr, parameters, {}});
        // A few channels, so the screenshot shows what a programmed radio looks like.
        auto& table = window.editingState().channels;
        const char* frequencies[] = {"435.12500", "436.00625", "438.50000", "446.00625"};
        for (int i = 0; i < 4; ++i) {
            mzc::ChannelRow row;
            row.rxFrequency = QString::fromLatin1(frequencies[i]);
            row.txFrequency = row.rxFrequency;
            row.rxQtDqt = i == 1 ? mzc::Signalling::fromCode(QStringLiteral("88.5")) : mzc::Signalling::off();
            row.txQtDqt = i == 2 ? mzc::Signalling::fromCode(QStringLiteral("D023N")) : mzc::Signalling::off();
            row.optionIndex = {static_cast<qint16>(i % 2), 1, 1, static_cast<qint16>(i == 3 ? 0 : 1)};
            table.setRow(i + 1, row);
        }
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::fprintf(stderr, "the window was not shown\n");
            return 1;
        }
        QTest::qWait(50);
        const QString path = out.filePath(QString::fromLatin1(shot.file));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !window.grab().save(&file, "PNG") || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
            return 1;
        }
        std::printf("%s\n", qUtf8Printable(path));
        window.hide();
    }
    return 0;
}
