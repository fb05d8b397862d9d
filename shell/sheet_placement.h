#pragma once
// Where a sheet opens. Beside the main window, 350 pixels right of its outer
// left edge and level with its top, whenever the sheet fits there on the
// screen that shows the main window. Where it would not fit, the window
// manager would push it back onto the screen over the main window, and a
// sheet that cannot be moved or closed would trap the user: so it opens where
// it fits, to the left of the main window if there is room, else to its
// right, and in every case leaves part of the main window uncovered, where a
// click brings the main window back.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tarvel {

// How much of the main window, at least, a sheet leaves uncovered.
constexpr int UncoveredMainWidth = 60;

// mainFrame and the result are outer (frame) geometry; sheetFrame is the
// sheet's outer size; screen is the screen's available area.
QPoint sheetPosition(const QRect& mainFrame, const QSize& sheetFrame, const QRect& screen);

}  // namespace tarvel
