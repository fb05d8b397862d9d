#pragma once
// The File menu's "Print Cutting Pattern…": the tiled pattern on the default
// printer, on the printer's own paper.

class QWidget;

namespace tarvel {

// Past this many pages the user is asked, with the count, before printing.
constexpr int pagesPrintedWithoutAsking = 100;

// Asks for the seam allowance, and past pagesPrintedWithoutAsking pages
// whether to print them all; once the default printer is found, draws the
// pages on its paper under a progress dialog whose Cancel prints nothing,
// and hands them over without the windows waiting for the print server.
// Says so when there is nothing to cut and, at once, when no printer takes
// the pattern.
void printCuttingPattern(QWidget* window, double panelAHeightCm);

}  // namespace tarvel
