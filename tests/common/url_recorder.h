#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace mzc::test {

// Records the addresses the desktop is asked to open (a QDesktopServices URL handler).
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace mzc::test
