#pragma once

#include <QStringList>
#include <functional>
#include <map>
#include <string>

namespace mzc::cli {

// Exit statuses of the command-line tool.
namespace Exit {
inline constexpr int Ok = 0;
inline constexpr int LinkFailed = 1;
inline constexpr int UsageOrFile = 2;
// A command whose 1 means something else (diff: different) tells a failed
// radio link by this status.
inline constexpr int LinkFailedBesideDifferent = 3;
} // namespace Exit

// A subcommand: takes the arguments after its name, returns the exit status.
struct Command {
    std::string usage; // one line, shown by --help
    std::function<int(const QStringList& args)> run;
    // The command lays out text and fonts (a printed page), which needs a
    // QGuiApplication; every other command runs on a QCoreApplication.
    bool needsGuiApplication = false;
};

// Every subcommand registers itself here from its own source file.
std::map<std::string, Command>& commands();

struct CommandRegistration {
    CommandRegistration(const std::string& name, Command command) {
        commands().emplace(name, std::move(command));
    }
};

// Prints one line to standard error.
void printError(const QString& message);

} // namespace mzc::cli
