#include "cli/command_support.h"

#include "cli/command_registry.h"
#include "core/project/project_file.h"
#include "core/project/text_excerpt.h"

#include <QFile>
#include <cstdio>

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

std::optional<QByteArray> readBoundedInput(const QString& path, qsizetype maxBytes) {
    QFile file(path);
    const bool standardInput = path == u"-";
    const bool opened =
        standardInput ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    if (!opened) {
        printError(QStringLiteral("cannot read %1: %2").arg(inputName(path), file.errorString()));
        return std::nullopt;
    }
    QByteArray bytes;
    while (bytes.size() <= maxBytes) {
        const QByteArray chunk = file.read(maxBytes + 1 - bytes.size());
        if (chunk.isEmpty()) {
            break;
        }
        bytes.append(chunk);
    }
    if (file.error() != QFileDevice::NoError) {
        printError(QStringLiteral("cannot read %1: %2").arg(inputName(path), file.errorString()));
        return std::nullopt;
    }
    return bytes;
}

QString inputName(const QString& path) {
    return path == u"-" ? QStringLiteral("standard input") : path;
}

bool writeStandardOutput(QByteArrayView bytes) {
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.data(), 1, size, stdout) != size || std::fflush(stdout) != 0) {
        printError(QStringLiteral("cannot write to standard output"));
        return false;
    }
    return true;
}

std::optional<QString> outputPath(const QCommandLineParser& parser, const QCommandLineOption& option,
                                  const QString& command, const std::string& usage,
                                  const QString& valueName) {
    const QString flag = QStringLiteral("-") + option.names().constFirst();
    if (!parser.isSet(option) || parser.value(option).isEmpty()) {
        printError(QStringLiteral("%1: %2 %3 is required (usage: mzc216-cli %4)")
                       .arg(command, flag, valueName, QString::fromStdString(usage)));
        return std::nullopt;
    }
    if (parser.values(option).size() > 1) {
        printError(QStringLiteral("%1: %2 given more than once (usage: mzc216-cli %3)")
                       .arg(command, flag, QString::fromStdString(usage)));
        return std::nullopt;
    }
    return parser.value(option);
}

} // namespace mzc::cli
