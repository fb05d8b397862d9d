// The Tarvel kite calculator. Without arguments it opens its windows; with
// them it does what they ask (command_line.h) and ends.
#include <QApplication>

#include "command_line.h"
#include "platform_choice.h"
#include "program.h"

namespace {

int openWindows(QApplication& app) {
    tarvel::Program program;
    program.mainWindow().show();
    program.mainWindow().activateWindow();
    return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    tarvel::prepareForCommandLine(argc, argv);
    // After the command line's choice: a run without windows stays offscreen.
    tarvel::preferX11InWaylandSession(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tarvel Kite Calculator");
    QApplication::setApplicationVersion(TARVEL_VERSION);
    if (const std::optional<int> status = tarvel::runCommandLine(QApplication::arguments())) return *status;
    return openWindows(app);
}
