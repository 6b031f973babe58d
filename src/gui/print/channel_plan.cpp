/*
 * Builds a one-page channel plan as HTML and renders it on a printer or into an A4 PDF.
 * channelPlanHtml assembles a heading and a line with file, date and band. It then adds the
 * channel grid as ChannelTable renders it, the function settings, and the optional functions that
 * differ from their start-up values, all in the page's language. paintChannelPlan lays that HTML
 * out in points and scales it onto any paged device, and channelPlanPdf runs it on an in-memory
 * PDF writer.
 */
#include "gui/print/channel_plan.h"

#include "core/editor/band_list.h"
#include "core/editor/channel_table.h"
#include "core/i18n/traditional.h"
#include "gui/i18n/caption_catalogue.h"
#include "gui/print/plan_settings.h"
#include "mzc216_version.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <algorithm>

namespace mzc {

namespace {

// A text of the page itself (not of a window) in the page's language: Traditional
// is converted from Simplified, any language but the two Chinese ones is English.
QString pageText(UiLanguage language, const char* simplified, const char* english) {
    const QString text = QString::fromUtf8(simplified);
    if (language == Language::Simplified) {
        return text;
    }
    return language == Language::Traditional ? toTraditional(text) : QString::fromUtf8(english);
}

// The font families of each language, first choice first: the CJK faces cover the
// Latin letters too, so a page normally uses one font.
QString fontFamilies(UiLanguage language) {
    // Only Traditional picks the TC face; English uses the SC face as well, with DejaVu Sans and
    // the generic sans-serif as fallbacks.
    const char* cjk = language == Language::Traditional ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
    return QStringLiteral("'%1', 'DejaVu Sans', sans-serif").arg(QLatin1String(cjk));
}

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The program's title as the main window's caption shows it, with its version.
QString programTitle(UiLanguage language) {
    // An empty control name with the window-title property looks up the main window's own caption
    // in the catalogue.
    return catalogueText(QStringLiteral("Form1"), QString(), -1, CaptionProperty::WindowTitle, -1, language);
}

QString channelTableHtml(const StateSnapshot& state, const ChannelPlanPage& page) {
    // The cells as the grid renders them: a table of the same rows with the list
    // texts of the page's language.
    ChannelTable table;
    table.setRows(state.channels);
    table.setListTexts(channelListTexts(page.language));
    QString html =
        QStringLiteral("<table class=\"channels\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>");
    // The column captions are those of the main window's grid in the catalogue, one per column, in
    // the page's language.
    for (int column = 0; column < ChannelTable::ColumnCount; ++column) {
        html += QStringLiteral("<th>%1</th>")
                    .arg(escaped(catalogueText(QStringLiteral("Form1"), QStringLiteral("Grid1"), -1,
                                               CaptionProperty::Header, column, page.language)));
    }
    html += QStringLiteral("</tr>\n");
    int shown = 0;
    // Channels are numbered from 1 to channelCount; without allChannels only programmed channels
    // become rows.
    for (int channel = 1; channel <= ChannelTable::channelCount; ++channel) {
        if (!page.allChannels && !table.row(channel).isProgrammed()) {
            continue;
        }
        ++shown;
        html += QStringLiteral("<tr>");
        for (int column = 0; column < ChannelTable::ColumnCount; ++column) {
            html += QStringLiteral("<td>%1</td>").arg(escaped(table.cellText(channel, column)));
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    // With no row added, the header row still stands, followed by a sentence saying that no
    // channel is in use.
    if (shown == 0) {
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(escaped(pageText(page.language, "没有使用中的信道。", "No channel is in use.")));
    }
    return html;
}

// Settings as caption and value pairs, two pairs to a line.
QString settingsHtml(const QList<PlanSetting>& settings) {
    QString html =
        QStringLiteral("<table class=\"settings\" width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">\n");
    // Two settings per row: five settings give rows of 0 and 1, 2 and 3, then 4 with two empty
    // cells, so every row has four cells.
    for (qsizetype i = 0; i < settings.size(); i += 2) {
        html += QStringLiteral("<tr>");
        for (qsizetype j = i; j < i + 2; ++j) {
            if (j < settings.size()) {
                html +=
                    QStringLiteral("<td class=\"caption\">%1</td><td class=\"value\">%2</td>")
                        .arg(escaped(settings.at(j).caption), escaped(settings.at(j).value));
            } else {
                html += QStringLiteral("<td></td><td></td>");
            }
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    return html;
}

} // namespace

QString channelPlanHtml(const StateSnapshot& state, const ChannelPlanPage& page) {
    const UiLanguage language = page.language;
    const QString title = programTitle(language);
    const QString heading = pageText(language, "信道计划", "Channel plan");
    const QString lang = language == Language::Simplified    ? QStringLiteral("zh-Hans")
                         : language == Language::Traditional ? QStringLiteral("zh-Hant")
                                                             : QStringLiteral("en");
    // An unsaved project shows a placeholder; a saved one shows only its file name, without the
    // folder.
    const QString fileName = page.fileName.isEmpty() ? pageText(language, "（未保存）", "(not saved)")
                                                     : QFileInfo(page.fileName).fileName();

    QString html;
    // Every text put into the markup passes through escaped, so a file name with < or & shows
    // literally.
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<title>%2 - %3</title>\n")
                .arg(lang, escaped(heading), escaped(fileName));
    html += QStringLiteral("<style>\n"
                           "body { font-family: %1; font-size: 9pt; color: #000000; }\n"
                           "h1 { font-size: 15pt; margin-bottom: 2pt; }\n"
                           "h2 { font-size: 11pt; margin-top: 10pt; margin-bottom: 3pt; }\n"
                           "table { border-collapse: collapse; }\n"
                           "table.channels th { background-color: #e0e0e0; border: 1px solid #404040; }\n"
                           "table.channels td { border: 1px solid #404040; text-align: center; }\n"
                           "td.caption { color: #404040; }\n"
                           "td.value { font-weight: bold; }\n"
                           "p.meta { margin-top: 0; }\n"
                           "</style>\n</head>\n<body>\n")
                .arg(fontFamilies(language));
    html += QStringLiteral("<h1>%1</h1>\n").arg(escaped(title + QStringLiteral(" — ") + heading));

    // A model index outside 0 .. bandCount - 1 prints "?" instead of looking up a band text.
    const QString band = state.functionSettings.model >= 0 && state.functionSettings.model < bandCount
                             ? bandText(state.functionSettings.model)
                             : QStringLiteral("?");
    // The date is written in ISO form whatever the page's language.
    html += QStringLiteral(
                "<p class=\"meta\">%1: <b>%2</b> &nbsp;&nbsp; %3: <b>%4</b> &nbsp;&nbsp; %5: <b>%6</b></p>\n")
                .arg(escaped(pageText(language, "文件", "File")), escaped(fileName),
                     escaped(pageText(language, "日期", "Date")), page.date.toString(Qt::ISODate),
                     escaped(pageText(language, "频段", "Band")), escaped(band));

    const QString channelsHeading = page.allChannels
                                        ? pageText(language, "信道（全部 16 个）", "Channels (all 16)")
                                        : pageText(language, "信道（使用中）", "Channels in use");
    html += QStringLiteral("<h2>%1</h2>\n").arg(escaped(channelsHeading));
    html += channelTableHtml(state, page);

    html += QStringLiteral("<h2>%1</h2>\n")
                .arg(escaped(catalogueText(QStringLiteral("Form1"), QStringLiteral("Frame2"), -1,
                                           CaptionProperty::Text, -1, language)));
    html += settingsHtml(functionSettingTexts(state, language));

    html += QStringLiteral("<h2>%1</h2>\n")
                .arg(escaped(pageText(language, "可选功能（与初始值不同的项）",
                                      "Optional functions that differ from their start-up values")));
    // Only optional functions that differ are listed; an empty list gives a sentence saying that
    // all have their start-up values instead of an empty table.
    const QList<PlanSetting> changed = changedOptionalFunctionTexts(state, language);
    if (changed.isEmpty()) {
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(escaped(pageText(language, "无：各项可选功能均为初始值。",
                                          "None: every optional function has its start-up value.")));
    } else {
        html += settingsHtml(changed);
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

void paintChannelPlan(const QString& html, QPagedPaintDevice& device) {
    // Laid out in points (a device of 72 dots per inch), so that sizes in pt and
    // px alike are points on paper, then scaled onto the device; a document taller
    // than the page is scaled down further, so the plan is always one page.
    constexpr qreal pointsPerInch = 72;
    // A 1×1 image serves only as a paint device of 72 dots per inch (72 / 0.0254 ≈ 2835 dots per
    // metre), so the layout measures in points.
    QImage pointDevice(1, 1, QImage::Format_RGB32);
    pointDevice.setDotsPerMeterX(qRound(pointsPerInch / 0.0254));
    pointDevice.setDotsPerMeterY(qRound(pointsPerInch / 0.0254));
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&pointDevice);
    // Design metrics have the layout use the fonts' unhinted widths, and with no document margin
    // the text starts at the edge of the paint rect.
    document.setUseDesignMetrics(true);
    document.setDocumentMargin(0);
    document.setHtml(html);
    // The paint rect is the page without its margins, in points; the document is wrapped to that
    // width.
    const QSizeF page = device.pageLayout().paintRect(QPageLayout::Point).size();
    document.setTextWidth(page.width());
    // Example: A4 with 15 mm margins gives a paint rect of about 510 by 757 points. A document 900
    // points tall gives fit 757 / 900 ≈ 0.84, and one that fits gives 1.
    const qreal fit = std::min(1.0, page.height() / document.size().height());
    // device.width() is in device pixels: at 300 dpi the 510-point rect is about 2126 pixels wide,
    // so a point becomes about 4.17 pixels, times fit.
    const qreal scale = fit * device.width() / page.width();
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    // The same factor on both axes keeps the layout's proportions while it shrinks to fit the
    // height.
    painter.scale(scale, scale);
    document.drawContents(&painter);
}

QByteArray channelPlanPdf(const QString& html, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // The resolution sets how many device pixels the scale in paintChannelPlan maps each point
        // onto.
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("mzc216 %1").arg(QLatin1String(programVersion)));
        paintChannelPlan(html, writer);
    }
    return bytes;
}

} // namespace mzc
