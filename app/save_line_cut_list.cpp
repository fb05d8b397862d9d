#include "save_line_cut_list.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "line_cut_list.h"
#include "line_cut_list_file.h"
#include "line_cut_list_pdf.h"
#include "number_dialog.h"
#include "save_confirmation.h"
#include "save_file_dialog.h"

namespace tarvel {

namespace {

std::optional<double> askAllowance(QWidget* parent, const QString& title) {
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
    if (!allowance) return;
    const QString suggested = QDir::home().filePath(lineCutListFileName(panelAHeightCm));
    QString path =
        askSaveFileName(parent, title, suggested, QCoreApplication::translate("SaveLineCutList", "PDF files (*.pdf)"));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) != 0) path += ".pdf";

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QString> reason = saveLineCutList(path, LineCutListFormat::Pdf, panelAHeightCm, *allowance);
    QApplication::restoreOverrideCursor();
    if (!reason) confirmSaved(parent, path);
    if (reason)
        QMessageBox::warning(parent, title,
                             QCoreApplication::translate("SaveLineCutList",
                                                         "The line cut list was not saved as %1: %2.\n\nA file of "
                                                         "that name that was there before is unchanged.")
                                 .arg(QDir::toNativeSeparators(path), *reason));
}

}  // namespace tarvel
