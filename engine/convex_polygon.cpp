/*
 * Works on point vectors taken counter-clockwise, so the cross product's sign tells which side of
 * an edge a point lies on: positive is the inside. convexHull underlies minkowskiSum, which hulls
 * every pairwise vertex sum, and sharedArea clips one polygon by each edge of the other with
 * clipToLeftOf, then measures what is left with polygonArea.
 */
#include "convex_polygon.h"

#include <algorithm>
#include <cmath>

namespace tarvel {

namespace {

// Twice the signed area of triangle o, a, b: for o (0,0), a (1,0), b (0,1) it is 1, positive since
// b lies left of the line from o to a.
double cross(PatternPoint o, PatternPoint a, PatternPoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

// Andrew's monotone chain.
ConvexPolygon convexHull(std::vector<PatternPoint> points) {
    std::sort(points.begin(), points.end(),
              [](PatternPoint a, PatternPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    ConvexPolygon hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 1e-9) --k;
        hull[k++] = points[i];
    }
    // The upper chain runs back from the next-to-last point; lower keeps its pops off the finished
    // lower chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 1e-9) --k;
        hull[k++] = points[i];
    }
    // The last point repeats the first. Three collinear points leave just the two ends.
    hull.resize(k - 1);
    return hull;
}

ConvexPolygon minkowskiSum(const ConvexPolygon& a, const ConvexPolygon& b) {
    std::vector<PatternPoint> sums;
    sums.reserve(a.size() * b.size());
    for (PatternPoint p : a)
        for (PatternPoint q : b) sums.push_back(p + q);
    return convexHull(std::move(sums));
}

ConvexPolygon negated(const ConvexPolygon& polygon) {
    ConvexPolygon result;
    for (PatternPoint p : polygon) result.push_back(p * -1);
    return result;
}

bool strictlyInside(const ConvexPolygon& polygon, PatternPoint p, double margin) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PatternPoint a = polygon[i], b = vertex(polygon, i + 1);
        if (cross(a, b, p) <= margin * length(b - a)) return false;
    }
    return polygon.size() >= 3;
}

double polygonArea(const std::vector<PatternPoint>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PatternPoint a = polygon[i], b = vertex(polygon, i + 1);
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Sutherland-Hodgman against one line.
std::vector<PatternPoint> clipToLeftOf(const std::vector<PatternPoint>& subject, PatternPoint a, PatternPoint b) {
    std::vector<PatternPoint> kept;
    for (std::size_t i = 0; i < subject.size(); ++i) {
        const PatternPoint p = subject[i], q = vertex(subject, i + 1);
        const double sp = cross(a, b, p), sq = cross(a, b, q);
        if (sp >= 0) kept.push_back(p);
        // An edge that strictly crosses the line adds the crossing point at t = sp/(sp - sq): sp 2
        // and sq -1 put it two thirds of the way along.
        if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) kept.push_back(p + (q - p) * (sp / (sp - sq)));
    }
    return kept;
}

double sharedArea(const ConvexPolygon& a, const ConvexPolygon& b) {
    std::vector<PatternPoint> common = a;
    for (std::size_t i = 0; i < b.size() && !common.empty(); ++i) common = clipToLeftOf(common, b[i], vertex(b, i + 1));
    return common.size() < 3 ? 0 : std::abs(polygonArea(common));
}

PatternRect boundingRect(const std::vector<PatternPoint>& points) {
    PatternRect rect{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (PatternPoint p : points) {
        rect.left = std::min(rect.left, p.x);
        rect.bottom = std::min(rect.bottom, p.y);
        rect.right = std::max(rect.right, p.x);
        rect.top = std::max(rect.top, p.y);
    }
    return rect;
}

}  // namespace tarvel
