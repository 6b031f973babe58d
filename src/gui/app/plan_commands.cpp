/*
 * Builds the printed channel plan of the editing state and either shows it in a print preview or
 * writes it as a PDF file. Both commands go through planHtml, which fills a page description from
 * the project (display name, unsaved-changes flag), today's date and the interface language, then
 * renders the state's snapshot as HTML. The preview paints that HTML onto whatever printer it is
 * given, and the PDF command turns it into PDF bytes that saveFile writes to the chosen path.
 */
#include "gui/app/plan_commands.h"

#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"
#include "gui/app/file_dialogs.h"
#include "gui/app/project_commands.h"
#include "core/plan/channel_plan.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>

namespace mzc {

PlanCommands::PlanCommands(const EditingState& state, const ProjectCommands& project, Prompter& prompter,
                           FileDialogs& dialogs, QWidget* window)
    : state_(state)
    , project_(project)
    , prompter_(prompter)
    , dialogs_(dialogs)
    , window_(window) {}

QString PlanCommands::planHtml(bool allChannels) const {
    ChannelPlanPage page;
    page.fileName = project_.displayName();
    page.date = QDate::currentDate();
    page.language = uiLanguage();
    page.allChannels = allChannels;
    page.unsavedChanges = project_.hasUnsavedChanges();
    // The snapshot is taken at call time, so the page shows the state as it was when the command
    // started.
    return channelPlanHtml(state_.snapshot(), page);
}

bool PlanCommands::print(bool allChannels) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(channelPlanPageLayout());
    printer.setDocName(QFileInfo(project_.filePath()).completeBaseName());
    // The page is shown first; the preview's print button asks for a printer
    // (the system's print dialog) and prints the page shown, then closes it.
    const QString html = planHtml(allChannels);
    // The HTML is built once, before the preview opens, so every repaint of the preview shows the
    // same page.
    QPrintPreviewDialog preview(&printer, window_);
    preview.setWindowTitle(QCoreApplication::translate("mzc::PlanCommands", "打印预览 - 信道计划"));
    // Tall enough to read the page at its fitted size: most of the screen's height,
    // about as wide as an A4 page of that height needs.
    if (const QScreen* screen = window_ ? window_->screen() : QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // With an available area of 1920×1040, height is 936 and width is min(1728, 748) = 748,
        // the 4:5 ratio of an upright page.
        const int height = available.height() * 9 / 10;
        preview.resize(std::min(available.width() * 9 / 10, height * 4 / 5), height);
    }
    // Capturing html by reference holds because the preview only paints inside exec(), while html
    // is still on the stack.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&html](QPrinter* target) { paintChannelPlan(html, *target); });
    if (preview.exec() != QDialog::Accepted) {
        return false;
    }
    // Even when the preview was accepted, a printer left in its error state counts as a failure
    // and is reported.
    if (printer.printerState() == QPrinter::Error) {
        prompter_.localMessageBox(
            QCoreApplication::translate("mzc::PlanCommands", "打印失败：请检查打印机后重试。"),
            MessageType::Information, QString());
        return false;
    }
    return true;
}

bool PlanCommands::exportPdf(bool allChannels) {
    const QString path = askSavePath(dialogs_, prompter_, window_, FileTask::ExportPdf, pdfFileFilter(),
                                     QStringLiteral("pdf"));
    // An empty path means the save dialog was cancelled, and nothing is written.
    if (path.isEmpty()) {
        return false;
    }
    // The PDF title comes from the chosen file name, not from the project's file.
    const QString title = QFileInfo(path).completeBaseName();
    return saveFile(prompter_, path, channelPlanPdf(planHtml(allChannels), title));
}

} // namespace mzc
