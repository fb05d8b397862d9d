#pragma once
// A print job's page handed to the default printer through libcups: the
// window thread's side. The print thread (cups_print_thread.h) waits for the
// print server; this side tells the user when the time limit runs out first,
// and draws the page again at the printer's size when the server names it.

#include <QTimer>
#include <memory>
#include <thread>

#include "print_backend.h"

namespace tarvel {

class PrintJob;
struct PrintHandover;

class CupsPrinting : public PrintBackend {
public:
    CupsPrinting(PrintJob& job, PrintRequest request, int timeLimitMs);
    // Lets the print thread know, and waits for it to let go of the server.
    ~CupsPrinting() override;

    bool claimOutcome() override;
    // Once the print server has named the page size.
    void drawAtPrinterSize(const QPageLayout& layout);

private:
    void giveUpWaiting();

    PrintJob& job_;
    PrintRequest request_;
    std::shared_ptr<PrintHandover> handover_;
    // Runs while the print server is waited for, not while the page is drawn.
    QTimer timeLimit_;
    std::thread thread_;
};

}  // namespace tarvel
