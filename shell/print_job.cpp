#include "print_job.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#ifndef TARVEL_PRINT_WITH_CUPS
#define TARVEL_PRINT_WITH_CUPS 0
#endif

#if TARVEL_PRINT_WITH_CUPS
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

#include "cups_library.h"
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
        setUpPdfWriter(writer, title, layout);
        drawn = drawPage(writer);
    }
    return drawn ? pdf : QByteArray();
}

void PrintJob::setUpPdfWriter(QPdfWriter& writer, const QString& title, const QPageLayout& layout) {
    writer.setTitle(title);
    writer.setResolution(1200);
    writer.setPageLayout(layout);
}

// A drawn PDF, in memory or in a temporary file that goes with the last copy.
struct PrintJob::Document {
    QByteArray bytes;
    std::shared_ptr<QTemporaryFile> file;

    bool isEmpty() const { return bytes.isEmpty() && !file; }
    // Hands the content to `write` in pieces of at most `chunk` bytes until
    // it returns false; false then, or when the file cannot be read.
    bool sendInPieces(int chunk, const std::function<bool(const char*, int)>& write) const {
        if (!file) {
            for (qsizetype at = 0; at < bytes.size(); at += chunk)
                if (!write(bytes.constData() + at, int(std::min<qsizetype>(chunk, bytes.size() - at)))) return false;
            return true;
        }
        // A reader of its own: the file object belongs to the window thread.
        QFile reader(file->fileName());
        if (!reader.open(QIODevice::ReadOnly)) return false;
        QByteArray piece;
        while (!(piece = reader.read(chunk)).isEmpty())
            if (!write(piece.constData(), int(piece.size()))) return false;
        return reader.error() == QFileDevice::NoError;
    }
};

PrintJob::Document PrintJob::drawDocument(const QString& title, const QPageLayout& layout) const {
    if (keep_ == Keep::InMemory) return {drawPdf(title, layout, drawPage_), {}};
    auto file = std::make_shared<QTemporaryFile>();
    if (!file->open()) return {};
    bool drawn;
    {
        QPdfWriter writer(file.get());
        setUpPdfWriter(writer, title, layout);
        drawn = drawPage_(writer);
    }
    if (!drawn || !file->flush() || file->error() != QFileDevice::NoError) return {};
    return {{}, file};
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
    const CupsLibrary* cups;
    void operator()(http_t* http) const { cups->httpClose(http); }
};
struct FreeDest {
    const CupsLibrary* cups;
    void operator()(cups_dest_t* dest) const { cups->cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
    const CupsLibrary* cups;
    void operator()(cups_dinfo_t* info) const { cups->cupsFreeDestInfo(info); }
};
struct FreeIpp {
    const CupsLibrary* cups;
    void operator()(ipp_t* ipp) const { cups->ippDelete(ipp); }
};

}  // namespace

// What the window thread and the print thread share.
struct PrintJob::Handover {
    Clock::time_point started = Clock::now();
    int timeLimitMs = 0;
    QString title;
    // Drawn before the print thread starts, never changed after.
    QPageLayout layoutAtStart;
    Document pageAtStart;

    std::mutex mutex;
    std::condition_variable changed;
    Document document;  // the page at the printer's size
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
QString serverReason(const CupsLibrary& cups) {
    const QString message = QString::fromUtf8(cups.cupsLastErrorString());
    const QString code = QString::fromUtf8(cups.ippErrorString(cups.cupsLastError()));
    return message.isEmpty() || message == code ? code : message + " (" + code + ")";
}

// A request failed: either the connection broke, or the server said no.
PrintOutcome failure(const CupsLibrary& cups, http_t* http, const cups_dest_t* dest) {
    const QString printer = dest ? QString::fromUtf8(dest->name) : QString();
    if (cups.httpError(http) != 0)
        return {PrintOutcome::ServerStopped, printer, QString::fromLocal8Bit(std::strerror(cups.httpError(http))), {}};
    return {PrintOutcome::Refused, printer, serverReason(cups), {}};
}

// The page size and margins the printer prints on unless told otherwise.
QPageLayout printerPage(const CupsLibrary& cups, http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    // The user's own choice for this printer first, then the printer's default.
    const char* media = cups.cupsGetOption("media", dest->num_options, dest->options);
    if (!media) {
        ipp_attribute_t* printerDefault = cups.cupsFindDestDefault(http, dest, info, "media");
        media = printerDefault ? cups.ippGetString(printerDefault, 0, nullptr) : nullptr;
    }
    cups_size_t size{};
    const bool known =
        (media && cups.cupsGetDestMediaByName(http, dest, info, media, CUPS_MEDIA_FLAGS_DEFAULT, &size)) ||
        cups.cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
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
PrintOutcome jobOutcome(const CupsLibrary& cups, http_t* http, int jobId, const cups_dest_t* dest) {
    const QString printer = QString::fromUtf8(dest->name);
    char uri[HTTP_MAX_URI];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups.ippPort(), "/jobs/%d",
                          jobId);
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    std::unique_ptr<ipp_t, FreeIpp> response(cups.cupsDoRequest(http, request, "/jobs/"), FreeIpp{&cups});
    if (!response || cups.ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return failure(cups, http, dest);
    ipp_attribute_t* state = cups.ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    if (!state || cups.ippGetInteger(state, 0) < IPP_JSTATE_CANCELED) return {PrintOutcome::Printed, printer, {}, {}};
    QString reason;
    if (ipp_attribute_t* message = cups.ippFindAttribute(response.get(), "job-printer-state-message", IPP_TAG_TEXT))
        reason = QString::fromUtf8(cups.ippGetString(message, 0, nullptr));
    if (reason.isEmpty())
        if (ipp_attribute_t* reasons = cups.ippFindAttribute(response.get(), "job-state-reasons", IPP_TAG_KEYWORD))
            reason = QString::fromUtf8(cups.ippGetString(reasons, 0, nullptr));
    return {PrintOutcome::Refused, printer, reason, {}};
}

}  // namespace

PrintJob::PrintJob(QWidget* window, DrawPage drawPage, int timeLimitMs, Keep keep)
    : QObject(window),
      window_(window),
      drawPage_(std::move(drawPage)),
      keep_(keep),
      handover_(std::make_shared<Handover>()) {
    Handover& h = *handover_;
    h.timeLimitMs = timeLimitMs;
    h.title = window->windowTitle();
    h.layoutAtStart = regionalPage();
    h.pageAtStart = drawDocument(h.title, h.layoutAtStart);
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
    emit finished({PrintOutcome::NoAnswer, printer, {}, handover_->pageAtStart.bytes});
}

void PrintJob::cancel() {
    // The print thread sees the outcome told and withdraws whatever it holds.
    if (handover_->claimOutcome()) emit finished({PrintOutcome::NotDrawn, {}, {}, {}});
}

void PrintJob::drawAtPrinterSize(const QPageLayout& layout) {
    if (handover_->decided) return;
    Document pdf;
    if (window_->isVisible()) pdf = drawDocument(handover_->title, layout);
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
        outcome.page = h.pageAtStart.bytes;
        QMetaObject::invokeMethod(
            job, [job, outcome] { emit job->finished(outcome); }, Qt::QueuedConnection);
    };
    auto handOver = [&]() {
        // Loaded here, when the program first prints, rather than at every
        // start. Without the CUPS library there is no print server to reach.
        const CupsLibrary* library = CupsLibrary::load();
        if (!library) return tell({PrintOutcome::NoPrinter, {}, {}, {}});
        const CupsLibrary& cups = *library;

        std::unique_ptr<http_t, CloseHttp> http(cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC,
                                                                  cups.cupsEncryption(), 1, h.timeLimitMs, nullptr),
                                                CloseHttp{&cups});
        // No print server to talk to: no printer is set up here.
        if (!http) return tell({PrintOutcome::NoPrinter, {}, {}, {}});
        cups.httpSetTimeout(http.get(), WaitSliceSeconds, keepWaiting, &h);

        std::unique_ptr<cups_dest_t, FreeDest> dest(cups.cupsGetNamedDest(http.get(), nullptr, nullptr),
                                                    FreeDest{&cups});
        if (!dest) {
            if (cups.httpError(http.get()) != 0) return tell(failure(cups, http.get(), nullptr));
            return tell({PrintOutcome::NoPrinter, {}, {}, {}});
        }
        const QString printer = QString::fromUtf8(dest->name);
        {
            std::lock_guard<std::mutex> lock(h.mutex);
            h.printer = printer;
        }
        std::unique_ptr<cups_dinfo_t, FreeDestInfo> info(cups.cupsCopyDestInfo(http.get(), dest.get()),
                                                         FreeDestInfo{&cups});
        if (!info) return tell(failure(cups, http.get(), dest.get()));
        const QPageLayout page = printerPage(cups, http.get(), dest.get(), info.get());
        if (cups.httpError(http.get()) != 0) return tell(failure(cups, http.get(), dest.get()));

        Document document = h.pageAtStart;
        if (!page.isEquivalentTo(h.layoutAtStart)) {
            QMetaObject::invokeMethod(
                job, [job, page] { job->drawAtPrinterSize(page); }, Qt::QueuedConnection);
            std::unique_lock<std::mutex> lock(h.mutex);
            h.changed.wait(lock, [&h] { return h.documentDrawn || h.decided || h.quitting; });
            if (!h.documentDrawn || h.decided) return;
            document = h.document;
        }

        if (h.decided) return;
        h.jobRequested = true;
        const QByteArray title = h.title.toUtf8();
        int jobId = 0;
        cups.cupsCreateDestJob(http.get(), dest.get(), info.get(), &jobId, title.constData(), 0, nullptr);
        if (jobId <= 0) return tell(failure(cups, http.get(), dest.get()));
        // From here on a job exists: one the user is not told about is cancelled.
        auto withdraw = [&] { cups.cupsCancelDestJob(http.get(), dest.get(), jobId); };
        if (h.decided) return withdraw();

        bool sent = cups.cupsStartDestDocument(http.get(), dest.get(), info.get(), jobId, title.constData(),
                                               CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
        sent = sent && document.sendInPieces(64 * 1024, [&](const char* piece, int size) {
            return cups.cupsWriteRequestData(http.get(), piece, size) == HTTP_STATUS_CONTINUE;
        });
        const bool accepted =
            sent && cups.cupsFinishDestDocument(http.get(), dest.get(), info.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
        if (!accepted) {
            const PrintOutcome outcome = failure(cups, http.get(), dest.get());
            if (cups.httpError(http.get()) == 0) withdraw();
            return tell(outcome);
        }
        if (h.decided) return withdraw();
        const PrintOutcome outcome = jobOutcome(cups, http.get(), jobId, dest.get());
        if (h.decided && outcome.kind == PrintOutcome::Printed) return withdraw();
        tell(outcome);
    };
    handOver();
    // The object goes once the server is done with it (or it with the server).
    QMetaObject::invokeMethod(
        job, [job] { job->deleteLater(); }, Qt::QueuedConnection);
}

#else  // QPrinter where CUPS is not the print system

struct PrintJob::Handover {
    Document pageAtStart;
    bool cancelled = false;
};

PrintJob::PrintJob(QWidget* window, DrawPage drawPage, int, Keep keep)
    : QObject(window),
      window_(window),
      drawPage_(std::move(drawPage)),
      keep_(keep),
      handover_(std::make_shared<Handover>()) {
    handover_->pageAtStart = drawDocument(window->windowTitle(), regionalPage());
    // The print system's own spooler takes the page at once.
    QTimer::singleShot(0, this, [this] {
        if (handover_->cancelled) return deleteLater();
        const bool drawn = !handover_->pageAtStart.isEmpty();
        PrintOutcome outcome{PrintOutcome::NotDrawn, {}, {}, handover_->pageAtStart.bytes};
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (drawn && defaultPrinter.isNull()) outcome.kind = PrintOutcome::NoPrinter;
        if (drawn && !defaultPrinter.isNull()) {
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

void PrintJob::cancel() {
    if (handover_->cancelled) return;
    handover_->cancelled = true;
    emit finished({PrintOutcome::NotDrawn, {}, {}, {}});
}

void PrintJob::printThread(PrintJob*, std::shared_ptr<Handover>) {}
void PrintJob::drawAtPrinterSize(const QPageLayout&) {}
void PrintJob::giveUpWaiting() {}

#endif

QString notPrintedReason(const PrintOutcome& outcome, const QString& document) {
    switch (outcome.kind) {
    case PrintOutcome::Printed: break;
    case PrintOutcome::NoPrinter:
        return QObject::tr("No printer is set up on this computer, so %1 was not printed.").arg(document);
    case PrintOutcome::Refused:
        return QObject::tr("The printer %1 refused %2, so it was not printed. The print server says: %3")
            .arg(outcome.printer, document, outcome.reason);
    case PrintOutcome::NoAnswer:
        return QObject::tr(
                   "The print server did not answer within %1 seconds, so %2 was not printed. Should it "
                   "answer later, the job is cancelled there and %2 does not print.")
            .arg(PrintJob::DefaultTimeLimitMs / 1000)
            .arg(document);
    case PrintOutcome::ServerStopped:
        return QObject::tr("The print server stopped while %1 was being handed to it, so %1 was not printed.")
            .arg(document);
    case PrintOutcome::NotDrawn:
        return QObject::tr("%1 could not be drawn, so it was not printed.")
            .arg(document.left(1).toUpper() + document.mid(1));
    }
    return {};
}

}  // namespace tarvel
