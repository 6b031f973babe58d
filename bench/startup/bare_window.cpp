// The yardstick of the start-up benchmark: the least a Qt Widgets program does
// to show a window of about the same size as the main window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(830, 450);
    window.show();
    return app.exec();
}
