/*
 * Gives each top-level window one Announcer, held by a child QObject that is made on first use and
 * found again by its object name, so every announcement for that window goes through the same
 * announcer.
 */
#include "window_announcement.h"

#include <QWidget>

#include "announcer.h"

namespace tarvel {

namespace {

// The announcer of one window, kept by the window itself.
class WindowAnnouncer : public QObject {
public:
    static WindowAnnouncer& of(QWidget& window) {
        static const QString name = QStringLiteral("tarvelWindowAnnouncer");
        // Only the window's direct children are searched; the first call finds none and makes the
        // child, parented to the window so it dies with it.
        for (QObject* child : window.children())
            if (child->objectName() == name) return *static_cast<WindowAnnouncer*>(child);
        auto* made = new WindowAnnouncer(window);
        made->setObjectName(name);
        return *made;
    }
    void announce(const QString& message) { announcer_.announce(message); }

private:
    explicit WindowAnnouncer(QWidget& window) : QObject(&window), announcer_(window) {}
    Announcer announcer_;
};

}  // namespace

void announceInWindow(QWidget* widget, const QString& message) {
    // window() maps any widget to its top-level window, so messages from a child widget share that
    // window's announcer.
    if (widget) WindowAnnouncer::of(*widget->window()).announce(message);
}

}  // namespace tarvel
