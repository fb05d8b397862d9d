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
#include <optional>

namespace tarvel {

// True when the arguments, apart from Qt's own (-platform, -style, ...),
// ask for anything: then no window is opened, and unless the user chose a
// platform the offscreen one is used, so that no display is needed. Runs
// before the application object is made, which picks the platform.
bool prepareForCommandLine(int argc, char* argv[]);

// Carries out what the arguments (as the application object leaves them)
// ask for. Nothing when they ask for nothing: the program opens its windows.
// Otherwise the status to exit with.
std::optional<int> runCommandLine(const QStringList& arguments);

}  // namespace tarvel
