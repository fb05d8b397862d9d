/*
 * Finds the shortest run of roll that a set of convex outlines fits in, by a depth-first search
 * with pruning. RollSearch places items one at a time. For each item and way, lowestLeftPlace
 * turns each recently placed outline into the region of origins the new outline may not take (a
 * Minkowski sum with the new outline turned back). It gathers candidate points from those regions'
 * corners and crossings and takes the free one with the least x, then the least y. A branch is
 * dropped once its reach is no shorter than the best full layout. The search ends when the
 * placement budget is spent, but only after a layout exists.
 */
#include "roll_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace tarvel {

namespace {

// Tolerance used both on crossing fractions and on coordinates in mm, so that a point on a
// region's edge or on a bound counts as free rather than blocked.
constexpr double slack = 1e-6;
// The outlines placed last that a new one is fitted among; it goes beyond
// every earlier one, so that a long row of parts costs no more per part.
constexpr std::size_t outlinesFittedAmong = 8;

struct Placed {
    ConvexPolygon outline;
    PatternRect box;
};

// The crossing of segments ab and cd: t and u are the fractions along each, found from cross
// products with r and s. Near-parallel segments give no crossing, and a crossing just past an end,
// within slack, still counts, so that corners where edges meet are not lost.
bool crossingPoint(PatternPoint a, PatternPoint b, PatternPoint c, PatternPoint d, PatternPoint& at) {
    const PatternPoint r = b - a, s = d - c;
    const double denominator = r.x * s.y - r.y * s.x;
    if (std::abs(denominator) < 1e-12) return false;
    const double t = ((c.x - a.x) * s.y - (c.y - a.y) * s.x) / denominator;
    const double u = ((c.x - a.x) * r.y - (c.y - a.y) * r.x) / denominator;
    if (t < -slack || t > 1 + slack || u < -slack || u > 1 + slack) return false;
    at = a + r * t;
    return true;
}

// The places to try: where the regions' edges meet each other or the
// roll's bounds, and their corners. The lowest-left free place is one.
std::vector<PatternPoint> candidatePlaces(const std::vector<ConvexPolygon>& regions, double left, double top) {
    // The two corners of the allowed strip at x = left are always candidates, so the first outline
    // on an empty roll goes to (left, 0).
    std::vector<PatternPoint> places{{left, 0}, {left, top}};
    std::vector<PatternSegment> edges;
    for (const ConvexPolygon& region : regions)
        for (std::size_t i = 0; i < region.size(); ++i) {
            places.push_back(region[i]);
            edges.push_back({region[i], vertex(region, i + 1)});
        }
    const std::vector<PatternSegment> bounds{
        {{left, 0}, {left, top}}, {{left, 0}, {1e12, 0}}, {{left, top}, {1e12, top}}};
    PatternPoint at;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (const PatternSegment& bound : bounds)
            if (crossingPoint(edges[i].from, edges[i].to, bound.from, bound.to, at)) places.push_back(at);
        for (std::size_t j = i + 1; j < edges.size(); ++j)
            if (crossingPoint(edges[i].from, edges[i].to, edges[j].from, edges[j].to, at)) places.push_back(at);
    }
    return places;
}

// Where the outline's origin goes: the least x, then the least y, at which
// it lies on the roll clear of everything placed.
PatternPoint lowestLeftPlace(const ConvexPolygon& outline, const std::vector<Placed>& placed, double widthMm) {
    const PatternRect size = boundingRect(outline);
    // Each way's outline has 0 as its lowest y, so an origin y from 0 to top keeps the outline
    // across the roll: for a 1500 mm roll and an outline 400 mm high, top is 1100.
    const double top = widthMm - size.top;
    std::vector<const Placed*> near;
    for (const Placed& p : placed) near.push_back(&p);
    // Placed outlines are sorted by right edge, furthest first. Each one dropped only raises left
    // to its right edge, so the new outline lies past it; with 10 placed, the two that end nearest
    // x = 0 set left.
    std::sort(near.begin(), near.end(), [](const Placed* a, const Placed* b) { return a->box.right > b->box.right; });
    double left = 0;
    if (near.size() > outlinesFittedAmong) {
        for (std::size_t i = outlinesFittedAmong; i < near.size(); ++i) left = std::max(left, near[i]->box.right);
        near.resize(outlinesFittedAmong);
    }
    std::vector<ConvexPolygon> regions;
    const ConvexPolygon turnedBack = negated(outline);
    // Origins strictly inside this sum are exactly those where the two outlines overlap; an origin
    // on its edge only makes them touch.
    for (const Placed* p : near) regions.push_back(minkowskiSum(p->outline, turnedBack));
    std::vector<PatternPoint> places = candidatePlaces(regions, left, top);
    std::sort(places.begin(), places.end(),
              [](PatternPoint a, PatternPoint b) { return a.x < b.x - slack || (a.x <= b.x + slack && a.y < b.y); });
    for (PatternPoint p : places) {
        if (p.x < left - slack || p.y < -slack || p.y > top + slack) continue;
        if (std::none_of(regions.begin(), regions.end(),
                         [p](const ConvexPolygon& region) { return strictlyInside(region, p, slack); }))
            return {std::max(p.x, left), std::clamp(p.y, 0.0, std::max(top, 0.0))};
    }
    throw std::logic_error("lowestLeftPlace: no free place beyond every outline");
}

class RollSearch {
public:
    RollSearch(const std::vector<LayoutItem>& items, double widthMm, std::size_t budget)
        : items_(items), widthMm_(widthMm), budget_(budget), used_(items.size(), false), current_(items.size()) {
        best_.lengthMm = std::numeric_limits<double>::infinity();
    }

    RollSearchResult run() {
        descend(0, 0);
        return best_;
    }

private:
    struct Child {
        std::size_t item, way;
        PatternPoint at;
        double lengthMm;
    };

    bool mayComeNext(std::size_t item) const {
        // An item with sameAs may come only after its twin is used, so identical items go down in
        // index order and each order of them is tried once.
        return !used_[item] && (items_[item].sameAs < 0 || used_[std::size_t(items_[item].sameAs)]);
    }

    std::vector<Child> children(double lengthMm) {
        std::vector<Child> found;
        const bool everyOrder = items_.size() <= itemsTriedInEveryOrder;
        for (std::size_t item = 0; item < items_.size(); ++item) {
            if (!mayComeNext(item)) continue;
            for (std::size_t way = 0; way < items_[item].ways.size(); ++way) {
                const ConvexPolygon& outline = items_[item].ways[way].outline;
                const PatternPoint at = lowestLeftPlace(outline, placed_, widthMm_);
                ++placements_;
                // Reach is the layout's length after this placement, its furthest right edge so
                // far; a child no shorter than the best is not kept.
                const double reach = std::max(lengthMm, at.x + boundingRect(outline).right);
                if (reach < best_.lengthMm - slack) found.push_back({item, way, at, reach});
            }
            if (!everyOrder) break;  // one item at a time, in the items' order
        }
        std::sort(found.begin(), found.end(), [](const Child& a, const Child& b) {
            return a.lengthMm < b.lengthMm || (a.lengthMm == b.lengthMm && a.at.x < b.at.x);
        });
        // With more items than itemsTriedInEveryOrder, only the first free item was tried, and
        // only its shortest way survives, so the search runs down one greedy path.
        if (!everyOrder && found.size() > 1) found.resize(1);
        return found;
    }

    void descend(std::size_t depth, double lengthMm) {
        if (depth == items_.size()) {
            // Reached only with a layout shorter than the best, because children were filtered
            // against it; current_ is copied here because later branches overwrite it.
            best_ = {lengthMm, current_, true};
            return;
        }
        for (const Child& child : children(lengthMm)) {
            // placements_ counts every call of lowestLeftPlace across the whole search.
            if (best_.found && placements_ >= budget_) return;
            // The best may have shrunk while earlier siblings were explored, so each child is
            // checked again before the search goes down into it.
            if (child.lengthMm >= best_.lengthMm - slack) continue;
            ConvexPolygon outline = items_[child.item].ways[child.way].outline;
            for (PatternPoint& p : outline) p = p + child.at;
            placed_.push_back({outline, boundingRect(outline)});
            used_[child.item] = true;
            current_[child.item] = {child.way, child.at};
            descend(depth + 1, child.lengthMm);
            used_[child.item] = false;
            placed_.pop_back();
        }
    }

    const std::vector<LayoutItem>& items_;
    const double widthMm_;
    const std::size_t budget_;
    std::size_t placements_ = 0;
    std::vector<bool> used_;
    std::vector<ItemPlacement> current_;
    std::vector<Placed> placed_;
    RollSearchResult best_;
};

}  // namespace

RollSearchResult searchRoll(const std::vector<LayoutItem>& items, double widthMm, std::size_t placementBudget) {
    return RollSearch(items, widthMm, placementBudget).run();
}

}  // namespace tarvel
