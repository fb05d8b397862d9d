#pragma once
// The program's windows, declared once: every construction sheet with the
// main window's button that opens it, in the order the buttons are shown,
// and its place in the order the main window hides the sheets. The program,
// the tests, the benchmark and the desktop tests read this.

#include <vector>

#include "element_table.h"

namespace tarvel {

struct ProgramSheet {
    const WindowTable& (*table)();
    const char* button;  // the label on the main window that opens it
    int hidingPlace;     // 0 for the sheet the main window hides first
};

// FABRIC LAYOUT, SAIL LAYOUT, BRIDLE HOOKUP, NAIL BOARD, then the cascade
// and the classic bridle's CALCULATIONS and BRIDLING.
const std::vector<ProgramSheet>& programSheets();

// The same sheets in the order the main window hides them.
std::vector<const ProgramSheet*> sheetsInHidingOrder();

// The main window's table and every sheet's, main first.
std::vector<const WindowTable*> allWindowTables();

}  // namespace tarvel
