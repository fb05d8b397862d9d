// The Tarvel kite calculator. Without arguments it opens its windows; with
// them it does what they ask (command_line.h) and ends.
#include <QApplication>

#include "application_name.h"
#include "command_line.h"
#include "page_font_warning.h"
#include "platform_choice.h"
#include "platform_start.h"
#include "program.h"
#include "program_arguments.h"

namespace {

int openWindows(int argc, char* argv[], const tarvel::ProgramArguments& arguments) {
    tarvel::preferX11InWaylandSession(arguments.platformChosenByUser);
    tarvel::PlatformStart start;
    QApplication app(argc, argv);
    start.finished();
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
    if (arguments.askForSomething()) return tarvel::runCommandLine(arguments);
    return openWindows(argc, argv, arguments);
}
