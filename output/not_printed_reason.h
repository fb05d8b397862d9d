#pragma once
// The words that tell the user why a document was not printed.

#include <QString>

namespace tarvel {

struct PrintOutcome;

// Why `document` ("the page", "the cutting pattern") was not printed, in the
// print server's own words where it gave some; empty when it was printed.
QString notPrintedReason(const PrintOutcome& outcome, const QString& document);

}  // namespace tarvel
