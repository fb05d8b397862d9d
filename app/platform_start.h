#pragma once
// The application object's start, which starts Qt's platform. A platform
// that cannot start (QT_QPA_PLATFORM=xcb with no X server, a platform that
// is not installed) makes Qt write several lines and abort with status 134;
// the program says why on one line instead and ends with status 1.

namespace tarvel {

// Made just before the application object; finished() just after it.
// Meanwhile Qt's messages are held back: a fatal one ends the program as
// said, and the others are passed on at finished(), to the message handler
// that was installed before.
class PlatformStart {
public:
    PlatformStart();
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    void finished();

private:
    bool finished_ = false;
};

}  // namespace tarvel
