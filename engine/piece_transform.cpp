#include "piece_transform.h"

#include <algorithm>

namespace tarvel {

namespace {

// Vertex i of the outline reversed is vertex n - 1 - i, so its edge i (to
// vertex i + 1) is the old edge n - 2 - i.
std::size_t reversedEdge(std::size_t edge, std::size_t vertices) { return (2 * vertices - 2 - edge) % vertices; }

void reverseEdges(PatternPiece& piece) {
    const std::size_t n = piece.sewingOutline.size();
    std::reverse(piece.sewingOutline.begin(), piece.sewingOutline.end());
    std::reverse(piece.cuttingOutline.begin(), piece.cuttingOutline.end());
    std::vector<EdgeKind> kinds(n);
    for (std::size_t i = 0; i < n; ++i) kinds[reversedEdge(i, n)] = piece.edgeKinds.at(i);
    piece.edgeKinds = std::move(kinds);
    for (EdgeLetter& letter : piece.edgeLetters) letter.edge = reversedEdge(letter.edge, n);
}

}  // namespace

PatternPoint turnPoint(PatternPoint p, PieceTurn turn) {
    if (turn.mirrored) p.x = -p.x;
    for (int i = 0; i < turn.quarterTurns % 4; ++i) p = {-p.y, p.x};
    return p;
}

void turnText(PatternText& text, PieceTurn turn, PatternPoint by) {
    text.centre = turnPoint(text.centre, turn) + by;
    // Turned over, a line still reads along its own axis; a half turn reads
    // the same way round.
    text.quarterTurns = (text.quarterTurns + turn.quarterTurns) % 2;
}

void turnPiece(PatternPiece& piece, PieceTurn turn, PatternPoint by) {
    auto f = [turn, by](PatternPoint p) { return turnPoint(p, turn) + by; };
    for (PatternPoint& p : piece.sewingOutline) p = f(p);
    for (PatternPoint& p : piece.cuttingOutline) p = f(p);
    for (PatternSegment& s : piece.marks) s = {f(s.from), f(s.to)};
    for (PatternSegment& s : piece.grainLine) s = {f(s.from), f(s.to)};
    for (PatternText& label : piece.labels) turnText(label, turn, by);
    for (EdgeLetter& letter : piece.edgeLetters) turnText(letter.text, turn, by);
    if (turn.mirrored) reverseEdges(piece);
}

}  // namespace tarvel
