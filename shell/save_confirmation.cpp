#include "save_confirmation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include "announcer.h"

namespace tarvel {

namespace {

// The announcer of one window, kept by the window itself.
class SaveAnnouncer : public QObject {
public:
    static SaveAnnouncer& of(QWidget& window) {
        static const QString name = QStringLiteral("tarvelSaveAnnouncer");
        for (QObject* child : window.children())
            if (child->objectName() == name) return *static_cast<SaveAnnouncer*>(child);
        auto* made = new SaveAnnouncer(window);
        made->setObjectName(name);
        return *made;
    }
    void announce(const QString& message) { announcer_.announce(message); }

private:
    explicit SaveAnnouncer(QWidget& window) : QObject(&window), announcer_(window) {}
    Announcer announcer_;
};

}  // namespace

QString savedText(const QString& path, int pageCount) {
    const QString name = QFileInfo(path).fileName();
    if (pageCount <= 0) return QCoreApplication::translate("SaveConfirmation", "Saved %1").arg(name);
    if (pageCount == 1) return QCoreApplication::translate("SaveConfirmation", "Saved %1, 1 page").arg(name);
    return QCoreApplication::translate("SaveConfirmation", "Saved %1, %2 pages").arg(name).arg(pageCount);
}

void confirmSaved(QWidget* window, const QString& path, int pageCount) {
    if (!window) return;
    SaveAnnouncer& announcer = SaveAnnouncer::of(*window->window());
    const QString message = savedText(path, pageCount);
    QTimer::singleShot(saveConfirmationDelayMs, &announcer, [&announcer, message] { announcer.announce(message); });
}

}  // namespace tarvel
