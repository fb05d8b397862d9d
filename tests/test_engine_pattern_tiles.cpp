// The cutting layout cut into printer pages: column names, which tiles hold
// a piece (the pieces' true shapes, not their bounding boxes), how the tiles
// cover the cloth, and the overlap strips that neighbouring pages share.
#include <QtTest>
#include <stdexcept>

#include "pattern_tiles.h"

using namespace tarvel;

namespace {

using Polygon = std::vector<PatternPoint>;

// The copy into sewingOutline must come before the move, or the sewing outline would receive a
// moved-from vector.
PatternPiece pieceWithOutline(const char* name, Polygon outline) {
    PatternPiece piece;
    piece.name = name;
    piece.sewingOutline = outline;
    piece.cuttingOutline = std::move(outline);
    return piece;
}

// Three columns by two rows of 100 mm tiles over a 280 x 190 mm cloth: a
// triangle whose bounding box is the whole cloth but whose long edge passes
// below the top right tile, and a small square in the top left tile only.
CuttingPattern triangleAndSquare() {
    CuttingPattern pattern;
    pattern.clothWidthMm = 280;
    pattern.clothLengthMm = 190;
    // The triangle's long edge runs from (280, 0) to (0, 190). At x = 180 it is at y ≈ 67.9.
    pattern.pieces.push_back(pieceWithOutline("triangle", {{0, 0}, {280, 0}, {0, 190}}));
    pattern.pieces.push_back(pieceWithOutline("square", {{20, 150}, {60, 150}, {60, 180}, {20, 180}}));
    return pattern;
}

bool sameRect(const PatternRect& a, const PatternRect& b) {
    // Compares all four edges exactly. The overlap strips seen from two neighbours come from the
    // same arithmetic, so no tolerance is used.
    return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
}

}  // namespace

// Checks column naming, how polygons are tested against rectangles, how tiles are laid out, and
// the overlap strips that neighbouring tiles share.
class TestEnginePatternTiles : public QObject {
    Q_OBJECT
private slots:
    void columnNames_data();
    void columnNames();
    void polygonMeetsRect_data();
    void polygonMeetsRect();
    void tilesCoverTheClothWithOverlaps_data();
    void tilesCoverTheClothWithOverlaps();
    void emptyTilesAreThoseNoPieceReaches();
    void neighboursShareTheirStrips();
    void tilesTooSmallAreRefused();
};

void TestEnginePatternTiles::columnNames_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 0 << "A";
    // Names count in base 26 with no zero digit. Z (25) is followed by AA (26), and ZZ is 26 + 676
    // − 1 = 701.
    QTest::newRow("last single letter") << 25 << "Z";
    QTest::newRow("after Z") << 26 << "AA";
    QTest::newRow("AB") << 27 << "AB";
    QTest::newRow("AZ") << 51 << "AZ";
    QTest::newRow("after AZ") << 52 << "BA";
    QTest::newRow("last two letters") << 701 << "ZZ";
    QTest::newRow("after ZZ") << 702 << "AAA";
}

void TestEnginePatternTiles::columnNames() {
    QFETCH(int, column);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(tileColumnName(column)), name);
}

void TestEnginePatternTiles::polygonMeetsRect_data() {
    QTest::addColumn<Polygon>("polygon");
    QTest::addColumn<bool>("meets");
    // Against the rect from (0, 0) to (10, 10).
    QTest::newRow("bounding box over the rect, edge beyond its corner") << Polygon{{5, 20}, {20, 5}, {20, 20}} << false;
    QTest::newRow("edge through the rect's corner") << Polygon{{5, 15}, {15, 5}, {15, 15}} << true;
    QTest::newRow("rect wholly inside") << Polygon{{-100, -100}, {100, -100}, {0, 100}} << true;
    QTest::newRow("polygon wholly inside") << Polygon{{2, 2}, {3, 2}, {2, 3}} << true;
    QTest::newRow("band across, no corner inside either") << Polygon{{-5, 4}, {15, 4}, {15, 6}, {-5, 6}} << true;
    QTest::newRow("touching an edge from outside") << Polygon{{10, 2}, {20, 2}, {20, 8}} << true;
    // The C's bounding box holds the rect, but the rect sits wholly in the notch and meets no part
    // of the C.
    QTest::newRow("rect in the notch of a C")
        << Polygon{{-10, -10}, {20, -10}, {20, -5}, {-5, -5}, {-5, 15}, {20, 15}, {20, 20}, {-10, 20}} << false;
    QTest::newRow("far away") << Polygon{{50, 50}, {60, 50}, {55, 60}} << false;
}

void TestEnginePatternTiles::polygonMeetsRect() {
    QFETCH(Polygon, polygon);
    QFETCH(bool, meets);
    QCOMPARE(tarvel::polygonMeetsRect(polygon, PatternRect{0, 0, 10, 10}), meets);
}

void TestEnginePatternTiles::tilesCoverTheClothWithOverlaps_data() {
    QTest::addColumn<double>("clothWidth");
    QTest::addColumn<double>("clothLength");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // Tiles of 190 x 277 mm, 10 mm overlaps: each further tile adds 180 x 267.
    QTest::newRow("smaller than a tile") << 50.0 << 60.0 << 1 << 1;
    QTest::newRow("exactly one tile") << 190.0 << 277.0 << 1 << 1;
    QTest::newRow("just over one tile") << 190.5 << 277.5 << 2 << 2;
    // 370 is 190 + 180, so two columns. 811 is 277 + 2 × 267, so three rows. For 1923.54, (1923.54
    // − 190) / 180 ≈ 9.6, which needs 10 more columns, 11 in all. For 1572.62, (1572.62 − 277) /
    // 267 ≈ 4.9, which needs 6 rows.
    QTest::newRow("exactly two and three") << 370.0 << 811.0 << 2 << 3;
    QTest::newRow("150 cm kite's cloth") << 1923.54 << 1572.62 << 11 << 6;
}

void TestEnginePatternTiles::tilesCoverTheClothWithOverlaps() {
    QFETCH(double, clothWidth);
    QFETCH(double, clothLength);
    QFETCH(int, columns);
    QFETCH(int, rows);
    CuttingPattern pattern;
    pattern.clothWidthMm = clothWidth;
    pattern.clothLengthMm = clothLength;
    pattern.pieces.push_back(
        pieceWithOutline("cloth", {{0, 0}, {clothWidth, 0}, {clothWidth, clothLength}, {0, clothLength}}));
    // Called without an overlap, the tiling uses 10 mm, as overlapMm shows in
    // neighboursShareTheirStrips.
    const PatternTiling tiling = tileCuttingPattern(pattern, 190, 277);
    QCOMPARE(tiling.columns(), columns);
    QCOMPARE(tiling.rows(), rows);
    QCOMPARE(tiling.tiles().size(), std::size_t(columns * rows));
    // The piece covers the whole cloth, so every tile holds part of it and is printed.
    QCOMPARE(tiling.printedCount(), tiling.tiles().size());
    for (const PatternTile& tile : tiling.tiles()) {
        QCOMPARE(tile.area.width(), 190.0);
        QCOMPARE(tile.area.height(), 277.0);
        QCOMPARE(&tiling.at(tile.column, tile.row), &tile);
        // Each tile starts where the one before it leaves its overlap.
        QCOMPARE(tile.area.left, tile.column * 180.0);
        // Rows run downward from the cloth's top edge at y = clothLength, so y grows upward.
        QCOMPARE(tile.area.top, clothLength - tile.row * 267.0);
    }
    // The first tile at the cloth's top left, the last beyond its far corner.
    const PatternTile& last = tiling.at(columns - 1, rows - 1);
    QVERIFY(last.area.right >= clothWidth);
    QVERIFY(last.area.bottom <= 0);
    // One tile fewer would not reach.
    if (columns > 1) QVERIFY(tiling.at(columns - 2, 0).area.right < clothWidth);
    if (rows > 1) QVERIFY(tiling.at(0, rows - 2).area.bottom > 0);
    // A label is the column letters followed by the 1-based row number. The 150 cm cloth's last
    // tile is K6.
    QCOMPARE(QString::fromStdString(last.label),
             QString::fromStdString(tileColumnName(columns - 1)) + QString::number(rows));
}

void TestEnginePatternTiles::emptyTilesAreThoseNoPieceReaches() {
    const CuttingPattern pattern = triangleAndSquare();
    // The fourth argument is the overlap, so each tile advances 90 mm. The columns start at x = 0,
    // 90 and 180. Row 0 spans y from 90 to 190 and row 1 from 0 to 100.
    const PatternTiling tiling = tileCuttingPattern(pattern, 100, 100, 10);
    QCOMPARE(tiling.columns(), 3);
    QCOMPARE(tiling.rows(), 2);
    const PatternTile &a1 = tiling.at(0, 0), &b1 = tiling.at(1, 0), &c1 = tiling.at(2, 0);
    const PatternTile &b2 = tiling.at(1, 1), &c2 = tiling.at(2, 1);
    QCOMPARE(QString::fromStdString(c1.label), QString("C1"));
    // C1 lies within the triangle's bounding box, not within the triangle.
    QVERIFY(!c1.printed());
    QCOMPARE(tiling.printedCount(), std::size_t(5));
    QCOMPARE(a1.pieces, (std::vector<std::size_t>{0, 1}));
    QCOMPARE(b1.pieces, std::vector<std::size_t>{0});
    QCOMPARE(c2.pieces, std::vector<std::size_t>{0});
    // Only printed neighbours are named on a page.
    QCOMPARE(tiling.printedNeighbour(b1, TileSide::Right), nullptr);
    QCOMPARE(tiling.printedNeighbour(c2, TileSide::Top), nullptr);
    QCOMPARE(tiling.printedNeighbour(b1, TileSide::Bottom), &b2);
    QCOMPARE(tiling.printedNeighbour(b1, TileSide::Left), &a1);
    QCOMPARE(tiling.printedNeighbour(a1, TileSide::Top), nullptr);
    QCOMPARE(tiling.printedNeighbour(a1, TileSide::Left), nullptr);
}

void TestEnginePatternTiles::neighboursShareTheirStrips() {
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(150), 10, 10);
    const PatternTiling tiling = tileCuttingPattern(pattern, 190, 277);
    QCOMPARE(tiling.overlapMm(), 10.0);
    for (const PatternTile& tile : tiling.tiles()) {
        const bool hasRight = tile.column + 1 < tiling.columns(), hasBelow = tile.row + 1 < tiling.rows();
        // Each tuple gives the side checked, the same edge as seen from the neighbour, and whether
        // that neighbour exists. Left and top are checked again below for the first column and
        // row.
        for (auto [side, across, hasNeighbour] : {std::tuple{TileSide::Right, TileSide::Left, hasRight},
                                                  std::tuple{TileSide::Bottom, TileSide::Top, hasBelow}}) {
            const PatternRect strip = tiling.overlapStrip(tile, side);
            if (!hasNeighbour) {
                // A tile with no neighbour on a side has an empty strip there and no crosses.
                QVERIFY(strip.width() == 0 || strip.height() == 0);
                QVERIFY(tiling.registrationCrosses(tile, side).empty());
                continue;
            }
            const PatternTile& next =
                side == TileSide::Right ? tiling.at(tile.column + 1, tile.row) : tiling.at(tile.column, tile.row + 1);
            // The same strip of the pattern, its trim line and its crosses,
            // seen from both pages.
            QVERIFY(sameRect(strip, tiling.overlapStrip(next, across)));
            QCOMPARE(side == TileSide::Right ? strip.width() : strip.height(), 10.0);
            QCOMPARE(tiling.trimLine(tile, side), tiling.trimLine(next, across));
            // The trim line lies on the neighbour's left or top edge, where its area begins.
            QCOMPARE(tiling.trimLine(next, across), side == TileSide::Right ? next.area.left : next.area.top);
            const std::vector<RegistrationCross> crosses = tiling.registrationCrosses(tile, side);
            const std::vector<RegistrationCross> seenFromNext = tiling.registrationCrosses(next, across);
            QCOMPARE(crosses.size(), std::size_t(3));
            QCOMPARE(seenFromNext.size(), crosses.size());
            for (std::size_t i = 0; i < crosses.size(); ++i) {
                QCOMPARE(crosses[i].centre.x, seenFromNext[i].centre.x);
                QCOMPARE(crosses[i].centre.y, seenFromNext[i].centre.y);
                // Arms and all inside the strip.
                const PatternPoint c = crosses[i].centre;
                const double arm = crosses[i].armMm;
                QVERIFY(arm > 0);
                // Each cross, arms included, lies inside the shared strip.
                QVERIFY(strip.contains({c.x - arm, c.y - arm}) && strip.contains({c.x + arm, c.y + arm}));
            }
        }
        QVERIFY(tiling.overlapStrip(tile, TileSide::Left).width() == (tile.column > 0 ? 10.0 : 0.0));
        QVERIFY(tiling.overlapStrip(tile, TileSide::Top).height() == (tile.row > 0 ? 10.0 : 0.0));
    }
}

void TestEnginePatternTiles::tilesTooSmallAreRefused() {
    const CuttingPattern pattern = triangleAndSquare();
    // Too narrow a tile, a zero height, a negative overlap and a negative column are refused. at()
    // outside the grid throws out_of_range, because this grid has only columns 0 to 2.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, tileCuttingPattern(pattern, 30, 100, 10));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, tileCuttingPattern(pattern, 100, 0, 10));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, tileCuttingPattern(pattern, 100, 100, -1));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, tileColumnName(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, tileCuttingPattern(pattern, 100, 100, 10).at(3, 0));
}

// Builds main without a QApplication. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_APPLESS_MAIN(TestEnginePatternTiles)
#include "test_engine_pattern_tiles.moc"
