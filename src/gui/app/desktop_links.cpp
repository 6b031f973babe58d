#include "gui/app/desktop_links.h"

#include "core/i18n/prompter.h"
#include "gui/i18n/caption_catalogue.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace mzc {

namespace {

// The user guide's folder relative to the installation prefix; set by the build
// from the install layout.
const QString guideFolder = QStringLiteral(MZC_HELP_INSTALL_DIR);

// How many folders above the program's folder the prefix may be: one for an
// installed program (bin), two for one in the build tree (src/gui, tests/gui).
constexpr int prefixLevels = 2;

QString guideFileName(UiLanguage language) {
    switch (language) {
    case Language::Simplified:
        return QStringLiteral("user-guide.zh-Hans.html");
    case Language::Traditional:
        return QStringLiteral("user-guide.zh-Hant.html");
    default:
        return QStringLiteral("user-guide.en.html");
    }
}

// Where an installed program's guide would be, named when nothing was found.
QString installedGuideFolder(const QString& programFolder) {
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../") + guideFolder));
}

void tell(Prompter& prompter, const QString& text) {
    prompter.localMessageBox(text, MessageType::Information, QString());
}

} // namespace

QString helpFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(applicationTitle() + QStringLiteral(".CHM"));
}

QString userGuidePath(UiLanguage language, const QString& programFolder) {
    QDir prefix(programFolder);
    for (int level = 0; level < prefixLevels && prefix.cdUp(); ++level) {
        const QDir folder(prefix.filePath(guideFolder));
        for (const QString& name : {guideFileName(language), guideFileName(Language::English)}) {
            if (QFileInfo(folder.filePath(name)).isFile()) {
                return QDir::cleanPath(folder.filePath(name));
            }
        }
    }
    return {};
}

void openHelp(Prompter& prompter, const QString& programFolder) {
    const QString helpFile = helpFilePath(programFolder);
    const QString path = QFileInfo(helpFile).isFile() ? helpFile : userGuidePath(uiLanguage(), programFolder);
    if (path.isEmpty()) {
        tell(prompter,
             QCoreApplication::translate("mzc::DesktopLinks",
                                         "找不到帮助文件：%1，也找不到 %2 中的用户指南。请重新安装本软件。")
                 .arg(QDir::toNativeSeparators(helpFile),
                      QDir::toNativeSeparators(installedGuideFolder(programFolder))));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        tell(prompter, QCoreApplication::translate("mzc::DesktopLinks",
                                                   "没有程序能打开帮助文件：%1。请安装能打开此类文件的程序。")
                           .arg(QDir::toNativeSeparators(path)));
    }
}

void openMakerPage() {
    QDesktopServices::openUrl(QUrl(makerWebAddress()));
}

} // namespace mzc
