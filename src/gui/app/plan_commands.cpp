#include "gui/app/plan_commands.h"

#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"
#include "gui/app/file_dialogs.h"
#include "gui/app/project_commands.h"
#include "gui/print/channel_plan.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace mzc {

PlanCommands::PlanCommands(const EditingState& state, const ProjectCommands& project, Prompter& prompter,
                           FileDialogs& dialogs, PrinterDialog printerDialog, QWidget* window)
    : state_(state)
    , project_(project)
    , prompter_(prompter)
    , dialogs_(dialogs)
    , printerDialog_(printerDialog ? std::move(printerDialog) : PrinterDialog(&PlanCommands::systemPrinterDialog))
    , window_(window) {}

bool PlanCommands::systemPrinterDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString PlanCommands::planHtml(bool allChannels) const {
    ChannelPlanPage page;
    page.fileName = project_.displayName();
    page.date = QDate::currentDate();
    page.language = uiLanguage();
    page.allChannels = allChannels;
    return channelPlanHtml(state_.snapshot(), page);
}

bool PlanCommands::print(bool allChannels) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QFileInfo(project_.filePath()).completeBaseName());
    if (!printerDialog_(printer, window_)) {
        return false;
    }
    paintChannelPlan(planHtml(allChannels), printer);
    if (printer.printerState() == QPrinter::Error) {
        prompter_.localMessageBox(localText(QStringLiteral("打印失败：请检查打印机后重试。"),
                                            QStringLiteral("Printing failed. Check the printer and try again.")),
                                  MessageType::Information, QString());
        return false;
    }
    return true;
}

bool PlanCommands::exportPdf(bool allChannels) {
    const QString path = askSavePath(dialogs_, prompter_, window_, pdfFileFilter(), QStringLiteral("pdf"));
    if (path.isEmpty()) {
        return false;
    }
    const QString title = QFileInfo(path).completeBaseName();
    return saveFile(prompter_, path, channelPlanPdf(planHtml(allChannels), title));
}

} // namespace mzc
