#pragma once

#include "core/i18n/prompter.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace mzc {

// Where a window tells a screen reader what just happened: the result of a cell
// edit, a refused entry, the end of a read or a write. It takes no room on
// screen; to assistive technology it is a notification whose name is the last
// text, and every text raises a name change (which the Linux accessibility
// bridge forwards as "object:property-change:accessible-name"), also when the
// same text comes twice.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent = nullptr);

    void announce(const QString& text);
    QString text() const { return text_; }

    // The announcer of the window that holds `widget`, or null when it has none.
    static Announcer* of(const QWidget* widget);
    // Announces through the window of `widget`; nothing when it has no announcer.
    static void announceFrom(const QWidget* widget, const QString& text);

signals:
    // Every announced text, as the accessibility event carries it (the event
    // itself reaches only a platform with an accessibility bridge).
    void announced(const QString& text);

private:
    QString text_;
};

// Passes every message on to another prompter and announces its text first
// through the window of `from`, so a refused entry reaches a screen reader in
// the refusal's own words.
class AnnouncingPrompter : public Prompter {
public:
    AnnouncingPrompter(Prompter& inner, const QWidget* from)
        : inner_(inner)
        , from_(from) {}

    int localMessageBox(const QString& text, int type, const QString& title) override;

private:
    Prompter& inner_;
    QPointer<const QWidget> from_;
};

} // namespace mzc
