// The calculator started as its own main() starts it, quitting once the
// main window has painted for the first time. Started by tarvel_bench.
#include <QApplication>

#include "first_paint.h"
#include "program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tarvel Kite Calculator");
    tarvel::Program program;
    bench::QuitAfterFirstPaint quit(&program.mainWindow().view());
    program.mainWindow().show();
    program.mainWindow().activateWindow();
    return app.exec();
}
