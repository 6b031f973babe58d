#pragma once

#include <QString>

namespace mzc {

class Prompter;

// Where the help file is looked for: "MZ-C216.CHM" in the program's folder.
QString helpFilePath();

// Opens the help file with the desktop's viewer for it. A missing file, or one
// the desktop cannot open, is reported with the place it was looked for.
void openHelp(Prompter& prompter);

// Opens the maker's web page in the desktop's browser. Nothing is reported on failure.
void openMakerPage();

} // namespace mzc
