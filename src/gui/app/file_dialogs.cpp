/*
 * Handles choosing and saving files for the window: per-task dialog titles and filters, a
 * save-path prompt that asks before overwriting, and a save that asks before replacing a read-only
 * file. Write failures are reported through the Prompter. SystemFileDialogs uses Qt's non-native
 * dialogs and remembers the folder of the last chosen file as the starting folder for the next
 * dialog.
 */
#include "gui/app/file_dialogs.h"

#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"
#include "core/project/atomic_file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace mzc {

QString projectFileFilter() {
    return applicationTitle() + QStringLiteral("(*.DAT)");
}

QString fileDialogTitle(FileTask task) {
    switch (task) {
    case FileTask::OpenProject:
        return QCoreApplication::translate("mzc::FileDialogs", "打开工程");
    case FileTask::SaveProject:
        return QCoreApplication::translate("mzc::FileDialogs", "工程另存为");
    case FileTask::ImportChannels:
        return QCoreApplication::translate("mzc::FileDialogs", "导入信道");
    case FileTask::ExportChannels:
        return QCoreApplication::translate("mzc::FileDialogs", "导出信道");
    case FileTask::ExportPdf:
        return QCoreApplication::translate("mzc::FileDialogs", "导出为 PDF");
    case FileTask::ExportLog:
        return QCoreApplication::translate("mzc::FileDialogs", "导出编程日志");
    case FileTask::LoadUnits:
        return QCoreApplication::translate("mzc::FileDialogs", "载入单元列表");
    case FileTask::SaveUnits:
        return QCoreApplication::translate("mzc::FileDialogs", "保存单元列表");
    case FileTask::SaveSupportBundle:
        return QCoreApplication::translate("mzc::FileDialogs", "保存支持信息包");
    }
    // Reached only for a task value outside the listed cases.
    return applicationTitle();
}

QString askSavePath(FileDialogs& dialogs, Prompter& prompter, QWidget* parent, FileTask task,
                    const QString& filter, const QString& suffix) {
    // Loops until the user cancels (empty path), picks a file that does not exist yet, or agrees
    // to overwrite. Answering No shows the dialog again rather than cancelling.
    for (;;) {
        const QString path = dialogs.saveFileName(parent, fileDialogTitle(task), filter, suffix);
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            return path;
        }
        const int answer = prompter.localMessageBox(
            QCoreApplication::translate("mzc::FileDialogs", "该文件已存在，是否覆盖？"),
            MessageType::YesNoQuestion, QString());
        if (answer == ButtonId::Yes) {
            return path;
        }
    }
}

void tellCannotSave(Prompter& prompter, const QString& path, const QString& cause) {
    prompter.localMessageBox(QCoreApplication::translate("mzc::FileDialogs", "无法保存文件“%1”：%2")
                                 .arg(QDir::toNativeSeparators(path), cause),
                             MessageType::Information, QString());
}

bool saveFile(Prompter& prompter, const QString& path, QByteArrayView bytes) {
    // Refuse is the default, so only a Yes to the read-only question lets the writer replace such
    // a file.
    ReadOnlyTarget readOnly = ReadOnlyTarget::Refuse;
    if (isReadOnlyFile(path)) {
        const int answer = prompter.localMessageBox(
            QCoreApplication::translate("mzc::FileDialogs", "文件“%1”是只读的。是否替换它？")
                .arg(QDir::toNativeSeparators(path)),
            MessageType::YesNoQuestion, QString());
        if (answer != ButtonId::Yes) {
            return false;
        }
        readOnly = ReadOnlyTarget::Replace;
    }
    // A returned error text is shown to the user and makes `saveFile` return false.
    if (const auto error = writeFileAtomically(path, bytes, readOnly)) {
        tellCannotSave(prompter, path, *error);
        return false;
    }
    return true;
}

QString channelCsvFileFilter() {
    return QCoreApplication::translate("mzc::FileDialogs", "信道表 (*.csv *.CSV)");
}

QString pdfFileFilter() {
    return QCoreApplication::translate("mzc::FileDialogs", "PDF 文件 (*.pdf)");
}

QString textFileFilter() {
    return QCoreApplication::translate("mzc::FileDialogs", "文本文件 (*.txt)");
}

QString SystemFileDialogs::openFileName(QWidget* parent, const QString& title, const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(
        parent, title, folder_, filter, nullptr, QFileDialog::ReadOnly | QFileDialog::DontUseNativeDialog);
    // The remembered folder changes only when a file was chosen, so cancelling keeps the previous
    // one.
    if (!path.isEmpty()) {
        folder_ = QFileInfo(path).absolutePath();
    }
    return path;
}

QString SystemFileDialogs::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                        const QString& suffix) {
    QFileDialog dialog(parent, title, folder_, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's overwrite confirmation is turned off because `askSavePath` asks itself through the
    // Prompter.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(suffix);
    // A rejected dialog and an empty selection both give an empty path, which `askSavePath`
    // returns as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString path = dialog.selectedFiles().constFirst();
    folder_ = QFileInfo(path).absolutePath();
    return path;
}

} // namespace mzc
