/*
 * Builds the spoken save confirmation from the file's name and page count, and announces it in the
 * top-level window after a fixed delay.
 */
#include "save_confirmation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "window_announcement.h"

namespace tarvel {

QString savedText(const QString& path, int pageCount) {
    const QString name = QFileInfo(path).fileName();
    // A page count of zero or below gives the form with no pages; exactly 1 takes the singular.
    if (pageCount <= 0) return QCoreApplication::translate("SaveConfirmation", "Saved %1").arg(name);
    if (pageCount == 1) return QCoreApplication::translate("SaveConfirmation", "Saved %1, 1 page").arg(name);
    return QCoreApplication::translate("SaveConfirmation", "Saved %1, %2 pages").arg(name).arg(pageCount);
}

void confirmSaved(QWidget* window, const QString& path, int pageCount) {
    if (!window) return;
    // The QPointer follows the top-level window, and the timer is bound to that window too, so the
    // announcement is dropped if the window is destroyed before the delay ends.
    const QPointer<QWidget> target = window->window();
    const QString message = savedText(path, pageCount);
    QTimer::singleShot(saveConfirmationDelayMs, target, [target, message] { announceInWindow(target, message); });
}

}  // namespace tarvel
