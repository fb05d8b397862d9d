/*
 * Sizes and places centred blocks of text lines: a block's half width comes from its longest line
 * and its half height from its line count, and the block's sizes at height 1 set the largest
 * height that fits a room.
 */
#include "text_fitting.h"

#include <algorithm>

namespace tarvel {

namespace {

std::size_t longestLine(const std::vector<std::string>& lines) {
    // Starts at 1, so a block whose lines are all empty still counts as one character wide.
    std::size_t longest = 1;
    for (const std::string& line : lines) longest = std::max(longest, line.size());
    return longest;
}

}  // namespace

TextExtent textBlockExtent(const std::vector<std::string>& lines, double height) {
    return {textExtent(height, longestLine(lines), laidOutText).halfWidth,
            textLineSpacing * double(lines.size()) * height / 2};
}

double textHeightToFit(const std::vector<std::string>& lines, double width, double height) {
    const TextExtent unitBlock = textBlockExtent(lines, 1);
    return std::min({width / (2 * unitBlock.halfWidth), height / (2 * unitBlock.halfHeight), largestTextHeight});
}

void addTextBlock(std::vector<PatternText>& texts, const std::vector<std::string>& lines, PatternPoint centre,
                  double height) {
    // Baselines step down by spacing × height from the top, which centres the block on centre.y:
    // three lines at height 10 stand at y + 19, y and y − 19.
    const double top = centre.y + (lines.size() - 1) * textLineSpacing * height / 2;
    for (std::size_t i = 0; i < lines.size(); ++i)
        texts.push_back({{centre.x, top - i * textLineSpacing * height}, height, lines[i]});
}

}  // namespace tarvel
