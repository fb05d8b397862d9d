#pragma once
// Confirms a written file in speech: the window the user comes back to
// announces "Saved tarvel-pattern-150cm.svg" or "Saved
// tarvel-plan-150cm.pdf, 8 pages", as the main window announces a new area.
// Every command that writes a file confirms it here; a failure is told in
// its message box instead.

#include <QString>

class QWidget;

namespace tarvel {

// "Saved kite.svg" for a drawing (no pages), "Saved kite.pdf, 67 pages".
QString savedText(const QString& path, int pageCount = 0);

// Announces savedText() in `window`'s window (window_announcement.h), a moment later: once the
// screen reader has told of the window that comes back after the save
// dialog, which would otherwise cut the confirmation short. Nothing
// without a window.
void confirmSaved(QWidget* window, const QString& path, int pageCount = 0);

// How long the confirmation waits.
constexpr int saveConfirmationDelayMs = 600;

}  // namespace tarvel
