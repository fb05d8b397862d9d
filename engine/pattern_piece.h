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

// What a sewing edge is sewn as: a seam to the neighbouring piece, or a hem
// round the sail's outer edge (it carries the perimeter line). Each kind has
// its own allowance.
enum class EdgeKind { Seam, Hem };

// The cloth beyond the sewing line, per kind of edge.
struct Allowances {
    double seamMm = 0;
    double hemMm = 0;

    double of(EdgeKind kind) const { return kind == EdgeKind::Seam ? seamMm : hemMm; }
};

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
    // The cutting line runs along each sewing edge at its kind's allowance,
    // its corners kept close (allowanceOutline).
    std::vector<PatternPoint> sewingOutline;
    std::vector<EdgeKind> edgeKinds;  // of sewing edge i, from vertex i to the next
    std::vector<PatternPoint> cuttingOutline;
    std::vector<PatternSegment> marks;      // nose band, darts, ties, notches
    std::vector<PatternSegment> grainLine;  // a double arrow along the weave: shaft, then heads
    std::vector<PatternText> labels;    // name, count, panel A height, ...
    std::vector<EdgeLetter> edgeLetters;
};

using TextVisitor = std::function<void(const PatternText&)>;
using MarkVisitor = std::function<void(const PatternSegment&)>;

// Every mark line of the piece as every drawing of it draws them: its marks,
// then its grain line.
void forEachMark(const PatternPiece& piece, const MarkVisitor& visit);

// Every text of the piece, in the order every drawing of it writes them:
// its labels, then its edge letters.
void forEachText(const PatternPiece& piece, const TextVisitor& visit);

}  // namespace tarvel
