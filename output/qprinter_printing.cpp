#include "qprinter_printing.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <utility>

#include "cups_answers.h"
#include "cups_library.h"
#include "print_job.h"
#include "print_server_reach.h"

namespace tarvel {

namespace {

// How long the window thread waits to learn whether the print server answers;
// one on this computer answers or refuses at once.
constexpr int ServerAnswerMs = 2000;

// Qt names no default printer both where none is set up and where the print
// server cannot be reached: the server is asked once more to tell them apart.
PrintOutcome::Kind withoutDefaultPrinter() {
    // Loaded by Qt's CUPS print support while it looked for the printer.
    const CupsLibrary* cups = CupsLibrary::ifAlreadyLoaded();
    if (!cups || connectToPrintServer(*cups, ServerAnswerMs)) return PrintOutcome::NoPrinter;
    return unreachableServerOutcome(*cups);
}

}  // namespace

QPrinterPrinting::QPrinterPrinting(PrintJob& job, PrintRequest request) : job_(job), request_(std::move(request)) {
    QTimer::singleShot(0, &job_, [this] { print(); });
}

bool QPrinterPrinting::claimOutcome() { return !std::exchange(told_, true); }

void QPrinterPrinting::print() {
    if (told_) return job_.deleteLater();  // cancelled before it began
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    PrintOutcome outcome{PrintOutcome::NoPrinter, {}, {}, request_.pageAtStart.bytes()};
    if (defaultPrinter.isNull()) {
        outcome.kind = withoutDefaultPrinter();
    } else {
        QPrinter printer(defaultPrinter, QPrinter::HighResolution);
        printer.setDocName(request_.title);
        const bool drawn = request_.drawPage(printer);
        outcome = handedOver(defaultPrinter.printerName(), drawn);
    }
    if (claimOutcome()) emit job_.finished(outcome);
    job_.deleteLater();
}

PrintOutcome QPrinterPrinting::handedOver(const QString& printerName, bool drawn) const {
    PrintOutcome outcome{PrintOutcome::Printed, printerName, {}, request_.pageAtStart.bytes()};
    if (!drawn) {
        outcome.kind = PrintOutcome::NotDrawn;
        return outcome;
    }
    // Where Qt prints through libcups, it hands the page over with
    // cupsPrintFile and drops the answer; libcups keeps the answer of the
    // last request on this thread, so a refusal is read from there.
    const CupsLibrary* cups = CupsLibrary::ifAlreadyLoaded();
    if (cups && cups->cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        outcome.kind = PrintOutcome::Refused;
        outcome.reason = serverReason(*cups);
    }
    return outcome;
}

}  // namespace tarvel
