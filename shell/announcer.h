#pragma once
// Has screen readers speak a message now, as a notification of one window
// (Orca says "notification" and the message). Qt 6.4 cannot tell Orca of a
// changed name or description in words Orca can speak, so this is the way
// to tell of something that changed outside the focused object.

#include <QAccessible>
#include <QPointer>
#include <QString>

class QWidget;

namespace tarvel {

class Announcer {
public:
    // Announces as a notification of `window`, which must outlive it: the
    // window's own member, or an object the window owns.
    explicit Announcer(QWidget& window) : window_(&window) {}
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // Speaks the message while assistive technology listens; otherwise does nothing.
    void announce(const QString& message);

private:
    QPointer<QWidget> window_;
    QAccessible::Id notification_ = 0;  // registered when first needed
};

}  // namespace tarvel
