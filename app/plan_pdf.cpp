#include "plan_pdf.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <vector>

#include "atomic_file.h"
#include "main_window_table.h"
#include "page_font.h"
#include "paper.h"
#include "pdf_document.h"
#include "program_windows.h"
#include "window_content.h"
#include "window_directory.h"
#include "window_painter.h"
#include "window_pass.h"

namespace tarvel {

namespace {

// The contents of the program's windows, as the program builds its windows:
// the main window first, then the sheets in the order of their buttons.
struct PlanWindows {
    // First, so that it is gone last: the contents leave it as they go.
    WindowDirectory directory;
    // Not printed: the sheets copy its figures.
    WindowContent main{mainWindowTable(), &directory};
    std::vector<std::unique_ptr<WindowContent>> sheets;

    PlanWindows() {
        for (const ProgramSheet& entry : programSheets())
            sheets.push_back(std::make_unique<WindowContent>(entry.table(), &directory));
    }
};

QString wholeCentimetres(double panelAHeightCm) {
    return QString::fromStdString(displayText(panelAHeightCm, DisplayPattern::Whole));
}

}  // namespace

QString planTitle(double panelAHeightCm) {
    return QCoreApplication::translate("PlanPdf", "Tarvel plan, panel A height %1 cm")
        .arg(wholeCentimetres(panelAHeightCm));
}

QString planFileName(double panelAHeightCm) {
    return QString("tarvel-plan-%1cm.pdf").arg(wholeCentimetres(panelAHeightCm));
}

bool writePlanPdf(QIODevice& device, const KiteDimensions& record) {
    PlanWindows windows;
    refreshAllWindows(windows.directory, record, windowsDecimalSeparator());

    // Set up as a sheet's own page is when it is printed, so that each page
    // of the plan is that page.
    QPdfWriter writer(&device);
    setUpPdfDocument(writer, planTitle(record.PanelAHeight), regionalPageLayout());
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    for (std::size_t i = 0; i < windows.sheets.size(); ++i) {
        WindowContent& sheet = *windows.sheets[i];
        // What opening it from the main window does once it is shown: the
        // copies taken on opening, the nail board's arcs.
        sheet.openingStep();
        if (i > 0 && !writer.newPage()) return false;
        paintPrintedPage(painter, sheet);
    }
    return painter.end();
}

std::optional<QString> savePlanPdf(const QString& path, double panelAHeightCm) {
    // Before the file is touched: without its face the plan is wrong throughout.
    if (std::optional<QString> missing = missingPageFont()) return missing;
    const KiteDimensions record = computeKiteDimensions(panelAHeightCm);
    return writeFileAtomically(path, [&record](QIODevice& file) { return writePlanPdf(file, record); });
}

}  // namespace tarvel
