#pragma once
// The program's command line. Without arguments the program opens its
// windows; with them it does what they ask, without windows, and ends:
//   tarvel --height H --pattern FILE.svg|FILE.dxf|FILE.pdf [--seam-allowance CM]
//          [--paper a4|letter] [--landscape]     (the last two for a tiled .pdf)
//   tarvel --height H --plan FILE.pdf            (the sheets, one to a page)
//   tarvel --height H --dimensions [--json]      (every figure, on stdout)
// --plan may join --pattern in one call.
// A mistake in the arguments is one line on stderr and exit status 2; a
// file that cannot be written, exit status 1; success is silent, status 0.

#include <QStringList>

#include "program_arguments.h"

namespace tarvel {

// Before the application object is made: the offscreen platform unless the
// user chose one, so that no display is needed, and no note from Qt that
// would break the one-line errors and the silent success.
void prepareRunWithoutWindows(const ProgramArguments& arguments);

// Does what the program's own arguments (ProgramArguments::own) ask for and
// returns the status to exit with.
int runCommandLine(const QStringList& ownArguments);

}  // namespace tarvel
