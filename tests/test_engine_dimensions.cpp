// The dimension engine: worked figures, rounding and the display patterns.
#include <QtTest>
#include <cmath>
#include <cstring>

#include "kite_dimensions.h"
#include "kite_quantities.h"

using namespace tarvel;

namespace {

// Returns the table entry's member pointer, so callers can read that field from any record with
// .*. An unknown name stops the whole run through qFatal instead of failing a single row, so a
// mistyped name in a data table shows at once.
Quantity quantityNamed(const QString& name) {
    const KiteQuantity* q = kiteQuantityNamed(name.toStdString());
    if (!q) qFatal("unknown quantity %s", qPrintable(name));
    return q->member;
}

// Formats one named field of the record. The default pattern is "##0.0", as patternNames shows,
// which is also the pattern the expected texts in the tables use.
QString shown(const KiteDimensions& d, const QString& name, DisplayPattern pattern = DisplayPattern::OneDecimal) {
    return QString::fromStdString(displayText(d.*quantityNamed(name), pattern));
}

}  // namespace

// QtTest runs each private slot as a test. A slot whose name ends in _data runs first and fills
// the rows table, and its partner then runs once per row.
class TestEngineDimensions : public QObject {
    Q_OBJECT
private slots:
    void workedFigures_data();
    void workedFigures();
    void baseProportionsInOrder_data();
    void baseProportionsInOrder();
    void halvesGoToEven_data();
    void halvesGoToEven();
    void displayPatterns_data();
    void displayPatterns();
    void commaSeparator();
    void everyHeightFiniteAndPlain();
    void areaPatternMatchesOneDecimal();
    void patternNames();
    void quantityTableCoversEveryMember();
    void quantityUnitsAndPatterns();
};

// Each row: height, quantity, exact display text in "##0.0".
void TestEngineDimensions::workedFigures_data() {
    // QFETCH in workedFigures looks the columns up by these exact names and types. Renaming one
    // here means renaming it there too.
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("expected");
    // At height 0 most figures show 0.0, but the bridle totals still show 16.6 and the cascade
    // totals 8.3. Those totals therefore hold a part that does not grow with height, and at height
    // 1 they already read 17.0, 8.4 and 8.5.
    const struct {
        double h;
        const char* q;
        const char* text;
    } rows[] = {
        {0, "SailA", "0.0"}, {0, "SailArea", "0.0"}, {0, "TotalSewingLength", "0.0"},
        {0, "ClassicA5MidPoint", "0.0"}, {0, "CascadeB5B6", "0.0"}, {0, "ClassicSpacingBB", "0.0"},
        {0, "CascadePrimariesTotal", "8.3"}, {0, "CascadeSecondariesTotal", "8.3"},
        {0, "ClassicBridleTotal", "16.6"},
        {1, "SailB", "0.5"}, {1, "SailC", "0.7"}, {1, "SailE", "0.3"}, {1, "SailG", "0.8"},
        {1, "SailK", "0.0"}, {1, "SailArea", "0.0"}, {1, "TotalSewingLength", "0.1"},
        {1, "ClassicA1", "1.2"}, {1, "ClassicA1MidPoint", "0.6"}, {1, "ClassicA12MidPoint", "0.5"},
        {1, "CascadeA1A2", "0.6"}, {1, "CascadeB5B6", "0.2"}, {1, "ClassicBridleTotal", "17.0"},
        {1, "CascadePrimariesTotal", "8.4"}, {1, "CascadeSecondariesTotal", "8.5"},
        // Midpoints and averages come from the unrounded lengths.
        {2, "CascadeA1", "1.1"}, {2, "CascadeA2", "1.2"}, {2, "CascadeA1A2", "1.1"},
        {5, "ClassicB1", "5.9"}, {5, "ClassicB1MidPoint", "2.9"},
        {100, "SailArea", "1.2"}, {100, "TotalSewingLength", "8.9"},
        {100, "ClassicSpacingAA", "8.3"}, {100, "ClassicSpacingBB", "16.7"},
        {100, "ClassicBridleTotal", "57.9"}, {100, "CascadeAPrimary", "65.2"},
        {100, "CascadeBPrimary", "65.2"}, {100, "CascadePrimaryMidPoint", "32.6"},
        {100, "CascadeSecondaryMidPoint", "32.6"}, {100, "CascadeSpacingAA", "8.3"},
        {100, "CascadeSpacingBB", "16.7"}, {100, "CascadePrimariesTotal", "20.0"},
        {100, "CascadeSecondariesTotal", "26.2"},
        // 107.55 is held slightly below; its product by 10 is exactly 1075.5.
        {100, "ClassicA12", "107.6"},
        // 61.45 is held slightly above; its product by 10 is exactly 614.5.
        {100, "ClassicA2MidPoint", "61.4"},
        {800, "SailA", "800.0"}, {800, "SailB", "400.0"}, {800, "SailC", "565.7"}, {800, "SailD", "565.7"},
        {800, "SailE", "234.3"}, {800, "SailF", "800.0"}, {800, "SailG", "612.3"}, {800, "SailH", "69.6"},
        {800, "SailI", "496.1"}, {800, "SailK", "17.6"}, {800, "SailArea", "77.3"},
        {800, "TotalSewingLength", "71.6"}, {800, "ClassicA2", "983.2"}, {800, "ClassicA8", "983.2"},
        {800, "ClassicSpacingAA", "66.7"}, {800, "ClassicSpacingBB", "133.3"},
        {800, "ClassicBridleTotal", "347.2"}, {800, "CascadePrimariesTotal", "102.2"},
        {800, "CascadeSecondariesTotal", "151.4"},
        // A total is rounded from the unrounded sum, not summed from shown lengths.
        {22, "ClassicBridleTotal", "25.7"},
        {150, "ClassicA1", "177.3"}, {150, "ClassicB6MidPoint", "62.0"},
    };
    // Each row is named from its height and quantity, for example "100 ClassicA12", so a failure
    // names the exact figure. Rounding is half to even on the product by 10: 1075.5 goes up to
    // 1076 because 1076 is even, and 614.5 goes down to 614.
    for (const auto& r : rows)
        QTest::addRow("%g %s", r.h, r.q) << r.h << QString(r.q) << QString(r.text);
}

void TestEngineDimensions::workedFigures() {
    QFETCH(double, height);
    QFETCH(QString, quantity);
    QFETCH(QString, expected);
    // Each row builds a fresh record, so no row depends on another.
    QCOMPARE(shown(computeKiteDimensions(height), quantity), expected);
}

// At height 100 each figure reads as a length per 100 of height; SailA shows 100.0. A whole family
// is joined into one space-separated text, so a misordered name or a shifted value shows as one
// readable difference.
void TestEngineDimensions::baseProportionsInOrder_data() {
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<QString>("expected");
    // Builds prefix plus suffix names, for example "ClassicA" and "12" give "ClassicA12".
    auto names = [](const char* prefix, const QStringList& suffixes) {
        QStringList list;
        for (const auto& s : suffixes) list << QString(prefix) + s;
        return list;
    };
    const QStringList a12{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    const QStringList b6{"1", "2", "3", "4", "5", "6"};
    // The sail suffixes skip J; quantityTableCoversEveryMember checks that no SailJ exists.
    QTest::newRow("sail") << names("Sail", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "K", "L", "M", "N", "T"})
                          << "100.0 50.0 70.7 70.7 29.3 100.0 76.5 8.7 62.0 2.2 10.0 8.3 3.6 4.0";
    QTest::newRow("classic A") << names("ClassicA", a12)
                               << "118.2 122.9 122.9 122.9 122.9 122.9 122.9 122.9 120.8 118.8 112.7 107.6";
    QTest::newRow("classic B") << names("ClassicB", b6) << "117.6 115.0 111.2 105.6 95.7 82.7";
    QStringList midA, midB;
    // The midpoint names put the number before "MidPoint", as in ClassicA1MidPoint.
    for (const auto& n : a12) midA << "ClassicA" + n + "MidPoint";
    for (const auto& n : b6) midB << "ClassicB" + n + "MidPoint";
    // Each midpoint shows half its length: 118.2 gives 59.1. A2's 122.9 halves to about 61.45,
    // which shows as 61.4 because the half goes to the even digit.
    QTest::newRow("classic A midpoints") << midA << "59.1 61.4 61.4 61.4 61.4 61.4 61.4 61.4 60.4 59.4 56.4 53.8";
    QTest::newRow("classic B midpoints") << midB << "58.8 57.5 55.6 52.8 47.9 41.4";
    QTest::newRow("cascade A") << names("CascadeA", a12)
                               << "53.1 57.6 57.6 57.6 57.6 57.6 57.6 57.6 55.7 53.7 47.6 42.4";
    QTest::newRow("cascade B") << names("CascadeB", b6) << "52.7 50.2 46.4 40.8 30.8 18.0";
    // Each pair figure lies between the figures of its two lines, for example A1A2 shows 55.3
    // between A1's 53.1 and A2's 57.6.
    QTest::newRow("cascade pairs")
        << names("Cascade", {"A1A2", "A3A4", "A5A6", "A7A8", "A9A10", "A11A12", "B1B2", "B3B4", "B5B6"})
        << "55.3 57.6 57.6 57.6 54.7 45.0 51.5 43.6 24.4";
}

void TestEngineDimensions::baseProportionsInOrder() {
    QFETCH(QStringList, quantities);
    QFETCH(QString, expected);
    const KiteDimensions d = computeKiteDimensions(100);
    QStringList texts;
    for (const auto& q : quantities) texts << shown(d, q);
    QCOMPARE(texts.join(' '), expected);
}

void TestEngineDimensions::halvesGoToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("0.25 down to 0.2") << 0.25 << 0.2;
    QTest::newRow("0.75 up to 0.8") << 0.75 << 0.8;
    QTest::newRow("1.25 down to 1.2") << 1.25 << 1.2;
    // 23.5 goes to 24 because 24 is even. 0.05 times 10 is 0.5, which goes to the even 0. 8.945
    // gives 89.45, which is not a half and so goes to the nearest value, 8.9.
    QTest::newRow("2.35 product 23.5 to 24") << 2.35 << 2.4;
    QTest::newRow("0.05 product 0.5 to 0") << 0.05 << 0.0;
    QTest::newRow("not a half") << 8.945 << 8.9;
    QTest::newRow("zero") << 0.0 << 0.0;
}

void TestEngineDimensions::halvesGoToEven() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(roundOneDecimal(value), rounded);
}

void TestEngineDimensions::displayPatterns_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("expected");
    // The pattern travels as an int so the column needs no metatype registered for DisplayPattern.
    // displayPatterns casts it back.
    const int one = int(DisplayPattern::OneDecimal), area = int(DisplayPattern::AreaOneDecimal),
              whole = int(DisplayPattern::Whole);
    QTest::newRow("below one") << 0.04 << one << "0.0";
    QTest::newRow("no widening") << 5.3 << one << "5.3";
    QTest::newRow("largest shown") << 983.2 << one << "983.2";
    // The pattern puts no upper limit on the integer digits and inserts no group separator:
    // 1234.56 shows as 1234.6 and 12345.0 in full. Rounding 9.96 carries into a new digit and
    // gives 10.0.
    QTest::newRow("all digits past 999") << 1234.56 << one << "1234.6";
    QTest::newRow("no grouping") << 12345.0 << one << "12345.0";
    QTest::newRow("rounds up across a digit") << 9.96 << one << "10.0";
    QTest::newRow("area pattern") << 1.2071 << area << "1.2";
    QTest::newRow("whole zero") << 0.0 << whole << "0";
    QTest::newRow("whole") << 150.0 << whole << "150";
    QTest::newRow("whole 800") << 800.0 << whole << "800";
}

void TestEngineDimensions::displayPatterns() {
    QFETCH(double, value);
    QFETCH(int, pattern);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(displayText(value, DisplayPattern(pattern))), expected);
}

void TestEngineDimensions::commaSeparator() {
    const KiteDimensions d = computeKiteDimensions(100);
    // The third argument replaces the decimal point. The Whole pattern has no decimal part, so 100
    // is shown unchanged.
    QCOMPARE(QString::fromStdString(displayText(d.SailC, DisplayPattern::OneDecimal, ",")), QString("70,7"));
    QCOMPARE(QString::fromStdString(displayText(d.SailArea, DisplayPattern::AreaOneDecimal, ",")), QString("1,2"));
    QCOMPARE(QString::fromStdString(displayText(d.PanelAHeight, DisplayPattern::Whole, ",")), QString("100"));
}

// Every member finite and non-negative, and every text digits, one separator, one decimal.
void TestEngineDimensions::everyHeightFiniteAndPlain() {
    // The integer part is 0 or has no leading zero, and exactly one digit follows the point.
    const QRegularExpression plain("^(0|[1-9][0-9]*)\\.[0-9]$");
    // This covers every whole height from 0 to 800, the range the height field allows.
    for (int h = 0; h <= 800; ++h) {
        const KiteDimensions d = computeKiteDimensions(h);
        for (const KiteQuantity& q : kiteQuantities()) {
            const double v = d.*q.member;
            QVERIFY2(std::isfinite(v) && v >= 0, qPrintable(QString("%1 at %2").arg(q.name).arg(h)));
            const QString t = QString::fromStdString(displayText(v, DisplayPattern::OneDecimal));
            QVERIFY2(plain.match(t).hasMatch(), qPrintable(QString("%1 at %2: %3").arg(q.name).arg(h).arg(t)));
            // The text is the rounded value, not a second rounding of it.
            QCOMPARE(t.toDouble(), roundOneDecimal(v));
        }
        // PanelAHeight shown whole equals the height itself at every step, so the record keeps the
        // height it was given.
        QCOMPARE(QString::fromStdString(displayText(d.PanelAHeight, DisplayPattern::Whole)), QString::number(h));
    }
}

void TestEngineDimensions::areaPatternMatchesOneDecimal() {
    // Steps of 7 sample heights 0 to 798. Over all of them, "#0.0" gives the same text as "##0.0".
    for (int h = 0; h <= 800; h += 7) {
        const double area = computeKiteDimensions(h).SailArea;
        QCOMPARE(displayText(area, DisplayPattern::AreaOneDecimal), displayText(area, DisplayPattern::OneDecimal));
    }
}

void TestEngineDimensions::patternNames() {
    // Only the three known pattern strings parse. Any other string, including an empty one, gives
    // an empty optional.
    QCOMPARE(parseDisplayPattern("##0.0"), std::optional(DisplayPattern::OneDecimal));
    QCOMPARE(parseDisplayPattern("#0.0"), std::optional(DisplayPattern::AreaOneDecimal));
    QCOMPARE(parseDisplayPattern("##0"), std::optional(DisplayPattern::Whole));
    QVERIFY(!parseDisplayPattern("0.00"));
    QVERIFY(!parseDisplayPattern(""));
}

// The table lists every member of the record once: as many distinct members
// as the record holds doubles, with distinct names that find them again.
void TestEngineDimensions::quantityTableCoversEveryMember() {
    const std::vector<KiteQuantity>& quantities = kiteQuantities();
    // This holds only while the record is made of doubles alone. A double member added without a
    // table entry makes the sizes differ.
    QCOMPARE(quantities.size() * sizeof(double), sizeof(KiteDimensions));
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        // Each entry is compared with every earlier one, so any duplicate member or name is
        // reported under the later entry's name.
        for (std::size_t j = 0; j < i; ++j) {
            QVERIFY2(quantities[i].member != quantities[j].member, quantities[i].name);
            QVERIFY2(std::strcmp(quantities[i].name, quantities[j].name) != 0, quantities[i].name);
        }
        // Both lookups return the address of the table entry itself. The name and the member each
        // find back the same entry.
        QCOMPARE(kiteQuantityNamed(quantities[i].name), &quantities[i]);
        QCOMPARE(kiteQuantityOf(quantities[i].member), &quantities[i]);
    }
    QCOMPARE(kiteQuantityNamed("SailJ"), nullptr);
    QCOMPARE(kiteQuantities().front().name, "PanelAHeight");
}

// Lengths in cm shown with one decimal; the exceptions by name.
void TestEngineDimensions::quantityUnitsAndPatterns() {
    // The default unit is "cm" and the default pattern is one decimal. Only the names listed here
    // differ.
    const QHash<QString, QString> otherUnits{
        {"Scale", "m"}, {"SailArea", "m²"}, {"TotalSewingLength", "m"},
        {"ClassicBridleTotal", "m"}, {"CascadePrimariesTotal", "m"}, {"CascadeSecondariesTotal", "m"},
    };
    const QHash<QString, DisplayPattern> otherPatterns{
        {"PanelAHeight", DisplayPattern::Whole}, {"SailArea", DisplayPattern::AreaOneDecimal}};
    for (const KiteQuantity& q : kiteQuantities()) {
        // The unit is read as UTF-8 because "m²" is not ASCII.
        QCOMPARE(QString::fromUtf8(q.unit), otherUnits.value(q.name, "cm"));
        QVERIFY2(q.pattern == otherPatterns.value(q.name, DisplayPattern::OneDecimal), q.name);
    }
}

// Builds main without a QApplication. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_APPLESS_MAIN(TestEngineDimensions)
#include "test_engine_dimensions.moc"
