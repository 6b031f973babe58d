#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace mzc {

class DoctorRunner;
class FileDialogs;
class PortSelection;
class Prompter;
class SessionTracer;
class StatusLine;
struct DoctorCheck;

// Help → Save support bundle…: one text file for whoever helps the user, with
// the program's version, the system, the connection doctor's report of the
// window's port, the trace of the last read or write and the newest backup of
// the radio. The user is told first what the file holds (the backup holds the
// radio's channels and ID codes) and may stop there; then the file is chosen,
// the doctor runs, and the file is written atomically.
class SupportBundleCommand : public QObject {
    Q_OBJECT

public:
    struct Parts {
        QWidget& window;
        Prompter& prompter;
        FileDialogs& fileDialogs;
        PortSelection& ports;
        DoctorRunner& runner;
        const SessionTracer& tracer;
        StatusLine& statusLine;
        QString backupFolder;
    };

    SupportBundleCommand(Parts parts, QObject* parent = nullptr);

    // Asks, chooses the file and starts the doctor; false when nothing started.
    bool save();
    // The port the bundle's doctor checks: the window's open or remembered
    // port; empty (every USB cable present) when there is none.
    QString portToCheck() const;

signals:
    // The file was written (or not: path empty).
    void saved(const QString& path);

private:
    void write(const QString& path, const QString& port, const QList<DoctorCheck>& report);

    Parts parts_;
};

} // namespace mzc
