#include "cli/command_registry.h"
#include "core/i18n/ui_language.h"
#include "core/project/text_excerpt.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <exception>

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
    std::fputs("usage: mzc216-cli COMMAND [ARGS]\n\ncommands:\n", out);
    for (const auto& [name, command] : mzc::cli::commands()) {
        std::fprintf(out, "  %s\n", command.usage.c_str());
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    mzc::setUiLanguage(mzc::Language::English); // every message of the tool is English
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h") ||
        args.first() == QLatin1String("help")) {
        printUsage(args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? mzc::cli::Exit::UsageOrFile : mzc::cli::Exit::Ok;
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
