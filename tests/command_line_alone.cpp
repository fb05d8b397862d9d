// The program's run without windows built from the command-line library
// alone: links_no_widgets.sh checks that it needs no widget library and
// answers as the program does.
#include "command_line.h"
#include "program_arguments.h"

int main(int argc, char* argv[]) { return tarvel::runCommandLine(tarvel::readProgramArguments(argc, argv)); }
