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

}  // namespace

std::vector<PatternPoint> mitredOffset(const std::vector<PatternPoint>& polygon, double distance) {
    const std::size_t n = polygon.size();
    if (n < 3) throw std::invalid_argument("a polygon needs at least three vertices");
    std::vector<PatternPoint> offset;
    offset.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const PatternPoint before = outwardNormal(vertex(polygon, i + n - 1), polygon[i]);
        const PatternPoint after = outwardNormal(polygon[i], vertex(polygon, i + 1));
        // The corner moves along the sum of the normals, as far as it takes
        // to be `distance` from both edges' lines.
        const double join = 1 + dot(before, after);
        if (join < 1e-12) throw std::invalid_argument("a polygon edge turns straight back");
        offset.push_back(polygon[i] + (before + after) * (distance / join));
    }
    return offset;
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

}  // namespace tarvel
