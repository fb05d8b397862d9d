// Sizing the kite by its sail area: the closest whole height, ties to the
// smaller, and the areas that cannot be sized.
#include <QtTest>
#include <cmath>

#include "area_sizing.h"
#include "kite_dimensions.h"

using namespace tarvel;

namespace {

// The engine's sail area in m² for a whole height in cm. Every expected height below is judged
// against these areas, not against the 1.2071 approximation.
double sailArea(int height) { return computeKiteDimensions(height).SailArea; }

}  // namespace

// Data-driven Qt tests of heightForArea, isSizableArea and largestSailArea. Each `_data` slot
// feeds rows to the slot of the same name.
class TestEngineAreaSizing : public QObject {
    Q_OBJECT
private slots:
    void closestHeight_data();
    void closestHeight();
    void noHeightIsCloser_data();
    void noHeightIsCloser();
    void halfwayGoesToTheSmaller_data();
    void halfwayGoesToTheSmaller();
    void bounds_data();
    void bounds();
};

// The area is about 1.2071 × (height in m)², so the height is near
// 100 × sqrt(area / 1.2071): 3 m² gives 157.65, so 158.
void TestEngineAreaSizing::closestHeight_data() {
    QTest::addColumn<double>("area");
    QTest::addColumn<int>("height");
    // The chosen height's area as the windows show it, one decimal with m² rounding.
    QTest::addColumn<QString>("shownArea");
    QTest::newRow("0.5 m²") << 0.5 << 64 << "0.5";
    QTest::newRow("1 m²") << 1.0 << 91 << "1.0";
    QTest::newRow("2 m²") << 2.0 << 129 << "2.0";
    QTest::newRow("3 m²") << 3.0 << 158 << "3.0";
    QTest::newRow("5 m²") << 5.0 << 204 << "5.0";
    QTest::newRow("10 m²") << 10.0 << 288 << "10.0";
    QTest::newRow("the base kite's 1.2071 m²") << 1.2071 << 100 << "1.2";
    // Height 1 has an area of about 1.2071 × 0.01² ≈ 0.00012 m². So any tiny positive area still
    // sizes to 1 cm, shown as 0.0.
    QTest::newRow("below the smallest kite") << 1e-9 << 1 << "0.0";
    QTest::newRow("the largest kite") << 77.2544 << 800 << "77.3";
    // Areas a little above the largest kite's still size to 800 cm rather than being refused.
    QTest::newRow("half a step above the largest") << 77.3 << 800 << "77.3";
}

void TestEngineAreaSizing::closestHeight() {
    QFETCH(double, area);
    QFETCH(int, height);
    QFETCH(QString, shownArea);
    QCOMPARE(heightForArea(area), std::optional<int>(height));
    QCOMPARE(QString::fromStdString(displayText(sailArea(height), DisplayPattern::AreaOneDecimal)), shownArea);
}

// Against every height, not only the neighbours.
void TestEngineAreaSizing::noHeightIsCloser_data() {
    QTest::addColumn<double>("area");
    // The list includes 0.0003, among the smallest heights' areas, and 76.9, just under the
    // largest.
    for (const double area : {0.5, 1.0, 2.0, 3.0, 5.0, 10.0, 33.3, 0.0003, 76.9})
        QTest::addRow("%g m²", area) << area;
}

void TestEngineAreaSizing::noHeightIsCloser() {
    QFETCH(double, area);
    const std::optional<int> chosen = heightForArea(area);
    QVERIFY(chosen);
    const double distance = std::abs(sailArea(*chosen) - area);
    // Brute force over every enterable height. Another height may equal the chosen one's distance
    // only if it is larger, so ties must resolve to the smaller height.
    for (int other = 1; other <= 800; ++other) {
        if (other == *chosen) continue;
        const double otherDistance = std::abs(sailArea(other) - area);
        QVERIFY2(otherDistance > distance || (otherDistance == distance && other > *chosen),
                 qPrintable(QString("%1 cm is as close as %2 cm").arg(other).arg(*chosen)));
    }
}

// Halfway between two heights' areas, as near as a double gets: whichever
// is closer wins, and at an exact tie the smaller.
void TestEngineAreaSizing::halfwayGoesToTheSmaller_data() {
    QTest::addColumn<int>("lower");
    for (const int lower : {1, 2, 57, 157, 399, 799}) QTest::addRow("%d and %d cm", lower, lower + 1) << lower;
}

void TestEngineAreaSizing::halfwayGoesToTheSmaller() {
    QFETCH(int, lower);
    const double below = sailArea(lower), above = sailArea(lower + 1);
    const double halfway = below + (above - below) / 2;
    // The computed halfway double need not be exactly halfway, so the expected winner comes from
    // the same distance comparison, with equality going to the lower height.
    const bool lowerAtLeastAsClose = std::abs(halfway - below) <= std::abs(above - halfway);
    QCOMPARE(heightForArea(halfway), std::optional<int>(lowerAtLeastAsClose ? lower : lower + 1));
    // Just either side of halfway the nearer height wins.
    QCOMPARE(heightForArea(std::nextafter(halfway, 0.0) - 1e-12), std::optional<int>(lower));
    QCOMPARE(heightForArea(halfway + 1e-12), std::optional<int>(lower + 1));
}

void TestEngineAreaSizing::bounds_data() {
    QTest::addColumn<double>("area");
    QTest::addColumn<bool>("sizable");
    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("-0") << -0.0 << false;
    QTest::newRow("negative") << -1.0 << false;
    QTest::newRow("not a number") << std::nan("") << false;
    QTest::newRow("infinite") << HUGE_VAL << false;
    // The smallest subnormal double is positive, so it is sizable.
    QTest::newRow("smallest above 0") << 5e-324 << true;
    QTest::newRow("77.30 m²") << 77.30 << true;
    // The accepted range ends exactly at the largest area plus half a display step. The next
    // representable double above it is refused.
    QTest::newRow("largest + half a step") << largestSailArea() + AreaHalfDisplayStep << true;
    QTest::newRow("just above that") << std::nextafter(largestSailArea() + AreaHalfDisplayStep, 100.0) << false;
    QTest::newRow("77.31 m²") << 77.31 << false;
    QTest::newRow("100 m²") << 100.0 << false;
}

void TestEngineAreaSizing::bounds() {
    QFETCH(double, area);
    QFETCH(bool, sizable);
    // Checked on every row so that the bound rows above rest on the 800 cm area.
    QCOMPARE(largestSailArea(), sailArea(800));
    QCOMPARE(isSizableArea(area), sizable);
    // heightForArea yields a height exactly when isSizableArea accepts the area.
    QCOMPARE(heightForArea(area).has_value(), sizable);
}

QTEST_APPLESS_MAIN(TestEngineAreaSizing)
#include "test_engine_area_sizing.moc"
