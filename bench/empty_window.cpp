// An empty Qt Widgets window: what every Qt Widgets program pays to show its
// first window, the yardstick for the program's start (bench_startup).

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return app.exec();
}
