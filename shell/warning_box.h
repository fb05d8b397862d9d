#pragma once
// The message that tells of something that went wrong after the user had
// moved on (a print the server refused): it blocks only the window it
// belongs to, never the others, and goes away once answered.

#include <QMessageBox>

namespace tarvel {

// Opens a warning owned by `owner` (none: a window of its own) with the
// given buttons, deleted when closed. The caller may connect to its
// finished() signal to act on the button pressed.
QMessageBox* openWarningBox(QWidget* owner, const QString& title, const QString& text,
                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);

}  // namespace tarvel
