// The cutting lines as drawn: every cut of every piece once, a cut that two
// pieces share (each pair of triangles along its diagonal) drawn once, and
// each stroke running on round its corners.
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "cutting_strokes.h"

using namespace tarvel;

Q_DECLARE_METATYPE(std::vector<tarvel::PatternPoint>)

namespace {

using Polygon = std::vector<PatternPoint>;

double distanceToSegment(PatternPoint p, PatternPoint a, PatternPoint b) {
    const PatternPoint along = b - a;
    const double t = std::clamp(dot(p - a, along) / dot(along, along), 0.0, 1.0);
    return length(p - (a + along * t));
}

// How many stroke segments pass through `p`.
int timesDrawn(const std::vector<CuttingStroke>& strokes, PatternPoint p) {
    int times = 0;
    for (const CuttingStroke& stroke : strokes)
        for (std::size_t i = 0; i + 1 < stroke.size(); ++i) times += distanceToSegment(p, stroke[i], stroke[i + 1]) < 1e-6;
    return times;
}

// Whether `p` lies on the cutting line of any piece.
bool onSomeCut(const CuttingPattern& pattern, PatternPoint p) {
    for (const PatternPiece& piece : pattern.pieces)
        for (std::size_t i = 0; i < piece.cuttingOutline.size(); ++i)
            if (distanceToSegment(p, vertex(piece.cuttingOutline, i), vertex(piece.cuttingOutline, i + 1)) < 1e-6)
                return true;
    return false;
}

// A pattern of bare cutting outlines, for the cases the kite does not show.
CuttingPattern outlines(const std::vector<Polygon>& cuts) {
    CuttingPattern pattern;
    for (const Polygon& cut : cuts) {
        PatternPiece piece;
        piece.cuttingOutline = cut;
        pattern.pieces.push_back(piece);
    }
    return pattern;
}

void addHeightAndAllowanceRows() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("seam");
    QTest::addColumn<int>("hem");
    const std::pair<int, int> allowances[] = {{0, 0}, {10, 10}, {50, 50}, {10, 20}, {50, 0}, {0, 50}};
    for (int height : {1, 150, 333, 800})
        for (auto [seam, hem] : allowances)
            QTest::addRow("%d cm, seams %d mm, hems %d mm", height, seam, hem) << height << seam << hem;
}

// The cutting edge of the piece that runs along its sewing edge `edge`.
PatternSegment cuttingEdgeAlong(const PatternPiece& piece, std::size_t edge) {
    const PatternPoint along = unit(vertex(piece.sewingOutline, edge + 1) - vertex(piece.sewingOutline, edge));
    for (std::size_t k = 0; k < piece.cuttingOutline.size(); ++k) {
        const PatternPoint from = vertex(piece.cuttingOutline, k), to = vertex(piece.cuttingOutline, k + 1);
        const PatternPoint cut = to - from;
        if (length(cut) > 0 && std::abs(along.x * cut.y - along.y * cut.x) < 1e-9 * length(cut) && dot(along, cut) > 0)
            return {from, to};
    }
    qFatal("%s: no cutting edge along sewing edge %zu", piece.name.c_str(), edge);
}

}  // namespace

class TestEngineCuttingStrokes : public QObject {
    Q_OBJECT
private slots:
    void everyCutDrawnOnce_data() { addHeightAndAllowanceRows(); }
    void everyCutDrawnOnce();
    void piecesLaidAgainstEachOtherShareTheirCuts_data() { addHeightAndAllowanceRows(); }
    void piecesLaidAgainstEachOtherShareTheirCuts();
    void sharedStretches_data();
    void sharedStretches();
};

void TestEngineCuttingStrokes::everyCutDrawnOnce() {
    // Along every cutting edge of every piece, one stroke and only one; and
    // no stroke draws anything that is not a cut.
    QFETCH(int, height);
    QFETCH(int, seam);
    QFETCH(int, hem);
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(height), seam, hem);
    const std::vector<CuttingStroke> strokes = cuttingStrokes(pattern);
    for (const PatternPiece& piece : pattern.pieces)
        for (std::size_t i = 0; i < piece.cuttingOutline.size(); ++i)
            for (double t = 0.05; t < 1; t += 0.1) {
                const PatternPoint a = vertex(piece.cuttingOutline, i), b = vertex(piece.cuttingOutline, i + 1);
                QVERIFY2(timesDrawn(strokes, a + (b - a) * t) == 1,
                         qPrintable(QString("%1, edge %2 at %3: drawn %4 times")
                                        .arg(piece.name.c_str())
                                        .arg(i)
                                        .arg(t)
                                        .arg(timesDrawn(strokes, a + (b - a) * t))));
            }
    for (const CuttingStroke& stroke : strokes) {
        QVERIFY(stroke.size() >= 2);
        for (std::size_t i = 0; i + 1 < stroke.size(); ++i)
            for (double t : {0.0, 0.5, 1.0}) QVERIFY(onSomeCut(pattern, stroke[i] + (stroke[i + 1] - stroke[i]) * t));
    }
}

void TestEngineCuttingStrokes::piecesLaidAgainstEachOtherShareTheirCuts() {
    // On the cloth every piece but panel A lies against one before it:
    // panel A is drawn whole, closed from its first vertex; each other piece
    // in one open stroke round its corners, less what it shares. Each pair's
    // diagonal, the hypotenuse hemmed on both pieces alike, is drawn by its
    // right piece alone, corners cut off or not.
    QFETCH(int, height);
    QFETCH(int, seam);
    QFETCH(int, hem);
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(height), seam, hem);
    const std::vector<CuttingStroke> strokes = cuttingStrokes(pattern);
    QCOMPARE(strokes.size(), pattern.pieces.size());
    const Polygon& panelA = pattern.piece(PieceId::PanelA).cuttingOutline;
    QVERIFY(isClosed(strokes[0]));
    QCOMPARE(strokes[0].size(), panelA.size() + 1);
    QCOMPARE(strokes[0].front().x, panelA.front().x);
    QCOMPARE(strokes[0].front().y, panelA.front().y);
    for (std::size_t i = 1; i < strokes.size(); ++i) QVERIFY(!isClosed(strokes[i]));
    for (const auto& [right, left, letter] : {std::tuple{PieceId::UpperBRight, PieceId::UpperBLeft, 'F'},
                                              std::tuple{PieceId::LowerBRight, PieceId::LowerBLeft, 'G'}}) {
        const PatternPiece& piece = pattern.piece(right);
        for (const EdgeLetter& e : piece.edgeLetters) {
            if (e.letter != letter) continue;
            const PatternSegment diagonal = cuttingEdgeAlong(piece, e.edge);
            for (double t : {0.1, 0.5, 0.9}) {
                const PatternPoint point = diagonal.from + (diagonal.to - diagonal.from) * t;
                QCOMPARE(timesDrawn({strokes[std::size_t(right)]}, point), 1);
                QCOMPARE(timesDrawn({strokes[std::size_t(left)]}, point), 0);
            }
        }
    }
}

void TestEngineCuttingStrokes::sharedStretches_data() {
    QTest::addColumn<Polygon>("second");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<double>("drawnLength");
    // The first piece is always the square (0, 0) to (10, 10), drawn whole (40).
    QTest::newRow("apart") << Polygon{{20, 0}, {30, 0}, {30, 10}, {20, 10}} << 2 << 80.0;
    QTest::newRow("one whole side shared") << Polygon{{10, 0}, {20, 0}, {20, 10}, {10, 10}} << 2 << 70.0;
    QTest::newRow("half a side shared") << Polygon{{10, 5}, {20, 5}, {20, 15}, {10, 15}} << 2 << 75.0;
    QTest::newRow("the shared side first") << Polygon{{10, 10}, {10, 0}, {20, 0}, {20, 10}} << 2 << 70.0;
    QTest::newRow("the shared side third") << Polygon{{20, 0}, {20, 10}, {10, 10}, {10, 0}} << 2 << 70.0;
    QTest::newRow("a side's middle shared") << Polygon{{10, 2}, {12, 2}, {12, 8}, {10, 8}} << 2 << 50.0;
    QTest::newRow("touching at a corner") << Polygon{{10, 10}, {20, 10}, {20, 20}, {10, 20}} << 2 << 80.0;
}

void TestEngineCuttingStrokes::sharedStretches() {
    QFETCH(Polygon, second);
    QFETCH(int, strokes);
    QFETCH(double, drawnLength);
    const CuttingPattern pattern = outlines({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, second});
    const std::vector<CuttingStroke> drawn = cuttingStrokes(pattern);
    QCOMPARE(int(drawn.size()), strokes);
    double total = 0;
    for (const CuttingStroke& stroke : drawn)
        for (std::size_t i = 0; i + 1 < stroke.size(); ++i) total += length(stroke[i + 1] - stroke[i]);
    QVERIFY2(std::abs(total - drawnLength) < 1e-9, qPrintable(QString::number(total)));
    // What the second piece leaves undrawn lies on the first one's cut.
    for (std::size_t i = 0; i < second.size(); ++i)
        for (double t : {0.3, 0.7}) {
            const PatternPoint a = vertex(second, i), b = vertex(second, i + 1);
            QCOMPARE(timesDrawn(drawn, a + (b - a) * t), 1);
        }
}

QTEST_APPLESS_MAIN(TestEngineCuttingStrokes)
#include "test_engine_cutting_strokes.moc"
