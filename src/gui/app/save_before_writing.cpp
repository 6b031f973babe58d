/*
 * Makes the tools that write to radios start from the saved project file. saveBeforeWriting lets a
 * tool go on at once when nothing is unsaved and, where the tool needs a file, one exists.
 * Otherwise it asks Save or Cancel, and on Save it runs the project's Save. toolNameOf turns a
 * command's caption into the tool's name used in that question.
 */
#include "gui/app/save_before_writing.h"

#include "core/i18n/prompter.h"
#include "gui/app/project_commands.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace mzc {

QString toolNameOf(QString caption) {
    // Example: "Bench (&B)…" loses "(&B)" here, then any other "&", the ellipsis character and
    // three dots, and after trimming it is "Bench".
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)"));
    caption.remove(mnemonic);
    caption.remove(u'&');
    caption.remove(u'…');
    caption.remove(QStringLiteral("..."));
    return caption.trimmed();
}

bool saveBeforeWriting(ProjectCommands& project, Prompter& prompter, const QString& tool, bool needsFile) {
    const bool noFile = project.filePath().isEmpty();
    if (!project.hasUnsavedChanges() && !(needsFile && noFile)) {
        return true;
    }
    const QString text =
        noFile ? QCoreApplication::translate("mzc::SaveBeforeWriting",
                                             "“%1”写入的是保存的工程文件，并以它的名字记入编程日志，"
                                             "但这个工程还没有保存。\n请先保存工程（“保存”），或取消。")
                     .arg(tool)
               : QCoreApplication::translate("mzc::SaveBeforeWriting",
                                             "工程有尚未保存的修改。“%1”写入的是保存的工程文件“%2”，"
                                             "并以它的名字记入编程日志。\n请先保存修改（“保存”），或取消。")
                     .arg(tool, project.displayName());
    if (prompter.localMessageBox(text, MessageType::SaveCancelQuestion, {}) != ButtonId::Save) {
        return false;
    }
    // False when the save dialog was cancelled, or the save failed (and said why).
    return project.saveProject();
}

} // namespace mzc
