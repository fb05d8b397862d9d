#pragma once
// The whole plan for one height as one PDF: the eight sheets, one to a page,
// in the order of the main window's buttons, each page exactly as the
// sheet's "PRINT THIS PAGE" prints it when the sheet has just been opened at
// that height. The File menu and the command line share the saving step.

#include <QString>
#include <optional>

class QIODevice;
class QWidget;

namespace tarvel {

// "Tarvel plan, panel A height 150 cm"
QString planTitle(double panelAHeightCm);

// Draws the plan into `device` as a PDF. The sheets are a calculator of
// their own, never shown, so the user's windows are left as they are.
// False if a page could not be drawn.
bool writePlanPdf(QIODevice& device, double panelAHeightCm);

// Writes the plan to `path`, all or nothing. Nothing on success, otherwise
// the reason in words.
std::optional<QString> savePlanPdf(const QString& path, double panelAHeightCm);

// The File menu's "Save Plan as PDF…" for the current height: asks for the
// file and saves the plan; a file that cannot be written is reported in a
// message box naming it and the reason.
void savePlanAsPdf(QWidget* parent, double panelAHeightCm);

}  // namespace tarvel
