#include "print_job.h"

#include <QTimer>
#include <QWidget>

#include "cups_printing.h"
#include "paper.h"
#include "print_system.h"
#include "qprinter_printing.h"

namespace tarvel {

namespace {

std::unique_ptr<PrintBackend> startPrinting(PrintSystem system, PrintJob& job, PrintRequest request, int timeLimitMs) {
    switch (system) {
    case PrintSystem::Cups: return std::make_unique<CupsPrinting>(job, std::move(request), timeLimitMs);
    case PrintSystem::QPrinter: return std::make_unique<QPrinterPrinting>(job, std::move(request));
    }
    qFatal("Printing: no print system %d", int(system));
}

}  // namespace

PrintJob::PrintJob(QWidget* window, DrawPage drawPage, int timeLimitMs, KeepDocument keep) : QObject(window) {
    PrintRequest request{window, std::move(drawPage), keep, window->windowTitle(), regionalPageLayout(), {}};
    // A document of many pages waits for the printer: it is drawn once, at
    // the printer's paper, and never where no printer takes it.
    if (keep == KeepDocument::InMemory) {
        request.pageAtStart = KeptDocument::draw(request.title, request.layoutAtStart, request.drawPage, keep);
        if (request.pageAtStart.isEmpty()) {
            QTimer::singleShot(0, this, [this] {
                emit finished({PrintOutcome::NotDrawn, {}, {}, {}});
                deleteLater();
            });
            return;
        }
    }
    backend_ = startPrinting(printSystem(), *this, std::move(request), timeLimitMs);
}

PrintJob::~PrintJob() = default;

void PrintJob::cancel() {
    // The backend sees the outcome told and withdraws whatever it holds.
    if (backend_ && backend_->claimOutcome()) emit finished({PrintOutcome::NotDrawn, {}, {}, {}});
}

}  // namespace tarvel
