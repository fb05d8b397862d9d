#include "pattern_piece.h"

namespace tarvel {

void forEachText(const PatternPiece& piece, const TextVisitor& visit) {
    for (const PatternText& label : piece.labels) visit(label);
    for (const EdgeLetter& letter : piece.edgeLetters) visit(letter.text);
}

}  // namespace tarvel
