#pragma once
// The part of a print job that hands its page to one print system
// (print_system.h), behind PrintJob.

#include <QPageLayout>
#include <QString>

#include "kept_document.h"
#include "pdf_document.h"

class QWidget;

namespace tarvel {

// What a print job prints: drawn once already, at the start, unless it
// waits for the printer's paper (print_job.h).
struct PrintRequest {
    QWidget* window;  // the page is drawn again only while it is shown
    DrawPage drawPage;
    KeepDocument keep;
    QString title;
    QPageLayout layoutAtStart;
    KeptDocument pageAtStart;
};

class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    // True for the first caller only, of this and of the backend itself:
    // the one that tells the user the outcome. Once it is claimed nothing
    // more may print.
    virtual bool claimOutcome() = 0;
};

}  // namespace tarvel
