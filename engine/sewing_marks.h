#pragma once
// The marks a sewer matches the pieces by and lays them on the cloth by,
// drawn as short lines with the piece's other marks (never cut into the
// outline): a notch across the cutting line at both ends of every seam, and
// a grain line, a double arrow along one of the piece's sewing edges.

#include <cstddef>
#include <vector>

#include "pattern_geometry.h"
#include "pattern_piece.h"

namespace tarvel {

// How long a notch runs in from the cutting line, at most.
constexpr double notchLengthMm = 10;
// How long each head of a grain line's arrow is, at most.
constexpr double grainArrowHeadMm = 15;

// At each end of every seam, a notch from the cutting line square across it
// into the cloth: where the seam's sewing line ends. It is notchLengthMm long,
// shorter on a small piece or where an acute corner leaves less cloth; where
// that is under a millimetre (an acute corner without allowance), the corner
// itself shows the end and there is no notch. The piece's cutting outline
// must be convex (every corner of the sail's pieces is a right angle or less).
std::vector<PatternSegment> seamEndNotches(const PatternPiece& piece, const Allowances& allowances);

// A double arrow parallel to sewing edge `edge`: its shaft, then the two
// strokes of the head at one end, then those at the other. It lies inside
// the sewing line, clear of every box in `keepClear`, as long as the room
// there allows up to half the edge's length. Throws std::logic_error when
// the piece has no room for it.
std::vector<PatternSegment> grainLine(const PatternPiece& piece, std::size_t edge,
                                      const std::vector<PatternRect>& keepClear);

// The piece's notches, added to its marks, and its grain line. The grain
// line keeps clear of `texts` (as drawn at most) and of the piece's marks.
void addSewingMarks(PatternPiece& piece, const Allowances& allowances, std::size_t grainEdge,
                    const std::vector<PatternRect>& texts);

}  // namespace tarvel
