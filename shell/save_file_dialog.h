#pragma once
// The dialog every save asks its file name in: the program's own file
// dialog, as QFileDialog::getSaveFileName opens it, with the file name field
// taking the focus a moment after the window. A screen reader says a
// window's title when it becomes active and then the focused field; when
// the two come at once, behind the burst of events a file dialog makes, it
// may take the field first and never say the title.

#include <QString>

class QWidget;

namespace tarvel {

// The chosen path, or empty when the user cancelled.
QString askSaveFileName(QWidget* parent, const QString& title, const QString& suggested, const QString& filter);

// How long after the window is active the file name field takes the focus
// (a key typed sooner gives it the focus at once).
constexpr int fileNameFocusDelayMs = 700;

}  // namespace tarvel
