#pragma once
// Reaching the print server libcups names (CUPS_SERVER, the client
// configuration, or this computer's own scheduler), and what it means when
// it cannot be reached: the one rule both print systems (print_system.h)
// follow.

#include "cups_handles.h"
#include "print_outcome.h"

namespace tarvel {

// A connection to the print server; null when it cannot be reached within
// `timeLimitMs`.
HttpConnection connectToPrintServer(const CupsLibrary& cups, int timeLimitMs);

// The print server cannot be reached. Where it is this computer's own and
// printers are set up for it (printer_configuration.h), it is not running:
// ServerNotRunning. Otherwise no printer is set up here: NoPrinter.
PrintOutcome::Kind unreachableServerOutcome(const CupsLibrary& cups);

}  // namespace tarvel
