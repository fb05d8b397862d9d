#pragma once
// The whole plan for one height as one PDF: the eight sheets, one to a page,
// in the order of the main window's buttons, each page exactly as the
// sheet's "PRINT THIS PAGE" prints it when the sheet has just been opened at
// that height. It is drawn from the windows' contents alone, with no window
// built or shown: the File menu (save_plan_as_pdf.h) and the command line
// save it.

#include <QString>
#include <optional>

#include "kite_dimensions.h"

class QIODevice;

namespace tarvel {

// "Tarvel plan, panel A height 150 cm"
QString planTitle(double panelAHeightCm);
// "tarvel-plan-150cm.pdf", the name a plan is offered under.
QString planFileName(double panelAHeightCm);

// Draws the plan for the record into `device` as a PDF: every window's
// content goes through the pass the windows run, and each sheet through its
// opening step. False if a page could not be drawn.
bool writePlanPdf(QIODevice& device, const KiteDimensions& record);

// Writes the plan at an accepted height (0 to 800 cm) to `path`, all or
// nothing. Nothing on success, otherwise the reason in words; where the
// pages' face is missing (page_font.h) nothing is written.
std::optional<QString> savePlanPdf(const QString& path, double panelAHeightCm);

}  // namespace tarvel
