#include "sewing_marks.h"

#include <algorithm>
#include <stdexcept>

namespace tarvel {

namespace {

// A span of a line, by the distance along it; empty when `to` < `from`.
struct LineSpan {
    double from = 0, to = -1;

    double length() const { return to - from; }
};

constexpr double unbounded = 1e12;

// Of the stretch `wanted` of the line through `origin` along the unit vector
// `along`, the part inside the convex, counter-clockwise polygon, its edges
// included.
LineSpan insideConvex(const std::vector<PatternPoint>& polygon, PatternPoint origin, PatternPoint along,
                      LineSpan wanted) {
    constexpr double onEdge = 1e-7;  // mm: a point this close to an edge lies on it
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PatternPoint from = polygon[i], to = vertex(polygon, i + 1);
        if (length(to - from) < 1e-12) continue;
        const PatternPoint outward = outwardNormal(from, to);
        // Inside this edge's line while beyond + rate * t <= 0.
        const double beyond = dot(origin - from, outward) - onEdge, rate = dot(along, outward);
        if (std::abs(rate) < 1e-12) {
            if (beyond > 0) return {};
        } else if (rate > 0) {
            wanted.to = std::min(wanted.to, -beyond / rate);
        } else {
            wanted.from = std::max(wanted.from, -beyond / rate);
        }
    }
    return wanted;
}

void requireConvex(const std::vector<PatternPoint>& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PatternPoint a = vertex(polygon, i + 1) - polygon[i], b = vertex(polygon, i + 2) - vertex(polygon, i + 1);
        if (a.x * b.y - a.y * b.x < -1e-9) throw std::logic_error("sewing marks: a cutting outline is not convex");
    }
}

double shortestEdge(const std::vector<PatternPoint>& polygon) {
    double shortest = unbounded;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        shortest = std::min(shortest, length(vertex(polygon, i + 1) - polygon[i]));
    return shortest;
}

// The grain line's frame: distances along the edge from its first vertex,
// and into the piece square across it.
struct EdgeFrame {
    PatternPoint origin, along, inward;

    PatternPoint at(double alongEdge, double across) const { return origin + along * alongEdge + inward * across; }
};

// The arrow's size, fixed before its place is looked for: the length of
// each stroke of its heads, which lean 20 degrees off the shaft, how far to
// each side of the shaft they spread, and how far it keeps from what it
// keeps clear of.
struct ArrowSize {
    double head = 0, halfWidth = 0, clearance = 0;
};

constexpr double headSine = 0.34202014332566873, headCosine = 0.93969262078590843;  // of 20 degrees

ArrowSize arrowSize(double head) { return {head, headSine * head, head / 3}; }

// The spans of the line `across` into the piece that the boxes take, the
// arrow's spread and its clearance included.
std::vector<LineSpan> spansTaken(const EdgeFrame& frame, double across, const ArrowSize& size,
                                 const std::vector<PatternRect>& keepClear) {
    std::vector<LineSpan> taken;
    const double reach = size.halfWidth + size.clearance;
    for (const PatternRect& box : keepClear) {
        LineSpan alongBox{unbounded, -unbounded}, acrossBox{unbounded, -unbounded};
        for (PatternPoint corner : {PatternPoint{box.left, box.bottom}, PatternPoint{box.right, box.bottom},
                                    PatternPoint{box.right, box.top}, PatternPoint{box.left, box.top}}) {
            const double t = dot(corner - frame.origin, frame.along), s = dot(corner - frame.origin, frame.inward);
            alongBox = {std::min(alongBox.from, t), std::max(alongBox.to, t)};
            acrossBox = {std::min(acrossBox.from, s), std::max(acrossBox.to, s)};
        }
        if (acrossBox.to >= across - reach && acrossBox.from <= across + reach)
            taken.push_back({alongBox.from - size.clearance, alongBox.to + size.clearance});
    }
    return taken;
}

// The longest part of `room` that no span of `taken` covers.
LineSpan longestFree(LineSpan room, std::vector<LineSpan> taken) {
    std::sort(taken.begin(), taken.end(), [](LineSpan a, LineSpan b) { return a.from < b.from; });
    LineSpan longest;
    double free = room.from;
    for (const LineSpan& t : taken) {
        const LineSpan before{free, std::min(t.from, room.to)};
        if (before.length() > longest.length()) longest = before;
        free = std::max(free, t.to);
    }
    if (room.to - free > longest.length()) longest = {free, room.to};
    return longest;
}

// Where the shaft may lie on the line `across` into the piece: the longest
// span of it inside the sewing line by a head's length, the arrow's spread
// included, that meets no box in `keepClear`.
LineSpan clearSpan(const PatternPiece& piece, const EdgeFrame& frame, double across, const ArrowSize& size,
                   const std::vector<PatternRect>& keepClear) {
    LineSpan room{-unbounded, unbounded};
    for (double side : {-size.halfWidth, 0.0, size.halfWidth})
        room = insideConvex(piece.sewingOutline, frame.at(0, across + side), frame.along, room);
    return longestFree({room.from + size.head, room.to - size.head}, spansTaken(frame, across, size, keepClear));
}

std::vector<PatternSegment> doubleArrow(const EdgeFrame& frame, double across, LineSpan shaft, double head) {
    const double back = headCosine * head, spread = headSine * head;
    const PatternPoint start = frame.at(shaft.from, across), end = frame.at(shaft.to, across);
    return {{start, end},
            {start, frame.at(shaft.from + back, across - spread)},
            {start, frame.at(shaft.from + back, across + spread)},
            {end, frame.at(shaft.to - back, across - spread)},
            {end, frame.at(shaft.to - back, across + spread)}};
}

}  // namespace

std::vector<PatternSegment> seamEndNotches(const PatternPiece& piece, const Allowances& allowances) {
    requireConvex(piece.cuttingOutline);
    const std::vector<PatternPoint>& sewing = piece.sewingOutline;
    const double fullLength = std::min(notchLengthMm, shortestEdge(sewing) / 10);
    std::vector<PatternSegment> notches;
    for (std::size_t edge = 0; edge < sewing.size(); ++edge) {
        if (piece.edgeKinds.at(edge) != EdgeKind::Seam) continue;
        const PatternPoint from = vertex(sewing, edge), to = vertex(sewing, edge + 1);
        const PatternPoint outward = outwardNormal(from, to);
        for (PatternPoint end : {from, to}) {
            const PatternPoint onCut = end + outward * allowances.seamMm;
            const LineSpan inside = insideConvex(piece.cuttingOutline, onCut, outward * -1, {0, fullLength});
            if (inside.to >= fullLength / 10) notches.push_back({onCut, onCut - outward * inside.to});
        }
    }
    return notches;
}

std::vector<PatternSegment> grainLine(const PatternPiece& piece, std::size_t edge,
                                      const std::vector<PatternRect>& keepClear) {
    const PatternPoint from = vertex(piece.sewingOutline, edge), to = vertex(piece.sewingOutline, edge + 1);
    const EdgeFrame frame{from, unit(to - from), outwardNormal(from, to) * -1};
    double depth = 0;  // how far the piece reaches in from the edge
    for (PatternPoint p : piece.sewingOutline) depth = std::max(depth, dot(p - from, frame.inward));
    const double longest = length(to - from) / 2;
    const ArrowSize size = arrowSize(std::min(grainArrowHeadMm, longest / 5));
    // Of the lines the arrow may lie on, the one with the longest clear
    // span (as long as it need be), the nearest the piece's middle.
    constexpr int lines = 48;
    double bestAcross = 0;
    LineSpan best;
    for (int i = 1; i < lines; ++i) {
        const double across = depth * i / lines;
        LineSpan clear = clearSpan(piece, frame, across, size, keepClear);
        if (clear.length() > longest) {
            const double middle = (clear.from + clear.to) / 2;
            clear = {middle - longest / 2, middle + longest / 2};
        }
        const bool longer = clear.length() > best.length() + 1e-6;
        const bool asLong = clear.length() > best.length() - 1e-6;
        if (longer || (asLong && std::abs(across - depth / 2) < std::abs(bestAcross - depth / 2)))
            best = clear, bestAcross = across;
    }
    if (!(best.length() > 0)) throw std::logic_error("sewing marks: no room on " + piece.name + " for its grain line");
    return doubleArrow(frame, bestAcross, best, std::min(size.head, best.length() / 3));
}

void addSewingMarks(PatternPiece& piece, const Allowances& allowances, std::size_t grainEdge,
                    const std::vector<PatternRect>& texts) {
    for (const PatternSegment& notch : seamEndNotches(piece, allowances)) piece.marks.push_back(notch);
    std::vector<PatternRect> keepClear = texts;
    for (const PatternSegment& mark : piece.marks) keepClear.push_back(boundingRect(mark));
    piece.grainLine = grainLine(piece, grainEdge, keepClear);
}

}  // namespace tarvel
