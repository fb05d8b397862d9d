#include "piece_shapes.h"

#include <algorithm>

#include "length_units.h"

namespace tarvel {

namespace {

template <typename Transform>
void transformPiece(PatternPiece& piece, const Transform& f) {
    for (PatternPoint& p : piece.sewingOutline) p = f(p);
    for (PatternPoint& p : piece.cuttingOutline) p = f(p);
    for (PatternSegment& s : piece.marks) s = {f(s.from), f(s.to)};
    for (PatternSegment& s : piece.grainLine) s = {f(s.from), f(s.to)};
}

// A notch: across the edge at `at`, from the cutting line to a little inside
// the sewing line, so that it shows with any allowance, 0 included.
PatternSegment notch(PatternPoint at, PatternPoint outward, double allowance, double inside) {
    return {at + outward * allowance, at - outward * inside};
}

double notchDepth(double smallestSide) { return std::min(5.0, smallestSide / 20); }

PatternPiece makePiece(std::string name, std::vector<PatternPoint> outline, std::vector<EdgeKind> kinds,
                       const Allowances& allowances) {
    PatternPiece piece;
    piece.name = std::move(name);
    piece.countText = "cut 1";
    piece.sewingOutline = std::move(outline);
    piece.edgeKinds = std::move(kinds);
    std::vector<double> distances;
    for (EdgeKind kind : piece.edgeKinds) distances.push_back(allowances.of(kind));
    piece.cuttingOutline = allowanceOutline(piece.sewingOutline, distances);
    return piece;
}

// The nose band's line, the darts folded along their V and stitched (not
// cut away), and six ties across the band: one at each dart, and one just
// inside each side, in from it by the share of the width the sail layout
// sheet shows.
void addNoseBandMarks(PatternPiece& piece, const KiteDimensions& d, double width, double height) {
    const double dartWidth = millimetres(d.SailK), space = millimetres(d.SailL);
    const double bandLine = height - millimetres(d.SailH);
    piece.marks.push_back({{0, bandLine}, {width, bandLine}});
    for (int i = 1; i <= 4; ++i) {
        const PatternPoint point{i * space, bandLine};
        piece.marks.push_back({{point.x - dartWidth / 2, height}, point});
        piece.marks.push_back({point, {point.x + dartWidth / 2, height}});
    }
    const double tieInset = width * 3 / 160;
    for (double x : {tieInset, space, 2 * space, 3 * space, 4 * space, width - tieInset})
        piece.marks.push_back({{x, bandLine}, {x, height}});
}

}  // namespace

PatternPiece makePanelA(const KiteDimensions& d, const Allowances& allowances) {
    const double width = millimetres(d.SailB), height = millimetres(d.SailA);
    // Hemmed at the trailing and leading edges, seamed to the B panels at the sides.
    PatternPiece piece = makePiece("Panel A", {{0, 0}, {width, 0}, {width, height}, {0, height}},
                                   {EdgeKind::Hem, EdgeKind::Seam, EdgeKind::Hem, EdgeKind::Seam}, allowances);
    const double allowance = allowances.seamMm;
    addNoseBandMarks(piece, d, width, height);
    // Where the seams turn from the upper to the lower B triangle.
    const double tipLine = height - millimetres(d.SailD);
    const double depth = notchDepth(width);
    piece.marks.push_back(notch({0, tipLine}, {-1, 0}, allowance, depth));
    piece.marks.push_back(notch({width, tipLine}, {1, 0}, allowance, depth));
    return piece;
}

// Each triangle: its legs seamed (to panel A and along the tip line), its
// hypotenuse the sail's outer edge, hemmed.
PatternPiece makeUpperBRight(const KiteDimensions& d, const Allowances& allowances) {
    const double across = millimetres(d.SailC), seam = millimetres(d.SailD);
    PatternPiece piece = makePiece("Upper B panel, right", {{0, 0}, {across, 0}, {0, seam}},
                                   {EdgeKind::Seam, EdgeKind::Hem, EdgeKind::Seam}, allowances);
    const double allowance = allowances.hemMm;  // the notches are on edge F
    // Segment N on edge F, centred M from the top corner.
    const PatternPoint top{0, seam}, tip{across, 0};
    const PatternPoint along = unit(tip - top), outward = outwardNormal(tip, top);
    const double middle = millimetres(d.SailM), half = millimetres(d.SailN) / 2;
    const double depth = notchDepth(std::min(across, seam));
    for (double distance : {middle - half, middle + half})
        piece.marks.push_back(notch(top + along * distance, outward, allowance, depth));
    return piece;
}

PatternPiece makeLowerBRight(const KiteDimensions& d, const Allowances& allowances) {
    const double across = millimetres(d.SailC), seam = millimetres(d.SailE);
    return makePiece("Lower B panel, right", {{0, 0}, {across, seam}, {0, seam}},
                     {EdgeKind::Hem, EdgeKind::Seam, EdgeKind::Seam}, allowances);
}

void movePiece(PatternPiece& piece, PatternPoint by) {
    transformPiece(piece, [by](PatternPoint p) { return p + by; });
}

PatternPiece halfTurn(const PatternPiece& piece, PatternPoint centre) {
    PatternPiece turned = piece;
    transformPiece(turned, [centre](PatternPoint p) { return PatternPoint{2 * centre.x - p.x, 2 * centre.y - p.y}; });
    return turned;
}

}  // namespace tarvel
