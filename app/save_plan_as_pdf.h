#pragma once
// The File menu's "Save Plan as PDF…": the save dialog in front of the plan
// document (plan_pdf.h).

class QWidget;

namespace tarvel {

// Asks for the file and saves the plan at the current height; a file that
// cannot be written is reported in a message box naming it and the reason.
void savePlanAsPdf(QWidget* parent, double panelAHeightCm);

}  // namespace tarvel
