#pragma once
// Printing one page without ever blocking the windows on the print server.

#include <QObject>
#include <memory>

#include "kept_document.h"
#include "pdf_document.h"
#include "print_outcome.h"

class QWidget;

namespace tarvel {

class PrintBackend;

// One page of a window handed to the default printer.
//
// The page is drawn on the window thread by the caller's painter as a vector
// PDF, at once, as the window shows it now: that page can be saved when
// printing fails. It then goes the way printSystem() says (print_system.h).
// Through CUPS, everything that waits for the print server runs on a thread
// of its own under a time limit, so the windows never wait for it; time
// spent drawing does not count. Once the server has named the printer's page
// size, the page is drawn again at that size if it differs, as long as the
// window is still shown (a hidden window may have let go of what it showed);
// otherwise the first drawing goes.
//
// A document kept in a temporary file (many pages) is not drawn at once: it
// is drawn only when a printer has been found, at its paper, so that the
// user hears at once that no printer takes it and waits for one drawing only.
// libcups is loaded on the print thread when the program first prints;
// where it cannot be loaded, no printer is set up.
//
// `finished` is emitted exactly once, never before the constructor has
// returned. The object deletes itself once the print server is done with
// it: a job the time limit gave up on waits for a late answer and is then
// cancelled, so that the page does not print after the user was told it was
// not printed.
class PrintJob : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultTimeLimitMs = 10000;

    // A document kept in a temporary file is not offered back in
    // PrintOutcome::page.
    PrintJob(QWidget* window, DrawPage drawPage, int timeLimitMs = DefaultTimeLimitMs,
             KeepDocument keep = KeepDocument::InMemory);
    // Waits for the print thread, which lets go of the server within a moment.
    ~PrintJob() override;

    // The user stopped the drawing: nothing prints, and `finished` tells
    // NotDrawn at once unless it has told the outcome already.
    void cancel();

signals:
    void finished(const tarvel::PrintOutcome& outcome);

private:
    std::unique_ptr<PrintBackend> backend_;
};

}  // namespace tarvel
