#pragma once
// How handing a page to the print system ended.

#include <QByteArray>
#include <QString>

namespace tarvel {

struct PrintOutcome {
    enum Kind {
        Printed,           // the default printer has the job
        NoPrinter,         // no printer is set up here, or the print server has no default printer
        ServerNotRunning,  // this computer's print server has printers set up but cannot be reached
        Refused,           // the printer or its server refused the job; `reason` says why
        NoAnswer,          // the print server did not answer within the time limit
        ServerStopped,     // the connection to the print server broke during the request
        NotDrawn,          // the page could not be drawn
    };
    Kind kind = Printed;
    QString printer;  // the default printer's name, once known
    QString reason;   // the print server's own words, for a refusal
    QByteArray page;  // the page as a PDF, as it was when printing began
};

}  // namespace tarvel
