#pragma once
// The words on each piece: the letters of the sail dimensions beside the
// edges they name, and the piece's name, count and panel A height where
// the largest block of them fits clear of the letters.

#include <string>

#include "kite_dimensions.h"
#include "pattern_piece.h"

namespace tarvel {

// `heightText` is panel A's height as the pattern writes it; `letterHeight`
// the one capital height of every edge letter.
void labelPanelA(PatternPiece& piece, const KiteDimensions& dimensions, const std::string& heightText,
                 double letterHeight);

// A triangle's three edges, in the order of its sewing outline: the letter
// of each, and the length to write beside it in cm, 0 for the hypotenuse
// (it is what the two legs make it, which the engine's rounded diagonal is
// not quite).
struct TriangleEdges {
    char letters[3];
    double lengthsCm[3];
};

// `flipped` for the left panel's pieces, cut from the right one's shape
// turned over.
void labelTriangle(PatternPiece& piece, const TriangleEdges& edges, const std::string& heightText, bool flipped,
                   double letterHeight);

}  // namespace tarvel
