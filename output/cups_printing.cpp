#include "cups_printing.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>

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
    timeLimit_.setSingleShot(true);
    QObject::connect(&timeLimit_, &QTimer::timeout, &job_, [this] { giveUpWaiting(); });
    timeLimit_.start(timeLimitMs);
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
    // Without a first drawing to fall back on, the page is drawn whatever
    // the window shows.
    if (request_.window->isVisible() || request_.pageAtStart.isEmpty()) {
        // A long drawing must not pass for a print server that does not
        // answer: the time limit stands still meanwhile.
        const int left = timeLimit_.remainingTime();
        timeLimit_.stop();
        drawn = KeptDocument::draw(request_.title, layout, request_.drawPage, request_.keep);
        if (!handover_->decided) timeLimit_.start(std::max(left, 0));
    }
    handover_->handDocument(drawn);
}

}  // namespace tarvel
