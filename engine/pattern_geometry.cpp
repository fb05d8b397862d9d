#include "pattern_geometry.h"

#include <algorithm>
#include <stdexcept>

namespace tarvel {

namespace {

// Where a line from `a` to `b` lies against the point `p`: positive on the
// left, negative on the right, zero on the line.
double side(PatternPoint a, PatternPoint b, PatternPoint p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool segmentsMeet(PatternPoint a, PatternPoint b, PatternPoint c, PatternPoint d) {
    const double abc = side(a, b, c), abd = side(a, b, d), cda = side(c, d, a), cdb = side(c, d, b);
    if (((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0))) return true;
    // Touching: an end on the other segment.
    auto onSegment = [](PatternPoint p, PatternPoint q, PatternPoint r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (abc == 0 && onSegment(a, b, c)) || (abd == 0 && onSegment(a, b, d)) || (cda == 0 && onSegment(c, d, a)) ||
           (cdb == 0 && onSegment(c, d, b));
}

// Even-odd rule: a ray to the right crosses the outline an odd number of times.
bool polygonContains(const std::vector<PatternPoint>& polygon, PatternPoint p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PatternPoint a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

// An edge's line moved outward: the points p (relative to a corner on the
// edge) with dot(p, normal) == distance.
struct OffsetLine {
    PatternPoint normal;
    double distance = 0;
};

double cross(PatternPoint a, PatternPoint b) { return a.x * b.y - a.y * b.x; }

// Where the moved lines of the edges before and after a corner meet,
// relative to the corner.
PatternPoint mitre(const OffsetLine& before, const OffsetLine& after) {
    const double det = cross(before.normal, after.normal);
    if (std::abs(det) < 1e-12) throw std::invalid_argument("a polygon edge turns straight back or runs straight on");
    return PatternPoint{before.distance * after.normal.y - after.distance * before.normal.y,
                        after.distance * before.normal.x - before.distance * after.normal.x} *
           (1 / det);
}

// The foot of the corner on the line: where the edge's cutting line ends
// square across from the sewing corner.
PatternPoint foot(const OffsetLine& line) { return line.normal * line.distance; }

// The cutting line's vertices at one corner, relative to it: the mitre when
// it lies within reach (twice the larger allowance), else the two ends of a
// cut across the corner. Along each moved line, `toward` points from the
// cutting edge to the corner's side; where the mitre lies that way on both
// lines (every corner up to a right angle), the cut runs between the lines'
// points at the reach: a chord of the circle of that radius, so no point of
// it lies farther, square to the bisector when the allowances are equal.
// Where an obtuse corner meets a wide and a narrow allowance, the mitre runs
// off along the wide one's line, beyond any reach; there the cut steps from
// one line's foot to the other's, never farther than the larger allowance.
std::vector<PatternPoint> cornerOfCut(const OffsetLine& before, const OffsetLine& after) {
    const PatternPoint meet = mitre(before, after);
    const double reach = 2 * std::max(before.distance, after.distance);
    if (length(meet) <= reach + 1e-9) return {meet};
    const PatternPoint towardBefore{-before.normal.y, before.normal.x}, towardAfter{after.normal.y, -after.normal.x};
    if (dot(meet - foot(before), towardBefore) <= 0 || dot(meet - foot(after), towardAfter) <= 0)
        return {foot(before), foot(after)};
    auto run = [reach](const OffsetLine& line) {
        return std::sqrt(std::max(0.0, reach * reach - line.distance * line.distance));
    };
    return {foot(before) + towardBefore * run(before), foot(after) + towardAfter * run(after)};
}

}  // namespace

std::vector<PatternPoint> allowanceOutline(const std::vector<PatternPoint>& polygon,
                                           const std::vector<double>& distances) {
    const std::size_t n = polygon.size();
    if (n < 3) throw std::invalid_argument("a polygon needs at least three vertices");
    if (distances.size() != n) throw std::invalid_argument("one allowance per edge of the polygon");
    std::vector<PatternPoint> outline;
    outline.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const OffsetLine before{outwardNormal(vertex(polygon, i + n - 1), polygon[i]), distances[(i + n - 1) % n]};
        const OffsetLine after{outwardNormal(polygon[i], vertex(polygon, i + 1)), distances[i]};
        for (PatternPoint p : cornerOfCut(before, after)) outline.push_back(polygon[i] + p);
    }
    return outline;
}

bool polygonMeetsRect(const std::vector<PatternPoint>& polygon, const PatternRect& rect) {
    if (polygon.empty()) return false;
    for (PatternPoint p : polygon)
        if (rect.contains(p)) return true;
    const PatternPoint corners[4] = {
        {rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}, {rect.left, rect.top}};
    // The rect wholly inside the polygon.
    if (polygonContains(polygon, corners[0])) return true;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PatternPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        for (int k = 0; k < 4; ++k)
            if (segmentsMeet(a, b, corners[k], corners[(k + 1) % 4])) return true;
    }
    return false;
}

PatternRect boundingRect(const PatternSegment& s) {
    return {std::min(s.from.x, s.to.x), std::min(s.from.y, s.to.y), std::max(s.from.x, s.to.x),
            std::max(s.from.y, s.to.y)};
}

}  // namespace tarvel
