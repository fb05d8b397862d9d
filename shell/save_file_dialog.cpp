#include "save_file_dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace tarvel {

namespace {

// Holds the focus on the dialog window from its activation until the
// delay has passed, then hands it to the file name field, its name
// selected. A key typed meanwhile hands it over at once and goes on to
// the field, so a fast typist loses nothing.
class NameFocusAfterWindow : public QObject {
public:
    NameFocusAfterWindow(QFileDialog& dialog, QLineEdit* name) : QObject(&dialog), dialog_(dialog), name_(name) {
        dialog.setFocusPolicy(Qt::StrongFocus);
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &dialog_ || handedOver_) return false;
        if (event->type() == QEvent::Show) {
            dialog_.setFocus(Qt::OtherFocusReason);
        } else if (event->type() == QEvent::WindowActivate) {
            QTimer::singleShot(fileNameFocusDelayMs, this, [this] { handOver(); });
        } else if (event->type() == QEvent::KeyPress && name_) {
            handOver();
            const auto* key = static_cast<QKeyEvent*>(event);
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(name_, &copy);
            return true;
        }
        return false;
    }

private:
    void handOver() {
        if (handedOver_ || !name_) return;
        handedOver_ = true;
        name_->setFocus(Qt::OtherFocusReason);
        name_->selectAll();
    }

    QFileDialog& dialog_;
    QPointer<QLineEdit> name_;
    bool handedOver_ = false;
};

}  // namespace

QString askSaveFileName(QWidget* parent, const QString& title, const QString& suggested, const QString& filter) {
    // A path with a file name opens its folder with that name typed in.
    QFileDialog dialog(parent, title, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) new NameFocusAfterWindow(dialog, name);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace tarvel
