#include "pattern_printing.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPointer>
#include <memory>

#include "not_printed_reason.h"
#include "page_progress_dialog.h"
#include "paper.h"
#include "pattern_command.h"
#include "print_job.h"
#include "tiled_pattern.h"
#include "tiled_pattern_pages.h"
#include "warning_box.h"

namespace tarvel {

namespace {

// What the job and its drawings share; the job outlives the menu command.
struct PatternPrint {
    CuttingPattern pattern;
    bool cancelled = false;
    QPointer<PrintJob> job;
};

QString printTitle() { return ExportPatternDialog::title(ExportPatternDialog::Purpose::Print); }

QString notPrintedMessage(const PrintOutcome& outcome) {
    const QString reason =
        notPrintedReason(outcome, QCoreApplication::translate("PatternPrinting", "the cutting pattern"));
    const QString exportOffer = QCoreApplication::translate(
        "PatternPrinting", "Export Cutting Pattern… saves it as a tiled PDF to print elsewhere.");
    switch (outcome.kind) {
    case PrintOutcome::NoPrinter: return reason + ' ' + exportOffer;
    // That reason ends in a command: the offer stands apart from it.
    case PrintOutcome::ServerNotRunning: return reason + "\n\n" + exportOffer;
    case PrintOutcome::NotDrawn:
        return QCoreApplication::translate(
            "PatternPrinting",
            "The pages of the cutting pattern could not be drawn for the printer (the temporary "
            "folder may be full), so nothing was printed.");
    default: return reason;
    }
}

// Past pagesPrintedWithoutAsking pages, whether the user wants them all.
// The printer names its paper only once the job is under way; the count
// asked about is that on the paper of the user's region.
bool allPagesWanted(QWidget* window, const CuttingPattern& pattern) {
    const QPageLayout regional = withTiledPageMargins(regionalPageLayout());
    const int pageCount = TiledPatternPages(pattern, regional).pageCount();
    if (pageCount <= pagesPrintedWithoutAsking) return true;
    const QString question =
        QCoreApplication::translate("PatternPrinting",
                                    "The cutting pattern takes %1 pages on %2 paper. Print all %1 pages?")
            .arg(pageCount)
            .arg(paperSizeName(regional));
    return QMessageBox::question(window, printTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

// The drawing the job asks for at the printer's paper, under a progress
// dialog whose Cancel ends the job.
DrawPage drawingForPrinter(const std::shared_ptr<PatternPrint>& print, QWidget* window) {
    return [print, window](QPagedPaintDevice& device) {
        if (print->cancelled) return false;
        const int count = TiledPatternPages(print->pattern, withTiledPageMargins(device.pageLayout())).pageCount();
        PageProgressDialog progress(
            window, printTitle(),
            QCoreApplication::translate("PatternPrinting", "Drawing page %1 of %2 for the printer…"), count);
        const bool drawn = drawTiledPattern(print->pattern, device, [&](int done, int all) {
            print->cancelled = !progress.pageDone(done, all);
            return !print->cancelled;
        });
        // A stopped drawing ends the job: nothing prints.
        if (print->cancelled && print->job) print->job->cancel();
        return drawn;
    };
}

}  // namespace

void printCuttingPattern(QWidget* window, double panelAHeightCm) {
    std::optional<PatternCommandStart> start =
        startPatternCommand(window, panelAHeightCm, ExportPatternDialog::Purpose::Print);
    if (!start || !allPagesWanted(window, start->pattern)) return;
    auto print = std::make_shared<PatternPrint>();
    print->pattern = std::move(start->pattern);
    auto* job = new PrintJob(window, drawingForPrinter(print, window), PrintJob::DefaultTimeLimitMs,
                             KeepDocument::InTemporaryFile);
    print->job = job;
    QObject::connect(job, &PrintJob::finished, window, [print, window](const PrintOutcome& outcome) {
        if (outcome.kind == PrintOutcome::Printed || print->cancelled) return;
        openWarningBox(window, printTitle(), notPrintedMessage(outcome));
    });
}

}  // namespace tarvel
