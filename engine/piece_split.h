#pragma once
// A piece wider than the roll in every turn, cut into parts that fit: the
// joins run straight along the weave, across the piece at even steps, each
// sewn as a seam. Every part's sewing outline is the piece's between two
// joins, so that together they are the piece; each part has the seam
// allowance along its joins, notches that match its neighbour's, and a name
// that says which part it is and what it joins.

#include <string>
#include <vector>

#include "pattern_piece.h"

namespace tarvel {

// "Upper B panel, right, part 2 of 3: join to parts 1 and 3"; parts count from 1.
std::string partName(const std::string& pieceName, int part, int parts);

// The piece cut along lines of constant y into the fewest parts of equal
// height whose cutting outlines each span no more than `widthMm` in y.
// Nothing when no number of parts does (a roll narrower than the
// allowances). One part, the piece as it is, when it already fits.
std::vector<PatternPiece> splitAcross(const PatternPiece& piece, double widthMm, const Allowances& allowances);

}  // namespace tarvel
