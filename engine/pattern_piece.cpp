/*
 * Passes a piece's texts and mark lines to a visitor in one fixed order, labels before edge
 * letters and marks before grain-line strokes.
 */
#include "pattern_piece.h"

namespace tarvel {

void forEachText(const PatternPiece& piece, const TextVisitor& visit) {
    for (const PatternText& label : piece.labels) visit(label);
    for (const EdgeLetter& letter : piece.edgeLetters) visit(letter.text);
}

void forEachMark(const PatternPiece& piece, const MarkVisitor& visit) {
    for (const PatternSegment& mark : piece.marks) visit(mark);
    for (const PatternSegment& stroke : piece.grainLine) visit(stroke);
}

}  // namespace tarvel
