#pragma once
// Convex polygons for laying pieces out: the hull round a piece, the region a
// piece's corner must keep out of so as not to overlap another (their
// Minkowski sum), and the area two of them share. Counter-clockwise, the last
// vertex joined to the first, millimetres.

#include <vector>

#include "pattern_geometry.h"

namespace tarvel {

using ConvexPolygon = std::vector<PatternPoint>;

// The smallest convex polygon holding every point, counter-clockwise,
// without collinear vertices.
ConvexPolygon convexHull(std::vector<PatternPoint> points);

// Every point a + b of a in `a` and b in `b`.
ConvexPolygon minkowskiSum(const ConvexPolygon& a, const ConvexPolygon& b);

// The polygon turned through a half turn about the origin: every point -p.
ConvexPolygon negated(const ConvexPolygon& polygon);

// Whether p lies inside the polygon by more than `margin` from every edge
// (a point on an edge, or just off it, is not inside).
bool strictlyInside(const ConvexPolygon& polygon, PatternPoint p, double margin);

// Signed area of a simple polygon: positive when counter-clockwise.
double polygonArea(const std::vector<PatternPoint>& polygon);

// The part of `subject` (any simple polygon) on the left of the line from
// `a` to `b`; clipping by each edge of a convex polygon in turn leaves what
// lies in both.
std::vector<PatternPoint> clipToLeftOf(const std::vector<PatternPoint>& subject, PatternPoint a, PatternPoint b);

// The area two convex polygons share (0 when they only touch).
double sharedArea(const ConvexPolygon& a, const ConvexPolygon& b);

// The rect round the points.
PatternRect boundingRect(const std::vector<PatternPoint>& points);

}  // namespace tarvel
