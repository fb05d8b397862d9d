#pragma once
// The tables measure in twips, 1/1440 inch; the windows are drawn in pixels
// at 96 dpi, 15 twips each. A printer scales the painter to its own
// resolution, so every length is converted here and nowhere else.

#include <QRect>

namespace tarvel {

constexpr double TwipsPerPixel = 15;

// Twips as the nearest whole pixel.
int toPixels(int twips);
// A box in twips as whole pixels, edges rounded separately.
QRect pixelRect(const QRect& twips);

}  // namespace tarvel
