/*
 * Asks for the allowance at each end of a line, then hands the file choice and writing to
 * savePdfAs with a callback that writes the list as PDF. The allowance is asked first, so a
 * cancelled allowance dialog ends everything before any file dialog opens.
 */
#include "save_line_cut_list.h"

#include <QCoreApplication>
#include <QDir>

#include "line_cut_list.h"
#include "line_cut_list_file.h"
#include "line_cut_list_pdf.h"
#include "number_dialog.h"
#include "pdf_save_command.h"

namespace tarvel {

namespace {

std::optional<double> askAllowance(QWidget* parent, const QString& title) {
    // The question starts at DefaultLineAllowanceCm and is bounded by 0 and
    // MaximumLineAllowanceCm.
    const NumberQuestion question{title,
                                  QCoreApplication::translate("SaveLineCutList", "Allowance at each end of a line, cm"),
                                  QCoreApplication::translate("SaveLineCutList", "cm"),
                                  0,
                                  MaximumLineAllowanceCm,
                                  1,
                                  DefaultLineAllowanceCm};
    return NumberDialog::ask(question, parent);
}

}  // namespace

void saveLineCutList(QWidget* parent, double panelAHeightCm) {
    const QString title = QCoreApplication::translate("SaveLineCutList", "Save Line Cut List");
    const std::optional<double> allowance = askAllowance(parent, title);
    // Cancelling the allowance dialog gives no value, and then nothing is saved.
    if (!allowance) return;
    // The suggested file is in the home folder and is named from the height. The message's %1 and
    // %2 are the file and the reason it could not be written.
    const PdfSave save{title, QDir::home().filePath(lineCutListFileName(panelAHeightCm)), 0,
                       QCoreApplication::translate("SaveLineCutList",
                                                   "The line cut list was not saved as %1: %2.\n\nA file of "
                                                   "that name that was there before is unchanged.")};
    // The allowance is copied into the callback as a plain double, so the callback does not depend
    // on the optional.
    savePdfAs(parent, save, [panelAHeightCm, allowance = *allowance](const QString& path) {
        // This calls the four-argument overload from line_cut_list_file.h with the chosen path,
        // not this function again.
        return saveLineCutList(path, LineCutListFormat::Pdf, panelAHeightCm, allowance);
    });
}

}  // namespace tarvel
