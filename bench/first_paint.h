#pragma once
// Shared by the start-up programs: when the watched widget has painted for
// the first time, print the moment (CLOCK_MONOTONIC, nanoseconds) and the
// outer size of its window on standard output, and quit.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace bench {

inline long long monotonicNanoseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* watched) : watched_(watched) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the whole window has been painted and flushed.
            QTimer::singleShot(0, this, [this] {
                const QSize size = watched_->window()->frameGeometry().size();
                std::printf("%lld %d %d\n", monotonicNanoseconds(), size.width(), size.height());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* watched_;
    bool seen_ = false;
};

}  // namespace bench
