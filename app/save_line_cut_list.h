#pragma once
// The File menu's "Save Line Cut List…": the allowance at each end of the
// lines, then the file, then the cut list as a PDF (line_cut_list_file.h).

class QWidget;

namespace tarvel {

// Asks for the allowance and the file and saves the list at the current
// height; a file that cannot be written is reported in a message box
// naming it and the reason.
void saveLineCutList(QWidget* parent, double panelAHeightCm);

}  // namespace tarvel
