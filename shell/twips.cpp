/*
 * Turns table twips into whole 96-dpi pixels, each value rounded to the nearest pixel.
 */
#include "twips.h"

#include <cmath>

namespace tarvel {

int toPixels(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

QRect pixelRect(const QRect& twips) {
    const int left = toPixels(twips.x()), top = toPixels(twips.y());
    // The size comes from the rounded far edges, so boxes that share an edge in twips also share
    // it in pixels.
    return QRect(left, top, toPixels(twips.x() + twips.width()) - left, toPixels(twips.y() + twips.height()) - top);
}

}  // namespace tarvel
