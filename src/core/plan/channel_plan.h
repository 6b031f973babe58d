#pragma once

#include "core/records/state_snapshot.h"
#include "core/i18n/ui_language.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class QPageLayout;
class QPagedPaintDevice;

namespace mzc {

// What a printed channel plan shows besides the state itself.
struct ChannelPlanPage {
    QString fileName; // the project file, shown as its name without folders
    QDate date;       // the day printed on the page
    UiLanguage language = Language::Simplified;
    bool allChannels = false;    // every channel, or only the channels in use
    bool unsavedChanges = false; // the state differs from the file: said beside its name
};

// The printed channel plan: one page with the program title, the file name (and
// whether the state has unsaved changes), the date, the band, the channel table as
// the main window shows it in the page's language, the function settings, the
// optional functions that differ from their start-up values, and, where the state
// has them, the lines of embedded information and the test frequencies in use, and the
// findings of the plan check (or that it found nothing). The page is built once, as an
// HTML document (UTF-8 text with its own <meta charset>); every output renders that text with QTextDocument.
QString channelPlanHtml(const StateSnapshot& state, const ChannelPlanPage& page);

// The plan's page: A4 portrait with margins of 15 mm, for the PDF and the printer.
QPageLayout channelPlanPageLayout();

// How much the document is scaled down to fit one page of this layout: 1 when it
// fits as laid out.
qreal channelPlanFit(const QString& html, const QPageLayout& layout);

// Paints the document onto the current page of a paged device (a QPrinter, a
// QPdfWriter), within its margins, scaled down where needed so that it always
// fits one page. The device keeps the page size it has.
void paintChannelPlan(const QString& html, QPagedPaintDevice& device);

// The document as a one-page A4 PDF with its fonts embedded; title is the PDF's
// document title.
QByteArray channelPlanPdf(const QString& html, const QString& title);

} // namespace mzc
