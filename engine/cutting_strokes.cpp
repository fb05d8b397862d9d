#include "cutting_strokes.h"

#include <algorithm>

namespace tarvel {

namespace {

// Lines nearer than this are one line: far below what any cutter or printer
// shows, far above the rounding of moving a piece.
constexpr double sameLineMm = 1e-6;

// A stretch of a segment, as shares of the way from its start to its end.
struct Stretch {
    double from = 0, to = 1;
};

// The stretch of a..b that c..d runs along, if they lie on one line.
bool sharedStretch(PatternPoint a, PatternPoint b, PatternPoint c, PatternPoint d, Stretch& shared) {
    const PatternPoint along = b - a;
    const double span = length(along);
    const PatternPoint across{-along.y / span, along.x / span};
    if (std::abs(dot(c - a, across)) > sameLineMm || std::abs(dot(d - a, across)) > sameLineMm) return false;
    const double tc = dot(c - a, along) / (span * span), td = dot(d - a, along) / (span * span);
    shared = {std::max(0.0, std::min(tc, td)), std::min(1.0, std::max(tc, td))};
    return (shared.to - shared.from) * span > sameLineMm;
}

// What is left of [0, 1] once every stretch in `taken` is removed.
std::vector<Stretch> stretchesLeft(std::vector<Stretch> taken, double span) {
    std::sort(taken.begin(), taken.end(), [](Stretch x, Stretch y) { return x.from < y.from; });
    std::vector<Stretch> left;
    double at = 0;
    for (const Stretch& s : taken) {
        if ((s.from - at) * span > sameLineMm) left.push_back({at, s.from});
        at = std::max(at, s.to);
    }
    if ((1 - at) * span > sameLineMm) left.push_back({at, 1});
    return left;
}

// The stretches of the outline's edge `edge` that no line in `drawn` covers.
std::vector<Stretch> undrawnStretches(const std::vector<PatternPoint>& outline, std::size_t edge,
                                      const std::vector<CuttingStroke>& drawn) {
    const PatternPoint a = vertex(outline, edge), b = vertex(outline, edge + 1);
    std::vector<Stretch> taken;
    for (const CuttingStroke& stroke : drawn)
        for (std::size_t i = 0; i + 1 < stroke.size(); ++i)
            if (Stretch shared; sharedStretch(a, b, stroke[i], stroke[i + 1], shared)) taken.push_back(shared);
    return stretchesLeft(std::move(taken), length(b - a));
}

// The outline less what is drawn already, as strokes: runs of the outline
// joined where one edge's run goes on round the corner into the next.
std::vector<CuttingStroke> undrawnRuns(const std::vector<PatternPoint>& outline,
                                       const std::vector<CuttingStroke>& drawn) {
    std::vector<CuttingStroke> runs;
    bool goesOn = false;               // the last run reached the end of the edge before
    bool startsAtFirstVertex = false;  // the first run starts at the outline's first vertex
    for (std::size_t edge = 0; edge < outline.size(); ++edge) {
        const PatternPoint a = vertex(outline, edge), b = vertex(outline, edge + 1);
        const std::vector<Stretch> stretches = undrawnStretches(outline, edge, drawn);
        if (stretches.empty()) goesOn = false;
        for (const Stretch& s : stretches) {
            if (!(goesOn && s.from == 0)) {
                if (runs.empty()) startsAtFirstVertex = edge == 0 && s.from == 0;
                runs.push_back({a + (b - a) * s.from});
            }
            runs.back().push_back(s.to == 1 ? b : a + (b - a) * s.to);
            goesOn = s.to == 1;
        }
    }
    // The last run ends at the first vertex: it goes on into the first one.
    if (runs.size() > 1 && goesOn && startsAtFirstVertex) {
        runs.back().insert(runs.back().end(), runs.front().begin() + 1, runs.front().end());
        runs.erase(runs.begin());
    }
    return runs;
}

}  // namespace

bool isClosed(const CuttingStroke& stroke) {
    return stroke.size() > 3 && stroke.front().x == stroke.back().x && stroke.front().y == stroke.back().y;
}

std::vector<CuttingStroke> cuttingStrokes(const CuttingPattern& pattern) {
    std::vector<CuttingStroke> strokes;
    for (const PatternPiece& piece : pattern.pieces) {
        std::vector<CuttingStroke> runs = undrawnRuns(piece.cuttingOutline, strokes);
        strokes.insert(strokes.end(), std::make_move_iterator(runs.begin()), std::make_move_iterator(runs.end()));
    }
    return strokes;
}

}  // namespace tarvel
