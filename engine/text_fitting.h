#pragma once
// Blocks of lines of pattern text: stacked one under the other, centred,
// and sized to fit a given room. Lines stand 1.9 capital heights apart; a
// line is as wide as laidOutText takes it.

#include <string>
#include <vector>

#include "pattern_text.h"

namespace tarvel {

constexpr double textLineSpacing = 1.9;
// No text of the pattern is taller than this, however large the piece.
constexpr double largestTextHeight = 50;

// The half sizes of a block of `lines` with capitals `height` tall.
TextExtent textBlockExtent(const std::vector<std::string>& lines, double height);

// The tallest text whose block fits a room of the given size.
double textHeightToFit(const std::vector<std::string>& lines, double width, double height);

// The lines, one under the other, the block centred on `centre`.
void addTextBlock(std::vector<PatternText>& texts, const std::vector<std::string>& lines, PatternPoint centre,
                  double height);

}  // namespace tarvel
