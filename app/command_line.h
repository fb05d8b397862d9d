#pragma once
// The program's command line. Without arguments the program opens its
// windows; with them it does what they ask, without windows, and ends:
//   tarvel --height H --pattern FILE.svg|FILE.dxf|FILE.pdf [--seam-allowance CM]
//          [--paper a4|letter] [--landscape]     (the last two for a tiled .pdf)
//   tarvel --height H --plan FILE.pdf            (the sheets, one to a page)
//   tarvel --height H --dimensions [--json]      (every figure, on stdout)
// --plan may join --pattern in one call, for another file.
// A mistake in the arguments is one line on stderr and exit status 2; a
// file that cannot be written, exit status 1; success is silent, status 0
// (command_line_problems.h).

#include "program_arguments.h"

namespace tarvel {

// Makes the application object, without widgets and on the offscreen
// platform whatever QT_QPA_PLATFORM or -platform say, since nothing is
// shown: no display is needed, and the files are drawn the same everywhere.
// Qt's own options are left out. Then does what the program's own arguments
// ask for and returns the status to exit with.
int runCommandLine(const ProgramArguments& arguments);

}  // namespace tarvel
