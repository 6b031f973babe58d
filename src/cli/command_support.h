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
struct StateSnapshot;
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
bool openProjectInput(const QString& path, StateSnapshot& values);

// The content of an input file ("-" is standard input), read up to one byte more
// than maxBytes: enough for the reader to refuse a larger input, while a huge file
// is never read further. A path that is not a regular file (a pipe, a device) is
// refused before it is opened. Prints why on failure.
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

// A file a command names: how the command line gave it ("-o", "--json", "input")
// and its path.
struct NamedFile {
    QString role;
    QString path;
};

// Refuses, before anything is read, outputs that may not be written
// (refusedWriteTarget: not a regular file, read-only, a loop of links) and outputs
// that would replace one of the command's inputs or one another: the same file by
// device and inode (also through links or under another name), or, for files that
// do not exist yet, the same place. Standard input ("-") is no file. Prints the
// problem; true when every output may be written as a file of its own.
bool outputsAllowed(const QString& command, const QList<NamedFile>& outputs, const QList<NamedFile>& inputs);

} // namespace mzc::cli
