#pragma once
// Printing one page without ever blocking the windows on the print server.

#include <QByteArray>
#include <QObject>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QWidget;

namespace tarvel {

// How handing a page to the print system ended.
struct PrintOutcome {
    enum Kind {
        Printed,        // the default printer has the job
        NoPrinter,      // no print server runs, or it has no default printer
        Refused,        // the printer or its server refused the job; `reason` says why
        NoAnswer,       // the print server did not answer within the time limit
        ServerStopped,  // the connection to the print server broke during the request
        NotDrawn,       // the page could not be drawn
    };
    Kind kind = Printed;
    QString printer;  // the default printer's name, once known
    QString reason;   // the print server's own words, for a refusal
    QByteArray page;  // the page as a PDF, as it was when printing began
};

// Why `document` ("the page", "the cutting pattern") was not printed, in the
// print server's own words where it gave some; empty when it was printed.
QString notPrintedReason(const PrintOutcome& outcome, const QString& document);

// One page of a window handed to the default printer.
//
// The page is drawn on the window thread by the caller's painter as a vector
// PDF, at once, as the window shows it now: that page can be saved when
// printing fails. Everything that waits for the print server runs on a
// thread of its own under a time limit, so the windows never wait for it.
// Once the server has named the printer's page size, the page is drawn again
// at that size if it differs, as long as the window is still shown (a hidden
// sheet has let go of what it showed, the nail board its arcs); otherwise the
// first drawing goes.
//
// `finished` is emitted exactly once, never before the constructor has
// returned. Where CUPS is the print system the job goes through its own
// interface, so that a refused job is known; elsewhere through QPrinter.
// libcups is loaded on the print thread when the program first prints; where
// it cannot be loaded, no printer is set up. The object deletes itself once
// the print server is done with it: a job the time limit gave up on waits
// for a late answer and is then cancelled, so that the page does not print
// after the user was told it was not printed.
class PrintJob : public QObject {
    Q_OBJECT
public:
    // Draws the page on a device whose page size and margins are set; false
    // if painting cannot begin.
    using DrawPage = std::function<bool(QPagedPaintDevice& page)>;

    static constexpr int DefaultTimeLimitMs = 10000;

    // Where the drawn document waits for the print server: in memory for a
    // page, or in a temporary file for a document of many pages, so that
    // memory does not grow with the pages. A document kept in a file is not
    // offered back in PrintOutcome::page.
    enum class Keep { InMemory, InTemporaryFile };

    PrintJob(QWidget* window, DrawPage drawPage, int timeLimitMs = DefaultTimeLimitMs, Keep keep = Keep::InMemory);
    // Waits for the print thread, which lets go of the server within a moment.
    ~PrintJob() override;

    // The user stopped the drawing: nothing prints, and `finished` tells
    // NotDrawn at once unless it has told the outcome already.
    void cancel();

    // The page drawn into a PDF with the given page layout; empty if it
    // could not be drawn.
    static QByteArray drawPdf(const QString& title, const QPageLayout& layout, const DrawPage& drawPage);
    // Sets up a PDF writer as drawPdf does, for a document of such pages.
    static void setUpPdfWriter(QPdfWriter& writer, const QString& title, const QPageLayout& layout);
    // The paper of the user's region (Letter in the United States, A4
    // elsewhere) with Qt's PDF margins, for the page drawn at once.
    static QPageLayout regionalPage();

signals:
    void finished(const tarvel::PrintOutcome& outcome);

private:
    struct Handover;
    struct Document;

    Document drawDocument(const QString& title, const QPageLayout& layout) const;

    static void printThread(PrintJob* job, std::shared_ptr<Handover> handover);
    // On the window thread, once the print server has named the page size.
    void drawAtPrinterSize(const QPageLayout& layout);
    void giveUpWaiting();

    QWidget* window_;
    DrawPage drawPage_;
    Keep keep_;
    std::shared_ptr<Handover> handover_;
};

}  // namespace tarvel
