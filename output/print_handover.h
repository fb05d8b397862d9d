#pragma once
// What the window thread and the CUPS print thread of one print job share.

#include <QPageLayout>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "kept_document.h"

namespace tarvel {

struct PrintHandover {
    using Clock = std::chrono::steady_clock;

    Clock::time_point started = Clock::now();
    int timeLimitMs = 0;
    QString title;
    // Drawn before the print thread starts, never changed after; empty for a
    // document drawn only at the printer's paper.
    QPageLayout layoutAtStart;
    KeptDocument pageAtStart;

    std::mutex mutex;
    std::condition_variable changed;
    KeptDocument document;  // the page at the printer's size
    bool documentDrawn = false;
    QString printer;  // once the server has named it

    // The user has been told the outcome (by whichever side came first).
    std::atomic<bool> decided{false};
    // The job object is going away: stop waiting for the server now.
    std::atomic<bool> quitting{false};
    // From here on the server may hold a job of ours that must not print
    // once the user has been told it was not printed.
    std::atomic<bool> jobRequested{false};

    // True for the first caller only: the one that tells the user.
    bool claimOutcome();
    // Wakes a thread waiting on `changed` to look again.
    void wakeUp();
    int elapsedMs() const;

    void setPrinter(const QString& name);
    QString printerName();
    // On the window thread: the page at the printer's size, or empty to
    // print the first drawing.
    void handDocument(const KeptDocument& drawn);
    // On the print thread: waits for handDocument; empty if the outcome was
    // told or the job is going away meanwhile.
    KeptDocument waitForDocument();
};

}  // namespace tarvel
