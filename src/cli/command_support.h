#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <string>

namespace mzc {
class EditingState;
}

namespace mzc::cli {

// Parses the arguments of a command that takes exactly positionalCount
// positional arguments; prints the problem with the command's usage on failure.
bool parseArguments(QCommandLineParser& parser, const QString& command, const QStringList& args,
                    const std::string& usage, qsizetype positionalCount);

// Checks that every given option is set; prints the first missing one.
bool requireOptions(const QCommandLineParser& parser, const QString& command, const std::string& usage,
                    const QList<const QCommandLineOption*>& options);

// Opens a project file into the state; prints why it cannot be used on failure.
bool openProjectInput(const QString& path, EditingState& state);

} // namespace mzc::cli
