#include "print_job.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTimer>
#include <QWidget>

#ifndef TARVEL_PRINT_WITH_CUPS
#define TARVEL_PRINT_WITH_CUPS 0
#endif

#if TARVEL_PRINT_WITH_CUPS
#include <cups/cups.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>
#else
#include <QPrinter>
#include <QPrinterInfo>
#endif

namespace tarvel {

QByteArray PrintJob::drawPdf(const QString& title, const QPageLayout& layout, const DrawPage& drawPage) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    bool drawn;
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setResolution(1200);
        writer.setPageLayout(layout);
        drawn = drawPage(writer);
    }
    return drawn ? pdf : QByteArray();
}

QPageLayout PrintJob::regionalPage() {
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

#if TARVEL_PRINT_WITH_CUPS

namespace {

// After the time limit the user has been told that nothing was printed; a job
// the server may still create is waited for this long, so that it can be
// cancelled when the server answers.
constexpr int LateAnswerWaitMs = 10 * 60 * 1000;
// How often a wait for the server checks whether it should go on waiting.
constexpr double WaitSliceSeconds = 0.25;

using Clock = std::chrono::steady_clock;

struct CloseHttp {
    void operator()(http_t* http) const { httpClose(http); }
};
struct FreeDest {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
struct FreeIpp {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};

}  // namespace

// What the window thread and the print thread share.
struct PrintJob::Handover {
    Clock::time_point started = Clock::now();
    int timeLimitMs = 0;
    QString title;
    // Drawn before the print thread starts, never changed after.
    QPageLayout layoutAtStart;
    QByteArray pageAtStart;

    std::mutex mutex;
    std::condition_variable changed;
    QByteArray document;  // the page at the printer's size
    bool documentDrawn = false;
    QString printer;  // once the server has named it

    // The user has been told the outcome (by whichever side came first).
    std::atomic<bool> decided{false};
    // The job object is going away: stop waiting for the server now.
    std::atomic<bool> quitting{false};
    // From here on the server may hold a job of ours that must not print
    // once the user has been told it was not printed.
    std::atomic<bool> jobRequested{false};

    std::thread thread;

    // True for the first caller only: the one that tells the user.
    bool claimOutcome() {
        const bool first = !decided.exchange(true);
        wakeUp();
        return first;
    }
    void wakeUp() {
        { std::lock_guard<std::mutex> lock(mutex); }
        changed.notify_all();
    }
    int elapsedMs() const {
        return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count());
    }
};

namespace {

// The scheduler's own words for a refusal, with its status code.
QString serverReason() {
    const QString message = QString::fromUtf8(cupsLastErrorString());
    const QString code = QString::fromUtf8(ippErrorString(cupsLastError()));
    return message.isEmpty() || message == code ? code : message + " (" + code + ")";
}

// A request failed: either the connection broke, or the server said no.
PrintOutcome failure(http_t* http, const cups_dest_t* dest) {
    const QString printer = dest ? QString::fromUtf8(dest->name) : QString();
    if (httpError(http) != 0)
        return {PrintOutcome::ServerStopped, printer, QString::fromLocal8Bit(std::strerror(httpError(http))), {}};
    return {PrintOutcome::Refused, printer, serverReason(), {}};
}

// The page size and margins the printer prints on unless told otherwise.
QPageLayout printerPage(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    // The user's own choice for this printer first, then the printer's default.
    const char* media = cupsGetOption("media", dest->num_options, dest->options);
    if (!media) {
        ipp_attribute_t* printerDefault = cupsFindDestDefault(http, dest, info, "media");
        media = printerDefault ? ippGetString(printerDefault, 0, nullptr) : nullptr;
    }
    cups_size_t size{};
    const bool known = (media && cupsGetDestMediaByName(http, dest, info, media, CUPS_MEDIA_FLAGS_DEFAULT, &size)) ||
                       cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
    if (!known || size.width <= 0 || size.length <= 0)
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    // libcups measures in hundredths of a millimetre.
    const QPageSize pageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter, QString(),
                             QPageSize::FuzzyMatch);
    const QMarginsF margins(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
    return QPageLayout(pageSize, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

// The state the scheduler gives a job it has taken: a job it aborted or
// cancelled at once (a failing filter, a printer that is gone) was refused.
PrintOutcome jobOutcome(http_t* http, int jobId, const cups_dest_t* dest) {
    const QString printer = QString::fromUtf8(dest->name);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d", jobId);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    std::unique_ptr<ipp_t, FreeIpp> response(cupsDoRequest(http, request, "/jobs/"));
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return failure(http, dest);
    ipp_attribute_t* state = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    if (!state || ippGetInteger(state, 0) < IPP_JSTATE_CANCELED) return {PrintOutcome::Printed, printer, {}, {}};
    QString reason;
    if (ipp_attribute_t* message = ippFindAttribute(response.get(), "job-printer-state-message", IPP_TAG_TEXT))
        reason = QString::fromUtf8(ippGetString(message, 0, nullptr));
    if (reason.isEmpty())
        if (ipp_attribute_t* reasons = ippFindAttribute(response.get(), "job-state-reasons", IPP_TAG_KEYWORD))
            reason = QString::fromUtf8(ippGetString(reasons, 0, nullptr));
    return {PrintOutcome::Refused, printer, reason, {}};
}

}  // namespace

PrintJob::PrintJob(QWidget* window, DrawPage drawPage, int timeLimitMs)
    : QObject(window), window_(window), drawPage_(std::move(drawPage)), handover_(std::make_shared<Handover>()) {
    Handover& h = *handover_;
    h.timeLimitMs = timeLimitMs;
    h.title = window->windowTitle();
    h.layoutAtStart = regionalPage();
    h.pageAtStart = drawPdf(h.title, h.layoutAtStart, drawPage_);
    if (h.pageAtStart.isEmpty()) {
        h.decided = true;
        QTimer::singleShot(0, this, [this] {
            emit finished({PrintOutcome::NotDrawn, {}, {}, {}});
            deleteLater();
        });
        return;
    }
    QTimer::singleShot(timeLimitMs, this, &PrintJob::giveUpWaiting);
    h.thread = std::thread(&PrintJob::printThread, this, handover_);
}

PrintJob::~PrintJob() {
    handover_->quitting = true;
    handover_->wakeUp();
    if (handover_->thread.joinable()) handover_->thread.join();
}

void PrintJob::giveUpWaiting() {
    if (!handover_->claimOutcome()) return;
    QString printer;
    {
        std::lock_guard<std::mutex> lock(handover_->mutex);
        printer = handover_->printer;
    }
    emit finished({PrintOutcome::NoAnswer, printer, {}, handover_->pageAtStart});
}

void PrintJob::drawAtPrinterSize(const QPageLayout& layout) {
    if (handover_->decided) return;
    QByteArray pdf;
    if (window_->isVisible()) pdf = drawPdf(handover_->title, layout, drawPage_);
    {
        std::lock_guard<std::mutex> lock(handover_->mutex);
        handover_->document = pdf.isEmpty() ? handover_->pageAtStart : pdf;
        handover_->documentDrawn = true;
    }
    handover_->changed.notify_all();
}

// Everything that waits for the print server, on the print thread. The
// window thread is reached only through queued calls.
void PrintJob::printThread(PrintJob* job, std::shared_ptr<Handover> handover) {
    // A server that dies mid-request must end the request, not the program.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    Handover& h = *handover;
    // Called by libcups each time a wait for the server has lasted one
    // slice; nonzero waits on.
    http_timeout_cb_t keepWaiting = [](http_t*, void* data) -> int {
        const auto& handover = *static_cast<const Handover*>(data);
        if (handover.quitting) return 0;
        if (!handover.decided) return 1;
        // Given up on: wait on only while a job of ours may still appear.
        return handover.jobRequested && handover.elapsedMs() < handover.timeLimitMs + LateAnswerWaitMs;
    };
    auto tell = [job, &h](PrintOutcome outcome) {
        if (!h.claimOutcome()) return;
        outcome.page = h.pageAtStart;
        QMetaObject::invokeMethod(job, [job, outcome] { emit job->finished(outcome); }, Qt::QueuedConnection);
    };
    auto handOver = [&]() {
        std::unique_ptr<http_t, CloseHttp> http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                                             cupsEncryption(), 1, h.timeLimitMs, nullptr));
        // No print server to talk to: no printer is set up here.
        if (!http) return tell({PrintOutcome::NoPrinter, {}, {}, {}});
        httpSetTimeout(http.get(), WaitSliceSeconds, keepWaiting, &h);

        std::unique_ptr<cups_dest_t, FreeDest> dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
        if (!dest) {
            if (httpError(http.get()) != 0) return tell(failure(http.get(), nullptr));
            return tell({PrintOutcome::NoPrinter, {}, {}, {}});
        }
        const QString printer = QString::fromUtf8(dest->name);
        {
            std::lock_guard<std::mutex> lock(h.mutex);
            h.printer = printer;
        }
        std::unique_ptr<cups_dinfo_t, FreeDestInfo> info(cupsCopyDestInfo(http.get(), dest.get()));
        if (!info) return tell(failure(http.get(), dest.get()));
        const QPageLayout page = printerPage(http.get(), dest.get(), info.get());
        if (httpError(http.get()) != 0) return tell(failure(http.get(), dest.get()));

        QByteArray document = h.pageAtStart;
        if (!page.isEquivalentTo(h.layoutAtStart)) {
            QMetaObject::invokeMethod(job, [job, page] { job->drawAtPrinterSize(page); }, Qt::QueuedConnection);
            std::unique_lock<std::mutex> lock(h.mutex);
            h.changed.wait(lock, [&h] { return h.documentDrawn || h.decided || h.quitting; });
            if (!h.documentDrawn || h.decided) return;
            document = h.document;
        }

        if (h.decided) return;
        h.jobRequested = true;
        const QByteArray title = h.title.toUtf8();
        int jobId = 0;
        cupsCreateDestJob(http.get(), dest.get(), info.get(), &jobId, title.constData(), 0, nullptr);
        if (jobId <= 0) return tell(failure(http.get(), dest.get()));
        // From here on a job exists: one the user is not told about is cancelled.
        auto withdraw = [&] { cupsCancelDestJob(http.get(), dest.get(), jobId); };
        if (h.decided) return withdraw();

        bool sent = cupsStartDestDocument(http.get(), dest.get(), info.get(), jobId, title.constData(),
                                          CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
        constexpr int chunk = 64 * 1024;
        for (int at = 0; sent && at < document.size(); at += chunk)
            sent = cupsWriteRequestData(http.get(), document.constData() + at,
                                        std::min(chunk, int(document.size()) - at)) == HTTP_STATUS_CONTINUE;
        const bool accepted =
            sent && cupsFinishDestDocument(http.get(), dest.get(), info.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
        if (!accepted) {
            const PrintOutcome outcome = failure(http.get(), dest.get());
            if (httpError(http.get()) == 0) withdraw();
            return tell(outcome);
        }
        if (h.decided) return withdraw();
        const PrintOutcome outcome = jobOutcome(http.get(), jobId, dest.get());
        if (h.decided && outcome.kind == PrintOutcome::Printed) return withdraw();
        tell(outcome);
    };
    handOver();
    // The object goes once the server is done with it (or it with the server).
    QMetaObject::invokeMethod(job, [job] { job->deleteLater(); }, Qt::QueuedConnection);
}

#else  // QPrinter where CUPS is not the print system

struct PrintJob::Handover {
    QByteArray pageAtStart;
};

PrintJob::PrintJob(QWidget* window, DrawPage drawPage, int)
    : QObject(window), window_(window), drawPage_(std::move(drawPage)), handover_(std::make_shared<Handover>()) {
    handover_->pageAtStart = drawPdf(window->windowTitle(), regionalPage(), drawPage_);
    // The print system's own spooler takes the page at once.
    QTimer::singleShot(0, this, [this] {
        PrintOutcome outcome{PrintOutcome::NotDrawn, {}, {}, handover_->pageAtStart};
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (!outcome.page.isEmpty() && defaultPrinter.isNull()) outcome.kind = PrintOutcome::NoPrinter;
        if (!outcome.page.isEmpty() && !defaultPrinter.isNull()) {
            QPrinter printer(defaultPrinter, QPrinter::HighResolution);
            printer.setDocName(window_->windowTitle());
            outcome.printer = defaultPrinter.printerName();
            outcome.kind = drawPage_(printer) ? PrintOutcome::Printed : PrintOutcome::Refused;
        }
        emit finished(outcome);
        deleteLater();
    });
}

PrintJob::~PrintJob() = default;

void PrintJob::printThread(PrintJob*, std::shared_ptr<Handover>) {}
void PrintJob::drawAtPrinterSize(const QPageLayout&) {}
void PrintJob::giveUpWaiting() {}

#endif

}  // namespace tarvel
