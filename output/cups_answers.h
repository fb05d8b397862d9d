#pragma once
// What the CUPS scheduler's answers mean for the program: the outcome of a
// failed request or of a job it took, and the page its printer prints on.

#include <QPageLayout>
#include <QString>

#include "cups_library.h"
#include "print_outcome.h"

namespace tarvel {

// The scheduler's own words for the last refusal on this thread, with its
// status code: "Destination "PDF" is not accepting jobs.
// (server-error-not-accepting-jobs)".
QString serverReason(const CupsLibrary& cups);

// A request failed: either the connection broke (ServerStopped), or the
// server said no (Refused). `dest` is null before the printer is known.
PrintOutcome failedRequestOutcome(const CupsLibrary& cups, http_t* http, const cups_dest_t* dest);

// The state the scheduler gives a job it has taken: a job it aborted or
// cancelled at once (a failing filter, a printer that is gone) was refused.
PrintOutcome takenJobOutcome(const CupsLibrary& cups, http_t* http, int jobId, const cups_dest_t* dest);

// The page size and margins the printer prints on unless told otherwise:
// the user's own choice for this printer, then the printer's default.
QPageLayout printerPageLayout(const CupsLibrary& cups, http_t* http, cups_dest_t* dest, cups_dinfo_t* info);

}  // namespace tarvel
