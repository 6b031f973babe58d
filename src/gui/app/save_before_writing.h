#pragma once

#include <QString>

namespace mzc {

class ProjectCommands;
class Prompter;

// The tools that write the project to radios and keep it in the log under the
// project file's name (the bench, updates, several radios, a unit programmed
// again) write what that file holds. With unsaved changes, or no file at all
// when needsFile, the user saves first (Save) or the tool does not start
// (Cancel). True when the window's content is the file's.
// A command's caption as the tool's name in a sentence: without its mnemonic
// ("(&B)", "&") and its ellipsis.
QString toolNameOf(QString caption);

bool saveBeforeWriting(ProjectCommands& project, Prompter& prompter, const QString& tool, bool needsFile);

} // namespace mzc
