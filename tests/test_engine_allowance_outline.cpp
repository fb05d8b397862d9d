// The cutting line round a sewing line: every edge at its own allowance, and
// no corner reaching farther from its sewing corner than twice the larger of
// the two allowances that meet there.
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "pattern_geometry.h"

using namespace tarvel;

namespace {

using Polygon = std::vector<PatternPoint>;

constexpr double pi = 3.14159265358979323846;
constexpr double exact = 1e-6;  // mm: far finer than any cutter

double cross(PatternPoint a, PatternPoint b) { return a.x * b.y - a.y * b.x; }
PatternPoint at(const Polygon& p, std::size_t i) { return p[i % p.size()]; }

// A triangle with the corner under test at the origin, `degrees` wide, its
// legs a metre long: counter-clockwise, so its other two corners share what
// is left of 180 degrees.
Polygon cornerOf(double degrees) {
    const double angle = degrees * pi / 180;
    return {{0, 0}, {1000, 0}, {1000 * std::cos(angle), 1000 * std::sin(angle)}};
}

// How far a point lies outward of the line through a counter-clockwise edge.
double outwardOf(PatternPoint from, PatternPoint to, PatternPoint p) {
    return -cross(to - from, p - from) / length(to - from);
}

// Whether each segment has the other's ends strictly on its two sides (a
// point within `exact` of a line counts as on it).
bool properlyCross(PatternPoint a, PatternPoint b, PatternPoint c, PatternPoint d) {
    auto side = [](PatternPoint p, PatternPoint q, PatternPoint r) {
        const double distance = cross(q - p, r - p) / length(q - p);
        return std::abs(distance) < exact ? 0 : distance > 0 ? 1 : -1;
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

double signedArea(const Polygon& p) {
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) twice += cross(p[i], at(p, i + 1));
    return twice / 2;
}

double distanceToSegment(PatternPoint p, PatternPoint a, PatternPoint b) {
    const double t = std::clamp(dot(p - a, b - a) / dot(b - a, b - a), 0.0, 1.0);
    return length(p - (a + (b - a) * t));
}

// Whether two segments share a point: crossing, or one's end on the other.
bool segmentsMeet(PatternPoint a, PatternPoint b, PatternPoint c, PatternPoint d) {
    return properlyCross(a, b, c, d) || distanceToSegment(a, c, d) < exact || distanceToSegment(b, c, d) < exact ||
           distanceToSegment(c, a, b) < exact || distanceToSegment(d, a, b) < exact;
}

// On the outline, or inside it by the even-odd rule.
bool insideOrOn(const Polygon& polygon, PatternPoint p) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PatternPoint a = polygon[i], b = at(polygon, i + 1);
        if (distanceToSegment(p, a, b) < exact) return true;
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

// The cutting edge that runs along sewing edge i, in its direction, or the
// outline's size when there is none.
std::size_t edgeAlong(const Polygon& cut, PatternPoint from, PatternPoint to) {
    const PatternPoint along = unit(to - from);
    for (std::size_t k = 0; k < cut.size(); ++k) {
        const PatternPoint edge = at(cut, k + 1) - cut[k];
        if (length(edge) > exact && std::abs(cross(along, unit(edge))) < 1e-9 && dot(along, edge) > 0) return k;
    }
    return cut.size();
}

}  // namespace

class TestEngineAllowanceOutline : public QObject {
    Q_OBJECT
private slots:
    void cornersStayClose_data();
    void cornersStayClose();
    void knownCorners_data();
    void knownCorners();
    void obtuseCornerBetweenWideAndNarrow();
    void noAllowanceIsTheSewingLine();
    void oneAllowancePerEdge();
};

void TestEngineAllowanceOutline::cornersStayClose_data() {
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("before");  // mm, the edge that ends at the corner
    QTest::addColumn<double>("after");   // mm, the edge that starts there
    const double allowances[] = {0, 5, 10, 25, 50};
    for (int degrees = 10; degrees <= 170; degrees += 10)
        for (double before : allowances)
            for (double after : allowances)
                QTest::addRow("%d deg, %g mm then %g mm", degrees, before, after) << double(degrees) << before << after;
}

// At every corner of the triangle (the one under test and the two others):
// the cutting line keeps each edge's allowance exactly, its corners within
// reach, and stays one simple convex outline round the sewing line.
void TestEngineAllowanceOutline::cornersStayClose() {
    QFETCH(double, degrees);
    QFETCH(double, before);
    QFETCH(double, after);
    const Polygon sewn = cornerOf(degrees);
    const std::vector<double> distances{after, (before + after) / 2, before};
    const Polygon cut = allowanceOutline(sewn, distances);
    QVERIFY(cut.size() >= 3 && cut.size() <= 6);

    // Every cutting vertex near a sewing corner, within twice the larger
    // allowance of the two edges that meet there.
    for (PatternPoint v : cut) {
        double nearest = HUGE_VAL;
        for (std::size_t i = 0; i < 3; ++i) {
            const double reach = 2 * std::max(distances[(i + 2) % 3], distances[i]);
            nearest = std::min(nearest, length(v - sewn[i]) - reach);
        }
        QVERIFY2(nearest <= exact, qPrintable(QString("%1 mm too far").arg(nearest)));
    }
    // Every sewing edge has its cutting edge, parallel at its allowance and
    // beside its middle.
    for (std::size_t i = 0; i < 3; ++i) {
        const PatternPoint from = sewn[i], to = at(sewn, i + 1);
        const std::size_t k = edgeAlong(cut, from, to);
        QVERIFY2(k < cut.size(), qPrintable(QString("no cutting edge along edge %1").arg(i)));
        for (PatternPoint end : {cut[k], at(cut, k + 1)}) QVERIFY(std::abs(outwardOf(from, to, end) - distances[i]) < exact);
        const PatternPoint middle = (from + to) * 0.5, along = unit(to - from);
        QVERIFY(dot(cut[k] - middle, along) < 0 && dot(at(cut, k + 1) - middle, along) > 0);
    }
    // Counter-clockwise, no edge of no length, no two edges crossing or
    // touching but neighbours at their shared vertex: a simple polygon, with
    // the whole sewing line inside or on it.
    QVERIFY(signedArea(cut) > 0);
    for (std::size_t k = 0; k < cut.size(); ++k) {
        QVERIFY(length(at(cut, k + 1) - cut[k]) > exact);
        for (std::size_t m = k + 2; m < cut.size(); ++m)
            if ((m + 1) % cut.size() != k) QVERIFY(!segmentsMeet(cut[k], at(cut, k + 1), cut[m], at(cut, m + 1)));
        for (std::size_t i = 0; i < 3; ++i)
            QVERIFY(!properlyCross(cut[k], at(cut, k + 1), sewn[i], at(sewn, i + 1)));
    }
    for (PatternPoint p : sewn) QVERIFY(insideOrOn(cut, p));
    // Up to a right angle, or with equal allowances, the corner is convex.
    if (degrees <= 90 || before == after)
        for (std::size_t k = 0; k < cut.size(); ++k)
            QVERIFY(cross(at(cut, k + 1) - cut[k], at(cut, k + 2) - at(cut, k + 1)) > 0);
}

void TestEngineAllowanceOutline::knownCorners_data() {
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("allowance");
    QTest::addColumn<int>("cornerVertices");  // 1: the mitre, 2: cut off
    QTest::addColumn<double>("reach");        // of the corner's farthest cutting vertex
    // A right angle is mitred: the square's corner, sqrt 2 allowances out.
    QTest::newRow("90 deg, 1 cm") << 90.0 << 10.0 << 1 << 10 * std::sqrt(2.0);
    // 60 degrees is where a mitre reaches exactly two allowances.
    QTest::newRow("60 deg, 1 cm") << 60.0 << 10.0 << 1 << 20.0;
    // The lower triangles' tip: a mitre would reach 51 mm, and 256 mm at 5 cm.
    QTest::newRow("22.5 deg, 1 cm") << 22.5 << 10.0 << 2 << 20.0;
    QTest::newRow("22.5 deg, 5 cm") << 22.5 << 50.0 << 2 << 100.0;
    QTest::newRow("45 deg, 2 cm") << 45.0 << 20.0 << 2 << 40.0;
}

void TestEngineAllowanceOutline::knownCorners() {
    QFETCH(double, degrees);
    QFETCH(double, allowance);
    QFETCH(int, cornerVertices);
    QFETCH(double, reach);
    const Polygon cut = allowanceOutline(cornerOf(degrees), {allowance, allowance, allowance});
    std::vector<PatternPoint> near;
    for (PatternPoint v : cut)
        if (length(v) < 200) near.push_back(v);
    QCOMPARE(int(near.size()), cornerVertices);
    double farthest = 0;
    for (PatternPoint v : near) farthest = std::max(farthest, length(v));
    QVERIFY2(std::abs(farthest - reach) < exact, qPrintable(QString::number(farthest)));
    if (cornerVertices == 2) {
        // Cut off square to the corner's bisector, both ends alike.
        const double bisector = (degrees / 2 + 180) * pi / 180;
        const PatternPoint bisectorDirection{std::cos(bisector), std::sin(bisector)};
        QVERIFY(std::abs(dot(near[1] - near[0], bisectorDirection)) < exact);
        QVERIFY(std::abs(length(near[0]) - length(near[1])) < exact);
    }
}

void TestEngineAllowanceOutline::obtuseCornerBetweenWideAndNarrow() {
    // At 160 degrees, no allowance on the edge that ends at the corner and
    // 5 mm on the one that starts there: the mitre would run 14.6 mm out
    // along the 5 mm line. The cut steps instead from the sewing corner
    // straight across to the 5 mm line. (The two 10 degree corners are cut
    // off too.)
    const Polygon cut = allowanceOutline(cornerOf(160), {5, 2.5, 0});
    QCOMPARE(cut.size(), std::size_t(6));
    QVERIFY(length(cut[0]) < exact);
    QVERIFY(length(cut[1] - PatternPoint{0, -5}) < exact);
}

void TestEngineAllowanceOutline::noAllowanceIsTheSewingLine() {
    for (double degrees : {10.0, 22.5, 90.0, 170.0}) {
        const Polygon sewn = cornerOf(degrees);
        const Polygon cut = allowanceOutline(sewn, {0, 0, 0});
        QCOMPARE(cut.size(), sewn.size());
        for (std::size_t i = 0; i < sewn.size(); ++i) QVERIFY(length(cut[i] - sewn[i]) < 1e-12);
    }
}

void TestEngineAllowanceOutline::oneAllowancePerEdge() {
    // A rectangle with hems of 2 cm at top and bottom and seams of 1 cm at
    // the sides: each corner is the meeting of the two moved edges.
    const Polygon sewn{{0, 0}, {500, 0}, {500, 300}, {0, 300}};
    const Polygon cut = allowanceOutline(sewn, {20, 10, 20, 10});
    const Polygon expected{{-10, -20}, {510, -20}, {510, 320}, {-10, 320}};
    QCOMPARE(cut.size(), expected.size());
    for (std::size_t i = 0; i < cut.size(); ++i) QVERIFY(length(cut[i] - expected[i]) < 1e-12);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, allowanceOutline(sewn, {20, 10, 20}));
}

QTEST_APPLESS_MAIN(TestEngineAllowanceOutline)
#include "test_engine_allowance_outline.moc"
