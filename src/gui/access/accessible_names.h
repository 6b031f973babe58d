#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace mzc {

// Runs `apply` now and again after every language change that reaches `watched`
// (QEvent::LanguageChange): how a window gives its controls accessible names
// and descriptions in the interface language where the catalogue of captions
// does not reach (lists, tables, boxes without a label of their own). Lives as
// long as `watched`.
void followLanguage(QWidget* watched, std::function<void()> apply);

// Names a control for a screen reader. A list box (QComboBox) on Linux is named
// by its label only (Qt gives its chosen item as its name and ignores an
// accessible name), so one without a visible label gets a hidden label whose
// buddy it is; any other control takes the name as its accessible name.
void setSpokenName(QWidget* control, const QString& name);

// A caption as a screen reader says it: without its mnemonic marker ("&") and
// without a closing colon ("回扫时间A：" becomes "回扫时间A").
QString spokenCaption(QString caption);

} // namespace mzc
