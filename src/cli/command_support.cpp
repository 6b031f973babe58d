#include "cli/command_support.h"

#include "cli/command_registry.h"
#include "core/project/project_file.h"
#include "core/project/text_excerpt.h"

namespace mzc::cli {

bool parseArguments(QCommandLineParser& parser, const QString& command, const QStringList& args,
                    const std::string& usage, qsizetype positionalCount) {
    const auto fail = [&](const QString& problem) {
        printError(QStringLiteral("%1: %2 (usage: mzc216-cli %3)")
                       .arg(command, problem, QString::fromStdString(usage)));
        return false;
    };
    if (!parser.parse(QStringList{command} + args)) {
        return fail(textExcerpt(parser.errorText()));
    }
    if (parser.positionalArguments().size() > positionalCount) {
        return fail(QStringLiteral("unexpected argument '%1'")
                        .arg(textExcerpt(parser.positionalArguments().at(positionalCount))));
    }
    if (parser.positionalArguments().size() < positionalCount) {
        return fail(QStringLiteral("missing argument"));
    }
    return true;
}

bool requireOptions(const QCommandLineParser& parser, const QString& command, const std::string& usage,
                    const QList<const QCommandLineOption*>& options) {
    for (const QCommandLineOption* option : options) {
        if (!parser.isSet(*option)) {
            printError(QStringLiteral("%1: --%2 is required (usage: mzc216-cli %3)")
                           .arg(command, option->names().constLast(), QString::fromStdString(usage)));
            return false;
        }
    }
    return true;
}

bool openProjectInput(const QString& path, EditingState& state) {
    const ProjectFile::ReadResult file = ProjectFile::open(path, state);
    switch (file.error) {
    case ProjectFile::ReadError::None:
        return true;
    case ProjectFile::ReadError::CannotOpen:
        printError(QStringLiteral("cannot read %1: %2").arg(path, file.detail));
        return false;
    case ProjectFile::ReadError::WrongType:
        printError(
            QStringLiteral("%1 is not a project file%2")
                .arg(path, file.detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(file.detail)));
        return false;
    }
    return false;
}

} // namespace mzc::cli
