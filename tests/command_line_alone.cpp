// The program's run without windows built from the command-line library
// alone, on an application object without widgets: links_no_widgets.sh
// checks that it needs no widget library and answers as the program does.
#include <QGuiApplication>

#include "application_name.h"
#include "command_line.h"
#include "program_arguments.h"

int main(int argc, char* argv[]) {
    const tarvel::ProgramArguments arguments = tarvel::readProgramArguments(argc, argv);
    tarvel::prepareRunWithoutWindows(arguments);
    QGuiApplication app(argc, argv);
    tarvel::nameApplication();
    return tarvel::runCommandLine(arguments.own);
}
