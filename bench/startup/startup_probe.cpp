// A generic Qt plugin that the start-up benchmark loads into the program it
// measures (QT_QPA_GENERIC_PLUGINS=startupprobe): when the first top-level
// window has been painted, it writes the monotonic clock in nanoseconds to the
// file named by MZC_STARTUP_PROBE_FILE and ends the program.
#include <QCoreApplication>
#include <QEvent>
#include <QSaveFile>
#include <QGenericPlugin>
#include <QTimer>
#include <QWindow>
#include <time.h>

namespace {

class PaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            done_ = true;
            // The expose is painted before the event loop turns again.
            QTimer::singleShot(0, this, &PaintWatcher::report);
        }
        return false;
    }

private:
    void report() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const qint64 ns = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
        QSaveFile out(QString::fromLocal8Bit(qgetenv("MZC_STARTUP_PROBE_FILE")));
        if (out.open(QIODevice::WriteOnly)) {
            out.write(QByteArray::number(ns));
            out.commit();
        }
        QCoreApplication::exit(0);
    }

    bool done_ = false;
};

} // namespace

class StartupProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startup_probe.json")

public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QLatin1String("startupprobe"), Qt::CaseInsensitive) != 0 || !QCoreApplication::instance()) {
            return nullptr;
        }
        // The application owns and deletes what this returns.
        auto* watcher = new PaintWatcher;
        QCoreApplication::instance()->installEventFilter(watcher);
        return watcher;
    }
};

#include "startup_probe.moc"
