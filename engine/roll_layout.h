#pragma once
// The pieces laid out on the builder's own roll of cloth: along the roll
// (+x from x = 0), across its width (0 <= y <= width), turned only by
// quarter turns (the weave) and turned over where that helps, as short a
// length as the search finds. A piece wider than the roll in every turn is
// cut into parts that fit (piece_split).

#include "cutting_pattern.h"

namespace tarvel {

// The usable widths of a roll, in cm.
constexpr int smallestRollWidthCm = 50;
constexpr int largestRollWidthCm = 320;
constexpr int defaultRollWidthCm = 150;

// The pattern's pieces laid out on a roll `rollWidthCm` wide (a width from
// smallestRollWidthCm to largestRollWidthCm; anything else throws
// std::invalid_argument). The cloth's x extent, clothWidthMm, is the length
// of roll used rounded up to the centimetre; clothLengthMm is the roll's
// width. The notes go with panel A and say the cloth to buy.
CuttingPattern layOutOnRoll(const CuttingPattern& pattern, int rollWidthCm);

// The length of roll (mm) the best arrangement of panel A and the two pairs
// of triangles takes, each as the rectangle round it, in any order and
// turn: the layout is never longer.
double rectangleArrangementLengthMm(const CuttingPattern& pattern, int rollWidthCm);

}  // namespace tarvel
