#include "cups_print_thread.h"

#include <pthread.h>
#include <QMetaObject>
#include <csignal>

#include "cups_answers.h"
#include "cups_handles.h"
#include "cups_printing.h"
#include "print_handover.h"
#include "print_job.h"
#include "print_server_reach.h"

namespace tarvel {

namespace {

// After the time limit the user has been told that nothing was printed; a job
// the server may still create is waited for this long, so that it can be
// cancelled when the server answers.
constexpr int LateAnswerWaitMs = 10 * 60 * 1000;
// How often a wait for the server checks whether it should go on waiting.
constexpr double WaitSliceSeconds = 0.25;
// The size of the pieces the document is sent in.
constexpr int PieceBytes = 64 * 1024;

// Called by libcups each time a wait for the server has lasted one slice;
// nonzero waits on.
int keepWaiting(http_t*, void* data) {
    const auto& handover = *static_cast<const PrintHandover*>(data);
    if (handover.quitting) return 0;
    if (!handover.decided) return 1;
    // Given up on: wait on only while a job of ours may still appear.
    return handover.jobRequested && handover.elapsedMs() < handover.timeLimitMs + LateAnswerWaitMs;
}

// A server that dies mid-request must end the request, not the program.
void ignoreBrokenPipes() {
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
}

// One job's way through the print server, step by step. Each step that ends
// the way tells the outcome, unless the user has been told it already.
class CupsPrintThread {
public:
    CupsPrintThread(PrintJob* job, CupsPrinting* printing, std::shared_ptr<PrintHandover> handover)
        : job_(job), printing_(printing), handover_(std::move(handover)), h_(*handover_) {}

    void handOver();

private:
    bool connectToServer();
    bool findDefaultPrinter();
    KeptDocument documentAtPrinterSize();
    bool createJob();
    void sendDocument(const KeptDocument& document);

    void tell(PrintOutcome outcome);
    void tellFailure() { tell(failedRequestOutcome(*cups_, http_.get(), dest_.get())); }
    bool connectionBroke() const { return cups_->httpError(http_.get()) != 0; }
    // A job the user is not told about is cancelled.
    void withdrawJob() { cups_->cupsCancelDestJob(http_.get(), dest_.get(), jobId_); }

    PrintJob* job_;
    CupsPrinting* printing_;
    std::shared_ptr<PrintHandover> handover_;
    PrintHandover& h_;

    const CupsLibrary* cups_ = nullptr;
    HttpConnection http_{nullptr, CloseHttp{nullptr}};
    CupsDest dest_{nullptr, FreeDest{nullptr}};
    CupsDestInfo info_{nullptr, FreeDestInfo{nullptr}};
    QPageLayout printerPage_;
    int jobId_ = 0;
};

void CupsPrintThread::handOver() {
    // Loaded here, when the program first prints, rather than at every
    // start. Without the CUPS library there is no print server to reach.
    cups_ = CupsLibrary::load();
    if (!cups_) return tell({PrintOutcome::NoPrinter, {}, {}, {}});
    if (!connectToServer()) return tell({unreachableServerOutcome(*cups_), {}, {}, {}});
    if (!findDefaultPrinter()) return;
    const KeptDocument document = documentAtPrinterSize();
    if (h_.decided || h_.quitting) return;
    if (document.isEmpty()) return tell({PrintOutcome::NotDrawn, {}, {}, {}});
    if (!createJob()) return;
    sendDocument(document);
}

// False when the print server cannot be reached.
bool CupsPrintThread::connectToServer() {
    http_ = connectToPrintServer(*cups_, h_.timeLimitMs);
    if (!http_) return false;
    cups_->httpSetTimeout(http_.get(), WaitSliceSeconds, keepWaiting, &h_);
    return true;
}

// The default printer, its information and the page it prints on.
bool CupsPrintThread::findDefaultPrinter() {
    dest_ = CupsDest(cups_->cupsGetNamedDest(http_.get(), nullptr, nullptr), FreeDest{cups_});
    if (!dest_) {
        if (connectionBroke()) tellFailure();
        else tell({PrintOutcome::NoPrinter, {}, {}, {}});
        return false;
    }
    h_.setPrinter(QString::fromUtf8(dest_->name));
    info_ = CupsDestInfo(cups_->cupsCopyDestInfo(http_.get(), dest_.get()), FreeDestInfo{cups_});
    if (!info_) {
        tellFailure();
        return false;
    }
    printerPage_ = printerPageLayout(*cups_, http_.get(), dest_.get(), info_.get());
    if (connectionBroke()) {
        tellFailure();
        return false;
    }
    return true;
}

// The first drawing, or the page drawn (again) on the window thread at the
// printer's size; empty if it could not be drawn or the outcome was told
// meanwhile.
KeptDocument CupsPrintThread::documentAtPrinterSize() {
    if (!h_.pageAtStart.isEmpty() && printerPage_.isEquivalentTo(h_.layoutAtStart)) return h_.pageAtStart;
    QMetaObject::invokeMethod(
        job_, [printing = printing_, page = printerPage_] { printing->drawAtPrinterSize(page); }, Qt::QueuedConnection);
    return h_.waitForDocument();
}

// From here on a job exists on the server, to be withdrawn if the user
// has been told otherwise.
bool CupsPrintThread::createJob() {
    h_.jobRequested = true;
    const QByteArray title = h_.title.toUtf8();
    cups_->cupsCreateDestJob(http_.get(), dest_.get(), info_.get(), &jobId_, title.constData(), 0, nullptr);
    if (jobId_ <= 0) {
        tellFailure();
        return false;
    }
    if (h_.decided) {
        withdrawJob();
        return false;
    }
    return true;
}

void CupsPrintThread::sendDocument(const KeptDocument& document) {
    const QByteArray title = h_.title.toUtf8();
    bool sent = cups_->cupsStartDestDocument(http_.get(), dest_.get(), info_.get(), jobId_, title.constData(),
                                             CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
    sent = sent && document.sendInPieces(PieceBytes, [this](const char* piece, int size) {
        return cups_->cupsWriteRequestData(http_.get(), piece, size) == HTTP_STATUS_CONTINUE;
    });
    const bool accepted =
        sent && cups_->cupsFinishDestDocument(http_.get(), dest_.get(), info_.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (!accepted) {
        const PrintOutcome outcome = failedRequestOutcome(*cups_, http_.get(), dest_.get());
        if (!connectionBroke()) withdrawJob();
        return tell(outcome);
    }
    if (h_.decided) return withdrawJob();
    const PrintOutcome outcome = takenJobOutcome(*cups_, http_.get(), jobId_, dest_.get());
    if (h_.decided && outcome.kind == PrintOutcome::Printed) return withdrawJob();
    tell(outcome);
}

void CupsPrintThread::tell(PrintOutcome outcome) {
    if (!h_.claimOutcome()) return;
    outcome.page = h_.pageAtStart.bytes();
    PrintJob* job = job_;
    QMetaObject::invokeMethod(
        job, [job, outcome] { emit job->finished(outcome); }, Qt::QueuedConnection);
}

}  // namespace

void runCupsPrintThread(PrintJob* job, CupsPrinting* printing, std::shared_ptr<PrintHandover> handover) {
    ignoreBrokenPipes();
    CupsPrintThread(job, printing, std::move(handover)).handOver();
    // The job goes once the server is done with it (or it with the server).
    QMetaObject::invokeMethod(
        job, [job] { job->deleteLater(); }, Qt::QueuedConnection);
}

}  // namespace tarvel
