// Three searches along the roll, the shortest kept: panel A and the two
// pairs of triangles each as the rectangle round it (the arrangement no
// layout may be longer than), the same with each pair's own outline, and
// every triangle on its own, so that triangles nest wherever that wins.
#include "roll_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "cloth_on_roll.h"
#include "piece_split.h"
#include "roll_search.h"

namespace tarvel {

namespace {

// Enough for every order and way of five pieces to be tried where the roll
// lets few of them lie side by side, and within a second everywhere.
constexpr std::size_t placementBudget = 6000;

// Pieces moved as one: a piece, a pair of triangles along their shared
// cut, or a part of a piece.
struct Group {
    // Every piece of a group takes the same turn and the same offset, so a pair keeps its shared
    // cut exactly where the pattern drew it.
    std::vector<PatternPiece> pieces;
    // The turns the search may pick from: all eight for a whole piece or pair, only the half turns
    // for a part cut by splitAcross.
    std::vector<PieceTurn> turns;
};

// Static so that each group can hold a copy of the list built once: four quarter turns, each
// unflipped and turned over.
const std::vector<PieceTurn>& everyTurn() {
    static const std::vector<PieceTurn> turns{{0, false}, {1, false}, {2, false}, {3, false},
                                              {0, true},  {1, true},  {2, true},  {3, true}};
    return turns;
}

// A part's joins stay along the roll.
const std::vector<PieceTurn>& turnsKeepingJoinsAlong() {
    // A part's joins are lines of constant y, and the roll's length runs along x; a half turn or
    // turning over keeps such a line horizontal, while a quarter turn would stand it across the
    // roll.
    static const std::vector<PieceTurn> turns{{0, false}, {2, false}, {0, true}, {2, true}};
    return turns;
}

// Turned about the origin but not moved; callers take this set's bounding box to find where it
// lies after the turn.
std::vector<PatternPoint> turnedCut(const Group& group, PieceTurn turn) {
    std::vector<PatternPoint> points;
    for (const PatternPiece& piece : group.pieces)
        for (PatternPoint p : piece.cuttingOutline) points.push_back(turnPoint(p, turn));
    return points;
}

// A box of 1200 by 800 mm on a 1000 mm roll fits once turned a quarter. Turning over never changes
// the box, so the smaller side is the whole test.
bool fitsSomeTurn(const PatternPiece& piece, double widthMm) {
    const PatternRect box = boundingRect(piece.cuttingOutline);
    return std::min(box.width(), box.height()) <= widthMm + 1e-6;
}

// The piece in the fewest parts: cut as it lies or turned a quarter.
std::vector<Group> partsOf(const PatternPiece& piece, double widthMm, const Allowances& allowances) {
    // Splits the piece both as it lies and turned a quarter, and keeps whichever gives fewer
    // parts; on a tie the unturned split stays. An empty result from both means no count of parts
    // fits, so this throws.
    std::vector<PatternPiece> fewest;
    for (int quarterTurns : {0, 1}) {
        PatternPiece turned = piece;
        turnPiece(turned, {quarterTurns, false}, {});
        std::vector<PatternPiece> parts = splitAcross(turned, widthMm, allowances);
        if (!parts.empty() && (fewest.empty() || parts.size() < fewest.size())) fewest = std::move(parts);
    }
    if (fewest.empty()) throw std::invalid_argument("layOutOnRoll: a roll narrower than the allowances");
    std::vector<Group> groups;
    // Each part becomes its own group, limited to the turns that keep its joins along the roll.
    for (PatternPiece& part : fewest) groups.push_back({{std::move(part)}, turnsKeepingJoinsAlong()});
    return groups;
}

void addPiece(std::vector<Group>& groups, const PatternPiece& piece, double widthMm, const Allowances& allowances) {
    // Only a piece that fits no turn at all is split.
    if (fitsSomeTurn(piece, widthMm)) {
        groups.push_back({{piece}, everyTurn()});
        return;
    }
    for (Group& part : partsOf(piece, widthMm, allowances)) groups.push_back(std::move(part));
}

std::vector<Group> groupsOf(const CuttingPattern& pattern, double widthMm, bool pairsTogether) {
    const Allowances allowances{double(pattern.seamAllowanceMm), double(pattern.hemAllowanceMm)};
    std::vector<Group> groups;
    addPiece(groups, pattern.piece(PieceId::PanelA), widthMm, allowances);
    for (PieceId right : {PieceId::UpperBRight, PieceId::LowerBRight}) {
        const PatternPiece& first = pattern.piece(right);
        // The pair's partner is whichever piece comes next in `pattern.pieces` after the given id.
        const PatternPiece& second = pattern.pieces.at(std::size_t(right) + 1);
        const Group pair{{first, second}, everyTurn()};
        // The pair is kept together only when pairing is asked for, the first piece fits alone,
        // and the pair's unturned box fits across in one of its two orientations; otherwise each
        // piece is added on its own and may be split.
        if (pairsTogether && fitsSomeTurn(first, widthMm) &&
            std::min(boundingRect(turnedCut(pair, {})).width(), boundingRect(turnedCut(pair, {})).height()) <=
                widthMm + 1e-6) {
            groups.push_back(pair);
            continue;
        }
        addPiece(groups, first, widthMm, allowances);
        addPiece(groups, second, widthMm, allowances);
    }
    return groups;
}

// Compares vertex by vertex in order, so the same polygon listed from a different starting vertex
// counts as different.
bool sameOutline(const ConvexPolygon& a, const ConvexPolygon& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (length(a[i] - b[i]) > 1e-6) return false;
    return true;
}

bool hasOutline(const LayoutItem& item, const ConvexPolygon& outline) {
    return std::any_of(item.ways.begin(), item.ways.end(),
                       [&](const LayoutWay& way) { return sameOutline(way.outline, outline); });
}

// Each way the group may lie across the roll, once per distinct outline.
LayoutItem itemOf(const Group& group, double widthMm, bool asRectangle) {
    LayoutItem item;
    for (PieceTurn turn : group.turns) {
        std::vector<PatternPoint> points = turnedCut(group, turn);
        const PatternRect box = boundingRect(points);
        // Turns that leave the group wider than the roll are dropped; an item may therefore have
        // fewer ways than its group has turns.
        if (box.height() > widthMm + 1e-6) continue;
        ConvexPolygon outline = asRectangle ? ConvexPolygon{{box.left, box.bottom},
                                                            {box.right, box.bottom},
                                                            {box.right, box.top},
                                                            {box.left, box.top}}
                                            : convexHull(points);
        // Each outline is shifted so its box's bottom left corner sits at the origin; placedPieces
        // undoes this with the same box.
        for (PatternPoint& p : outline) p = p - PatternPoint{box.left, box.bottom};
        // A rectangle turned half round gives the same outline as unturned, so only the first turn
        // that produces it is kept.
        if (!hasOutline(item, outline)) item.ways.push_back({turn, std::move(outline)});
    }
    return item;
}

bool liesAlike(const LayoutItem& a, const LayoutItem& b) {
    return a.ways.size() == b.ways.size() &&
           std::all_of(a.ways.begin(), a.ways.end(), [&](const LayoutWay& way) { return hasOutline(b, way.outline); });
}

std::vector<LayoutItem> itemsOf(const std::vector<Group>& groups, double widthMm, bool asRectangles) {
    std::vector<LayoutItem> items;
    for (const Group& group : groups) {
        items.push_back(itemOf(group, widthMm, asRectangles));
        // Walks back from the newest item and records the nearest earlier item whose set of
        // outlines matches.
        for (std::size_t earlier = items.size() - 1; earlier-- > 0;)
            if (liesAlike(items[earlier], items.back())) {
                items.back().sameAs = int(earlier);
                break;
            }
    }
    return items;
}

struct Layout {
    std::vector<Group> groups;
    std::vector<LayoutItem> items;
    RollSearchResult result;
};

// Placements come back in item order, which is group order, and placedPieces relies on this.
Layout search(const CuttingPattern& pattern, double widthMm, bool pairsTogether, bool asRectangles) {
    Layout layout{groupsOf(pattern, widthMm, pairsTogether), {}, {}};
    layout.items = itemsOf(layout.groups, widthMm, asRectangles);
    layout.result = searchRoll(layout.items, widthMm, placementBudget);
    if (!layout.result.found) throw std::logic_error("layOutOnRoll: no layout found");
    return layout;
}

std::vector<PatternPiece> placedPieces(const Layout& layout) {
    std::vector<PatternPiece> pieces;
    for (std::size_t i = 0; i < layout.groups.size(); ++i) {
        const ItemPlacement& placement = layout.result.placements[i];
        const PieceTurn turn = layout.items[i].ways[placement.way].turn;
        const PatternRect box = boundingRect(turnedCut(layout.groups[i], turn));
        for (PatternPiece piece : layout.groups[i].pieces) {
            // Moves the turned box's bottom left corner to the placement point, which reverses the
            // shift made in itemOf.
            turnPiece(piece, turn, placement.at - PatternPoint{box.left, box.bottom});
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

// The notes go with panel A as its words do, then leave it again.
CuttingPattern withNotesOnPanelA(const CuttingPattern& pattern) {
    // Appending the notes to panel A's labels lets them turn and move with that panel during
    // layout.
    CuttingPattern carried = pattern;
    PatternPiece& panelA = carried.piece(PieceId::PanelA);
    panelA.labels.insert(panelA.labels.end(), pattern.notes.begin(), pattern.notes.end());
    carried.notes.clear();
    return carried;
}

// Each note is matched by its text; it is taken from the first piece holding a label with that
// text, and then the search for it stops.
void takeNotesBack(CuttingPattern& laidOut, const std::vector<PatternText>& notes) {
    for (const PatternText& note : notes)
        for (PatternPiece& piece : laidOut.pieces) {
            const auto found = std::find_if(piece.labels.begin(), piece.labels.end(),
                                            [&](const PatternText& label) { return label.text == note.text; });
            if (found == piece.labels.end()) continue;
            laidOut.notes.push_back(*found);
            piece.labels.erase(found);
            break;
        }
}

// Counts the pattern's whole pieces that fit no turn, not the parts they were split into.
int piecesSplit(const CuttingPattern& pattern, double widthMm) {
    return int(std::count_if(pattern.pieces.begin(), pattern.pieces.end(),
                             [widthMm](const PatternPiece& piece) { return !fitsSomeTurn(piece, widthMm); }));
}

}  // namespace

double rectangleArrangementLengthMm(const CuttingPattern& pattern, int rollWidthCm) {
    return search(pattern, rollWidthCm * 10.0, true, true).result.lengthMm;
}

CuttingPattern layOutOnRoll(const CuttingPattern& pattern, int rollWidthCm) {
    if (rollWidthCm < smallestRollWidthCm || rollWidthCm > largestRollWidthCm)
        throw std::invalid_argument("layOutOnRoll: a roll width outside 50 to 320 cm");
    const double widthMm = rollWidthCm * 10.0;
    const CuttingPattern carried = withNotesOnPanelA(pattern);
    // The rectangle search sets the bound to beat; a hull search replaces it only when shorter by
    // more than 1e-6 mm, so on a tie the rectangle layout stays.
    Layout best = search(carried, widthMm, true, true);
    for (bool pairsTogether : {true, false}) {
        Layout tried = search(carried, widthMm, pairsTogether, false);
        if (tried.result.lengthMm < best.result.lengthMm - 1e-6) best = std::move(tried);
    }
    CuttingPattern laidOut = pattern;
    laidOut.pieces = placedPieces(best);
    laidOut.notes.clear();
    takeNotesBack(laidOut, pattern.notes);
    laidOut.rollWidthCm = rollWidthCm;
    laidOut.piecesSplit = piecesSplit(pattern, widthMm);
    // Rounds the length used up to whole centimetres: 1234.5 mm gives 123.45, then 124, then 1240
    // mm. The 1e-9 keeps an exact 1230 mm at 1230.
    laidOut.clothWidthMm = std::ceil(best.result.lengthMm / 10 - 1e-9) * 10;
    laidOut.clothLengthMm = widthMm;
    // Runs last because the text is built from the laid-out pattern's fields set above.
    if (!laidOut.notes.empty()) laidOut.notes.front().text = clothOnRollText(laidOut);
    return laidOut;
}

}  // namespace tarvel
