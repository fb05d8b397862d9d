#include "piece_split.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "convex_polygon.h"
#include "sewing_marks.h"
#include "text_fitting.h"

namespace tarvel {

namespace {

constexpr int mostParts = 64;
constexpr std::size_t joinEdge = std::size_t(-1);

// A sewing outline with, for each edge, the piece's edge it lies along
// (joinEdge along a join).
struct TracedOutline {
    std::vector<PatternPoint> points;
    std::vector<std::size_t> fromEdge;
};

// What of the outline lies on the side of y = level that `keepAbove` says;
// the edge along the line is a join.
TracedOutline clipAtLevel(const TracedOutline& outline, double level, bool keepAbove) {
    auto inside = [&](PatternPoint p) { return keepAbove ? p.y >= level : p.y <= level; };
    TracedOutline kept;
    for (std::size_t i = 0; i < outline.points.size(); ++i) {
        const PatternPoint p = outline.points[i], q = vertex(outline.points, i + 1);
        const PatternPoint crossing = p + (q - p) * ((level - p.y) / (q.y - p.y));
        if (inside(p)) {
            kept.points.push_back(p);
            kept.fromEdge.push_back(outline.fromEdge[i]);
            if (!inside(q)) {
                kept.points.push_back(crossing);
                kept.fromEdge.push_back(joinEdge);
            }
        } else if (inside(q)) {
            kept.points.push_back(crossing);
            kept.fromEdge.push_back(outline.fromEdge[i]);
        }
    }
    // A corner on the line comes out twice: once is its place.
    for (std::size_t i = kept.points.size(); i-- > 0 && kept.points.size() > 3;)
        if (length(vertex(kept.points, i + 1) - kept.points[i]) < 1e-9) {
            kept.points.erase(kept.points.begin() + std::ptrdiff_t(i));
            kept.fromEdge.erase(kept.fromEdge.begin() + std::ptrdiff_t(i));
        }
    return kept;
}

// Across the join at its third and two thirds, from the cutting line to a
// little inside the sewing line: the neighbour's notches meet these.
void addJoinNotches(PatternPiece& part, PatternPoint from, PatternPoint to, double allowance) {
    const PatternPoint outward = outwardNormal(from, to);
    const double depth = std::min(5.0, length(to - from) / 20);
    for (double share : {1.0 / 3, 2.0 / 3}) {
        const PatternPoint at = from + (to - from) * share;
        part.marks.push_back({at + outward * allowance, at - outward * depth});
    }
}

// The join makes new seam ends (its own two, and where it cuts a seam):
// each gets its notch as every seam end does; the piece's own seam ends
// brought their notches along.
void addNotchesAtNewSeamEnds(PatternPiece& part, const Allowances& allowances) {
    for (const PatternSegment& notch : seamEndNotches(part, allowances)) {
        const bool present = std::any_of(part.marks.begin(), part.marks.end(), [&](const PatternSegment& mark) {
            return length(mark.from - notch.from) < 1e-6 && length(mark.to - notch.to) < 1e-6;
        });
        if (!present) part.marks.push_back(notch);
    }
}

// The mark's stretch between the levels, if any.
std::optional<PatternSegment> clipMark(PatternSegment s, double bottom, double top) {
    PatternPoint a = s.from, b = s.to;
    if (a.y > b.y) std::swap(a, b);
    if (b.y < bottom - 1e-9 || a.y > top + 1e-9) return std::nullopt;
    auto at = [&](double y) { return a + (b - a) * ((y - a.y) / (b.y - a.y)); };
    if (a.y < bottom) a = at(bottom);
    if (b.y > top) b = at(top);
    return PatternSegment{a, b};
}

PatternPoint centroid(const std::vector<PatternPoint>& polygon) {
    PatternPoint sum;
    for (PatternPoint p : polygon) sum = sum + p;
    return sum * (1.0 / double(polygon.size()));
}

// Whether the box lies inside the convex, counter-clockwise outline.
bool boxInside(const PatternRect& box, const std::vector<PatternPoint>& outline) {
    const PatternPoint corners[] = {
        {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const PatternPoint a = outline[i], b = vertex(outline, i + 1);
        for (PatternPoint c : corners)
            if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0) return false;
    }
    return true;
}

// The largest height up to `largest` at which a block of `lines` centred on
// `centre` lies inside the outline.
double heightInside(const std::vector<std::string>& lines, PatternPoint centre, double largest,
                    const std::vector<PatternPoint>& outline) {
    double low = 0, high = largest;
    for (int step = 0; step < 30; ++step) {
        const double height = (low + high) / 2;
        const TextExtent half = textBlockExtent(lines, height);
        const PatternRect box{centre.x - half.halfWidth, centre.y - half.halfHeight, centre.x + half.halfWidth,
                              centre.y + half.halfHeight};
        (boxInside(box, outline) ? low : high) = height;
    }
    return low;
}

// The part's words in one block inside it: its name, then the piece's
// words that fell on it, upright (a part is only ever turned half round).
void layOutPartWords(PatternPiece& part, const std::vector<std::string>& lines, double largest) {
    const PatternPoint centre = centroid(part.sewingOutline);
    addTextBlock(part.labels, lines, centre, heightInside(lines, centre, largest, part.sewingOutline));
}

// Each letter goes to the part holding the most of its edge, at the middle
// of that stretch, as far in from it as it was.
void placeEdgeLetters(std::vector<PatternPiece>& parts, const std::vector<TracedOutline>& outlines,
                      const PatternPiece& piece) {
    for (const EdgeLetter& letter : piece.edgeLetters) {
        std::size_t bestPart = 0, bestEdge = 0;
        double longest = -1;
        for (std::size_t p = 0; p < parts.size(); ++p)
            for (std::size_t e = 0; e < outlines[p].fromEdge.size(); ++e) {
                const double stretch = length(vertex(outlines[p].points, e + 1) - outlines[p].points[e]);
                if (outlines[p].fromEdge[e] == letter.edge && stretch > longest) {
                    longest = stretch;
                    bestPart = p;
                    bestEdge = e;
                }
            }
        if (longest < 0) continue;
        const PatternPoint a = vertex(piece.sewingOutline, letter.edge);
        const PatternPoint inward = outwardNormal(a, vertex(piece.sewingOutline, letter.edge + 1)) * -1;
        const std::vector<PatternPoint>& outline = outlines[bestPart].points;
        const PatternPoint middle = (outline[bestEdge] + vertex(outline, bestEdge + 1)) * 0.5;
        EdgeLetter placed{letter.letter, bestEdge, letter.text};
        placed.text.centre = middle + inward * dot(letter.text.centre - a, inward);
        placed.text.quarterTurns = 0;
        placed.text.height = heightInside({placed.text.text}, placed.text.centre, letter.text.height, outline);
        parts[bestPart].edgeLetters.push_back(placed);
    }
}

// Each part carries its own grain line, along the piece's: parallel to the
// part's longest edge that runs the piece's grain way (the join, at worst,
// when the piece's grain runs along the roll), clear of the part's words.
void addPartGrainLine(PatternPiece& part, const PatternPiece& piece) {
    if (piece.grainLine.empty()) return;
    const PatternPoint grain = unit(piece.grainLine.front().to - piece.grainLine.front().from);
    std::size_t along = part.sewingOutline.size();
    double longest = 0;
    for (std::size_t i = 0; i < part.sewingOutline.size(); ++i) {
        const PatternPoint edge = vertex(part.sewingOutline, i + 1) - part.sewingOutline[i];
        const double size = length(edge);
        if (size > longest && std::abs(edge.x * grain.y - edge.y * grain.x) < 1e-9 * size) {
            longest = size;
            along = i;
        }
    }
    if (along == part.sewingOutline.size())
        throw std::logic_error("piece split: no edge of " + part.name + " runs along its piece's grain");
    std::vector<PatternRect> keepClear;
    forEachText(part, [&keepClear](const PatternText& text) { keepClear.push_back(textBox(text, drawnTextAtMost)); });
    for (const PatternSegment& mark : part.marks) keepClear.push_back(boundingRect(mark));
    part.grainLine = grainLine(part, along, keepClear);
}

PatternPiece partBetween(const PatternPiece& piece, double bottom, double top, const Allowances& allowances,
                         TracedOutline& traced) {
    TracedOutline outline{piece.sewingOutline, {}};
    for (std::size_t i = 0; i < piece.sewingOutline.size(); ++i) outline.fromEdge.push_back(i);
    const PatternRect whole = boundingRect(piece.sewingOutline);
    if (bottom > whole.bottom + 1e-9) outline = clipAtLevel(outline, bottom, true);
    if (top < whole.top - 1e-9) outline = clipAtLevel(outline, top, false);
    PatternPiece part;
    part.countText = piece.countText;
    part.sewingOutline = outline.points;
    std::vector<double> distances;
    for (std::size_t i = 0; i < outline.points.size(); ++i) {
        const std::size_t from = outline.fromEdge[i];
        part.edgeKinds.push_back(from == joinEdge ? EdgeKind::Seam : piece.edgeKinds.at(from));
        distances.push_back(allowances.of(part.edgeKinds.back()));
        if (from == joinEdge) addJoinNotches(part, outline.points[i], vertex(outline.points, i + 1), allowances.seamMm);
    }
    part.cuttingOutline = allowanceOutline(part.sewingOutline, distances);
    for (const PatternSegment& mark : piece.marks)
        if (const auto kept = clipMark(mark, bottom, top)) part.marks.push_back(*kept);
    addNotchesAtNewSeamEnds(part, allowances);
    traced = std::move(outline);
    return part;
}

double nameHeightOf(const PatternPiece& piece) {
    for (const PatternText& label : piece.labels)
        if (label.text == piece.name) return label.height;
    return largestTextHeight;
}

// The piece's words other than its name, each on the part its centre lies
// in (the first and last part take those beyond).
std::vector<std::vector<std::string>> wordsByPart(const PatternPiece& piece, double bottom, double step, int parts) {
    std::vector<std::vector<std::string>> words(static_cast<std::size_t>(parts));
    for (const PatternText& label : piece.labels) {
        if (label.text == piece.name) continue;
        const int part = std::clamp(int(std::floor((label.centre.y - bottom) / step)), 0, parts - 1);
        words[std::size_t(part)].push_back(label.text);
    }
    return words;
}

std::vector<PatternPiece> partsOf(const PatternPiece& piece, int parts, const Allowances& allowances) {
    const PatternRect whole = boundingRect(piece.sewingOutline);
    const double step = whole.height() / parts;
    const std::vector<std::vector<std::string>> words = wordsByPart(piece, whole.bottom, step, parts);
    std::vector<PatternPiece> result;
    std::vector<TracedOutline> outlines(static_cast<std::size_t>(parts));
    for (int i = 0; i < parts; ++i) {
        const double bottom = whole.bottom + i * step, top = i + 1 == parts ? whole.top : bottom + step;
        result.push_back(partBetween(piece, bottom, top, allowances, outlines[std::size_t(i)]));
        result.back().name = partName(piece.name, i + 1, parts);
        std::vector<std::string> lines{result.back().name};
        lines.insert(lines.end(), words[std::size_t(i)].begin(), words[std::size_t(i)].end());
        layOutPartWords(result.back(), lines, nameHeightOf(piece));
    }
    placeEdgeLetters(result, outlines, piece);
    for (PatternPiece& part : result) addPartGrainLine(part, piece);
    return result;
}

bool fitsAcross(const PatternPiece& piece, double widthMm) {
    return boundingRect(piece.cuttingOutline).height() <= widthMm + 1e-6;
}

}  // namespace

std::string partName(const std::string& pieceName, int part, int parts) {
    std::string joins;
    if (part > 1 && part < parts) joins = "parts " + std::to_string(part - 1) + " and " + std::to_string(part + 1);
    else joins = "part " + std::to_string(part == 1 ? 2 : parts - 1);
    return pieceName + ", part " + std::to_string(part) + " of " + std::to_string(parts) + ": join to " + joins;
}

std::vector<PatternPiece> splitAcross(const PatternPiece& piece, double widthMm, const Allowances& allowances) {
    if (fitsAcross(piece, widthMm)) return {piece};
    for (int parts = 2; parts <= mostParts; ++parts) {
        std::vector<PatternPiece> result = partsOf(piece, parts, allowances);
        if (std::all_of(result.begin(), result.end(), [&](const PatternPiece& p) { return fitsAcross(p, widthMm); }))
            return result;
    }
    return {};
}

}  // namespace tarvel
