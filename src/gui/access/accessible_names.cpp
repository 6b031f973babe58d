/*
 * Keeps screen-reader names right in the current language. followLanguage attaches a
 * LanguageFollower: an event filter parented to the watched widget, so it is destroyed with it.
 * The follower runs its callback once at once and again on each LanguageChange. setSpokenName and
 * spokenCaption produce the names such callbacks set.
 */
#include "gui/access/accessible_names.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace mzc {

namespace {

class LanguageFollower : public QObject {
public:
    LanguageFollower(QWidget* watched, std::function<void()> apply)
        : QObject(watched)
        , apply_(std::move(apply)) {
        watched->installEventFilter(this);
        apply_();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the parent's own language change runs apply. The base filter returns false, so the
        // widget still receives the event.
        if (event->type() == QEvent::LanguageChange && watched == parent()) {
            apply_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> apply_;
};

} // namespace

void followLanguage(QWidget* watched, std::function<void()> apply) {
    new LanguageFollower(watched, std::move(apply));
}

void setSpokenName(QWidget* control, const QString& name) {
    auto* list = qobject_cast<QComboBox*>(control);
    if (!list || !control->parentWidget()) {
        control->setAccessibleName(name);
        return;
    }
    const QString labelName = control->objectName() + QStringLiteral("SpokenName");
    // Looked up by name among the parent's direct children, so naming the same list again only
    // changes the text of its existing label.
    auto* label = control->parentWidget()->findChild<QLabel*>(labelName, Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(control->parentWidget());
        label->setObjectName(labelName);
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(control);
        label->hide();
    }
    label->setText(name);
}

QString spokenCaption(QString caption) {
    // "&&" stands for one ampersand; a single one marks the mnemonic.
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    // Example: "A&&B(&S)：" becomes "A\x01B(&S)：", then "A\x01B(S)：", then "A&B(S)：". The
    // placeholder shields an escaped ampersand while the single ones are removed.
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    caption = caption.trimmed();
    // Strips any run of ASCII or full-width colons at the end.
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xFF1A))) {
        caption.chop(1);
    }
    return caption.trimmed();
}

} // namespace mzc
