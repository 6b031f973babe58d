#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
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

// The content of an input file ("-" is standard input), read up to one byte more
// than maxBytes: enough for the reader to refuse a larger input, while a huge file
// or a device without end (/dev/zero) is never read further. Prints why on failure.
std::optional<QByteArray> readBoundedInput(const QString& path, qsizetype maxBytes);

// What messages call an input: its path, or "standard input" for "-".
QString inputName(const QString& path);

// Writes bytes to standard output; prints why on failure.
bool writeStandardOutput(QByteArrayView bytes);

// Takes the value of the option that names an output file (-o): it must be given
// once and not be empty. Prints the problem with the command's usage on failure,
// naming the file as valueName does ("FILE.DAT").
std::optional<QString> outputPath(const QCommandLineParser& parser, const QCommandLineOption& option,
                                  const QString& command, const std::string& usage, const QString& valueName);

} // namespace mzc::cli
