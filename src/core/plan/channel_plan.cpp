#include "core/plan/channel_plan.h"

#include "core/plan/page_text.h"
#include "core/plan/plan_settings.h"
#include "core/records/band_list.h"
#include "core/records/channel_cells.h"
#include "core/records/plan_check.h"
#include "core/records/plan_check_gate.h"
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
#include <array>

namespace mzc {

namespace {

// The font families of each language, first choice first: the CJK faces cover the
// Latin letters too, so a page normally uses one font.
QString fontFamilies(UiLanguage language) {
    const char* cjk = language == Language::Traditional ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
    return QStringLiteral("'%1', 'DejaVu Sans', sans-serif").arg(QLatin1String(cjk));
}

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The program's title as the main window's caption shows it, with its version.
QString programTitle(UiLanguage language) {
    return pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "MZ-C216 对讲机编程软件 V%1"))
        .arg(QLatin1String(programVersion));
}

QString channelTableHtml(const StateSnapshot& state, const ChannelPlanPage& page) {
    // The cells as the grid renders them, with the list texts of the page's language.
    const ChannelListTexts texts = ChannelListTexts::inLanguage(page.language);
    QString html =
        QStringLiteral("<table class=\"channels\" width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">\n<tr>");
    for (int column = 0; column < ChannelColumns::ColumnCount; ++column) {
        html += QStringLiteral("<th>%1</th>").arg(escaped(ChannelCells::headerIn(column, page.language)));
    }
    html += QStringLiteral("</tr>\n");
    int shown = 0;
    for (int channel = 1; channel <= channelCount; ++channel) {
        const ChannelRow& row = channelRow(state.channels, channel);
        if (!page.allChannels && !row.isProgrammed()) {
            continue;
        }
        ++shown;
        html += QStringLiteral("<tr>");
        for (int column = 0; column < ChannelColumns::ColumnCount; ++column) {
            html += QStringLiteral("<td>%1</td>")
                        .arg(escaped(ChannelCells::cellText(row, channel, column, texts)));
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    if (shown == 0) {
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(escaped(pageText(page.language,
                                          QT_TRANSLATE_NOOP("mzc::ChannelPlan", "没有使用中的信道。"))));
    }
    return html;
}

// The heading of a section of the page.
QString sectionHeadingHtml(const QString& text) {
    return QStringLiteral("<p class=\"section\">%1</p>\n").arg(escaped(text));
}

// Settings as caption and value pairs, two pairs to a line.
QString settingsHtml(const QList<PlanSetting>& settings) {
    QString html =
        QStringLiteral("<table class=\"settings\" width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">\n");
    for (qsizetype i = 0; i < settings.size(); i += 2) {
        html += QStringLiteral("<tr>");
        for (qsizetype j = i; j < i + 2; ++j) {
            if (j < settings.size()) {
                html += QStringLiteral("<td class=\"caption\">%1</td><td class=\"value\">%2</td>")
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

// The test frequencies in use as the dialog's grid shows them (pair number,
// receive, transmit), in up to three groups of columns side by side, as few rows
// as that allows, filled column by column: with all sixteen in use, pairs 1 to 6
// on the left, 7 to 12 in the middle and 13 to 16 on the right.
QString testFrequencyHtml(const QList<PlanTestFrequency>& pairs, UiLanguage language) {
    const auto header = [language](int column) {
        static constexpr std::array<const char*, 3> headers{
            QT_TRANSLATE_NOOP("mzc::ChannelPlan", "频道"), QT_TRANSLATE_NOOP("mzc::ChannelPlan", "接收频率"),
            QT_TRANSLATE_NOOP("mzc::ChannelPlan", "发射频率")};
        return escaped(pageText(language, headers.at(static_cast<std::size_t>(column))));
    };
    const auto cells = [](const PlanTestFrequency& pair) {
        return QStringLiteral("<td>%1</td><td>%2</td><td>%3</td>")
            .arg(QStringLiteral("%1").arg(pair.pair, 2, 10, QLatin1Char('0')), escaped(pair.rxFrequency),
                 escaped(pair.txFrequency));
    };
    constexpr qsizetype mostGroups = 3;
    const qsizetype rows = (pairs.size() + mostGroups - 1) / mostGroups;
    const qsizetype groups = (pairs.size() + rows - 1) / rows;
    QString html =
        QStringLiteral("<table class=\"pairs\" width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">\n<tr>");
    for (qsizetype group = 0; group < groups; ++group) {
        html += QStringLiteral("<th>%1</th><th>%2</th><th>%3</th>").arg(header(0), header(1), header(2));
    }
    html += QStringLiteral("</tr>\n");
    for (qsizetype row = 0; row < rows; ++row) {
        html += QStringLiteral("<tr>");
        for (qsizetype group = 0; group < groups; ++group) {
            const qsizetype index = group * rows + row;
            html +=
                index < pairs.size() ? cells(pairs.at(index)) : QStringLiteral("<td></td><td></td><td></td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    return html;
}

// The findings of the plan check, each with its grade, or a line saying there are none.
QString planCheckHtml(const StateSnapshot& state, UiLanguage language) {
    const QList<PlanFinding> findings = checkPlan(state);
    if (findings.isEmpty()) {
        return QStringLiteral("<p>%1</p>\n").arg(escaped(noFindingText(language)));
    }
    QString html =
        QStringLiteral("<table class=\"checks\" width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">\n");
    for (const PlanFinding& finding : findings) {
        html += QStringLiteral("<tr><td class=\"grade\" width=\"8%\">%1</td><td>%2</td></tr>\n")
                    .arg(escaped(checkGradeName(finding.grade(), language)), escaped(finding.text(language)));
    }
    html += QStringLiteral("</table>\n");
    return html;
}

// The document laid out in points (on a device of 72 dots per inch), so that sizes
// in pt and px alike are points on paper, at the width of the page's printable
// area; a document taller than that area is scaled down to fit it, so the plan is
// always one page.
struct PointLayout {
    QImage pointDevice{1, 1, QImage::Format_RGB32};
    QTextDocument document;

    PointLayout(const QString& html, qreal width) {
        constexpr qreal pointsPerInch = 72;
        pointDevice.setDotsPerMeterX(qRound(pointsPerInch / 0.0254));
        pointDevice.setDotsPerMeterY(qRound(pointsPerInch / 0.0254));
        document.documentLayout()->setPaintDevice(&pointDevice);
        document.setUseDesignMetrics(true);
        document.setDocumentMargin(0);
        // The CJK faces have tall lines (1.45 em): a table's lines keep 85 % of
        // that, still more than the glyphs. QTextDocument takes a percentage of the
        // font's own line height, a browser one of the font's size, so the rule is
        // the layout's own and not a part of the HTML.
        document.setDefaultStyleSheet(QStringLiteral("th, td { line-height: 85%; }"));
        document.setHtml(html);
        document.setTextWidth(width);
    }

    qreal fit(qreal pageHeight) const { return std::min(1.0, pageHeight / document.size().height()); }
};

} // namespace

QString channelPlanHtml(const StateSnapshot& state, const ChannelPlanPage& page) {
    const UiLanguage language = page.language;
    const QString title = programTitle(language);
    const QString heading = pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "信道计划"));
    const QString lang = language == Language::Simplified    ? QStringLiteral("zh-Hans")
                         : language == Language::Traditional ? QStringLiteral("zh-Hant")
                                                             : QStringLiteral("en");
    const QString fileName = page.fileName.isEmpty()
                                 ? pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "（未保存）"))
                                 : QFileInfo(page.fileName).fileName();
    // The page shows the window's state, which may be ahead of the file it names.
    const QString unsavedMark =
        page.unsavedChanges ? pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "（有未保存的更改）"))
                            : QString();

    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<title>%2 - %3</title>\n")
                .arg(lang, escaped(heading), escaped(fileName));
    html += QStringLiteral(
                "<style>\n"
                "body { font-family: %1; font-size: 9pt; color: #000000; }\n"
                // Headings are paragraphs of a class: QTextDocument sizes
                // h1 and h2 from the application's font, not from the style.
                "p.title { font-size: 13pt; font-weight: bold; margin-top: 0; margin-bottom: 2pt; }\n"
                "p.section { font-size: 10.5pt; font-weight: bold; margin-top: 7pt; margin-bottom: 2pt; }\n"
                "table { border-collapse: collapse; }\n"
                "table.channels th { background-color: #e0e0e0; border: 1px solid #404040; }\n"
                "table.channels td { border: 1px solid #404040; text-align: center; }\n"
                "table.pairs th { background-color: #e0e0e0; border: 1px solid #404040; }\n"
                "table.pairs td { border: 1px solid #404040; text-align: center; }\n"
                "td.caption { color: #404040; }\n"
                "td.value { font-weight: bold; }\n"
                // Settings have no borders to keep clear of: their lines sit closer.
                "table.settings td { line-height: 75%; }\n"
                "table.checks td { font-size: 8pt; }\n"
                "td.grade { font-weight: bold; white-space: nowrap; padding-right: 6pt; }\n"
                "p.meta { margin-top: 0; }\n"
                "</style>\n</head>\n<body>\n")
                .arg(fontFamilies(language));
    html +=
        QStringLiteral("<p class=\"title\">%1</p>\n").arg(escaped(title + QStringLiteral(" — ") + heading));

    const QString band = state.functionSettings.model >= 0 && state.functionSettings.model < bandCount
                             ? bandText(state.functionSettings.model)
                             : QStringLiteral("?");
    html +=
        QStringLiteral(
            "<p class=\"meta\">%1: <b>%2</b>%3 &nbsp;&nbsp; %4: <b>%5</b> &nbsp;&nbsp; %6: <b>%7</b></p>\n")
            .arg(escaped(pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "文件"))),
                 escaped(fileName), escaped(unsavedMark),
                 escaped(pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "日期"))),
                 page.date.toString(Qt::ISODate),
                 escaped(pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "频段"))), escaped(band));

    const QString channelsHeading =
        page.allChannels ? pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "信道（全部 16 个）"))
                         : pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "信道（使用中）"));
    html += sectionHeadingHtml(channelsHeading);
    html += channelTableHtml(state, page);

    html += sectionHeadingHtml(pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "功能设置")));
    html += settingsHtml(functionSettingTexts(state, language));

    html += sectionHeadingHtml(
        pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "可选功能（与初始值不同的项）")));
    const QList<PlanSetting> changed = changedOptionalFunctionTexts(state, language);
    if (changed.isEmpty()) {
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(escaped(pageText(
                        language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "无：各项可选功能均为初始值。"))));
    } else {
        html += settingsHtml(changed);
    }

    // Embedded information and test frequencies only where the state has them.
    const QList<PlanSetting> infoLines = embeddedInfoTexts(state, language);
    if (!infoLines.isEmpty()) {
        html += sectionHeadingHtml(pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "嵌入信息")));
        html += settingsHtml(infoLines);
    }
    const QList<PlanTestFrequency> pairs = testFrequenciesInUse(state);
    if (!pairs.isEmpty()) {
        html += sectionHeadingHtml(pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "测试频率")));
        html += testFrequencyHtml(pairs, language);
    }
    html += sectionHeadingHtml(pageText(language, QT_TRANSLATE_NOOP("mzc::ChannelPlan", "计划检查")));
    html += planCheckHtml(state, language);
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

QPageLayout channelPlanPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

qreal channelPlanFit(const QString& html, const QPageLayout& layout) {
    const QSizeF page = layout.paintRect(QPageLayout::Point).size();
    const PointLayout plan(html, page.width());
    return plan.fit(page.height());
}

void paintChannelPlan(const QString& html, QPagedPaintDevice& device) {
    const QSizeF page = device.pageLayout().paintRect(QPageLayout::Point).size();
    PointLayout plan(html, page.width());
    const qreal scale = plan.fit(page.height()) * device.width() / page.width();
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    plan.document.drawContents(&painter);
}

QByteArray channelPlanPdf(const QString& html, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(channelPlanPageLayout());
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("mzc216 %1").arg(QLatin1String(programVersion)));
        paintChannelPlan(html, writer);
    }
    return bytes;
}

} // namespace mzc
