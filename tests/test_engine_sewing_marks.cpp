// The marks a sewer uses: a notch at both ends of every seam, square across
// the cutting line, and a grain line on every piece along the edge it names,
// every mark inside its piece's cutting line and the grain line clear of the
// words.
#include <QtTest>
#include <cmath>

#include "cutting_pattern.h"
#include "sewing_marks.h"

using namespace tarvel;

namespace {

using Polygon = std::vector<PatternPoint>;

constexpr double tolerance = 1e-6;  // mm

PatternPoint minus(PatternPoint a, PatternPoint b) { return {a.x - b.x, a.y - b.y}; }
double cross(PatternPoint a, PatternPoint b) { return a.x * b.y - a.y * b.x; }
PatternPoint corner(const Polygon& p, std::size_t i) { return p[i % p.size()]; }
double segmentLength(const PatternSegment& s) { return length(minus(s.to, s.from)); }

// Inside the convex counter-clockwise outline or on it.
bool insideConvex(const Polygon& outline, PatternPoint p) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const PatternPoint a = outline[i], b = corner(outline, i + 1);
        if (cross(minus(b, a), minus(p, a)) / length(minus(b, a)) < -tolerance) return false;
    }
    return true;
}

double shortestEdge(const Polygon& p) {
    double shortest = HUGE_VAL;
    for (std::size_t i = 0; i < p.size(); ++i) shortest = std::min(shortest, length(minus(corner(p, i + 1), p[i])));
    return shortest;
}

std::size_t edgeNamed(const PatternPiece& p, char letter) {
    for (const EdgeLetter& e : p.edgeLetters)
        if (e.letter == letter) return e.edge;
    qFatal("%s has no edge %c", p.name.c_str(), letter);
}

// The edge the grain line runs along: panel A's height, each triangle's leg
// on the seam to panel A (D above the tip line, E below it).
std::size_t grainEdge(const PatternPiece& p) {
    if (p.name == "Panel A") return edgeNamed(p, 'A');
    return edgeNamed(p, p.name.rfind("Upper", 0) == 0 ? 'D' : 'E');
}

// The piece's grain line as a double arrow: a shaft parallel to the edge,
// at each end of which two strokes start. Its five strokes, the shaft first.
std::vector<PatternSegment> doubleArrowAlong(const PatternPiece& p, std::size_t edge) {
    const PatternPoint along = unit(minus(corner(p.sewingOutline, edge + 1), corner(p.sewingOutline, edge)));
    auto startsAt = [](const PatternSegment& s, PatternPoint at) { return length(minus(s.from, at)) < tolerance; };
    for (const PatternSegment& shaft : p.grainLine) {
        if (segmentLength(shaft) < tolerance || std::abs(cross(unit(minus(shaft.to, shaft.from)), along)) > 1e-9)
            continue;
        std::vector<PatternSegment> arrow{shaft};
        for (PatternPoint end : {shaft.from, shaft.to})
            for (const PatternSegment& s : p.grainLine)
                if (&s != &shaft && startsAt(s, end)) arrow.push_back(s);
        if (arrow.size() == 5) return arrow;
    }
    return {};
}

struct Case {
    int height, seamMm, hemMm;
};

void addRows() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("seamMm");
    QTest::addColumn<int>("hemMm");
    for (int height : {1, 20, 75, 150, 400, 800})
        for (auto [seam, hem] : {std::pair{10, 20}, {0, 0}, {50, 50}, {0, 50}, {25, 5}, {1, 0}})
            QTest::addRow("%d cm, seam %d mm, hem %d mm", height, seam, hem) << height << seam << hem;
}

Case fetchCase() {
    QFETCH(int, height);
    QFETCH(int, seamMm);
    QFETCH(int, hemMm);
    return {height, seamMm, hemMm};
}

CuttingPattern patternOf(const Case& c) {
    return computeCuttingPattern(computeKiteDimensions(c.height), c.seamMm, c.hemMm);
}

// Whether the corner between edges `before` and `before + 1` is sharper than a right angle.
bool acuteCorner(const Polygon& p, std::size_t before) {
    const PatternPoint in = minus(corner(p, before + 1), corner(p, before));
    const PatternPoint out = minus(corner(p, before + 2), corner(p, before + 1));
    return dot(in, out) < -1e-9 * length(in) * length(out);
}

}  // namespace

class TestEngineSewingMarks : public QObject {
    Q_OBJECT

private slots:
    void notchesAtBothEndsOfEverySeam_data() { addRows(); }
    void notchesAtBothEndsOfEverySeam();
    void everyMarkInsideItsCuttingLine_data() { addRows(); }
    void everyMarkInsideItsCuttingLine();
    void grainLineAlongItsEdge_data() { addRows(); }
    void grainLineAlongItsEdge();
    void grainLineClearOfEveryWord_data() { addRows(); }
    void grainLineClearOfEveryWord();
    void notchesAreThePiecesMarks();
};

// At each end of a seam one mark starts on the cutting line square out from
// the sewing corner and runs square across it into the cloth: 10 mm, or a
// tenth of the shortest edge on a small piece, shorter only at an acute
// corner. Only an acute corner with no allowance on either side has none.
void TestEngineSewingMarks::notchesAtBothEndsOfEverySeam() {
    const Case c = fetchCase();
    const CuttingPattern pattern = patternOf(c);
    for (const PatternPiece& p : pattern.pieces) {
        const Polygon& sewing = p.sewingOutline;
        const double fullLength = std::min(notchLengthMm, shortestEdge(sewing) / 10);
        for (std::size_t edge = 0; edge < sewing.size(); ++edge) {
            if (p.edgeKinds[edge] != EdgeKind::Seam) continue;
            const PatternPoint outward = outwardNormal(corner(sewing, edge), corner(sewing, edge + 1));
            for (std::size_t end : {edge, edge + 1}) {
                const PatternPoint onCut = corner(sewing, end) + outward * c.seamMm;
                const std::size_t neighbour = end == edge ? edge + sewing.size() - 1 : edge + 1;
                const bool acute = acuteCorner(sewing, end == edge ? neighbour : edge);
                int found = 0;
                for (const PatternSegment& s : p.marks) {
                    if (length(minus(s.from, onCut)) > tolerance) continue;
                    const PatternPoint run = minus(s.to, s.from);
                    if (std::abs(cross(run, outward)) > tolerance || dot(run, outward) >= 0) continue;
                    ++found;
                    if (acute)
                        QVERIFY(segmentLength(s) <= fullLength + tolerance);
                    else
                        QVERIFY(std::abs(segmentLength(s) - fullLength) < tolerance);
                }
                const double neighbourAllowance = p.edgeKinds[neighbour % sewing.size()] == EdgeKind::Seam
                                                      ? c.seamMm
                                                      : c.hemMm;
                const bool noCloth = acute && c.seamMm == 0 && neighbourAllowance == 0;
                QVERIFY2(found == (noCloth ? 0 : 1),
                         qPrintable(QString("%1, end %2 of edge %3: %4 notches")
                                        .arg(QString::fromStdString(p.name))
                                        .arg(end % sewing.size())
                                        .arg(edge)
                                        .arg(found)));
            }
        }
    }
}

void TestEngineSewingMarks::everyMarkInsideItsCuttingLine() {
    const CuttingPattern pattern = patternOf(fetchCase());
    for (const PatternPiece& p : pattern.pieces) {
        std::vector<PatternSegment> lines;
        forEachMark(p, [&lines](const PatternSegment& s) { lines.push_back(s); });
        for (const PatternSegment& s : lines)
            for (double t : {0.0, 0.5, 1.0})
                QVERIFY2(insideConvex(p.cuttingOutline, s.from + minus(s.to, s.from) * t),
                         qPrintable(QString("a mark of %1 at (%2, %3) - (%4, %5)")
                                        .arg(QString::fromStdString(p.name))
                                        .arg(s.from.x)
                                        .arg(s.from.y)
                                        .arg(s.to.x)
                                        .arg(s.to.y)));
    }
}

// One double arrow on every piece: a shaft parallel to the edge it names, a
// good share of that edge long, inside the sewing line, with a head at each
// end whose two strokes lean back along the shaft to either side of it.
void TestEngineSewingMarks::grainLineAlongItsEdge() {
    const CuttingPattern pattern = patternOf(fetchCase());
    for (const PatternPiece& p : pattern.pieces) {
        const std::size_t edge = grainEdge(p);
        const std::vector<PatternSegment> arrow = doubleArrowAlong(p, edge);
        QVERIFY2(arrow.size() == 5, p.name.c_str());
        const double edgeLength = length(minus(corner(p.sewingOutline, edge + 1), corner(p.sewingOutline, edge)));
        const PatternSegment& shaft = arrow[0];
        QVERIFY2(segmentLength(shaft) >= 0.25 * edgeLength, p.name.c_str());
        QVERIFY(segmentLength(shaft) <= 0.5 * edgeLength + tolerance);
        for (const PatternSegment& s : arrow) {
            QVERIFY(insideConvex(p.sewingOutline, s.from) && insideConvex(p.sewingOutline, s.to));
            if (&s == &shaft) continue;
            const PatternPoint inward = length(minus(s.from, shaft.from)) < tolerance ? minus(shaft.to, shaft.from)
                                                                                      : minus(shaft.from, shaft.to);
            const PatternPoint stroke = minus(s.to, s.from);
            QVERIFY(segmentLength(s) <= grainArrowHeadMm + tolerance);
            // Between 10 and 30 degrees off the shaft.
            const double cosine = dot(stroke, inward) / (length(stroke) * length(inward));
            QVERIFY2(cosine > std::cos(30 * M_PI / 180) && cosine < std::cos(10 * M_PI / 180), p.name.c_str());
        }
        QVERIFY(std::abs(cross(minus(arrow[1].to, arrow[1].from), minus(arrow[2].to, arrow[2].from))) > tolerance);
    }
}

// No stroke of a grain line meets the box that any word of the pattern
// takes as drawn at most: the piece's labels, its edge letters, the notes.
void TestEngineSewingMarks::grainLineClearOfEveryWord() {
    const CuttingPattern pattern = patternOf(fetchCase());
    for (const PatternPiece& p : pattern.pieces) {
        const std::vector<PatternSegment> arrow = doubleArrowAlong(p, grainEdge(p));
        QVERIFY(arrow.size() == 5);
        forEachText(pattern, [&](const PatternText& text) {
            for (const PatternSegment& s : arrow)
                QVERIFY2(!polygonMeetsRect({s.from, s.to}, textBox(text, drawnTextAtMost)),
                         qPrintable(QString("the grain line of %1 crosses \"%2\"")
                                        .arg(QString::fromStdString(p.name), QString::fromStdString(text.text))));
        });
    }
}

// The notches are ordinary marks of the piece where it lies on the cloth:
// those of the left B panel's pieces, turned over in the layout, too.
void TestEngineSewingMarks::notchesAreThePiecesMarks() {
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(150), 10, 20);
    const Allowances allowances{10, 20};
    for (const PatternPiece& p : pattern.pieces) {
        const std::vector<PatternSegment> notches = seamEndNotches(p, allowances);
        QCOMPARE(notches.size(), std::size_t(4));
        for (const PatternSegment& n : notches) {
            const bool amongMarks = std::any_of(p.marks.begin(), p.marks.end(), [&](const PatternSegment& m) {
                return length(minus(m.from, n.from)) < tolerance && length(minus(m.to, n.to)) < tolerance;
            });
            QVERIFY2(amongMarks, p.name.c_str());
        }
    }
}

QTEST_APPLESS_MAIN(TestEngineSewingMarks)
#include "test_engine_sewing_marks.moc"
