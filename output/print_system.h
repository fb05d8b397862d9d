#pragma once
// Which way the program's print jobs reach the printer.

namespace tarvel {

enum class PrintSystem {
    // Through libcups, on a thread of its own under a time limit: a refused
    // job is known, and no window waits for the print server. The default:
    // CUPS is the print system where the program runs.
    Cups,
    // Through Qt's QPrinter and the print system's own spooler, on the
    // window thread.
    QPrinter,
};

// The way print jobs started from now on take; tests set it to try each.
void setPrintSystem(PrintSystem system);
PrintSystem printSystem();

}  // namespace tarvel
