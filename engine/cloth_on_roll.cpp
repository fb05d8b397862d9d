/*
 * Works out the cloth to buy for a laid-out pattern. The roll length comes from the layout's
 * clothWidthMm, the percent used compares the pieces' cutting areas with that length times the
 * roll width, and the text joins both.
 */
#include "cloth_on_roll.h"

#include <cmath>
#include <cstdio>

#include "convex_polygon.h"

namespace tarvel {

int rollLengthCm(const CuttingPattern& pattern) { return int(std::ceil(pattern.clothWidthMm / 10 - 1e-9)); }

int percentOfRollUsed(const CuttingPattern& pattern) {
    double cut = 0;
    for (const PatternPiece& piece : pattern.pieces) cut += std::abs(polygonArea(piece.cuttingOutline));
    const double roll = rollLengthCm(pattern) * 10.0 * pattern.rollWidthCm * 10.0;
    return roll > 0 ? int(std::floor(100 * cut / roll + 1e-9)) : 0;
}

std::string clothOnRollText(const CuttingPattern& pattern) {
    const int lengthCm = rollLengthCm(pattern);
    char metres[32];
    // 193 cm prints as 1.93.
    std::snprintf(metres, sizeof metres, "%d.%02d", lengthCm / 100, lengthCm % 100);
    return "Cloth: " + std::string(metres) + " m of a " + std::to_string(pattern.rollWidthCm) + " cm roll (" +
           std::to_string(percentOfRollUsed(pattern)) + " % used)";
}

}  // namespace tarvel
