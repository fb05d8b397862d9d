#pragma once
// Everything of a CUPS print job that waits for the print server, on a
// thread of its own. The window thread is reached only through queued calls
// on the job; at the end the job is deleted there.

#include <memory>

namespace tarvel {

class CupsPrinting;
class PrintJob;
struct PrintHandover;

void runCupsPrintThread(PrintJob* job, CupsPrinting* printing, std::shared_ptr<PrintHandover> handover);

}  // namespace tarvel
