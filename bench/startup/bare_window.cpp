// The yardstick of the start-up benchmark: the least a Qt Widgets program does
// to show a window of about the same size as the main window. With an argument
// the window shows that text in a label (the cost of the first Chinese text).
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(830, 450);
    if (argc > 1) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QString::fromLocal8Bit(argv[1])));
    }
    window.show();
    return app.exec();
}
