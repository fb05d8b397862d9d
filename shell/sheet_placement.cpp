#include "sheet_placement.h"

#include <algorithm>

namespace tarvel {

namespace {

constexpr int BesideMainOffset = 350;  // 5250 twips

int clampedInto(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QPoint sheetPosition(const QRect& mainFrame, const QSize& sheetFrame, const QRect& screen) {
    const QPoint beside = mainFrame.topLeft() + QPoint(BesideMainOffset, 0);
    if (screen.contains(QRect(beside, sheetFrame))) return beside;

    const int top = clampedInto(mainFrame.top(), sheetFrame.height(), screen.top(), screen.height());
    // Too low on the screen only: raised to fit, still beside the main window.
    if (beside.x() + sheetFrame.width() <= screen.right() + 1) return QPoint(beside.x(), top);
    const int leftOfMain = mainFrame.left() - sheetFrame.width();
    if (leftOfMain >= screen.left()) return QPoint(leftOfMain, top);

    // Neither beside it nor wholly to its left: over part of the main window,
    // against an edge of the screen, with a strip of the main window in view.
    const int leftmost = screen.left();
    if (leftmost + sheetFrame.width() <= mainFrame.right() + 1 - UncoveredMainWidth) return QPoint(leftmost, top);
    const int rightmost = screen.right() + 1 - sheetFrame.width();
    if (rightmost >= mainFrame.left() + UncoveredMainWidth) return QPoint(rightmost, top);
    // No room for both: the strip comes first, the sheet runs off the screen.
    return QPoint(mainFrame.left() + UncoveredMainWidth, top);
}

}  // namespace tarvel
