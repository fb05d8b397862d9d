#include "plan_pdf.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>

#include "atomic_file.h"
#include "kite_dimensions.h"
#include "paper.h"
#include "pdf_document.h"
#include "program.h"
#include "program_windows.h"

namespace tarvel {

namespace {

const char* const saveTitle = "Save Plan as PDF";

QString wholeCentimetres(double panelAHeightCm) {
    return QString::fromStdString(displayText(panelAHeightCm, DisplayPattern::Whole));
}

}  // namespace

QString planTitle(double panelAHeightCm) {
    return QString("Tarvel plan, panel A height %1 cm").arg(wholeCentimetres(panelAHeightCm));
}

bool writePlanPdf(QIODevice& device, double panelAHeightCm) {
    // Typed into a calculator of its own, as a user types it: every window
    // goes through the same pass as on the screen.
    Program plan;
    plan.mainWindow().heightField()->setPlainText(wholeCentimetres(panelAHeightCm));

    // Set up as a sheet's own page is when it is printed, so that each page
    // of the plan is that page.
    QPdfWriter writer(&device);
    setUpPdfDocument(writer, planTitle(panelAHeightCm), regionalPageLayout());
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    bool firstPage = true;
    for (const ProgramSheet& entry : programSheets()) {
        Sheet& sheet = plan.sheet(QString::fromUtf8(entry.table().name));
        // What opening it from the main window does once it is shown: the
        // copies taken on opening, the nail board's arcs.
        sheet.openingStep();
        if (!firstPage && !writer.newPage()) return false;
        firstPage = false;
        sheet.paintPrintedPage(painter);
    }
    return painter.end();
}

std::optional<QString> savePlanPdf(const QString& path, double panelAHeightCm) {
    return writeFileAtomically(path, [panelAHeightCm](QIODevice& file) { return writePlanPdf(file, panelAHeightCm); });
}

void savePlanAsPdf(QWidget* parent, double panelAHeightCm) {
    const QString title = QObject::tr(saveTitle);
    const QString suggested =
        QDir::home().filePath(QString("tarvel-plan-%1cm.pdf").arg(wholeCentimetres(panelAHeightCm)));
    QString path = QFileDialog::getSaveFileName(parent, title, suggested, QObject::tr("PDF files (*.pdf)"));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) != 0) path += ".pdf";

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QString> reason = savePlanPdf(path, panelAHeightCm);
    QApplication::restoreOverrideCursor();
    if (reason)
        QMessageBox::warning(parent, title,
                             QObject::tr("The plan was not saved as %1: %2.\n\nA file of that name that was there "
                                         "before is unchanged.")
                                 .arg(QDir::toNativeSeparators(path), *reason));
}

}  // namespace tarvel
