/*
 * Announcer speaks through one hidden accessible object of its own: a NotificationAccessible with
 * no QObject, registered with Qt by id and childless, whose name is the message. Each announce
 * sets that name and sends ObjectShow for the object, so a message is told again even when it is
 * unchanged. The object is registered on first use and again whenever Qt no longer knows the id,
 * and it reports itself valid only while its window lives.
 */
#include "announcer.h"

#include <QWidget>

namespace tarvel {

namespace {

// A message spoken once: a notification that shows each time it is told.
class NotificationAccessible : public QAccessibleInterface {
public:
    explicit NotificationAccessible(QWidget* window) : window_(window) {}
    void setMessage(const QString& message) { message_ = message; }

    // The QPointer turns null when the window is destroyed, so the notification then reports
    // itself invalid.
    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? message_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> window_;
    QString message_;
};

}  // namespace

Announcer::~Announcer() {
    // Deletes the interface only while Qt still holds the id, since it may already have been
    // removed.
    if (notification_ && QAccessible::accessibleInterface(notification_))
        QAccessible::deleteAccessibleInterface(notification_);
}

void Announcer::announce(const QString& message) {
    if (!QAccessible::isActive() || !window_) return;
    if (!notification_ || !QAccessible::accessibleInterface(notification_))
        notification_ = QAccessible::registerAccessibleInterface(new NotificationAccessible(window_));
    auto* notification = static_cast<NotificationAccessible*>(QAccessible::accessibleInterface(notification_));
    notification->setMessage(message);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace tarvel
