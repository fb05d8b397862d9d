#pragma once
// A print job's page handed to the default printer through Qt's QPrinter:
// the print system's own spooler takes it at once, on the window thread.

#include "print_backend.h"
#include "print_outcome.h"

namespace tarvel {

class PrintJob;

class QPrinterPrinting : public PrintBackend {
public:
    QPrinterPrinting(PrintJob& job, PrintRequest request);

    bool claimOutcome() override;

private:
    void print();
    // The outcome of the page just handed to `printerName`.
    PrintOutcome handedOver(const QString& printerName, bool drawn) const;

    PrintJob& job_;
    PrintRequest request_;
    bool told_ = false;
};

}  // namespace tarvel
