#pragma once
// The words every drawing of the cutting pattern shares: its title and its
// figures as the pattern writes them.

#include <QString>

#include "cutting_pattern.h"

namespace tarvel {

// "Tarvel cutting pattern, panel A height 150 cm"
QString cuttingPatternTitle(const CuttingPattern& pattern);
// Panel A's height in whole cm, "150".
QString patternHeightText(const CuttingPattern& pattern);
// The seam allowance in cm with one decimal, "1.0".
QString patternSeamAllowanceText(const CuttingPattern& pattern);
// The hem allowance in cm with one decimal, "2.0".
QString patternHemAllowanceText(const CuttingPattern& pattern);

// Why there is no pattern, in the words the user is told.
QString patternProblemText(PatternProblem problem);

}  // namespace tarvel
