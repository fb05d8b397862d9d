// The pieces laid out on a roll: inside its width, never overlapping, turned
// only by quarter turns, never longer than the pieces as rectangles in a
// row, pieces too wide for the roll cut into parts that make the piece, and
// the cloth to buy.
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "cloth_on_roll.h"
#include "convex_polygon.h"
#include "kite_dimensions.h"
#include "piece_split.h"
#include "piece_transform.h"
#include "roll_layout.h"

using namespace tarvel;

namespace {

using Polygon = std::vector<PatternPoint>;

// Builds the cutting pattern for a kite of the given height in cm: first its dimensions, then the
// pattern with seam and hem allowances in mm. Both allowances are 10 mm unless given.
CuttingPattern patternAt(double heightCm, int seamMm = 10, int hemMm = 10) {
    return computeCuttingPattern(computeKiteDimensions(heightCm), seamMm, hemMm);
}

// Two points count as the same when they lie at most `tolerance` apart. The default of 1e-6 is in
// the pattern's units, which the tests compare with roll widths times 10, so millimetres.
bool near(PatternPoint a, PatternPoint b, double tolerance = 1e-6) { return length(a - b) <= tolerance; }

// Adds one edge per point, from p[i] to the point `vertex` gives for i + 1, so a triangle of three
// points adds three lengths.
double perimeter(const Polygon& p) {
    double sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) sum += length(vertex(p, i + 1) - p[i]);
    return sum;
}

// The turn and move that lay `from` onto `to` vertex for vertex (after
// some rotation of the vertex order), if one of the eight does.
bool isTurnedAndMoved(const Polygon& from, const Polygon& to) {
    // Outlines with different point counts can never match vertex for vertex, so the loops below
    // are skipped.
    if (from.size() != to.size()) return false;
    // Eight candidates: each of four quarter turns, plain or turned over.
    for (int quarterTurns = 0; quarterTurns < 4; ++quarterTurns)
        for (bool mirrored : {false, true}) {
            Polygon turned;
            for (PatternPoint p : from) turned.push_back(turnPoint(p, {quarterTurns, mirrored}));
            // Turning over reverses the direction the outline runs. Reversing the order restores
            // it, so vertex i can still be compared with vertex shift + i of `to`.
            if (mirrored) std::reverse(turned.begin(), turned.end());
            // Each shift tries a different vertex of `to` as the image of turned[0]. The move is
            // the one that puts them together, and every other point must then land on its
            // matching vertex. A triangle gives 8 × 3 = 24 tries at most.
            for (std::size_t shift = 0; shift < to.size(); ++shift) {
                const PatternPoint by = to[shift] - turned[0];
                bool all = true;
                for (std::size_t i = 0; i < turned.size() && all; ++i)
                    all = near(turned[i] + by, vertex(to, shift + i), 1e-6);
                if (all) return true;
            }
        }
    return false;
}

// Panel A and the two pairs as rectangles, each in the turn along the roll
// that is shortest and fits, one after another: a layout that is never
// better than the best arrangement of the rectangles.
double rectanglesInARowMm(const CuttingPattern& pattern, double widthMm) {
    // The index groups {0}, {1, 2} and {3, 4} stand for panel A and the two pairs. Each group is
    // boxed as one by taking the bounding rect of all its cutting points together.
    double sum = 0;
    for (std::vector<std::size_t> group : {std::vector<std::size_t>{0}, {1, 2}, {3, 4}}) {
        Polygon points;
        for (std::size_t i : group)
            points.insert(points.end(), pattern.pieces[i].cuttingOutline.begin(), pattern.pieces[i].cuttingOutline.end());
        const PatternRect box = boundingRect(points);
        // A box's width runs along the roll and its height across it. For a box of 800 × 1200 mm
        // on a 1370 mm roll, both turns fit and the shorter, 800, is added. If neither turn fits,
        // `along` stays HUGE_VAL and the sum becomes infinite, so the comparison against it always
        // holds.
        double along = HUGE_VAL;
        if (box.height() <= widthMm) along = std::min(along, box.width());
        if (box.width() <= widthMm) along = std::min(along, box.height());
        sum += along;
    }
    return sum;
}

// A piece is too wide when even the shorter side of its bounding rect exceeds the roll. A 1800 ×
// 1600 mm box on a 1500 mm roll fails both quarter turns because 1600 > 1500.
bool anyPieceTooWide(const CuttingPattern& pattern, double widthMm) {
    return std::any_of(pattern.pieces.begin(), pattern.pieces.end(), [widthMm](const PatternPiece& piece) {
        const PatternRect box = boundingRect(piece.cuttingOutline);
        return std::min(box.width(), box.height()) > widthMm;
    });
}

// The cross product of each edge with the next must not be negative beyond 1e-9. So only
// counter-clockwise outlines with no reflex corners pass, collinear points allowed, and a
// clockwise outline fails.
bool isConvex(const Polygon& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        const PatternPoint a = vertex(p, i + 1) - p[i], b = vertex(p, i + 2) - vertex(p, i + 1);
        if (a.x * b.y - a.y * b.x < -1e-9) return false;
    }
    return true;
}

// The parts of each piece that was cut, by the piece's name.
std::map<std::string, std::vector<const PatternPiece*>> partsByPiece(const CuttingPattern& laidOut) {
    // Parts are grouped by the text before ", part ". For example, "Upper B panel, right, part 1
    // of 2: join to part 2" files under "Upper B panel, right". Whole pieces are skipped, so the
    // map holds only pieces that were split.
    std::map<std::string, std::vector<const PatternPiece*>> parts;
    for (const PatternPiece& piece : laidOut.pieces) {
        const std::size_t at = piece.name.find(", part ");
        if (at != std::string::npos) parts[piece.name.substr(0, at)].push_back(&piece);
    }
    return parts;
}

// The length of every edge one part shares with another, running the other way.
double sharedEdgesLength(const std::vector<const PatternPiece*>& parts) {
    // An edge of one part counts as shared when another part has the same edge run the other way,
    // as two counter-clockwise neighbours have. Pairs are ordered and a part is never paired with
    // itself, so a 1000 mm join adds 2000.
    double shared = 0;
    for (const PatternPiece* a : parts)
        for (const PatternPiece* b : parts) {
            if (a == b) continue;
            const Polygon &p = a->sewingOutline, &q = b->sewingOutline;
            for (std::size_t i = 0; i < p.size(); ++i)
                for (std::size_t j = 0; j < q.size(); ++j)
                    if (near(p[i], vertex(q, j + 1), 1e-6) && near(vertex(p, i + 1), q[j], 1e-6))
                        shared += length(vertex(p, i + 1) - p[i]);
        }
    return shared;  // each shared edge counted once from each side
}

// Seven heights times five widths give 35 rows. The widths 50 and 320 sit at the ends of the range
// the refusal test probes with 49 and 321. A row is named like "150 cm on 137 cm".
void addHeightAndWidthRows() {
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("width");
    for (double height : {1.0, 100.0, 150.0, 200.0, 250.0, 400.0, 800.0})
        for (int width : {50, 137, 150, 160, 320})
            QTest::addRow("%g cm on %d cm", height, width) << height << width;
}

}  // namespace

// Each check below except two runs once per row its `_data` slot adds. QTest calls every private
// slot in order.
class TestEngineRollLayout : public QObject {
    Q_OBJECT

private slots:
    void everyCutLiesOnTheRoll_data() { addHeightAndWidthRows(); }
    void everyCutLiesOnTheRoll() {
        QFETCH(double, height);
        QFETCH(int, width);
        const CuttingPattern laidOut = layOutOnRoll(patternAt(height), width);
        // `rollWidthCm` echoes the roll width in cm. `clothLengthMm` holds that same width in mm,
        // the extent across the roll, and `clothWidthMm` holds the extent along it.
        QCOMPARE(laidOut.rollWidthCm, width);
        QCOMPARE(laidOut.clothLengthMm, width * 10.0);
        // The length along the roll must be a whole number of centimetres, a multiple of 10 mm.
        QVERIFY(laidOut.clothWidthMm == std::ceil(laidOut.clothWidthMm / 10) * 10);
        double reach = 0;
        for (const PatternPiece& piece : laidOut.pieces)
            for (PatternPoint p : piece.cuttingOutline) {
                // x runs along the roll from 0, and y across it from 0 to the roll width in mm,
                // each with 1e-6 mm slack.
                QVERIFY2(p.x >= -1e-6 && p.y >= -1e-6 && p.y <= width * 10 + 1e-6, piece.name.c_str());
                reach = std::max(reach, p.x);
            }
        // The furthest cutting point must lie within the last centimetre bought. A reach of 2345.2
        // mm fits only a `clothWidthMm` of 2350.
        QVERIFY(reach <= laidOut.clothWidthMm + 1e-9 && reach > laidOut.clothWidthMm - 10);
    }

    void noTwoCutsOverlap_data() { addHeightAndWidthRows(); }
    void noTwoCutsOverlap() {
        QFETCH(double, height);
        QFETCH(int, width);
        const CuttingPattern laidOut = layOutOnRoll(patternAt(height), width);
        const std::vector<PatternPiece>& pieces = laidOut.pieces;
        // With one allowance all round every cutting line is convex, and the
        // area two convex outlines share is exact.
        for (const PatternPiece& piece : pieces) QVERIFY2(isConvex(piece.cuttingOutline), piece.name.c_str());
        // Each unordered pair is tested once. Any shared area of 1e-3 mm² or more fails, naming
        // both pieces and the area.
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const double shared = sharedArea(pieces[i].cuttingOutline, pieces[j].cuttingOutline);
                QVERIFY2(shared < 1e-3, qPrintable(QString::fromStdString(pieces[i].name + " / " + pieces[j].name) +
                                                   QString(": %1 mm2").arg(shared)));
            }
    }

    void piecesAreOnlyTurnedByQuarters_data() { addHeightAndWidthRows(); }
    void piecesAreOnlyTurnedByQuarters() {
        QFETCH(double, height);
        QFETCH(int, width);
        const CuttingPattern pattern = patternAt(height);
        const CuttingPattern laidOut = layOutOnRoll(pattern, width);
        for (const PatternPiece& placed : laidOut.pieces) {
            // Parts are new outlines with no original to match by name, so they get only the
            // direction check below.
            if (placed.name.find(", part ") != std::string::npos) {
                // A part's edges run along the weave or as its piece's hypotenuse did.
                for (std::size_t i = 0; i < placed.sewingOutline.size(); ++i) {
                    const PatternPoint d = unit(vertex(placed.sewingOutline, i + 1) - placed.sewingOutline[i]);
                    // A unit direction with either component near zero lies along the weave. Only
                    // parts of a B panel may have a slanted edge.
                    const bool alongWeave = std::abs(d.x) < 1e-9 || std::abs(d.y) < 1e-9;
                    QVERIFY2(alongWeave || placed.name.find(" B panel") != std::string::npos, placed.name.c_str());
                }
                continue;
            }
            // Every whole piece must keep its name through the layout and be found in the unlaid
            // pattern. Both of its outlines must then be one of the eight turns of the original
            // plus a move.
            const auto original = std::find_if(pattern.pieces.begin(), pattern.pieces.end(),
                                               [&](const PatternPiece& p) { return p.name == placed.name; });
            QVERIFY(original != pattern.pieces.end());
            QVERIFY2(isTurnedAndMoved(original->sewingOutline, placed.sewingOutline), placed.name.c_str());
            QVERIFY2(isTurnedAndMoved(original->cuttingOutline, placed.cuttingOutline), placed.name.c_str());
        }
    }

    void neverLongerThanTheRectangles_data() { addHeightAndWidthRows(); }
    void neverLongerThanTheRectangles() {
        QFETCH(double, height);
        QFETCH(int, width);
        const CuttingPattern pattern = patternAt(height);
        const CuttingPattern laidOut = layOutOnRoll(pattern, width);
        // Rounds up to whole centimetres, for example 2347 mm to 2350. Subtracting 1e-9 keeps an
        // exact multiple such as 2340 mm from rounding up when division leaves a tiny excess.
        const double best = std::ceil(rectangleArrangementLengthMm(pattern, width) / 10 - 1e-9) * 10;
        QVERIFY2(laidOut.clothWidthMm <= best, qPrintable(QString("%1 > %2").arg(laidOut.clothWidthMm).arg(best)));
        // The rectangles-in-a-row bound needs every piece to fit across the roll whole, so it is
        // checked only then.
        if (!anyPieceTooWide(pattern, width * 10)) {
            const double row = std::ceil(rectanglesInARowMm(pattern, width * 10) / 10 - 1e-9) * 10;
            QVERIFY2(best <= row, qPrintable(QString("%1 > %2").arg(best).arg(row)));
        }
    }

    // Where triangles placed on their own nest tighter than in pairs, the
    // layout takes that: a 200 cm kite on a 137 cm roll, whose upper
    // triangles fit only one at a time beside the rest.
    void trianglesOnTheirOwnWin() {
        const CuttingPattern pattern = patternAt(200);
        const CuttingPattern laidOut = layOutOnRoll(pattern, 137);
        // The layout must beat the rectangle arrangement by more than 100 mm, 10 cm, for this one
        // kite and roll.
        QVERIFY(laidOut.clothWidthMm < rectangleArrangementLengthMm(pattern, 137) - 100);
    }

    void partsMakeThePiece_data() { addHeightAndWidthRows(); }
    void partsMakeThePiece() {
        QFETCH(double, height);
        QFETCH(int, width);
        const CuttingPattern pattern = patternAt(height);
        const CuttingPattern laidOut = layOutOnRoll(pattern, width);
        const auto parts = partsByPiece(laidOut);
        // The number of distinct split pieces must equal the count the layout reports.
        QCOMPARE(int(parts.size()), laidOut.piecesSplit);
        for (const PatternPiece& piece : pattern.pieces) {
            const PatternRect box = boundingRect(piece.cuttingOutline);
            const bool tooWide = std::min(box.width(), box.height()) > width * 10;
            // A piece appears among the parts exactly when it is too wide for the roll in both
            // turns.
            QCOMPARE(parts.count(piece.name) == 1, tooWide);
            if (!tooWide) continue;
            const std::vector<const PatternPiece*>& its = parts.at(piece.name);
            double area = 0;
            for (const PatternPiece* part : its) {
                // The parts' sewing areas must add up to the piece's within a relative 1e-9. Each
                // part's cutting box must fit across the roll.
                area += polygonArea(part->sewingOutline);
                QVERIFY(boundingRect(part->cuttingOutline).height() <= width * 10 + 1e-6);
            }
            const double whole = polygonArea(piece.sewingOutline);
            QVERIFY2(std::abs(area - whole) <= 1e-9 * whole, piece.name.c_str());
            // Before they are laid out, the parts' outlines less the joins,
            // each run twice, are the piece's outline, as it lies or turned.
            for (int quarterTurns : {0, 1}) {
                PatternPiece turned = piece;
                turnPiece(turned, {quarterTurns, false}, {});
                const std::vector<PatternPiece> cut = splitAcross(turned, width * 10, {10, 10});
                std::vector<const PatternPiece*> cutParts;
                double cutEdges = 0;
                for (const PatternPiece& part : cut) {
                    cutParts.push_back(&part);
                    cutEdges += perimeter(part.sewingOutline);
                }
                QVERIFY2(cut.size() >= 2, piece.name.c_str());
                // Example: a 2000 mm square cut into two halves gives part perimeters of 2 × 6000
                // = 12000. The shared edges add 2 × 2000 = 4000, and 12000 − 4000 leaves the
                // square's 8000.
                QVERIFY2(std::abs(cutEdges - sharedEdgesLength(cutParts) - perimeter(piece.sewingOutline)) < 1e-6,
                         piece.name.c_str());
            }
        }
    }

    void partsSayWhatTheyJoin() {
        // A 250 cm kite on a 150 cm roll splits the right upper B panel into two parts. Sorting
        // the names puts part 1 first.
        const CuttingPattern laidOut = layOutOnRoll(patternAt(250), 150);
        const auto parts = partsByPiece(laidOut);
        QCOMPARE(parts.at("Upper B panel, right").size(), std::size_t(2));
        std::vector<std::string> names;
        for (const PatternPiece* part : parts.at("Upper B panel, right")) names.push_back(part->name);
        std::sort(names.begin(), names.end());
        QCOMPARE(names.front(), std::string("Upper B panel, right, part 1 of 2: join to part 2"));
        QCOMPARE(names.back(), std::string("Upper B panel, right, part 2 of 2: join to part 1"));
        // Each part must carry a label whose text is exactly its own name.
        for (const PatternPiece* part : parts.at("Upper B panel, right"))
            QVERIFY(std::any_of(part->labels.begin(), part->labels.end(),
                                [&](const PatternText& label) { return label.text == part->name; }));
        // A middle part names both neighbours it joins.
        QCOMPARE(partName("Panel A", 2, 3), std::string("Panel A, part 2 of 3: join to parts 1 and 3"));
    }

    // Along a join each part has the seam allowance, and notches that meet
    // its neighbour's where both cross the join.
    void joinsAreSeamsWithMatchingNotches_data() {
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("seam");
        QTest::addColumn<int>("hem");
        // One row has hem 0 and others have seams and hems that differ, so allowances taken from
        // the wrong edge kind show.
        QTest::newRow("250 cm, 1 cm all round") << 250.0 << 10 << 10;
        QTest::newRow("250 cm, seams 5 mm, hems 20 mm") << 250.0 << 5 << 20;
        QTest::newRow("400 cm, seams 15 mm, hems 0") << 400.0 << 15 << 0;
    }
    void joinsAreSeamsWithMatchingNotches() {
        QFETCH(double, height);
        QFETCH(int, seam);
        QFETCH(int, hem);
        const CuttingPattern pattern = patternAt(height, seam, hem);
        // The split is asked for at 1500 mm, a 150 cm roll, directly on the piece rather than
        // through a layout. parts[0] is taken as the lower part and parts[1] as the upper.
        const std::vector<PatternPiece> parts = splitAcross(pattern.piece(PieceId::UpperBRight), 1500,
                                                            {double(seam), double(hem)});
        QVERIFY(parts.size() >= 2);
        const PatternPiece &lower = parts[0], &upper = parts[1];
        // The join line is taken as the top of the lower part's sewing bounding rect.
        const double join = boundingRect(lower.sewingOutline).top;
        int joins = 0;
        std::vector<double> joinEnds;
        for (std::size_t i = 0; i < lower.sewingOutline.size(); ++i) {
            const PatternPoint a = lower.sewingOutline[i], b = vertex(lower.sewingOutline, i + 1);
            // Only edges with both ends on the join line count. There must be exactly one such
            // edge, it must be a seam, and its ends are kept.
            if (std::abs(a.y - join) > 1e-9 || std::abs(b.y - join) > 1e-9) continue;
            ++joins;
            joinEnds = {a.x, b.x};
            QVERIFY(lower.edgeKinds[i] == EdgeKind::Seam);
        }
        QCOMPARE(joins, 1);
        // The cut runs the seam allowance beyond the join, on both sides.
        QVERIFY(std::abs(boundingRect(lower.cuttingOutline).top - (join + seam)) < 1e-6 || seam == 0);
        // Across the join between its ends (the notches at its ends are
        // those of every seam end).
        auto crossings = [join, joinEnds](const PatternPiece& part) {
            std::vector<double> xs;
            for (const PatternSegment& mark : part.marks)
                if (std::abs(mark.from.x - mark.to.x) < 1e-9 && (mark.from.y - join) * (mark.to.y - join) < 0 &&
                    std::abs(mark.from.x - joinEnds[0]) > 1e-6 && std::abs(mark.from.x - joinEnds[1]) > 1e-6)
                    xs.push_back(mark.from.x);
            std::sort(xs.begin(), xs.end());
            return xs;
        };
        const std::vector<double> below = crossings(lower), above = crossings(upper);
        QCOMPARE(below.size(), std::size_t(2));
        QCOMPARE(above.size(), below.size());
        // Exactly two crossings on each side, at the same x within 1e-9, so the notches meet when
        // the parts are sewn.
        for (std::size_t i = 0; i < below.size(); ++i) QVERIFY(std::abs(below[i] - above[i]) < 1e-9);
    }

    // Every point of the piece goes with it; turned over, its outline stays
    // counter-clockwise and each edge keeps its own kind and letter.
    void turningMovesEveryPoint_data() {
        QTest::addColumn<int>("quarterTurns");
        QTest::addColumn<bool>("mirrored");
        // Four quarter turns, plain or turned over, give eight rows.
        for (int q = 0; q < 4; ++q)
            for (bool mirrored : {false, true}) QTest::addRow("%d quarters%s", q, mirrored ? ", turned over" : "") << q << mirrored;
    }
    void turningMovesEveryPoint() {
        QFETCH(int, quarterTurns);
        QFETCH(bool, mirrored);
        const PieceTurn turn{quarterTurns, mirrored};
        // The move has a fraction and a negative part, so a dropped or half-applied move shows.
        const PatternPoint by{123.5, -40};
        // Allowances of 5 mm and 20 mm differ, so an edge given the wrong kind would also move its
        // cutting line.
        for (const PatternPiece& piece : patternAt(150, 5, 20).pieces) {
            PatternPiece turned = piece;
            turnPiece(turned, turn, by);
            auto moved = [&](PatternPoint p) { return turnPoint(p, turn) + by; };
            QVERIFY(std::abs(polygonArea(turned.sewingOutline) - polygonArea(piece.sewingOutline)) < 1e-6);
            QVERIFY(polygonArea(turned.cuttingOutline) > 0);
            const std::size_t n = piece.sewingOutline.size();
            for (std::size_t i = 0; i < n; ++i) {
                // Edge i of the piece is, turned, some edge of the same kind.
                const PatternPoint a = moved(piece.sewingOutline[i]), b = moved(vertex(piece.sewingOutline, i + 1));
                // The moved edge is searched for running either way, since turning over reverses
                // direction. Leaving `found` at n means no edge matched.
                std::size_t found = n;
                for (std::size_t j = 0; j < n; ++j)
                    if ((near(turned.sewingOutline[j], a) && near(vertex(turned.sewingOutline, j + 1), b)) ||
                        (near(turned.sewingOutline[j], b) && near(vertex(turned.sewingOutline, j + 1), a)))
                        found = j;
                QVERIFY(found < n);
                QVERIFY(turned.edgeKinds[found] == piece.edgeKinds[i]);
                // Every edge letter that named edge i must now name the edge it became.
                for (std::size_t k = 0; k < piece.edgeLetters.size(); ++k)
                    if (piece.edgeLetters[k].edge == i) QCOMPARE(turned.edgeLetters[k].edge, found);
            }
            QCOMPARE(turned.marks.size(), piece.marks.size());
            for (std::size_t i = 0; i < piece.marks.size(); ++i) {
                QVERIFY(near(turned.marks[i].from, moved(piece.marks[i].from)));
                QVERIFY(near(turned.marks[i].to, moved(piece.marks[i].to)));
            }
            QCOMPARE(turned.grainLine.size(), piece.grainLine.size());
            for (std::size_t i = 0; i < piece.grainLine.size(); ++i) {
                QVERIFY(near(turned.grainLine[i].from, moved(piece.grainLine[i].from)));
                QVERIFY(near(turned.grainLine[i].to, moved(piece.grainLine[i].to)));
            }
            for (std::size_t i = 0; i < piece.labels.size(); ++i) {
                QVERIFY(near(turned.labels[i].centre, moved(piece.labels[i].centre)));
                // A label's turn is kept as 0 or 1 quarter: three quarters give 1, two give 0. Its
                // text is unchanged.
                QCOMPARE(turned.labels[i].quarterTurns, quarterTurns % 2);
                QCOMPARE(turned.labels[i].text, piece.labels[i].text);
            }
            for (std::size_t i = 0; i < piece.edgeLetters.size(); ++i)
                QVERIFY(near(turned.edgeLetters[i].text.centre, moved(piece.edgeLetters[i].text.centre)));
        }
    }

    // "Cloth: L m of a W cm roll (U % used)": L the length used rounded up
    // to the centimetre, U the pieces' cutting area over the roll's, rounded down.
    void clothToBuy_data() {
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("width");
        // Three heights on two roll widths give six rows.
        for (double height : {100.0, 150.0, 400.0})
            for (int width : {137, 150}) QTest::addRow("%g cm on %d cm", height, width) << height << width;
    }
    void clothToBuy() {
        QFETCH(double, height);
        QFETCH(int, width);
        const CuttingPattern laidOut = layOutOnRoll(patternAt(height), width);
        double used = 0, cut = 0;
        for (const PatternPiece& piece : laidOut.pieces) {
            cut += polygonArea(piece.cuttingOutline);
            // The length used is the furthest x of any cutting point. `cut` sums every cutting
            // area, parts included.
            for (PatternPoint p : piece.cuttingOutline) used = std::max(used, p.x);
        }
        // Rounds up to whole centimetres, with 1e-9 so an exact multiple stays put: 2350.0 mm
        // gives 235.
        const int lengthCm = int(std::ceil(used / 10 - 1e-9));
        QCOMPARE(rollLengthCm(laidOut), lengthCm);
        const double share = cut / (lengthCm * 10.0 * width * 10.0);
        const int percent = percentOfRollUsed(laidOut);
        // The percent must be the share rounded down. A share of 0.7368 gives 73, not 74.
        QVERIFY(percent <= share * 100 + 1e-9 && percent > share * 100 - 1);
        // Length in metres with two decimals, so 235 cm reads "2.35".
        const QString expected = QString("Cloth: %1 m of a %2 cm roll (%3 % used)")
                                     .arg(lengthCm / 100.0, 0, 'f', 2)
                                     .arg(width)
                                     .arg(percent);
        QCOMPARE(QString::fromStdString(clothOnRollText(laidOut)), expected);
        // The same text must also be the first note placed on the layout.
        QCOMPARE(QString::fromStdString(laidOut.notes.front().text), expected);
    }

    // The notes go with panel A, inside its cutting line.
    void notesStayOnPanelA() {
        const CuttingPattern laidOut = layOutOnRoll(patternAt(150), 150);
        // Three notes, each centre inside panel A's sewing bounding rect as laid out.
        QCOMPARE(laidOut.notes.size(), std::size_t(3));
        const PatternRect panelA = boundingRect(laidOut.piece(PieceId::PanelA).sewingOutline);
        for (const PatternText& note : laidOut.notes) QVERIFY(panelA.contains(note.centre));
    }

    void rollWidthOutsideItsRangeIsRefused_data() {
        QTest::addColumn<int>("width");
        // 49 and 321 lie just outside the widths 50 to 320 accepted above. 0 is refused too.
        QTest::newRow("49 cm") << 49;
        QTest::newRow("321 cm") << 321;
        QTest::newRow("0") << 0;
    }
    void rollWidthOutsideItsRangeIsRefused() {
        QFETCH(int, width);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, layOutOnRoll(patternAt(150), width));
    }
};

// Builds a main that runs the test slots without creating a Qt application object.
QTEST_APPLESS_MAIN(TestEngineRollLayout)
#include "test_engine_roll_layout.moc"
