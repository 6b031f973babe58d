#pragma once

#include "core/i18n/ui_language.h"

#include <QCoreApplication>
#include <QString>

namespace mzc {

class Prompter;

// Where the help file is looked for: "MZ-C216.CHM" in the program's folder.
QString helpFilePath(const QString& programFolder = QCoreApplication::applicationDirPath());

// The installed user guide's page in a language (English for any language without
// a page of its own, and where the page of the language is missing): the nearest
// folder at most two above the program's folder that holds share/mzc216/help, which is
// /usr/share/mzc216/help for /usr/bin, and the build tree's own help folder for a
// program built in place. Empty when no page is found.
QString userGuidePath(UiLanguage language,
                      const QString& programFolder = QCoreApplication::applicationDirPath());

// Opens the help with the desktop's viewer for it: the help file when one is
// placed beside the program, otherwise the user guide in the interface language.
// Neither found, or a file the desktop cannot open, is reported with the places
// it was looked for.
void openHelp(Prompter& prompter, const QString& programFolder = QCoreApplication::applicationDirPath());

// Opens the maker's web page in the desktop's browser. Nothing is reported on failure.
void openMakerPage();

} // namespace mzc
