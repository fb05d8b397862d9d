#pragma once
// Moving a piece on the cloth the ways the weave allows: turned by quarter
// turns, turned over (the cloth is the same on both sides), moved. Every
// point of the piece goes with it: its outlines, its marks, its words.

#include "pattern_piece.h"

namespace tarvel {

// Turned over first (x to -x), then turned `quarterTurns` counter-clockwise
// about the origin.
struct PieceTurn {
    int quarterTurns = 0;  // 0 to 3
    bool mirrored = false;
};

PatternPoint turnPoint(PatternPoint p, PieceTurn turn);

// The piece turned, then moved by `by`. Its outlines stay counter-clockwise
// (turned over, they run the other way round and each edge's kind and
// letter follow their edge); its words stay readable, upright or reading
// upward.
void turnPiece(PatternPiece& piece, PieceTurn turn, PatternPoint by);

// A text turned and moved as its piece is.
void turnText(PatternText& text, PieceTurn turn, PatternPoint by);

}  // namespace tarvel
