// The Tarvel kite calculator. Without arguments it opens its windows; with
// them it does what they ask (command_line.h) and ends.
#include <QApplication>
#include <QGuiApplication>

#include "application_name.h"
#include "command_line.h"
#include "page_font_warning.h"
#include "platform_choice.h"
#include "program.h"
#include "program_arguments.h"

namespace {

int runWithoutWindows(int argc, char* argv[], const tarvel::ProgramArguments& arguments) {
    tarvel::prepareRunWithoutWindows(arguments);
    // No widget is made without windows: the files are drawn with Qt's GUI alone.
    QGuiApplication app(argc, argv);
    tarvel::nameApplication();
    return tarvel::runCommandLine(arguments.own);
}

int openWindows(int argc, char* argv[], const tarvel::ProgramArguments& arguments) {
    tarvel::preferX11InWaylandSession(arguments.platformChosenByUser);
    QApplication app(argc, argv);
    tarvel::nameApplication();
    tarvel::Program program;
    program.mainWindow().show();
    program.mainWindow().activateWindow();
    tarvel::warnIfPageFontMissing(&program.mainWindow());
    return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    const tarvel::ProgramArguments arguments = tarvel::readProgramArguments(argc, argv);
    if (arguments.askForSomething()) return runWithoutWindows(argc, argv, arguments);
    return openWindows(argc, argv, arguments);
}
