#include "gui/app/file_dialogs.h"

#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"
#include "core/project/atomic_file_writer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace mzc {

QString projectFileFilter() { return applicationTitle() + QStringLiteral("(*.DAT)"); }

QString fileDialogTitle(FileTask task) {
    switch (task) {
    case FileTask::OpenProject:
        return localText(QStringLiteral("打开工程"), QStringLiteral("Open project"));
    case FileTask::SaveProject:
        return localText(QStringLiteral("工程另存为"), QStringLiteral("Save project as"));
    case FileTask::ImportChannels:
        return localText(QStringLiteral("导入信道"), QStringLiteral("Import channels"));
    case FileTask::ExportChannels:
        return localText(QStringLiteral("导出信道"), QStringLiteral("Export channels"));
    case FileTask::ExportPdf:
        return localText(QStringLiteral("导出为 PDF"), QStringLiteral("Export as PDF"));
    }
    return applicationTitle();
}

QString askSavePath(FileDialogs& dialogs, Prompter& prompter, QWidget* parent, FileTask task,
                    const QString& filter, const QString& suffix) {
    for (;;) {
        const QString path = dialogs.saveFileName(parent, fileDialogTitle(task), filter, suffix);
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            return path;
        }
        const int answer = prompter.localMessageBox(
            localText(QStringLiteral("该文件已存在，是否覆盖？"), QStringLiteral("This file already exists. Replace it?")),
            MessageType::YesNoQuestion, QString());
        if (answer == ButtonId::Yes) {
            return path;
        }
    }
}

void tellCannotSave(Prompter& prompter, const QString& path, const QString& cause) {
    prompter.localMessageBox(
        localText(QStringLiteral("无法保存文件“%1”：%2"), QStringLiteral("Cannot save the file \"%1\": %2"))
            .arg(QDir::toNativeSeparators(path), cause),
        MessageType::Information, QString());
}

bool saveFile(Prompter& prompter, const QString& path, QByteArrayView bytes) {
    ReadOnlyTarget readOnly = ReadOnlyTarget::Refuse;
    if (isReadOnlyFile(path)) {
        const int answer =
            prompter.localMessageBox(localText(QStringLiteral("文件“%1”是只读的。是否替换它？"),
                                               QStringLiteral("The file \"%1\" is read-only. Replace it?"))
                                         .arg(QDir::toNativeSeparators(path)),
                                     MessageType::YesNoQuestion, QString());
        if (answer != ButtonId::Yes) {
            return false;
        }
        readOnly = ReadOnlyTarget::Replace;
    }
    if (const auto error = writeFileAtomically(path, bytes, readOnly)) {
        tellCannotSave(prompter, path, *error);
        return false;
    }
    return true;
}

QString channelCsvFileFilter() {
    return localText(QStringLiteral("信道表 (*.csv *.CSV)"), QStringLiteral("Channel lists (*.csv *.CSV)"));
}

QString pdfFileFilter() { return localText(QStringLiteral("PDF 文件 (*.pdf)"), QStringLiteral("PDF files (*.pdf)")); }

QString SystemFileDialogs::openFileName(QWidget* parent, const QString& title, const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(
        parent, title, folder_, filter, nullptr, QFileDialog::ReadOnly | QFileDialog::DontUseNativeDialog);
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
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString path = dialog.selectedFiles().constFirst();
    folder_ = QFileInfo(path).absolutePath();
    return path;
}

} // namespace mzc
