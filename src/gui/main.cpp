#include "gui/app/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The per-user configuration folder is named after the program.
    QCoreApplication::setApplicationName(QStringLiteral("mzc216"));
    mzc::MainWindow window;
    window.show();
    return app.exec();
}
