#include "gui/app/desktop_links.h"

#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"
#include "gui/i18n/caption_catalogue.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace mzc {

QString helpFilePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(applicationTitle() + QStringLiteral(".CHM"));
}

void openHelp(Prompter& prompter) {
    const QString path = helpFilePath();
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        prompter.localMessageBox(localText(QStringLiteral("找不到帮助文件：%1"), QStringLiteral("The help file was not found: %1"))
                                     .arg(shown),
                                 MessageType::Information, QString());
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        prompter.localMessageBox(
            localText(QStringLiteral("没有程序能打开帮助文件：%1"), QStringLiteral("No program can open the help file: %1"))
                .arg(shown),
            MessageType::Information, QString());
    }
}

void openMakerPage() { QDesktopServices::openUrl(QUrl(makerWebAddress())); }

} // namespace mzc
