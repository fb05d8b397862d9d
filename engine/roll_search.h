#pragma once
// The search for the shortest layout along a roll: things of convex outline
// placed one by one, each at its lowest-left free place (least x along the
// roll, then least y across it), trying every order and every way each may
// lie while a budget of placements lasts, keeping the shortest. Convex
// outlines touch without overlapping where one lies on the edge of the
// region the other keeps its corner out of (their Minkowski sum).

#include <cstddef>
#include <vector>

#include "convex_polygon.h"
#include "piece_transform.h"

namespace tarvel {

// One way a thing may lie: turned so, its outline moved so that its lowest
// x and y are 0.
struct LayoutWay {
    PieceTurn turn;
    ConvexPolygon outline;
};

struct LayoutItem {
    std::vector<LayoutWay> ways;
    // An earlier item that lies every way as this one does: this one comes
    // after it, so that no order is tried twice. -1 for none.
    int sameAs = -1;
};

struct ItemPlacement {
    std::size_t way = 0;
    PatternPoint at;  // where the way's outline's origin lies
};

struct RollSearchResult {
    double lengthMm = 0;                    // the largest x of any outline placed
    std::vector<ItemPlacement> placements;  // one per item, in the items' order
    bool found = false;
};

// Every order and way are tried where there are at most this many items;
// beyond, each item in turn takes its best way and place.
constexpr std::size_t itemsTriedInEveryOrder = 6;

RollSearchResult searchRoll(const std::vector<LayoutItem>& items, double widthMm, std::size_t placementBudget);

}  // namespace tarvel
