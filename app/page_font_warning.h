#pragma once
// The message that tells, once the windows are shown, that the face they
// and their pages are drawn in is missing (page_font.h). Files are refused
// where they are saved; the windows open all the same, for their figures.

class QWidget;

namespace tarvel {

// Opens the warning over `mainWindow` when the face is missing; does
// nothing when it is installed.
void warnIfPageFontMissing(QWidget* mainWindow);

}  // namespace tarvel
