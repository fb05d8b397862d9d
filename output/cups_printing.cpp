#include "cups_printing.h"

#include <QTimer>
#include <QWidget>

#include "cups_print_thread.h"
#include "print_handover.h"
#include "print_job.h"

namespace tarvel {

CupsPrinting::CupsPrinting(PrintJob& job, PrintRequest request, int timeLimitMs)
    : job_(job), request_(std::move(request)), handover_(std::make_shared<PrintHandover>()) {
    PrintHandover& h = *handover_;
    h.timeLimitMs = timeLimitMs;
    h.title = request_.title;
    h.layoutAtStart = request_.layoutAtStart;
    h.pageAtStart = request_.pageAtStart;
    QTimer::singleShot(timeLimitMs, &job_, [this] { giveUpWaiting(); });
    thread_ = std::thread(runCupsPrintThread, &job_, this, handover_);
}

CupsPrinting::~CupsPrinting() {
    handover_->quitting = true;
    handover_->wakeUp();
    if (thread_.joinable()) thread_.join();
}

bool CupsPrinting::claimOutcome() { return handover_->claimOutcome(); }

void CupsPrinting::giveUpWaiting() {
    if (!handover_->claimOutcome()) return;
    emit job_.finished({PrintOutcome::NoAnswer, handover_->printerName(), {}, handover_->pageAtStart.bytes()});
}

void CupsPrinting::drawAtPrinterSize(const QPageLayout& layout) {
    if (handover_->decided) return;
    KeptDocument drawn;
    if (request_.window->isVisible())
        drawn = KeptDocument::draw(request_.title, layout, request_.drawPage, request_.keep);
    handover_->handDocument(drawn);
}

}  // namespace tarvel
