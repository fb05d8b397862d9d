/*
 * Coordinates a window thread and a print thread through one mutex and condition variable. The
 * window thread names the printer and hands over the drawn document. The print thread waits for
 * that document. Either side may claim the outcome, and claiming it wakes any waiter.
 */
#include "print_handover.h"

namespace tarvel {

bool PrintHandover::claimOutcome() {
    // Exchange makes exactly one caller see false, however many race.
    const bool first = !decided.exchange(true);
    wakeUp();
    return first;
}

void PrintHandover::wakeUp() {
    // Taken and let go, so that a waiter between its check and its wait
    // cannot miss the notification.
    { std::lock_guard<std::mutex> lock(mutex); }
    changed.notify_all();
}

int PrintHandover::elapsedMs() const {
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count());
}

void PrintHandover::setPrinter(const QString& name) {
    std::lock_guard<std::mutex> lock(mutex);
    printer = name;
}

QString PrintHandover::printerName() {
    std::lock_guard<std::mutex> lock(mutex);
    return printer;
}

void PrintHandover::handDocument(const KeptDocument& drawn) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        // An empty drawing falls back to the page drawn at the start.
        document = drawn.isEmpty() ? pageAtStart : drawn;
        documentDrawn = true;
    }
    changed.notify_all();
}

KeptDocument PrintHandover::waitForDocument() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return documentDrawn || decided || quitting; });
    // A claimed outcome wins over a handed document, and quitting before any document arrives also
    // yields empty.
    if (!documentDrawn || decided) return {};
    return document;
}

}  // namespace tarvel
