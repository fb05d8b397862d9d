/*
 * Builds the save request for the plan, whose page count is the number of program sheets, and lets
 * savePdfAs ask for the file and report a failure. The callback writes the plan at the height
 * captured when the menu item was chosen.
 */
#include "save_plan_as_pdf.h"

#include <QCoreApplication>
#include <QDir>

#include "pdf_save_command.h"
#include "plan_pdf.h"
#include "program_windows.h"

namespace tarvel {

void savePlanAsPdf(QWidget* parent, double panelAHeightCm) {
    const PdfSave save{QCoreApplication::translate("SavePlanAsPdf", "Save Plan as PDF"),
                       QDir::home().filePath(planFileName(panelAHeightCm)),
                       // One page a sheet.
                       int(programSheets().size()),
                       QCoreApplication::translate("SavePlanAsPdf",
                                                   "The plan was not saved as %1: %2.\n\nA file of that name "
                                                   "that was there before is unchanged.")};
    savePdfAs(parent, save, [panelAHeightCm](const QString& path) { return savePlanPdf(path, panelAHeightCm); });
}

}  // namespace tarvel
