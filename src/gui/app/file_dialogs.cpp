#include "gui/app/file_dialogs.h"

#include "core/i18n/ui_language.h"

#include <QFileDialog>
#include <QFileInfo>

namespace mzc {

QString projectFileFilter() { return applicationTitle() + QStringLiteral("(*.DAT)"); }

QString SystemFileDialogs::openFileName(QWidget* parent, const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(parent, QString(), folder_, filter, nullptr,
                                                      QFileDialog::ReadOnly);
    if (!path.isEmpty()) {
        folder_ = QFileInfo(path).absolutePath();
    }
    return path;
}

QString SystemFileDialogs::saveFileName(QWidget* parent, const QString& filter) {
    QFileDialog dialog(parent, QString(), folder_, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QStringLiteral("DAT"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString path = dialog.selectedFiles().constFirst();
    folder_ = QFileInfo(path).absolutePath();
    return path;
}

} // namespace mzc
