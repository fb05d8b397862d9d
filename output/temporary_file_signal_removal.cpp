#include "temporary_file_signal_removal.h"

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <climits>
#include <cstdio>
#include <stdexcept>

namespace tarvel {

namespace {

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What the handler reads: plain memory, written only while the signals are
// held.
char trackedPath[PATH_MAX + 1];
volatile sig_atomic_t tracking = 0;

// Async-signal-safe: unlink and raise only. The handler is installed to run
// once (SA_RESETHAND), so the raised signal takes its default action as
// soon as the handler returns.
extern "C" void removeTrackedFile(int signal) {
    if (tracking) ::unlink(trackedPath);
    ::raise(signal);
}

sigset_t endingSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : endingSignals) sigaddset(&set, signal);
    return set;
}

}  // namespace

TemporaryFileSignalRemoval::TemporaryFileSignalRemoval() {
    struct sigaction removal {};
    removal.sa_handler = removeTrackedFile;
    removal.sa_flags = SA_RESETHAND;
    removal.sa_mask = endingSignalSet();
    for (int i = 0; i < 3; ++i) {
        ::sigaction(endingSignals[i], nullptr, &previous_[i]);
        // A program that chose to ignore or handle the signal keeps its way.
        if (previous_[i].sa_handler == SIG_DFL && !(previous_[i].sa_flags & SA_SIGINFO))
            ::sigaction(endingSignals[i], &removal, nullptr);
    }
}

TemporaryFileSignalRemoval::~TemporaryFileSignalRemoval() {
    forget();
    for (int i = 0; i < 3; ++i) ::sigaction(endingSignals[i], &previous_[i], nullptr);
}

void TemporaryFileSignalRemoval::track(int descriptor) {
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t size = ::readlink(link, trackedPath, PATH_MAX);
    // A file made without a name shows as "/folder/#123 (deleted)": there is
    // nothing to remove.
    struct stat status {};
    if (size <= 0 || ::fstat(descriptor, &status) != 0 || status.st_nlink == 0) return;
    trackedPath[size] = '\0';
    tracking = 1;
}

void TemporaryFileSignalRemoval::forget() { tracking = 0; }

SignalsHeld::SignalsHeld() {
    const sigset_t set = endingSignalSet();
    if (::pthread_sigmask(SIG_BLOCK, &set, &previous_) != 0) throw std::runtime_error("cannot hold signals");
}

SignalsHeld::~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace tarvel
