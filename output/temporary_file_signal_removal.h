#pragma once
// A temporary file that a signal would otherwise leave behind. Where the
// file system cannot make a file without a name (vfat, network file
// systems), a file is written under a temporary name beside its target;
// SIGINT, SIGTERM or SIGHUP would end the program with that file still
// there. While a TemporaryFileSignalRemoval lives, those signals first
// remove the file it was told of, then end the program as they would have.
// A signal the program ignores (SIGHUP under nohup) stays ignored.
//
// One at a time: files are written one after another, on one thread.

#include <csignal>

namespace tarvel {

class TemporaryFileSignalRemoval {
public:
    TemporaryFileSignalRemoval();
    ~TemporaryFileSignalRemoval();
    TemporaryFileSignalRemoval(const TemporaryFileSignalRemoval&) = delete;
    TemporaryFileSignalRemoval& operator=(const TemporaryFileSignalRemoval&) = delete;

    // The file open as `descriptor`, if it has a name; call with the
    // signals held, so that none comes between its making and this.
    void track(int descriptor);
    // The file is gone or has its final name: a signal leaves it be.
    void forget();

private:
    struct sigaction previous_[3];
};

// Holds SIGINT, SIGTERM and SIGHUP back on this thread while it lives, so
// that a temporary file is made and tracked, or renamed and forgotten, as
// one step.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

}  // namespace tarvel
