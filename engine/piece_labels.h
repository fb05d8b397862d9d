#pragma once
// The words on each piece: the letters of the sail dimensions beside the
// edges they name, each with the figure the sheets show for it, and the
// piece's name, count and panel A height where the largest block of them
// fits clear of the letters.

#include <string>

#include "kite_dimensions.h"
#include "pattern_piece.h"

namespace tarvel {

// `heightText` is panel A's height as the pattern writes it; `letterHeight`
// the one capital height of every edge letter.
void labelPanelA(PatternPiece& piece, const KiteDimensions& dimensions, const std::string& heightText,
                 double letterHeight);

// A triangle's three edges, in the order of its sewing outline: the sail
// dimension each one is. The hypotenuse is drawn as long as the two legs
// make it, which the engine's rounded diagonal is not quite; its label still
// shows the engine's figure, so that the pattern, the sheets and the command
// line give one figure per edge.
struct TriangleEdges {
    Quantity lengths[3];
};

// `flipped` for the left panel's pieces, cut from the right one's shape
// turned over.
void labelTriangle(PatternPiece& piece, const KiteDimensions& dimensions, const TriangleEdges& edges,
                   const std::string& heightText, bool flipped, double letterHeight);

}  // namespace tarvel
