// The start-up baseline: a minimal Qt Widgets program showing one empty
// window of the given size, quitting once it has painted for the first time.
// With a third argument the window shows that text in one label instead,
// the least a window with any text at all must load.
// Started by tarvel_bench as: startup_empty_window WIDTH HEIGHT [TEXT]
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdlib>

#include "first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) return 2;
    QWidget window;
    window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
    if (argc == 4) new QLabel(QString::fromLocal8Bit(argv[3]), &window);
    bench::QuitAfterFirstPaint quit(&window);
    window.show();
    return app.exec();
}
