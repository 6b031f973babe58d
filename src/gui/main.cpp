#include "gui/app/main_window.h"
#include "mzc216_version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

void describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Programming software of the MZ-C216 radio: read, edit and write its channels and settings."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A project file (.DAT) to open, or a channel list (.csv) to import "
                                                "into a new project."),
                                 QStringLiteral("[FILE]"));
}

// --help and --version print and end before any window system is needed, so they
// work in a terminal without a display.
bool asksForTextOnly(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) {
                return true;
            }
        }
    }
    return false;
}

void nameApplication() {
    // The per-user configuration folder is named after the program.
    QCoreApplication::setApplicationName(QStringLiteral("mzc216"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(mzc::programVersion));
}

} // namespace

int main(int argc, char* argv[]) {
    if (asksForTextOnly(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameApplication();
        QCommandLineParser parser;
        describeCommandLine(parser);
        parser.process(app); // prints and exits
        return 0;
    }
    QApplication app(argc, argv);
    nameApplication();
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "mzc216: one file at most, not %lld (see mzc216 --help)\n",
                     static_cast<long long>(files.size()));
        return 2;
    }

    mzc::MainWindow window;
    window.show();
    if (!files.isEmpty()) {
        // Opened once the window is up, so a message about the file appears over it.
        QTimer::singleShot(0, &window, [&window, file = files.front()] { window.openFile(file); });
    }
    return app.exec();
}
