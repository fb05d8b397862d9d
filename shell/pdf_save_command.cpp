/*
 * Runs a PDF save: it asks for a path and makes sure the name ends in .pdf, runs the caller's
 * writer under a wait cursor, then confirms the save or warns with the writer's reason.
 */
#include "pdf_save_command.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "save_confirmation.h"
#include "save_file_dialog.h"

namespace tarvel {

void savePdfAs(QWidget* parent, const PdfSave& save, const WritePdf& write) {
    QString path = askSaveFileName(parent, save.title, save.suggestedPath,
                                   QCoreApplication::translate("PdfSave", "PDF files (*.pdf)"));
    if (path.isEmpty()) return;
    // The check ignores case, so "Plan.PDF" is kept, "plan" becomes "plan.pdf" and "plan.txt"
    // becomes "plan.txt.pdf".
    if (QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) != 0) path += ".pdf";

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QString> reason = write(path);
    // The cursor is restored before either dialog appears.
    QApplication::restoreOverrideCursor();
    if (!reason) confirmSaved(parent, path, save.pageCount);
    else
        QMessageBox::warning(parent, save.title, save.notSavedMessage.arg(QDir::toNativeSeparators(path), *reason));
}

}  // namespace tarvel
