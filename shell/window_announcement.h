#pragma once
// Has a screen reader speak a message in the name of a window that stays
// open, such as the main window after a dialog: the confirmation of a
// written file, the start of a long job. Each window keeps one announcer
// (announcer.h) for these for as long as it lives, so that a screen reader
// that falls behind can still read a message after the dialog that caused
// it has closed.

#include <QString>

class QWidget;

namespace tarvel {

// Announces the message now in `widget`'s window; nothing without a widget.
void announceInWindow(QWidget* widget, const QString& message);

}  // namespace tarvel
