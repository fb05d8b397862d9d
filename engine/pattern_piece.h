#pragma once
// One piece of the sail's cutting pattern: its sewing and cutting lines,
// its marks and its words.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "pattern_geometry.h"
#include "pattern_text.h"

namespace tarvel {

// The pieces of the sail, in the order CuttingPattern::pieces holds them
// (the order in which every pattern file lists them).
enum class PieceId { PanelA, UpperBRight, UpperBLeft, LowerBRight, LowerBLeft };

// The letter of a sail dimension beside the piece's edge that it names.
struct EdgeLetter {
    char letter = 0;
    std::size_t edge = 0;  // sewing edge from vertex `edge` to the next one
    PatternText text;      // "F = 150.0 cm": the letter and the figure the sheets show
};

struct PatternPiece {
    std::string name;       // "Panel A", "Upper B panel, right", ...
    std::string countText;  // "cut 1"
    // Closed polygons, counter-clockwise, the last vertex joined to the first.
    // Cutting edge i is sewing edge i moved outward by the seam allowance.
    std::vector<PatternPoint> sewingOutline;
    std::vector<PatternPoint> cuttingOutline;
    std::vector<PatternSegment> marks;  // nose band, darts, ties, notches
    std::vector<PatternText> labels;    // name, count, panel A height, ...
    std::vector<EdgeLetter> edgeLetters;
};

using TextVisitor = std::function<void(const PatternText&)>;

// Every text of the piece, in the order every drawing of it writes them:
// its labels, then its edge letters.
void forEachText(const PatternPiece& piece, const TextVisitor& visit);

}  // namespace tarvel
