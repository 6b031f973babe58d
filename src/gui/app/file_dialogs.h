#pragma once

#include <QString>

class QWidget;

namespace mzc {

// Where project commands ask for a file name: the system's dialogs in the
// program, a script in the tests. An empty result means the dialog was cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFileName(QWidget* parent, const QString& filter) = 0;
    // The save dialog does not ask about overwriting: the caller does.
    virtual QString saveFileName(QWidget* parent, const QString& filter) = 0;
};

// The system's file dialogs, starting in the folder last used.
class SystemFileDialogs : public FileDialogs {
public:
    QString openFileName(QWidget* parent, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& filter) override;

private:
    QString folder_;
};

// The one filter of the project file dialogs: the application title with "(*.DAT)".
QString projectFileFilter();

} // namespace mzc
