#pragma once
// Sizing the kite by its sail area: the whole panel A height whose sail area
// is closest to the area asked for.

#include <optional>

namespace tarvel {

// The sail area of the tallest kite, unrounded (77.2544 m²).
double largestSailArea();

// Half the step the area is shown in: an area this far above the largest
// still reads as the largest kite's "77.3".
constexpr double AreaHalfDisplayStep = 0.05;

// Whether an area can be sized: a number above 0 and at most the largest
// area plus half a display step.
bool isSizableArea(double squareMetres);

// The whole height, 1 to 800 cm, whose unrounded sail area is closest to
// `squareMetres`, the smaller of two equally close; nothing for an area that
// cannot be sized.
std::optional<int> heightForArea(double squareMetres);

}  // namespace tarvel
