#pragma once
// Points, segments, rectangles and the vector arithmetic of the cutting
// pattern, in millimetres with y growing upward.

#include <cmath>
#include <cstddef>
#include <vector>

namespace tarvel {

struct PatternPoint {
    double x = 0, y = 0;
};

struct PatternSegment {
    PatternPoint from, to;
};

struct PatternRect {
    double left = 0, bottom = 0, right = 0, top = 0;

    double width() const { return right - left; }
    double height() const { return top - bottom; }
    bool contains(PatternPoint p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    // Whether the two closed rects share a point, their edges included.
    bool meets(const PatternRect& other) const {
        return right >= other.left && left <= other.right && top >= other.bottom && bottom <= other.top;
    }
};

inline PatternPoint operator+(PatternPoint a, PatternPoint b) { return {a.x + b.x, a.y + b.y}; }
inline PatternPoint operator-(PatternPoint a, PatternPoint b) { return {a.x - b.x, a.y - b.y}; }
inline PatternPoint operator*(PatternPoint a, double k) { return {a.x * k, a.y * k}; }
inline double dot(PatternPoint a, PatternPoint b) { return a.x * b.x + a.y * b.y; }
inline double length(PatternPoint a) { return std::hypot(a.x, a.y); }
inline PatternPoint unit(PatternPoint a) { return a * (1 / length(a)); }

// The outward normal of an edge of a counter-clockwise polygon.
inline PatternPoint outwardNormal(PatternPoint from, PatternPoint to) {
    const PatternPoint d = unit(to - from);
    return {d.y, -d.x};
}

// Vertex i of a closed polygon, counting on past the last to the first.
inline PatternPoint vertex(const std::vector<PatternPoint>& polygon, std::size_t i) {
    return polygon[i % polygon.size()];
}

// The cutting line round a convex, counter-clockwise sewing line: edge i
// moved outward by distances[i] (0 leaves it where it is). A corner is
// mitred where the edges' moved lines meet, unless that point lies farther
// from the sewing corner than twice the larger of the two distances: a point
// that far cannot be folded or hemmed, frays and hides the corner. Such a
// corner is cut off instead (two vertices where the mitre was one), no point
// of the cut farther than that reach: see cornerOfCut. Up to a right angle
// the outline stays convex; an obtuse corner between a wide and a narrow
// allowance may step inward, and the outline stays simple.
std::vector<PatternPoint> allowanceOutline(const std::vector<PatternPoint>& polygon,
                                           const std::vector<double>& distances);

// Whether the closed polygon, inside and edges, has any point in the rect.
bool polygonMeetsRect(const std::vector<PatternPoint>& polygon, const PatternRect& rect);

// The smallest rect holding the segment.
PatternRect boundingRect(const PatternSegment& s);

}  // namespace tarvel
