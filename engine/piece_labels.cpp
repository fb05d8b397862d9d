#include "piece_labels.h"

#include <algorithm>
#include <stdexcept>

#include "kite_quantities.h"
#include "length_units.h"
#include "text_fitting.h"

namespace tarvel {

namespace {

// How far an upright box of the given half sizes reaches across a line
// with this unit normal.
double reachAcross(PatternPoint normal, TextExtent extent) {
    return std::abs(normal.x) * extent.halfWidth + std::abs(normal.y) * extent.halfHeight;
}

PatternPoint inwardNormal(const std::vector<PatternPoint>& outline, std::size_t edge) {
    return outwardNormal(vertex(outline, edge), vertex(outline, edge + 1)) * -1;
}

// "F = 150.0 cm": the letter the sail sheet names the dimension by (SailF
// is F) and its figure as the sheets show it and --dimensions prints it.
std::string edgeLabel(const KiteDimensions& d, Quantity length) {
    const KiteQuantity* quantity = kiteQuantityOf(length);
    const std::string name = quantity ? quantity->name : "";
    if (name.size() != 5 || name.compare(0, 4, "Sail") != 0)
        throw std::logic_error("edgeLabel: an edge is labelled with a sail dimension, not " + name);
    return name.substr(4) + " = " + quantityText(d, *quantity) + " cm";
}

// The label beside edge `edge`, just inside the piece, clear of the edge.
// Returns how far into the piece the label reaches from the edge.
double addEdgeLetter(PatternPiece& piece, const KiteDimensions& d, Quantity length, std::size_t edge, double height) {
    const PatternPoint from = vertex(piece.sewingOutline, edge), to = vertex(piece.sewingOutline, edge + 1);
    const PatternPoint inward = inwardNormal(piece.sewingOutline, edge);
    std::string text = edgeLabel(d, length);
    const char letter = text[0];
    const double reach = reachAcross(inward, textExtent(height, text.size(), laidOutText));
    const double gap = 0.5 * height;
    piece.edgeLetters.push_back({letter, edge, {(from + to) * 0.5 + inward * (gap + reach), height, std::move(text)}});
    return gap + 2 * reach;
}

std::vector<std::string> pieceLines(const PatternPiece& piece, const std::string& heightText, bool flipped) {
    std::vector<std::string> lines{piece.name, piece.countText, "Panel A height " + heightText + " cm"};
    if (flipped) lines.push_back("flip top for bottom");
    return lines;
}

// Of the points of a fine grid over the triangle, the one that allows the
// tallest block of `lines`, clear of each edge by `besideEdge`; and that
// height.
std::pair<PatternPoint, double> roomiestPoint(const std::vector<PatternPoint>& t, const double besideEdge[3],
                                              const std::vector<std::string>& lines) {
    const TextExtent unitBlock = textBlockExtent(lines, 1);
    PatternPoint inward[3];
    double blockReach[3];
    for (std::size_t edge = 0; edge < 3; ++edge) {
        inward[edge] = inwardNormal(t, edge);
        blockReach[edge] = reachAcross(inward[edge], unitBlock);
    }
    PatternPoint best = (t[0] + t[1] + t[2]) * (1.0 / 3);
    double bestHeight = 0;
    constexpr int steps = 24;
    for (int i = 1; i < steps; ++i)
        for (int j = 1; i + j < steps; ++j) {
            const PatternPoint centre =
                t[0] + (t[1] - t[0]) * (double(i) / steps) + (t[2] - t[0]) * (double(j) / steps);
            double height = largestTextHeight;
            for (std::size_t edge = 0; edge < 3; ++edge) {
                const double room = dot(centre - t[edge], inward[edge]) - besideEdge[edge];
                height = std::min(height, room / blockReach[edge]);
            }
            if (height > bestHeight) bestHeight = height, best = centre;
        }
    return {best, bestHeight};
}

}  // namespace

void labelPanelA(PatternPiece& piece, const KiteDimensions& d, const std::string& heightText, double letterHeight) {
    const PatternPoint bottomLeft = piece.sewingOutline[0];
    const double width = millimetres(d.SailB), height = millimetres(d.SailA);
    addEdgeLetter(piece, d, &KiteDimensions::SailA, 3, letterHeight);
    addEdgeLetter(piece, d, &KiteDimensions::SailB, 0, letterHeight);
    // The name in the part between the nose band and the tip line, clear of
    // the letter A at the middle of the left side.
    const double bandLine = height - millimetres(d.SailH);
    const double tipLine = std::max(height - millimetres(d.SailD), height / 2);
    const std::vector<std::string> lines = pieceLines(piece, heightText, false);
    const double textHeight = textHeightToFit(lines, 0.7 * width, 0.8 * (bandLine - tipLine));
    addTextBlock(piece.labels, lines, bottomLeft + PatternPoint{width / 2, (bandLine + tipLine) / 2}, textHeight);
}

void labelTriangle(PatternPiece& piece, const KiteDimensions& d, const TriangleEdges& edges,
                   const std::string& heightText, bool flipped, double letterHeight) {
    double besideEdge[3];
    for (std::size_t edge = 0; edge < 3; ++edge)
        besideEdge[edge] = addEdgeLetter(piece, d, edges.lengths[edge], edge, letterHeight);
    const std::vector<std::string> lines = pieceLines(piece, heightText, flipped);
    const auto [centre, height] = roomiestPoint(piece.sewingOutline, besideEdge, lines);
    addTextBlock(piece.labels, lines, centre, std::max(height, 0.0) * 0.9);
}

}  // namespace tarvel
