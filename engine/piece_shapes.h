#pragma once
// The shapes of the sail's pieces at true size, before they are laid out
// on the cloth: each sewing line, its cutting line at its edges' allowances,
// and the marks sewn to. Millimetres, y growing upward.

#include "kite_dimensions.h"
#include "pattern_piece.h"

namespace tarvel {

// Panel A with its bottom left corner at the origin, the leading edge on top.
PatternPiece makePanelA(const KiteDimensions& dimensions, const Allowances& allowances);
// The upper triangle of the right B panel: the right angle at the seam's
// point on the tip line (the origin), the tip to the right, the top corner up.
PatternPiece makeUpperBRight(const KiteDimensions& dimensions, const Allowances& allowances);
// The lower triangle of the right B panel: the bottom corner at the origin,
// the right angle at the seam's point on the tip line above it.
PatternPiece makeLowerBRight(const KiteDimensions& dimensions, const Allowances& allowances);

// The piece moved by `by`, its lines and marks (its words are placed later).
void movePiece(PatternPiece& piece, PatternPoint by);
// A half turn about `centre`: the piece of the other side's panel as it lies
// upside down in the layout (flipped top for bottom, it is that panel's piece).
PatternPiece halfTurn(const PatternPiece& piece, PatternPoint centre);

}  // namespace tarvel
