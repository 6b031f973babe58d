/*
 * Builds the status line from a row holding a time label, a bold eliding message label and a
 * screen-reader announcer, with a wrapping note below it. The transfer's text and visibility are
 * stored apart from the kept text, note and time. Each setter stores its part and calls refresh,
 * which shows the kept line while one is kept, and otherwise the transfer's text while it is
 * visible. ElidingLabel keeps the whole text in text() and cuts it only when it paints, and its
 * tooltip follows whether the text is cut.
 */
#include "gui/app/status_line.h"

#include "gui/access/announcer.h"
#include "gui/dialogs/wrapping_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace mzc {

namespace {

// The label draws one line: a line break of a message becomes a space.
QString oneLine(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The fewest characters the label keeps room for when the window is narrow,
// and the most it asks for.
constexpr int minimumCharacters = 4;
constexpr int preferredCharacters = 40;

// Keeps a widget's place in the layout while it is hidden (the line blinks):
// what stands beside it does not move.
void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

ElidingLabel::ElidingLabel(QWidget* parent)
    : QLabel(parent) {
    // A message is shown as it is, never read as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void ElidingLabel::setWholeText(const QString& text) {
    setText(text);
    updateToolTip();
}

QString ElidingLabel::shownText() const {
    // The room is the contents width less the margin on both sides. A negative room is clamped to
    // zero before it is passed to elidedText.
    const int room = contentsRect().width() - 2 * margin();
    const QString line = oneLine(text());
    // A text with a line break never counts as fitting: the shown text then differs from text(),
    // so isElided is true and the tooltip carries the whole text.
    return line == text() && fontMetrics().horizontalAdvance(line) <= room
               ? line
               : fontMetrics().elidedText(line, Qt::ElideRight, std::max(room, 0));
}

QSize ElidingLabel::lineSize(int characters) const {
    const QMargins frame = contentsMargins();
    const int extra = 2 * margin();
    // Example: with an average character width of 7 and 40 characters, a 500-pixel text asks for
    // 280 pixels and a 100-pixel text asks for 100. The frame and the margins are added on top.
    const int width = std::min(fontMetrics().horizontalAdvance(oneLine(text())),
                               fontMetrics().averageCharWidth() * characters);
    return {width + frame.left() + frame.right() + extra,
            fontMetrics().height() + frame.top() + frame.bottom() + extra};
}

QSize ElidingLabel::sizeHint() const {
    return lineSize(preferredCharacters);
}

QSize ElidingLabel::minimumSizeHint() const {
    return lineSize(minimumCharacters);
}

void ElidingLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    const int inset = margin();
    // Painting uses the contents rectangle shrunk by the margin, the same room that shownText
    // measured, so the cut text fits the area it is drawn in.
    const QRect area = contentsRect().adjusted(inset, inset, -inset, -inset);
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

void ElidingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // A new width can change whether the text is cut, so the tooltip is set again after each
    // resize.
    updateToolTip();
}

void ElidingLabel::updateToolTip() {
    // The whole text, where the line shows only its beginning.
    setToolTip(isElided() ? text() : QString());
}

StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("statusLine"));
    time_ = new QLabel(this);
    time_->setObjectName(QStringLiteral("statusTime"));
    time_->setTextFormat(Qt::PlainText);
    time_->hide();
    message_ = new ElidingLabel(this);
    message_->setObjectName(QStringLiteral("Label"));
    QFont bold = message_->font();
    bold.setBold(true);
    message_->setFont(bold);
    keepPlaceWhenHidden(message_);
    message_->hide();
    // The note wraps: however narrow the window or large the font, it shows whole.
    note_ = new WrappingLabel(this);
    note_->setObjectName(QStringLiteral("statusNote"));
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->hide();
    announcer_ = new Announcer(this);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(time_);
    // The message takes the row's spare width. Its size hints stay bounded, so a long text does
    // not widen the window.
    row->addWidget(message_, 1);
    row->addWidget(announcer_);
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addLayout(row);
    lines->addWidget(note_);
    // Sets the accessible description once here; changeEvent sets it again on each language
    // change.
    retranslate();
}

void StatusLine::retranslate() {
    message_->setAccessibleDescription(tr("状态行：最近一次读写的结果或提示"));
}

void StatusLine::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

void StatusLine::setTransferText(const QString& text) {
    transferText_ = text;
    refresh();
}

void StatusLine::setTransferVisible(bool visible) {
    transferVisible_ = visible;
    refresh();
}

void StatusLine::beginTransfer() {
    // With the kept line dropped, refresh falls back to the transfer's text and visibility.
    release();
}

void StatusLine::keep(const QString& text, QTime at, const QString& note) {
    kept_ = true;
    keptText_ = text;
    keptNote_ = note;
    keptTime_ = at.toString(QStringLiteral("HH:mm"));
    refresh();
    // A note, when there is one, is announced after the text, with a space between them.
    announcer_->announce(note.isEmpty() ? text : text + QLatin1Char(' ') + note);
}

void StatusLine::keepNote(const QString& text) {
    kept_ = true;
    keptText_ = text;
    keptNote_.clear();
    keptTime_.clear();
    refresh();
    announcer_->announce(text);
}

void StatusLine::release() {
    kept_ = false;
    keptText_.clear();
    keptNote_.clear();
    keptTime_.clear();
    refresh();
}

void StatusLine::refresh() {
    // The kept line wins over the transfer's text. The message also shows while the transfer's
    // text is marked visible. The note shows only when a non-empty note is kept, and the time only
    // when a time is kept, so a line from keepNote has no time.
    message_->setWholeText(kept_ ? keptText_ : transferText_);
    message_->setVisible(kept_ || transferVisible_);
    note_->setWholeText(kept_ ? keptNote_ : QString());
    note_->setVisible(kept_ && !keptNote_.isEmpty());
    time_->setText(keptTime_);
    time_->setVisible(kept_ && !keptTime_.isEmpty());
}

} // namespace mzc
