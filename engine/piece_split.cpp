#include "piece_split.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "convex_polygon.h"
#include "text_fitting.h"

namespace tarvel {

namespace {

constexpr int mostParts = 64;
constexpr std::size_t joinEdge = std::size_t(-1);

// A sewing outline with, for each edge, the piece's edge it lies along
// (joinEdge along a join).
struct TracedOutline {
    std::vector<PatternPoint> points;
    std::vector<std::size_t> fromEdge;
};

// What of the outline lies on the side of y = level that `keepAbove` says;
// the edge along the line is a join.
TracedOutline clipAtLevel(const TracedOutline& outline, double level, bool keepAbove) {
    auto inside = [&](PatternPoint p) { return keepAbove ? p.y >= level : p.y <= level; };
    TracedOutline kept;
    for (std::size_t i = 0; i < outline.points.size(); ++i) {
        const PatternPoint p = outline.points[i], q = vertex(outline.points, i + 1);
        const PatternPoint crossing = p + (q - p) * ((level - p.y) / (q.y - p.y));
        if (inside(p)) {
            kept.points.push_back(p);
            kept.fromEdge.push_back(outline.fromEdge[i]);
            if (!inside(q)) {
                kept.points.push_back(crossing);
                kept.fromEdge.push_back(joinEdge);
            }
        } else if (inside(q)) {
            kept.points.push_back(crossing);
            kept.fromEdge.push_back(outline.fromEdge[i]);
        }
    }
    // A corner on the line comes out twice: once is its place.
    for (std::size_t i = kept.points.size(); i-- > 0 && kept.points.size() > 3;)
        if (length(vertex(kept.points, i + 1) - kept.points[i]) < 1e-9) {
            kept.points.erase(kept.points.begin() + std::ptrdiff_t(i));
            kept.fromEdge.erase(kept.fromEdge.begin() + std::ptrdiff_t(i));
        }
    return kept;
}

// Across the join at its third and two thirds, from the cutting line to a
// little inside the sewing line: the neighbour's notches meet these.
void addJoinNotches(PatternPiece& part, PatternPoint from, PatternPoint to, double allowance) {
    const PatternPoint outward = outwardNormal(from, to);
    const double depth = std::min(5.0, length(to - from) / 20);
    for (double share : {1.0 / 3, 2.0 / 3}) {
        const PatternPoint at = from + (to - from) * share;
        part.marks.push_back({at + outward * allowance, at - outward * depth});
    }
}

// The mark's stretch between the levels, if any.
std::optional<PatternSegment> clipMark(PatternSegment s, double bottom, double top) {
    PatternPoint a = s.from, b = s.to;
    if (a.y > b.y) std::swap(a, b);
    if (b.y < bottom - 1e-9 || a.y > top + 1e-9) return std::nullopt;
    auto at = [&](double y) { return a + (b - a) * ((y - a.y) / (b.y - a.y)); };
    if (a.y < bottom) a = at(bottom);
    if (b.y > top) b = at(top);
    return PatternSegment{a, b};
}

PatternPoint centroid(const std::vector<PatternPoint>& polygon) {
    PatternPoint sum;
    for (PatternPoint p : polygon) sum = sum + p;
    return sum * (1.0 / double(polygon.size()));
}

void nameThePart(PatternPiece& part, const PatternPiece& piece, double nameHeight, int index, int parts) {
    part.name = partName(piece.name, index + 1, parts);
    const PatternRect box = boundingRect(part.sewingOutline);
    const double height = std::min(nameHeight, textHeightToFit({part.name}, 0.8 * box.width(), 0.3 * box.height()));
    part.labels.push_back({centroid(part.sewingOutline), height, part.name});
}

// The piece's words on this part: those centred between its levels (the
// first and last part take those beyond), an edge's letter only where the
// part keeps some of its edge. The piece's name gives way to the part's.
void shareWords(PatternPiece& part, const PatternPiece& piece, const TracedOutline& outline, double bottom,
                double top) {
    auto here = [&](PatternPoint p, bool first, bool last) { return (first || p.y >= bottom) && (last || p.y < top); };
    const PatternRect whole = boundingRect(piece.sewingOutline);
    const bool first = bottom <= whole.bottom + 1e-9, last = top >= whole.top - 1e-9;
    for (const PatternText& label : piece.labels)
        if (label.text != piece.name && here(label.centre, first, last)) part.labels.push_back(label);
    for (const EdgeLetter& letter : piece.edgeLetters) {
        const auto kept = std::find(outline.fromEdge.begin(), outline.fromEdge.end(), letter.edge);
        if (kept != outline.fromEdge.end() && here(letter.text.centre, first, last))
            part.edgeLetters.push_back({letter.letter, std::size_t(kept - outline.fromEdge.begin()), letter.text});
    }
}

PatternPiece partBetween(const PatternPiece& piece, double bottom, double top, const Allowances& allowances) {
    TracedOutline outline{piece.sewingOutline, {}};
    for (std::size_t i = 0; i < piece.sewingOutline.size(); ++i) outline.fromEdge.push_back(i);
    const PatternRect whole = boundingRect(piece.sewingOutline);
    if (bottom > whole.bottom + 1e-9) outline = clipAtLevel(outline, bottom, true);
    if (top < whole.top - 1e-9) outline = clipAtLevel(outline, top, false);
    PatternPiece part;
    part.countText = piece.countText;
    part.sewingOutline = outline.points;
    std::vector<double> distances;
    for (std::size_t i = 0; i < outline.points.size(); ++i) {
        const std::size_t from = outline.fromEdge[i];
        part.edgeKinds.push_back(from == joinEdge ? EdgeKind::Seam : piece.edgeKinds.at(from));
        distances.push_back(allowances.of(part.edgeKinds.back()));
        if (from == joinEdge) addJoinNotches(part, outline.points[i], vertex(outline.points, i + 1), allowances.seamMm);
    }
    part.cuttingOutline = allowanceOutline(part.sewingOutline, distances);
    for (const PatternSegment& mark : piece.marks)
        if (const auto kept = clipMark(mark, bottom, top)) part.marks.push_back(*kept);
    shareWords(part, piece, outline, bottom, top);
    return part;
}

double nameHeightOf(const PatternPiece& piece) {
    for (const PatternText& label : piece.labels)
        if (label.text == piece.name) return label.height;
    return largestTextHeight;
}

std::vector<PatternPiece> partsOf(const PatternPiece& piece, int parts, const Allowances& allowances) {
    const PatternRect whole = boundingRect(piece.sewingOutline);
    const double step = whole.height() / parts;
    std::vector<PatternPiece> result;
    for (int i = 0; i < parts; ++i) {
        const double bottom = whole.bottom + i * step, top = i + 1 == parts ? whole.top : bottom + step;
        result.push_back(partBetween(piece, bottom, top, allowances));
        nameThePart(result.back(), piece, nameHeightOf(piece), i, parts);
    }
    return result;
}

bool fitsAcross(const PatternPiece& piece, double widthMm) {
    return boundingRect(piece.cuttingOutline).height() <= widthMm + 1e-6;
}

}  // namespace

std::string partName(const std::string& pieceName, int part, int parts) {
    std::string joins;
    if (part > 1 && part < parts) joins = "parts " + std::to_string(part - 1) + " and " + std::to_string(part + 1);
    else joins = "part " + std::to_string(part == 1 ? 2 : parts - 1);
    return pieceName + ", part " + std::to_string(part) + " of " + std::to_string(parts) + ": join to " + joins;
}

std::vector<PatternPiece> splitAcross(const PatternPiece& piece, double widthMm, const Allowances& allowances) {
    if (fitsAcross(piece, widthMm)) return {piece};
    for (int parts = 2; parts <= mostParts; ++parts) {
        std::vector<PatternPiece> result = partsOf(piece, parts, allowances);
        if (std::all_of(result.begin(), result.end(), [&](const PatternPiece& p) { return fitsAcross(p, widthMm); }))
            return result;
    }
    return {};
}

}  // namespace tarvel
