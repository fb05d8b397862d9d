// The Tarvel kite calculator.
#include <QApplication>
#include <cstdio>

#include "program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tarvel Kite Calculator");
    tarvel::Program program;
    program.mainWindow().show();
    program.mainWindow().activateWindow();
    return app.exec();
}
