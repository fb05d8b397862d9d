// The sail's cutting pieces: true lengths, right angles, mirror pieces,
// cutting lines at exactly each edge's allowance, a layout without overlaps.
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "cutting_pattern.h"
#include "kite_quantities.h"

using namespace tarvel;

namespace {

using Polygon = std::vector<PatternPoint>;

PatternPoint minus(PatternPoint a, PatternPoint b) { return {a.x - b.x, a.y - b.y}; }
double cross(PatternPoint a, PatternPoint b) { return a.x * b.y - a.y * b.x; }

PatternPoint corner(const Polygon& p, std::size_t i) { return p[i % p.size()]; }
double edgeLength(const Polygon& p, std::size_t i) { return length(minus(corner(p, i + 1), corner(p, i))); }

double signedArea(const Polygon& p) {
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) twice += cross(p[i], corner(p, i + 1));
    return twice / 2;
}

// The part of `subject` inside the convex counter-clockwise `clip`
// (Sutherland-Hodgman): every cutting outline here is convex.
Polygon clipConvex(Polygon subject, const Polygon& clip) {
    for (std::size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
        const PatternPoint a = clip[i], b = corner(clip, i + 1);
        // A point within a nanometre of the line is on it: pieces share
        // their diagonal's cut, and a cut with no allowance is the sewing line.
        auto inside = [&](PatternPoint p) { return cross(minus(b, a), minus(p, a)) / length(minus(b, a)) >= -1e-6; };
        auto crossing = [&](PatternPoint p, PatternPoint q) {
            const double t = cross(minus(b, a), minus(p, a)) / cross(minus(b, a), minus(p, q));
            return PatternPoint{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
        };
        Polygon kept;
        for (std::size_t j = 0; j < subject.size(); ++j) {
            const PatternPoint p = subject[j], q = corner(subject, j + 1);
            if (inside(p)) {
                kept.push_back(p);
                if (!inside(q)) kept.push_back(crossing(p, q));
            } else if (inside(q)) {
                kept.push_back(crossing(p, q));
            }
        }
        subject = kept;
    }
    return subject;
}

double overlapArea(const Polygon& a, const Polygon& b) {
    const Polygon common = clipConvex(a, b);
    return common.size() < 3 ? 0 : std::abs(signedArea(common));
}

bool isConvexCounterClockwise(const Polygon& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (cross(minus(corner(p, i + 1), p[i]), minus(corner(p, i + 2), corner(p, i + 1))) <= 0) return false;
    return true;
}

const PatternPiece& piece(const CuttingPattern& pattern, const char* name) {
    for (const PatternPiece& p : pattern.pieces)
        if (p.name == name) return p;
    qFatal("no piece %s", name);
}

// The sewing edge that the piece's letter names.
std::size_t edgeNamed(const PatternPiece& p, char letter) {
    for (const EdgeLetter& e : p.edgeLetters)
        if (e.letter == letter) return e.edge;
    qFatal("%s has no edge %c", p.name.c_str(), letter);
}

double edgeMm(const PatternPiece& p, char letter) { return edgeLength(p.sewingOutline, edgeNamed(p, letter)); }

// The cosine of the angle between the two edges that meet at the vertex
// shared by edges `first` and `first + 1`.
double cornerCosine(const Polygon& p, std::size_t first) {
    const PatternPoint in = minus(corner(p, first + 1), corner(p, first));
    const PatternPoint out = minus(corner(p, first + 2), corner(p, first + 1));
    return dot(in, out) / (length(in) * length(out));
}

const char* const triangleNames[] = {"Upper B panel, right", "Upper B panel, left", "Lower B panel, right",
                                     "Lower B panel, left"};

void addHeightRows() {
    QTest::addColumn<int>("height");
    for (int height : {1, 100, 150, 333, 800}) QTest::addRow("%d cm", height) << height;
}

void addHeightAndAllowanceRows() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("seam");
    QTest::addColumn<int>("hem");
    const std::pair<int, int> allowances[] = {{0, 0}, {1, 1}, {10, 10}, {50, 50}, {10, 20}, {50, 0}, {0, 50}, {5, 25}};
    for (int height : {1, 100, 150, 333, 800})
        for (auto [seam, hem] : allowances)
            QTest::addRow("%d cm, seams %d mm, hems %d mm", height, seam, hem) << height << seam << hem;
}

// The sewing edges a piece's cutting edge runs along: its index in the
// sewing outline, or the outline's size for the short cut across a corner.
std::size_t sewingEdgeAlong(const PatternPiece& p, PatternPoint from, PatternPoint to) {
    const PatternPoint cutAlong = minus(to, from);
    for (std::size_t i = 0; i < p.sewingOutline.size(); ++i) {
        const PatternPoint along = minus(corner(p.sewingOutline, i + 1), p.sewingOutline[i]);
        if (std::abs(cross(along, cutAlong)) / (length(along) * length(cutAlong)) < 1e-12 && dot(along, cutAlong) > 0)
            return i;
    }
    return p.sewingOutline.size();
}

}  // namespace

class TestEngineCuttingPattern : public QObject {
    Q_OBJECT
private slots:
    void edgesHaveTheEngineLengths_data() { addHeightRows(); }
    void edgesHaveTheEngineLengths();
    void hypotenusesAreWhatTheLegsMake_data() { addHeightRows(); }
    void hypotenusesAreWhatTheLegsMake();
    void edgeFiguresAreTheCommandLinesAtEveryHeight();
    void leftPiecesAreTheRightOnesTurnedOver_data() { addHeightRows(); }
    void leftPiecesAreTheRightOnesTurnedOver();
    void cuttingEdgesAreParallelAtTheAllowance_data() { addHeightAndAllowanceRows(); }
    void cuttingEdgesAreParallelAtTheAllowance();
    void edgesAreSeamsOrHems();
    void cornersStayCloseOnEveryPiece_data() { addHeightAndAllowanceRows(); }
    void cornersStayCloseOnEveryPiece();
    void cuttingLinesNeverOverlap_data() { addHeightAndAllowanceRows(); }
    void cuttingLinesNeverOverlap();
    void overlapCheckSeesAnOverlap();
    void layoutFollowsTheFabricSheet();
    void zeroAllowanceGivesOneLine();
    void panelAMarks_data() { addHeightRows(); }
    void panelAMarks();
    void segmentNOnEdgeF_data() { addHeightRows(); }
    void segmentNOnEdgeF();
    void labels();
    void textLiesInsideItsPiece_data() { addHeightRows(); }
    void textLiesInsideItsPiece();
    void piecesByName();
    void textsInTheOrderTheyAreDrawn();
    void nothingToCutAtHeightZero();
    void allowanceOutOfRangeIsRefused();
};

void TestEngineCuttingPattern::edgesHaveTheEngineLengths() {
    QFETCH(int, height);
    const KiteDimensions d = computeKiteDimensions(height);
    const CuttingPattern pattern = computeCuttingPattern(d, 10, 10);
    QCOMPARE(pattern.pieces.size(), std::size_t(5));

    const PatternPiece& panelA = piece(pattern, "Panel A");
    QCOMPARE(panelA.sewingOutline.size(), std::size_t(4));
    for (std::size_t i = 0; i < 4; ++i) {
        const double expected = (i % 2 == 0 ? d.SailB : d.SailA) * 10;
        QVERIFY2(std::abs(edgeLength(panelA.sewingOutline, i) - expected) < 0.01, qPrintable(QString::number(i)));
        QVERIFY(std::abs(cornerCosine(panelA.sewingOutline, i)) < 1e-12);
    }
    QVERIFY(std::abs(edgeMm(panelA, 'A') - d.SailA * 10) < 0.01);
    QVERIFY(std::abs(edgeMm(panelA, 'B') - d.SailB * 10) < 0.01);

    for (const char* name : triangleNames) {
        const PatternPiece& t = piece(pattern, name);
        QCOMPARE(t.sewingOutline.size(), std::size_t(3));
        const bool upper = std::string(name).rfind("Upper", 0) == 0;
        const char seam = upper ? 'D' : 'E';
        QVERIFY2(std::abs(edgeMm(t, 'C') - d.SailC * 10) < 0.01, name);
        QVERIFY2(std::abs(edgeMm(t, seam) - (upper ? d.SailD : d.SailE) * 10) < 0.01, name);
        // The right angle is where the seam meets the tip line C.
        const std::size_t c = edgeNamed(t, 'C'), s = edgeNamed(t, seam);
        const std::size_t first = (s + 1) % 3 == c ? s : c;
        QVERIFY2(std::abs(cornerCosine(t.sewingOutline, first)) < 1e-12, name);
    }
}

void TestEngineCuttingPattern::hypotenusesAreWhatTheLegsMake() {
    QFETCH(int, height);
    const KiteDimensions d = computeKiteDimensions(height);
    const CuttingPattern pattern = computeCuttingPattern(d, 10, 10);
    const double f = std::hypot(d.SailC, d.SailD) * 10, g = std::hypot(d.SailC, d.SailE) * 10;
    for (const char* name : triangleNames) {
        const PatternPiece& t = piece(pattern, name);
        const bool upper = std::string(name).rfind("Upper", 0) == 0;
        const char hypotenuse = upper ? 'F' : 'G';
        QVERIFY2(std::abs(edgeMm(t, hypotenuse) - (upper ? f : g)) < 0.01, name);
        // Labelled with the engine's figure, the one the sheets show, not
        // with the drawn length.
        const auto letter = std::find_if(t.edgeLetters.begin(), t.edgeLetters.end(),
                                         [&](const EdgeLetter& e) { return e.letter == hypotenuse; });
        const std::string expected = std::string(1, hypotenuse) + " = " +
                                     displayText(upper ? d.SailF : d.SailG, DisplayPattern::OneDecimal) + " cm";
        QCOMPARE(letter->text.text, expected);
    }
    if (height == 800) {
        // The engine's F and G are rounded diagonals; the pieces are not.
        QCOMPARE(std::round(f / 10 * 100) / 100, 799.99);
        QCOMPARE(std::round(g / 10 * 100) / 100, 612.29);
        QVERIFY(std::abs(f - d.SailF * 10) > 0.05);
        QVERIFY(std::abs(g - d.SailG * 10) > 0.2);
    }
}

namespace {

// Name -> text of every quantity, read from the lines --dimensions prints.
std::map<std::string, std::string> printedFigures(const KiteDimensions& d) {
    std::map<std::string, std::string> figures;
    std::istringstream lines(quantityLines(d));
    std::string name, text, unit;
    while (std::getline(lines, name, '\t') && std::getline(lines, text, '\t') && std::getline(lines, unit))
        figures[name] = text;
    return figures;
}

}  // namespace

void TestEngineCuttingPattern::edgeFiguresAreTheCommandLinesAtEveryHeight() {
    // Each "X = n cm" on the pattern is the figure the sheets show and
    // --dimensions prints for SailX, at every height a user can enter; the
    // drawn hypotenuse rounds differently at some of them.
    int heightsWhereTheDrawnLengthDiffers = 0;
    for (int height = 1; height <= 800; ++height) {
        const KiteDimensions d = computeKiteDimensions(height);
        const std::map<std::string, std::string> printed = printedFigures(d);
        const CuttingPattern pattern = computeCuttingPattern(d, 10, 10);
        bool drawnDiffers = false;
        for (const PatternPiece& p : pattern.pieces) {
            QCOMPARE(p.edgeLetters.size(), p.sewingOutline.size() == 4 ? std::size_t(2) : std::size_t(3));
            for (const EdgeLetter& e : p.edgeLetters) {
                const std::string figure = printed.at("Sail" + std::string(1, e.letter));
                const std::string expected = std::string(1, e.letter) + " = " + figure + " cm";
                QVERIFY2(e.text.text == expected, qPrintable(QString("%1 cm, %2: %3, not %4")
                                                                 .arg(height)
                                                                 .arg(p.name.c_str(), e.text.text.c_str(),
                                                                      expected.c_str())));
                const double drawnCm = edgeLength(p.sewingOutline, e.edge) / 10;
                drawnDiffers |= displayText(drawnCm, DisplayPattern::OneDecimal) != figure;
            }
        }
        heightsWhereTheDrawnLengthDiffers += drawnDiffers;
    }
    QVERIFY(heightsWhereTheDrawnLengthDiffers > 0);
}

void TestEngineCuttingPattern::leftPiecesAreTheRightOnesTurnedOver() {
    QFETCH(int, height);
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(height), 20, 20);
    for (const char* side : {"Upper", "Lower"}) {
        const PatternPiece& right = piece(pattern, (std::string(side) + " B panel, right").c_str());
        const PatternPiece& left = piece(pattern, (std::string(side) + " B panel, left").c_str());
        // A half turn in the layout: flipped top for bottom, the left piece is
        // the right one mirrored, as the left panel is on the sail.
        for (const Polygon* outline : {&right.sewingOutline, &right.cuttingOutline}) {
            const Polygon& other = outline == &right.sewingOutline ? left.sewingOutline : left.cuttingOutline;
            QCOMPARE(other.size(), outline->size());
            for (std::size_t i = 0; i < outline->size(); ++i) {
                const PatternPoint r = minus(corner(*outline, i + 1), (*outline)[i]);
                const PatternPoint l = minus(corner(other, i + 1), other[i]);
                QVERIFY2(std::abs(r.x + l.x) < 1e-9 && std::abs(r.y + l.y) < 1e-9, side);
            }
        }
        QCOMPARE(left.marks.size(), right.marks.size());
        for (std::size_t i = 0; i < right.edgeLetters.size(); ++i) {
            QCOMPARE(left.edgeLetters[i].letter, right.edgeLetters[i].letter);
            QCOMPARE(left.edgeLetters[i].edge, right.edgeLetters[i].edge);
        }
    }
}

void TestEngineCuttingPattern::cuttingEdgesAreParallelAtTheAllowance() {
    QFETCH(int, height);
    QFETCH(int, seam);
    QFETCH(int, hem);
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(height), seam, hem);
    for (const PatternPiece& p : pattern.pieces) {
        QVERIFY2(isConvexCounterClockwise(p.sewingOutline), p.name.c_str());
        QCOMPARE(p.edgeKinds.size(), p.sewingOutline.size());
        std::vector<int> cutsAlong(p.sewingOutline.size(), 0);
        for (std::size_t k = 0; k < p.cuttingOutline.size(); ++k) {
            const PatternPoint cutFrom = p.cuttingOutline[k], cutTo = corner(p.cuttingOutline, k + 1);
            const std::size_t i = sewingEdgeAlong(p, cutFrom, cutTo);
            const QString where = QString::fromStdString(p.name) + " cutting edge " + QString::number(k);
            // A cut across a corner is short: within reach of the corner.
            if (i == p.sewingOutline.size()) {
                QVERIFY2(length(minus(cutTo, cutFrom)) <= 4 * std::max(seam, hem) + 1e-9, qPrintable(where));
                continue;
            }
            ++cutsAlong[i];
            const double allowance = p.edgeKinds[i] == EdgeKind::Seam ? seam : hem;
            const PatternPoint from = p.sewingOutline[i], along = minus(corner(p.sewingOutline, i + 1), from);
            // Outward of a counter-clockwise outline is to the right of the edge.
            for (PatternPoint end : {cutFrom, cutTo}) {
                const double outward = -cross(along, minus(end, from)) / length(along);
                QVERIFY2(std::abs(outward - allowance) < 1e-6, qPrintable(where));
            }
        }
        for (int count : cutsAlong) QCOMPARE(count, 1);
    }
}

void TestEngineCuttingPattern::edgesAreSeamsOrHems() {
    // Panel A's sides and every triangle's legs are seams; panel A's top and
    // bottom and every triangle's hypotenuse, the sail's outer edges, hems.
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(150), 10, 20);
    const std::vector<EdgeKind> panelA{EdgeKind::Hem, EdgeKind::Seam, EdgeKind::Hem, EdgeKind::Seam};
    QVERIFY(pattern.piece(PieceId::PanelA).edgeKinds == panelA);
    QCOMPARE(pattern.piece(PieceId::PanelA).edgeKinds[edgeNamed(pattern.piece(PieceId::PanelA), 'A')], EdgeKind::Seam);
    QCOMPARE(pattern.piece(PieceId::PanelA).edgeKinds[edgeNamed(pattern.piece(PieceId::PanelA), 'B')], EdgeKind::Hem);
    for (const char* name : triangleNames) {
        const PatternPiece& t = piece(pattern, name);
        for (const EdgeLetter& e : t.edgeLetters)
            QCOMPARE(t.edgeKinds[e.edge], e.letter == 'F' || e.letter == 'G' ? EdgeKind::Hem : EdgeKind::Seam);
    }
}

void TestEngineCuttingPattern::cornersStayCloseOnEveryPiece() {
    QFETCH(int, height);
    QFETCH(int, seam);
    QFETCH(int, hem);
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(height), seam, hem);
    for (const PatternPiece& p : pattern.pieces) {
        const std::size_t n = p.sewingOutline.size();
        for (PatternPoint v : p.cuttingOutline) {
            double nearest = HUGE_VAL;
            for (std::size_t i = 0; i < n; ++i) {
                const auto allowance = [&](std::size_t edge) { return p.edgeKinds[edge] == EdgeKind::Seam ? seam : hem; };
                const double reach = 2 * std::max(allowance((i + n - 1) % n), allowance(i));
                nearest = std::min(nearest, length(minus(v, p.sewingOutline[i])) - reach);
            }
            QVERIFY2(nearest <= 1e-6, qPrintable(QString::fromStdString(p.name) + QString(": %1 mm too far").arg(nearest)));
        }
    }
}

void TestEngineCuttingPattern::cuttingLinesNeverOverlap() {
    QFETCH(int, height);
    QFETCH(int, seam);
    QFETCH(int, hem);
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(height), seam, hem);
    for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
        const Polygon& a = pattern.pieces[i].cuttingOutline;
        QVERIFY(isConvexCounterClockwise(a));
        // The sewing line lies inside its own cutting line.
        const double sewn = signedArea(pattern.pieces[i].sewingOutline);
        QVERIFY(std::abs(overlapArea(pattern.pieces[i].sewingOutline, a) - sewn) < 1e-9 * sewn + 1e-9);
        for (std::size_t j = i + 1; j < pattern.pieces.size(); ++j) {
            const double common = overlapArea(a, pattern.pieces[j].cuttingOutline);
            QVERIFY2(common < 1e-6 * signedArea(a),
                     qPrintable(QString("%1 and %2 share %3 mm2")
                                    .arg(pattern.pieces[i].name.c_str(), pattern.pieces[j].name.c_str())
                                    .arg(common)));
        }
    }
    // The cloth is exactly the space the cutting lines take.
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    for (const PatternPiece& p : pattern.pieces)
        for (PatternPoint v : p.cuttingOutline) {
            minX = std::min(minX, v.x), minY = std::min(minY, v.y);
            maxX = std::max(maxX, v.x), maxY = std::max(maxY, v.y);
        }
    QVERIFY(std::abs(minX) < 1e-9 && std::abs(minY) < 1e-9);
    QVERIFY(std::abs(maxX - pattern.clothWidthMm) < 1e-9);
    QVERIFY(std::abs(maxY - pattern.clothLengthMm) < 1e-9);
}

void TestEngineCuttingPattern::overlapCheckSeesAnOverlap() {
    // The check above finds a real overlap, a touch along an edge is none.
    const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Polygon shifted{{9, 9}, {19, 9}, {19, 19}, {9, 19}};
    const Polygon touching{{10, 0}, {20, 0}, {20, 10}, {10, 10}};
    const Polygon triangle{{5, -5}, {15, 5}, {5, 5}};
    QVERIFY(std::abs(overlapArea(square, shifted) - 1) < 1e-12);
    QCOMPARE(overlapArea(square, touching), 0.0);
    QVERIFY(std::abs(overlapArea(square, triangle) - 25) < 1e-12);
}

void TestEngineCuttingPattern::layoutFollowsTheFabricSheet() {
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(150), 10, 10);
    auto box = [](const Polygon& p) {
        QRectF r;
        for (PatternPoint v : p) r = r.united(QRectF(v.x, v.y, 1e-9, 1e-9));
        return r;
    };
    const QRectF a = box(piece(pattern, "Panel A").cuttingOutline);
    // Panel A at the left, reaching from the top of the cloth.
    QCOMPARE(a.left(), 0.0);
    QVERIFY(std::abs(a.bottom() - pattern.clothLengthMm) < 1e-6);
    for (const char* name : triangleNames) QVERIFY(box(piece(pattern, name).cuttingOutline).left() >= a.right() - 1e-9);
    // The upper pair above the lower pair; each pair shares its diagonal's cut.
    const double upperBottom = std::min(box(piece(pattern, triangleNames[0]).cuttingOutline).top(),
                                        box(piece(pattern, triangleNames[1]).cuttingOutline).top());
    for (const char* name : {triangleNames[2], triangleNames[3]})
        QVERIFY(box(piece(pattern, name).cuttingOutline).bottom() <= upperBottom + 1e-9);
    // The leading edge is up: the nose band's line is near panel A's top.
    const PatternPiece& panelA = piece(pattern, "Panel A");
    const double top = panelA.sewingOutline[2].y;
    QVERIFY(std::abs(panelA.marks[0].from.y - (top - computeKiteDimensions(150).SailH * 10)) < 1e-9);
}

void TestEngineCuttingPattern::zeroAllowanceGivesOneLine() {
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(333), 0, 0);
    for (const PatternPiece& p : pattern.pieces)
        for (std::size_t i = 0; i < p.sewingOutline.size(); ++i) {
            QCOMPARE(p.cuttingOutline[i].x, p.sewingOutline[i].x);
            QCOMPARE(p.cuttingOutline[i].y, p.sewingOutline[i].y);
        }
    // The paired triangles then share their diagonal exactly.
    const Polygon& upperRight = piece(pattern, triangleNames[0]).sewingOutline;
    const Polygon& upperLeft = piece(pattern, triangleNames[1]).sewingOutline;
    QVERIFY(length(minus(upperRight[1], upperLeft[2])) < 1e-9);
    QVERIFY(length(minus(upperRight[2], upperLeft[1])) < 1e-9);
}

void TestEngineCuttingPattern::panelAMarks() {
    QFETCH(int, height);
    const KiteDimensions d = computeKiteDimensions(height);
    const int allowance = 15;
    const CuttingPattern pattern = computeCuttingPattern(d, allowance, allowance);
    const PatternPiece& p = piece(pattern, "Panel A");
    const PatternPoint origin = p.sewingOutline[0];
    auto local = [&](PatternPoint v) { return minus(v, origin); };
    const double top = d.SailA * 10, bandLine = top - d.SailH * 10;
    // Band line, four darts (two sides each), six ties, two notches; then the
    // notches at both ends of both seams; the grain line has five strokes of its own.
    QCOMPARE(p.marks.size(), std::size_t(1 + 8 + 6 + 2 + 4));
    QCOMPARE(p.grainLine.size(), std::size_t(5));
    QVERIFY(std::abs(local(p.marks[0].from).y - bandLine) < 1e-9);
    QVERIFY(std::abs(local(p.marks[0].to).x - d.SailB * 10) < 1e-9);
    for (int i = 1; i <= 4; ++i) {
        const PatternSegment& in = p.marks[2 * i - 1];
        const PatternSegment& out = p.marks[2 * i];
        // The point on the band line at i spaces L; open K wide at the leading edge.
        QVERIFY(std::abs(local(in.to).x - i * d.SailL * 10) < 1e-9);
        QVERIFY(std::abs(local(in.to).y - bandLine) < 1e-9);
        QVERIFY(std::abs(local(out.to).x - local(in.from).x - d.SailK * 10) < 1e-9);
        QVERIFY(std::abs(local(in.from).y - top) < 1e-9 && std::abs(local(out.to).y - top) < 1e-9);
    }
    for (int i = 0; i < 6; ++i) {
        const PatternSegment& tie = p.marks[9 + i];
        QVERIFY(local(tie.from).x > 0 && local(tie.from).x < d.SailB * 10);
        QVERIFY(std::abs(local(tie.from).y - bandLine) < 1e-9 && std::abs(local(tie.to).y - top) < 1e-9);
    }
    // The notches: on the tip line, D below the leading edge, out to the cutting line.
    for (int i = 0; i < 2; ++i) {
        const PatternSegment& n = p.marks[15 + i];
        QVERIFY(std::abs(local(n.from).y - (top - d.SailD * 10)) < 1e-9);
        QVERIFY(std::abs(std::abs(local(n.from).x - (i == 0 ? 0 : d.SailB * 10)) - allowance) < 1e-9);
    }
}

void TestEngineCuttingPattern::segmentNOnEdgeF() {
    QFETCH(int, height);
    const KiteDimensions d = computeKiteDimensions(height);
    const CuttingPattern pattern = computeCuttingPattern(d, 10, 10);
    for (const char* name : {triangleNames[0], triangleNames[1]}) {
        const PatternPiece& p = piece(pattern, name);
        // The top corner is where F meets D.
        const std::size_t f = edgeNamed(p, 'F');
        const PatternPoint topCorner = corner(p.sewingOutline, f + 1);
        const PatternPoint fDirection = minus(corner(p.sewingOutline, f), topCorner);
        // The two notches of segment N first; then those at both ends of both
        // seams. The grain line's five strokes are its own.
        QCOMPARE(p.marks.size(), std::size_t(2 + 4));
        QCOMPARE(p.grainLine.size(), std::size_t(5));
        double along[2];
        for (int i = 0; i < 2; ++i) {
            // Where each notch crosses the sewing line F.
            const PatternSegment& n = p.marks[i];
            const double t = cross(fDirection, minus(n.from, topCorner)) /
                             cross(fDirection, minus(n.from, n.to));
            const PatternPoint crossing{n.from.x + (n.to.x - n.from.x) * t, n.from.y + (n.to.y - n.from.y) * t};
            along[i] = length(minus(crossing, topCorner));
            QVERIFY(std::abs(dot(minus(n.to, n.from), fDirection)) < 1e-9);  // square across F
        }
        QVERIFY2(std::abs(along[1] - along[0] - d.SailN * 10) < 1e-9, name);
        QVERIFY2(std::abs((along[0] + along[1]) / 2 - d.SailM * 10) < 1e-9, name);
    }
}

void TestEngineCuttingPattern::labels() {
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(150), 10, 10);
    const PatternPiece& panelA = piece(pattern, "Panel A");
    QCOMPARE(panelA.labels.size(), std::size_t(3));
    QCOMPARE(panelA.labels[0].text, std::string("Panel A"));
    QCOMPARE(panelA.labels[1].text, std::string("cut 1"));
    QCOMPARE(panelA.labels[2].text, std::string("Panel A height 150 cm"));
    QCOMPARE(panelA.edgeLetters[0].text.text, std::string("A = 150.0 cm"));
    QCOMPARE(panelA.edgeLetters[1].text.text, std::string("B = 75.0 cm"));
    QCOMPARE(piece(pattern, "Upper B panel, left").labels.back().text, std::string("flip top for bottom"));
    QCOMPARE(piece(pattern, "Lower B panel, left").labels.back().text, std::string("flip top for bottom"));
    QCOMPARE(piece(pattern, "Lower B panel, right").labels.back().text, std::string("Panel A height 150 cm"));
    std::string letters;
    for (const char* name : triangleNames)
        for (const EdgeLetter& e : piece(pattern, name).edgeLetters) letters += e.letter;
    QCOMPARE(letters, std::string("CFDCFDGCEGCE"));
    // Every label and letter stands inside its piece's sewing line.
    for (const PatternPiece& p : pattern.pieces) {
        std::vector<PatternText> texts = p.labels;
        for (const EdgeLetter& e : p.edgeLetters) texts.push_back(e.text);
        for (const PatternText& t : texts) {
            QVERIFY(t.height > 0);
            for (std::size_t i = 0; i < p.sewingOutline.size(); ++i)
                QVERIFY2(cross(minus(corner(p.sewingOutline, i + 1), p.sewingOutline[i]),
                               minus(t.centre, p.sewingOutline[i])) > 0,
                         t.text.c_str());
        }
    }
    QCOMPARE(pattern.notes.size(), std::size_t(3));
    QCOMPARE(pattern.notes[1].text, std::string("Seam allowance 1.0 cm"));
    QCOMPARE(pattern.notes[2].text, std::string("Hem allowance 1.0 cm"));
    const QString cloth = QString::fromStdString(pattern.notes[0].text);
    QVERIFY2(cloth.startsWith("Cloth needed: ") && cloth.endsWith(" cm long"), qPrintable(cloth));
    const QString width = QString::number(std::ceil(pattern.clothWidthMm) / 10, 'f', 1);
    QVERIFY2(cloth.contains(width + " cm wide"), qPrintable(cloth));
}

void TestEngineCuttingPattern::textLiesInsideItsPiece() {
    // Every word is laid out in the room the engine measures it to take: that
    // whole box stands inside its piece's sewing line, the notes in panel A.
    QFETCH(int, height);
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(height), 10, 10);
    auto inside = [](const PatternText& t, const Polygon& outline) {
        const PatternRect box = textBox(t, laidOutText);
        const PatternPoint corners[] = {{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top},
                                        {box.left, box.top}};
        for (PatternPoint c : corners)
            for (std::size_t i = 0; i < outline.size(); ++i)
                if (cross(minus(corner(outline, i + 1), outline[i]), minus(c, outline[i])) < 0) return false;
        return box.width() > 0 && box.height() > 0;
    };
    for (const PatternPiece& p : pattern.pieces)
        forEachText(p, [&](const PatternText& t) { QVERIFY2(inside(t, p.sewingOutline), t.text.c_str()); });
    for (const PatternText& t : pattern.notes)
        QVERIFY2(inside(t, pattern.piece(PieceId::PanelA).sewingOutline), t.text.c_str());
}

void TestEngineCuttingPattern::piecesByName() {
    // The pieces' order is that of every pattern file: panel A, then the
    // upper pair, then the lower pair, each right before left.
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(150), 10, 10);
    const std::pair<PieceId, const char*> named[] = {{PieceId::PanelA, "Panel A"},
                                                     {PieceId::UpperBRight, triangleNames[0]},
                                                     {PieceId::UpperBLeft, triangleNames[1]},
                                                     {PieceId::LowerBRight, triangleNames[2]},
                                                     {PieceId::LowerBLeft, triangleNames[3]}};
    QCOMPARE(pattern.pieces.size(), std::size(named));
    for (std::size_t i = 0; i < std::size(named); ++i) {
        QCOMPARE(pattern.piece(named[i].first).name, std::string(named[i].second));
        QCOMPARE(&pattern.piece(named[i].first), &pattern.pieces[i]);
    }
}

void TestEngineCuttingPattern::textsInTheOrderTheyAreDrawn() {
    // Each piece's labels, then its edge letters; after all pieces, the notes.
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(333), 10, 10);
    std::vector<const PatternText*> expected;
    for (const PatternPiece& p : pattern.pieces) {
        for (const PatternText& t : p.labels) expected.push_back(&t);
        for (const EdgeLetter& e : p.edgeLetters) expected.push_back(&e.text);
    }
    for (const PatternText& t : pattern.notes) expected.push_back(&t);
    std::vector<const PatternText*> visited;
    forEachText(pattern, [&](const PatternText& t) { visited.push_back(&t); });
    QCOMPARE(visited, expected);
    // Five pieces' names, counts, heights and letters, the left pieces'
    // "flip top for bottom", and the three notes.
    QCOMPARE(visited.size(), std::size_t(5 * 3 + (2 + 4 * 3) + 2 + 3));
}

void TestEngineCuttingPattern::nothingToCutAtHeightZero() {
    // The engine names the reason; the program words it for the user
    // (test_pattern_export and test_command_line check the sentence).
    const KiteDimensions d = computeKiteDimensions(0);
    QCOMPARE(cuttingPatternProblem(d, 10, 10), std::optional(PatternProblem::NothingToCut));
    QCOMPARE(cuttingPatternProblem(computeKiteDimensions(1), 10, 10), std::nullopt);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, computeCuttingPattern(d, 10, 10));
}

void TestEngineCuttingPattern::allowanceOutOfRangeIsRefused() {
    const KiteDimensions d = computeKiteDimensions(100);
    for (int allowance : {-1, 51})
        QCOMPARE(cuttingPatternProblem(d, allowance, allowance), std::optional(PatternProblem::SeamAllowanceOutOfRange));
    QCOMPARE(cuttingPatternProblem(d, 0, 0), std::nullopt);
    QCOMPARE(cuttingPatternProblem(d, 50, 50), std::nullopt);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, computeCuttingPattern(d, -1, -1));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, computeCuttingPattern(d, 51, 51));
    QCOMPARE(computeCuttingPattern(d, 50, 50).seamAllowanceMm, 50);
    // Each allowance by the same rule, the problem named for the one out of range.
    for (int allowance : {-1, 51}) {
        QCOMPARE(cuttingPatternProblem(d, 10, allowance), std::optional(PatternProblem::HemAllowanceOutOfRange));
        QCOMPARE(cuttingPatternProblem(d, allowance, 20), std::optional(PatternProblem::SeamAllowanceOutOfRange));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, computeCuttingPattern(d, 10, allowance));
    }
    const CuttingPattern both = computeCuttingPattern(d, 0, 50);
    QCOMPARE(both.seamAllowanceMm, 0);
    QCOMPARE(both.hemAllowanceMm, 50);
}

QTEST_APPLESS_MAIN(TestEngineCuttingPattern)
#include "test_engine_cutting_pattern.moc"
