#include "cli/command_registry.h"
#include "core/i18n/ui_language.h"
#include "core/project/text_excerpt.h"
#include "mzc216_version.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <exception>
#include <memory>

namespace mzc::cli {

std::map<std::string, Command>& commands() {
    static std::map<std::string, Command> registry;
    return registry;
}

void printError(const QString& message) {
    std::fputs(message.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

} // namespace mzc::cli

namespace {

void printUsage(std::FILE* out) {
    std::fputs("usage: mzc216-cli COMMAND [ARGS]\n       mzc216-cli --version\n\ncommands:\n", out);
    for (const auto& [name, command] : mzc::cli::commands()) {
        std::fprintf(out, "  %s\n", command.usage.c_str());
    }
}

// Whether the command named by the first argument needs a QGuiApplication. Decided
// from the raw arguments, because the application object is made from them.
bool needsGuiApplication(int argc, char* argv[]) {
    if (argc < 2) {
        return false;
    }
    const auto found = mzc::cli::commands().find(argv[1]);
    return found != mzc::cli::commands().end() && found->second.needsGuiApplication;
}

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[]) {
    if (!needsGuiApplication(argc, argv)) {
        return std::make_unique<QCoreApplication>(argc, argv);
    }
    // A page is laid out without a window: no display is needed unless the caller
    // chose a platform of their own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The platform's notes about its surroundings (no runtime folder, a font cache)
    // are not the tool's to print: standard error carries only its own lines.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            mzc::cli::printError(message);
        }
    });
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    // The per-user folders are the desktop program's: reads kept as backups show
    // in its list.
    QCoreApplication::setApplicationName(QStringLiteral("mzc216"));
    mzc::setUiLanguage(mzc::Language::English); // every message of the tool is English
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h") ||
        args.first() == QLatin1String("help")) {
        printUsage(args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? mzc::cli::Exit::UsageOrFile : mzc::cli::Exit::Ok;
    }
    if (args.first() == QLatin1String("--version")) {
        std::printf("mzc216-cli %s\n", mzc::programVersion);
        return std::fflush(stdout) == 0 ? mzc::cli::Exit::Ok : mzc::cli::Exit::UsageOrFile;
    }
    const std::string name = args.takeFirst().toStdString();
    const auto found = mzc::cli::commands().find(name);
    if (found == mzc::cli::commands().end()) {
        mzc::cli::printError(QStringLiteral("unknown command '%1' (see mzc216-cli --help)")
                                 .arg(mzc::textExcerpt(QString::fromStdString(name))));
        return mzc::cli::Exit::UsageOrFile;
    }
    try {
        return found->second.run(args);
    } catch (const std::exception& e) {
        // The readers refuse what they cannot take; this only keeps an unforeseen
        // failure (memory, for one) to one line and the input-error status.
        mzc::cli::printError(
            QStringLiteral("%1: failed: %2")
                .arg(QString::fromStdString(name), mzc::textExcerpt(QString::fromUtf8(e.what()))));
        return mzc::cli::Exit::UsageOrFile;
    }
}
