#include "area_sizing.h"

#include <cmath>

#include "height_entry.h"
#include "kite_dimensions.h"

namespace tarvel {

namespace {

double sailArea(int heightCm) { return computeKiteDimensions(heightCm).SailArea; }

}  // namespace

double largestSailArea() { return sailArea(MaximumHeight); }

bool isSizableArea(double squareMetres) {
    // NaN fails both comparisons.
    return squareMetres > 0 && squareMetres <= largestSailArea() + AreaHalfDisplayStep;
}

std::optional<int> heightForArea(double squareMetres) {
    if (!isSizableArea(squareMetres)) return std::nullopt;
    // The area grows with the height, so the first height at least as large
    // is the closest from above and the one before it from below.
    int height = 1;
    while (height < MaximumHeight && sailArea(height) < squareMetres) ++height;
    if (height > 1 && std::abs(squareMetres - sailArea(height - 1)) <= std::abs(sailArea(height) - squareMetres))
        return height - 1;
    return height;
}

}  // namespace tarvel
