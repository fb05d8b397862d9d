/*
 * Shows a warning without waiting for the answer, blocking only its owner's window, and frees it
 * once answered.
 */
#include "warning_box.h"

namespace tarvel {

QMessageBox* openWarningBox(QWidget* owner, const QString& title, const QString& text,
                            QMessageBox::StandardButtons buttons) {
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, buttons, owner);
    // open() returns at once and makes the box window-modal; because of WA_DeleteOnClose, the
    // caller must not use the returned pointer after finished().
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

}  // namespace tarvel
