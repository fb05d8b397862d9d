#pragma once
// The cloth to buy for a pattern laid out on a roll: the length used, in
// whole centimetres, and how much of it the pieces take.

#include <string>

#include "cutting_pattern.h"

namespace tarvel {

// The length of roll the layout takes, rounded up to the centimetre (the
// layout's clothWidthMm already is).
int rollLengthCm(const CuttingPattern& pattern);

// The pieces' cutting area over the roll's width times that length, as a
// whole percent rounded down: it never claims cloth as used that is not.
int percentOfRollUsed(const CuttingPattern& pattern);

// "Cloth: 1.93 m of a 150 cm roll (78 % used)".
std::string clothOnRollText(const CuttingPattern& pattern);

}  // namespace tarvel
