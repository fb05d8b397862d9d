/*
 * Maps each PrintOutcome kind to a translated sentence that names the document.
 */
#include "not_printed_reason.h"

#include <QCoreApplication>

#include "print_job.h"
#include "print_outcome.h"

namespace tarvel {

QString notPrintedReason(const PrintOutcome& outcome, const QString& document) {
    switch (outcome.kind) {
    // Printed breaks out to the empty return at the end.
    case PrintOutcome::Printed: break;
    case PrintOutcome::NoPrinter:
        return QCoreApplication::translate("PrintOutcome",
                                           "No printer is set up on this computer, so %1 was not printed.")
            .arg(document);
    case PrintOutcome::ServerNotRunning:
        // The command ends the message, with no full stop to copy along.
        return QCoreApplication::translate(
                   "PrintOutcome",
                   "The print server is not running, so %1 was not printed. To start it, run: sudo service cups start")
            .arg(document);
    case PrintOutcome::Refused:
        return QCoreApplication::translate(
                   "PrintOutcome", "The printer %1 refused %2, so it was not printed. The print server says: %3")
            .arg(outcome.printer, document, outcome.reason);
    case PrintOutcome::NoAnswer:
        return QCoreApplication::translate(
                   "PrintOutcome",
                   "The print server did not answer within %1 seconds, so %2 was not printed. Should it "
                   "answer later, the job is cancelled there and %2 does not print.")
            .arg(PrintJob::DefaultTimeLimitMs / 1000)
            .arg(document);
    case PrintOutcome::ServerStopped:
        return QCoreApplication::translate(
                   "PrintOutcome", "The print server stopped while %1 was being handed to it, so %1 was not printed.")
            .arg(document);
    case PrintOutcome::NotDrawn:
        return QCoreApplication::translate("PrintOutcome", "%1 could not be drawn, so it was not printed.")
            .arg(document.left(1).toUpper() + document.mid(1));
    }
    return {};
}

}  // namespace tarvel
