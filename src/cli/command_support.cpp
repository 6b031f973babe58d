/*
 * Shared helpers that the subcommands call to parse their arguments, check options and output
 * paths, open a project file or a bounded input, and write to standard output. Each helper prints
 * its own message through printError and reports failure as false or an empty optional, so a
 * command only turns that into Exit::UsageOrFile. The commands call them in a fixed order: parse
 * the arguments, check the options and outputs, then read the inputs. That way a bad command line
 * fails before any file or port is touched. Two paths count as one file when they share device and
 * inode, or, when neither exists yet, when they resolve to the same place.
 */
#include "cli/command_support.h"

#include "cli/command_registry.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/project_file.h"
#include "core/project/regular_file_open.h"
#include "core/project/text_excerpt.h"
#include "core/records/state_snapshot.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <sys/stat.h>

namespace mzc::cli {

bool parseArguments(QCommandLineParser& parser, const QString& command, const QStringList& args,
                    const std::string& usage, qsizetype positionalCount) {
    // Every usage problem prints one line shaped "command: problem (usage: mzc216-cli usage)" and
    // yields false, so each check below can simply return fail(...).
    const auto fail = [&](const QString& problem) {
        printError(QStringLiteral("%1: %2 (usage: mzc216-cli %3)")
                       .arg(command, problem, QString::fromStdString(usage)));
        return false;
    };
    // The command name goes in front because QCommandLineParser::parse takes the first element as
    // the program name and skips it; without it the first real argument would be lost.
    if (!parser.parse(QStringList{command} + args)) {
        return fail(textExcerpt(parser.errorText()));
    }
    // With a count of 1 and the arguments "a b", the extra one sits at index 1, which is
    // positionalArguments().at(positionalCount): the first argument beyond those allowed.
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
    // The loop stops at the first unset option, so one missing option is reported per run, in the
    // order the caller listed them.
    for (const QCommandLineOption* option : options) {
        if (!parser.isSet(*option)) {
            printError(QStringLiteral("%1: --%2 is required (usage: mzc216-cli %3)")
                           .arg(command, option->names().constLast(), QString::fromStdString(usage)));
            return false;
        }
    }
    return true;
}

bool openProjectInput(const QString& path, StateSnapshot& values) {
    const ProjectFile::ReadResult file = ProjectFile::open(path, values);
    // Each read error has its own message; None is the only case that returns true.
    switch (file.error) {
    case ProjectFile::ReadError::None:
        return true;
    case ProjectFile::ReadError::CannotOpen:
        printError(QStringLiteral("cannot read %1: %2").arg(path, file.detail));
        return false;
    case ProjectFile::ReadError::WrongType:
        printError(QStringLiteral("%1 is not a project file (%2)").arg(path, file.detail));
        return false;
    case ProjectFile::ReadError::Damaged:
        printError(
            QStringLiteral("%1 is a damaged project file: %2 (it was cut short)").arg(path, file.detail));
        return false;
    }
    // Reached only if file.error holds a value outside the listed cases.
    return false;
}

std::optional<QByteArray> readBoundedInput(const QString& path, qsizetype maxBytes) {
    QFile file;
    // "-" is opened as standard input directly, without the regular-file check that the else
    // branch applies to a path.
    if (path == u"-") {
        if (!file.open(stdin, QIODevice::ReadOnly)) {
            printError(QStringLiteral("cannot read %1: %2").arg(inputName(path), file.errorString()));
            return std::nullopt;
        }
    } else if (const auto refused = openRegularFileForReading(file, path)) {
        printError(QStringLiteral("cannot read %1: %2").arg(path, *refused));
        return std::nullopt;
    }
    QByteArray bytes;
    // Reading stops once maxBytes + 1 bytes are held. With maxBytes 10, the first read asks for
    // 11; if 4 arrive, the next asks for 7; at 11 the loop ends, so the caller sees a size above
    // the limit without the rest being read.
    while (bytes.size() <= maxBytes) {
        const QByteArray chunk = file.read(maxBytes + 1 - bytes.size());
        // An empty chunk ends the loop; whether it meant end of input or a failed read is told
        // apart just below.
        if (chunk.isEmpty()) {
            break;
        }
        bytes.append(chunk);
    }
    // Checked after the loop because a failing read also returns an empty chunk and would
    // otherwise pass as a short, complete input.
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
    // An empty text may have no storage at all: fwrite is never given a null pointer.
    if ((size > 0 && std::fwrite(bytes.data(), 1, size, stdout) != size) || std::fflush(stdout) != 0) {
        // Either a short write or a failed flush is a failure; the flush runs even for an empty
        // text, so an error left in earlier buffered output is still reported.
        printError(QStringLiteral("cannot write to standard output"));
        return false;
    }
    return true;
}

std::optional<QString> outputPath(const QCommandLineParser& parser, const QCommandLineOption& option,
                                  const QString& command, const std::string& usage,
                                  const QString& valueName) {
    // The flag shown in messages is the option's first name with one dash, so the option
    // {"o","output"} appears as "-o".
    const QString flag = QStringLiteral("-") + option.names().constFirst();
    // An empty value counts as not given, so an empty -o gets the same "is required" message.
    if (!parser.isSet(option) || parser.value(option).isEmpty()) {
        printError(QStringLiteral("%1: %2 %3 is required (usage: mzc216-cli %4)")
                       .arg(command, flag, valueName, QString::fromStdString(usage)));
        return std::nullopt;
    }
    // values() holds one entry per occurrence, so "-o a -o b" yields two and is refused rather
    // than letting one value win.
    if (parser.values(option).size() > 1) {
        printError(QStringLiteral("%1: %2 given more than once (usage: mzc216-cli %3)")
                       .arg(command, flag, QString::fromStdString(usage)));
        return std::nullopt;
    }
    return parser.value(option);
}

namespace {

// Where a file that does not exist yet will be: its folder as the system resolves
// it and its name, after the links that the write follows.
QString placeOf(const QString& path) {
    // resolvedWriteTarget follows the links that the write would follow, so a link and its target
    // name the same place.
    const QFileInfo target(resolvedWriteTarget(path));
    // canonicalFilePath is empty when the folder does not exist; the absolute path is then used as
    // it stands.
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? target.absolutePath() : folder) + u'/' + target.fileName();
}

bool sameFile(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    // stat follows symbolic links, so a link and the file it points to compare equal by device and
    // inode.
    const bool firstExists = ::stat(QFile::encodeName(a).constData(), &first) == 0;
    const bool secondExists = ::stat(QFile::encodeName(b).constData(), &second) == 0;
    if (firstExists && secondExists) {
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    }
    // When only one of the two exists they are never the same file; when neither exists, their
    // resolved places are compared as text.
    return !firstExists && !secondExists && placeOf(a) == placeOf(b);
}

} // namespace

bool outputsAllowed(const QString& command, const QList<NamedFile>& outputs, const QList<NamedFile>& inputs) {
    // Each output is checked against refusal, then against every input, then only against the
    // outputs before it, so each pair of outputs is compared once.
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        const NamedFile& output = outputs[i];
        if (const auto refused = refusedWriteTarget(output.path)) {
            printError(QStringLiteral("cannot write %1: %2").arg(output.path, *refused));
            return false;
        }
        for (const NamedFile& input : inputs) {
            // "-" is skipped because it names standard input, not a file an output could
            // overwrite.
            if (input.path != u"-" && sameFile(output.path, input.path)) {
                printError(QStringLiteral("%1: the output %2 %3 is the %4 %5: writing it would replace what "
                                          "the command reads; choose another output file")
                               .arg(command, output.role, output.path, input.role, input.path));
                return false;
            }
        }
        for (qsizetype j = 0; j < i; ++j) {
            if (sameFile(output.path, outputs[j].path)) {
                printError(QStringLiteral("%1: the outputs %2 %3 and %4 %5 are the same file; give each "
                                          "output a file of its own")
                               .arg(command, outputs[j].role, outputs[j].path, output.role, output.path));
                return false;
            }
        }
    }
    return true;
}

} // namespace mzc::cli
