#include "save_plan_as_pdf.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "plan_pdf.h"
#include "program_windows.h"
#include "save_confirmation.h"
#include "save_file_dialog.h"

namespace tarvel {

void savePlanAsPdf(QWidget* parent, double panelAHeightCm) {
    const QString title = QCoreApplication::translate("SavePlanAsPdf", "Save Plan as PDF");
    const QString suggested = QDir::home().filePath(planFileName(panelAHeightCm));
    QString path =
        askSaveFileName(parent, title, suggested, QCoreApplication::translate("SavePlanAsPdf", "PDF files (*.pdf)"));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) != 0) path += ".pdf";

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QString> reason = savePlanPdf(path, panelAHeightCm);
    QApplication::restoreOverrideCursor();
    // One page a sheet.
    if (!reason) confirmSaved(parent, path, int(programSheets().size()));
    else
        QMessageBox::warning(parent, title,
                             QCoreApplication::translate("SavePlanAsPdf",
                                                         "The plan was not saved as %1: %2.\n\nA file of that name "
                                                         "that was there before is unchanged.")
                                 .arg(QDir::toNativeSeparators(path), *reason));
}

}  // namespace tarvel
