// The cascade bridle calculations sheet, the cascade bridling sheet and the
// bridle hookup sheet, driven through the whole program as the user drives it.
#include <QPlainTextEdit>
#include <QtTest>

#include "label_layout.h"
#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

// The line-length fields of the calculations sheet that the bridling sheet repeats.
QStringList lineLengthFields() {
    QStringList names{"ValueAprimary", "ValueBprimary"};
    for (int i = 1; i <= 12; ++i) names << QString("ValueA%1").arg(i);
    for (int i = 1; i <= 6; ++i) names << QString("ValueB%1").arg(i);
    return names;
}

// A pair of branch lines, the field of its short side and its two lines.
struct PairRow {
    const char* shortSide;
    const char* first;
    const char* second;
};
const PairRow unequalPairs[] = {
    {"ValueA1A2Short", "ValueA1", "ValueA2"},   {"ValueA9A10Short", "ValueA9", "ValueA10"},
    {"ValueA11A12Short", "ValueA11", "ValueA12"}, {"ValueB1B2Short", "ValueB1", "ValueB2"},
    {"ValueB3B4Short", "ValueB3", "ValueB4"},   {"ValueB5B6Short", "ValueB5", "ValueB6"},
};

QString describe(QColor c) { return c.name(); }

// True when some pixel of the rectangle (pixels) is within `tolerance` of the
// colour in each channel: anti-aliased text keeps its colour only in the core
// of its strokes, lines and fills keep it exactly (tolerance 0).
bool regionHasNear(const QImage& image, QRect region, QColor colour, int tolerance) {
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance &&
                qAbs(c.blue() - colour.blue()) <= tolerance)
                return true;
        }
    return false;
}

}  // namespace

class TestCascadeSheets : public QObject {
    Q_OBJECT
private slots:
    void initialCaptions_data();
    void initialCaptions();
    void figuresAfterEdits_data();
    void figuresAfterEdits();
    void copiesMatchTheirSourcesAtEveryHeight();
    void shortSideIsTheShorterLineAtEveryHeight();
    void totalBridleBoxBreaksBeforeLength();
    void exactPixels_data();
    void exactPixels();
    void colourInRegion_data();
    void colourInRegion();
};

void TestCascadeSheets::initialCaptions_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("valueFields");  // the design's count of fields that a pass writes
    QTest::addColumn<QString>("heightField");
    QTest::addColumn<QString>("heightCaption");
    // 20 lengths, 9 pair midpoints, 2 primary midpoints, 6 short sides, the
    // height, the area, 2 spacings and 2 totals.
    QTest::newRow("calculations") << "frmCascade" << 43 << "ValueA" << "0.0";
    // 20 lengths, the height and the area.
    QTest::newRow("bridling") << "frmCascadeBridling" << 22 << "Answer" << "000";
    QTest::newRow("hookup") << "frmBridleConnections" << 3 << "" << "";
}

// Until the height is first edited every field shows its initial caption,
// even on a sheet that is opened before any height was typed.
void TestCascadeSheets::initialCaptions() {
    QFETCH(QString, sheet);
    QFETCH(int, valueFields);
    QFETCH(QString, heightField);
    QFETCH(QString, heightCaption);
    Program p;
    p.openSheet(sheet);
    ElementView& view = p.sheet(sheet);
    int seen = 0;
    for (const SheetElement& e : view.content().elements()) {
        if (!e.isValueField()) continue;
        ++seen;
        const QString expected = e.name == heightField ? heightCaption : QString("0.0");
        QVERIFY2(view.content().caption(e.name) == expected,
                 qPrintable(e.name + " reads \"" + view.content().caption(e.name) + "\""));
    }
    QCOMPARE(seen, valueFields);
}

void TestCascadeSheets::figuresAfterEdits_data() {
    QTest::addColumn<QStringList>("edits");  // texts typed one after the other
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    struct Case {
        const char* sheet;
        const char* field;
        const char* expected;
    };
    const auto rows = [](const char* tag, const QStringList& edits, std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            QTest::addRow("%s %s.%s", tag, c.sheet, c.field) << edits << c.sheet << c.field << c.expected;
    };

    // Height 0: the field is emptied; only the fixed 414 cm remain in the totals.
    rows("emptied", {"100", "0"},
         {{"frmCascade", "ValueA", "0"},
          {"frmCascade", "ValueA1", "0.0"},
          {"frmCascade", "ValueA1A2", "0.0"},
          {"frmCascade", "ValueA1A2Short", "0.0"},
          {"frmCascade", "ValueBprimary", "0.0"},
          {"frmCascade", "SecondaryMidPoint", "0.0"},
          {"frmCascade", "SpacingAA", "0.0"},
          {"frmCascade", "SpacingBB", "0.0"},
          {"frmCascade", "Area", "0.0"},
          {"frmCascade", "ValueBridlePrimaries", "8.3"},
          {"frmCascade", "ValueBridleSecondaries", "8.3"},
          {"frmCascadeBridling", "Answer", "0"},
          {"frmCascadeBridling", "ValueA12", "0.0"},
          {"frmCascadeBridling", "ValueBprimary", "0.0"},
          {"frmCascadeBridling", "ValueArea", "0.0"},
          {"frmBridleConnections", "SpacingAA", "0.0"},
          {"frmBridleConnections", "SpacingBB", "0.0"},
          {"frmBridleConnections", "ValueArea", "0.0"}});

    // Height 100, the design's base proportions.
    rows("100", {"100"},
         {{"frmCascade", "ValueA", "100"},
          {"frmCascade", "Area", "1.2"},
          {"frmCascade", "ValueAprimary", "65.2"},
          {"frmCascade", "ValueBprimary", "65.2"},
          {"frmCascade", "PrimaryMidPoint", "32.6"},
          {"frmCascade", "SecondaryMidPoint", "32.6"},
          {"frmCascade", "ValueA1", "53.1"},
          {"frmCascade", "ValueA2", "57.6"},
          {"frmCascade", "ValueA8", "57.6"},
          {"frmCascade", "ValueA9", "55.7"},
          {"frmCascade", "ValueA10", "53.7"},
          {"frmCascade", "ValueA11", "47.6"},
          {"frmCascade", "ValueA12", "42.4"},
          {"frmCascade", "ValueB1", "52.7"},
          {"frmCascade", "ValueB2", "50.2"},
          {"frmCascade", "ValueB3", "46.4"},
          {"frmCascade", "ValueB4", "40.8"},
          {"frmCascade", "ValueB5", "30.8"},
          {"frmCascade", "ValueB6", "18.0"},
          {"frmCascade", "ValueA1A2", "55.3"},
          {"frmCascade", "ValueA3A4", "57.6"},
          {"frmCascade", "ValueA5A6", "57.6"},
          {"frmCascade", "ValueA7A8", "57.6"},
          {"frmCascade", "ValueA9A10", "54.7"},
          {"frmCascade", "ValueA11A12", "45.0"},
          {"frmCascade", "ValueB1B2", "51.5"},
          {"frmCascade", "ValueB3B4", "43.6"},
          {"frmCascade", "ValueB5B6", "24.4"},
          {"frmCascade", "ValueA1A2Short", "53.1"},
          {"frmCascade", "ValueA9A10Short", "53.7"},
          {"frmCascade", "ValueA11A12Short", "42.4"},
          {"frmCascade", "ValueB1B2Short", "50.2"},
          {"frmCascade", "ValueB3B4Short", "40.8"},
          {"frmCascade", "ValueB5B6Short", "18.0"},
          {"frmCascade", "SpacingAA", "8.3"},
          {"frmCascade", "SpacingBB", "16.7"},
          {"frmCascade", "ValueBridlePrimaries", "20.0"},
          {"frmCascade", "ValueBridleSecondaries", "26.2"},
          // A pass writes only the bound fields: the fixed cells stay.
          {"frmCascade", "NA(0)", "None"},
          {"frmCascade", "NA(4)", "None"},
          {"frmCascade", "Qty2(19)", "2"},
          {"frmCascade", "Qty9(1)", "12"},
          {"frmCascade", "Qty9(14)", "6"},
          {"frmCascadeBridling", "Answer", "100"},
          {"frmCascadeBridling", "ValueAprimary", "65.2"},
          {"frmCascadeBridling", "ValueBprimary", "65.2"},
          {"frmCascadeBridling", "ValueA1", "53.1"},
          {"frmCascadeBridling", "ValueA2", "57.6"},
          {"frmCascadeBridling", "ValueB6", "18.0"},
          {"frmCascadeBridling", "ValueArea", "1.2"},
          {"frmBridleConnections", "SpacingAA", "8.3"},
          {"frmBridleConnections", "SpacingBB", "16.7"},
          {"frmBridleConnections", "ValueArea", "1.2"}});

    rows("150", {"150"},
         {{"frmBridleConnections", "SpacingAA", "12.5"},
          {"frmBridleConnections", "SpacingBB", "25.0"},
          {"frmBridleConnections", "ValueArea", "2.7"}});

    // 1.25 goes to the even digit.
    rows("15", {"15"},
         {{"frmBridleConnections", "SpacingAA", "1.2"}, {"frmBridleConnections", "SpacingBB", "2.5"}});

    // The largest height: no field needs more than three whole digits.
    rows("800", {"800"},
         {{"frmCascade", "ValueA", "800"},
          {"frmCascade", "ValueAprimary", "521.8"},
          {"frmCascade", "ValueBridlePrimaries", "102.2"},
          {"frmCascade", "ValueBridleSecondaries", "151.4"},
          {"frmCascadeBridling", "Answer", "800"},
          {"frmCascadeBridling", "ValueAprimary", "521.8"},
          {"frmBridleConnections", "SpacingAA", "66.7"},
          {"frmBridleConnections", "SpacingBB", "133.3"},
          {"frmBridleConnections", "ValueArea", "77.3"}});
}

// Typed while the sheet is hidden; seen as soon as the sheet is opened.
void TestCascadeSheets::figuresAfterEdits() {
    QFETCH(QStringList, edits);
    QFETCH(QString, sheet);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    Program p;
    for (const QString& text : edits) typeHeight(p, text);
    p.openSheet(sheet);
    QCOMPARE(p.sheet(sheet).content().caption(field), expected);
}

// Every copied field is the very text of its source after every pass: the
// bridling sheet's lengths, the hookup sheet's spacings and every area.
void TestCascadeSheets::copiesMatchTheirSourcesAtEveryHeight() {
    Program p;
    ElementView& calculations = p.sheet("frmCascade");
    ElementView& bridling = p.sheet("frmCascadeBridling");
    ElementView& hookup = p.sheet("frmBridleConnections");
    ElementView& main = p.window("Main");
    const QStringList lengths = lineLengthFields();
    for (int height = 0; height <= 800; ++height) {
        typeHeight(p, QString::number(height));
        const QString at = QString(" at height %1").arg(height);
        for (const QString& name : lengths)
            QVERIFY2(bridling.content().caption(name) == calculations.content().caption(name), qPrintable(name + at));
        QVERIFY2(hookup.content().caption("SpacingAA") == calculations.content().caption("SpacingAA"), qPrintable("SpacingAA" + at));
        QVERIFY2(hookup.content().caption("SpacingBB") == calculations.content().caption("SpacingBB"), qPrintable("SpacingBB" + at));
        const QString area = main.content().caption("ValueArea");
        QVERIFY2(calculations.content().caption("Area") == area, qPrintable("frmCascade.Area" + at));
        QVERIFY2(bridling.content().caption("ValueArea") == area, qPrintable("frmCascadeBridling.ValueArea" + at));
        QVERIFY2(hookup.content().caption("ValueArea") == area, qPrintable("frmBridleConnections.ValueArea" + at));
        // And what is copied is the live figure, not a stale or initial caption.
        QVERIFY2(calculations.content().caption("ValueA") == QString::number(height), qPrintable("ValueA" + at));
    }
}

// The short side of each unequal pair is, character for character, the text
// of whichever of its two lines is the shorter, at every height.
void TestCascadeSheets::shortSideIsTheShorterLineAtEveryHeight() {
    Program p;
    ElementView& calculations = p.sheet("frmCascade");
    for (int height = 0; height <= 800; ++height) {
        typeHeight(p, QString::number(height));
        for (const PairRow& pair : unequalPairs) {
            const QString first = calculations.content().caption(pair.first);
            const QString second = calculations.content().caption(pair.second);
            const QString shorter = first.toDouble() <= second.toDouble() ? first : second;
            QVERIFY2(calculations.content().caption(pair.shortSide) == shorter,
                     qPrintable(QString("%1 reads %2, %3 and %4 read %5 and %6 at height %7")
                                    .arg(pair.shortSide, calculations.content().caption(pair.shortSide), pair.first,
                                         pair.second, first, second)
                                    .arg(height)));
        }
    }
}

// "Total Bridle", 52 spaces and "Length" in a box too narrow for one line:
// the break drops the run of spaces, so "Length" starts the second line.
void TestCascadeSheets::totalBridleBoxBreaksBeforeLength() {
    Program p;
    ElementView& calculations = p.sheet("frmCascade");
    const SheetElement& box = elementNamed(calculations, "LabelA3(1)");
    const QStringList lines = labelLines(box, QString::fromUtf8(box.content.caption));
    QCOMPARE(lines, (QStringList{"Total Bridle", "Length"}));
}

void TestCascadeSheets::exactPixels_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<quint32>("colour");  // 0x00BBGGRR
    // frmCascade: the bands under the table, each in its own colour; where two
    // bands overlap the one listed first lies on top.
    QTest::newRow("calculations header band") << "frmCascade" << QPoint(10, 58) << 0x00E0E0E0u;
    QTest::newRow("calculations A pair band, left") << "frmCascade" << QPoint(10, 90) << 0x00C0FFFFu;
    QTest::newRow("calculations A pair band, right") << "frmCascade" << QPoint(6400 / 15, 1200 / 15) << 0x0080FFFFu;
    QTest::newRow("calculations B pair band, left") << "frmCascade" << QPoint(10, 4300 / 15) << 0x00FFFFC0u;
    QTest::newRow("calculations B pair band, right") << "frmCascade" << QPoint(6400 / 15, 4300 / 15) << 0x00FFFF80u;
    QTest::newRow("calculations primary band, left") << "frmCascade" << QPoint(10, 5850 / 15) << 0x00FFC0C0u;
    QTest::newRow("calculations primary band, right") << "frmCascade" << QPoint(6400 / 15, 5850 / 15) << 0x00FFC0FFu;
    QTest::newRow("calculations primary band over spacing band") << "frmCascade" << QPoint(10, 450)
                                                                  << 0x00FFC0C0u;
    QTest::newRow("calculations spacing band") << "frmCascade" << QPoint(10, 460) << 0x00C0C0FFu;
    QTest::newRow("calculations orange banner") << "frmCascade" << QPoint(8, 500 / 15) << 0x000080FFu;
    QTest::newRow("calculations print label") << "frmCascade" << QPoint(4, 8745 / 15) << 0x00C0C0FFu;
    QTest::newRow("calculations window background") << "frmCascade" << QPoint(480, 4000 / 15) << 0x00FFFFFFu;

    // frmCascadeBridling: red name and value boxes of A lines, blue of B
    // lines, the magenta Q points, the flying line's black core.
    QTest::newRow("bridling A1 value box") << "frmCascadeBridling" << QPoint(42, 1485 / 15) << 0x000000FFu;
    QTest::newRow("bridling B1 value box") << "frmCascadeBridling" << QPoint(42, 4740 / 15) << 0x00FF0000u;
    QTest::newRow("bridling A12 name box") << "frmCascadeBridling" << QPoint(9, 6450 / 15) << 0x000000FFu;
    QTest::newRow("bridling B6 name box") << "frmCascadeBridling" << QPoint(10, 7125 / 15) << 0x00FF0000u;
    QTest::newRow("bridling upper Q") << "frmCascadeBridling" << QPoint(7875 / 15, 2820 / 15) << 0x00FF00FFu;
    QTest::newRow("bridling lower Q") << "frmCascadeBridling" << QPoint(7875 / 15, 6150 / 15) << 0x00FF00FFu;
    QTest::newRow("bridling power flying line core") << "frmCascadeBridling" << QPoint(600, 3045 / 15)
                                                     << 0x00000000u;
    QTest::newRow("bridling Q note") << "frmCascadeBridling" << QPoint(417, 380) << 0x00C0E0FFu;

    // frmBridleConnections: black attachment dots (round: the corner of the
    // dot's box stays white) and the coloured boxes.
    QTest::newRow("hookup A9 dot") << "frmBridleConnections" << QPoint(206, 376) << 0x00000000u;
    QTest::newRow("hookup A9 dot box corner") << "frmBridleConnections" << QPoint(3060 / 15, 5580 / 15)
                                              << 0x00FFFFFFu;
    QTest::newRow("hookup B4 dot") << "frmBridleConnections" << QPoint(88, 313) << 0x00000000u;
    QTest::newRow("hookup A-A box") << "frmBridleConnections" << QPoint(19, 470) << 0x00C0E0FFu;
    QTest::newRow("hookup B panel caption") << "frmBridleConnections" << QPoint(390, 352) << 0x00FFFFC0u;
    QTest::newRow("hookup title") << "frmBridleConnections" << QPoint(2, 2) << 0x00C0FFC0u;
    QTest::newRow("hookup area box") << "frmBridleConnections" << QPoint(2, 50) << 0x00E0E0E0u;
}

void TestCascadeSheets::exactPixels() {
    QFETCH(QString, sheet);
    QFETCH(QPoint, pixel);
    QFETCH(quint32, colour);
    Program p;
    typeHeight(p, "100");
    const QImage image = p.sheet(sheet).renderImage();
    QCOMPARE(describe(image.pixelColor(pixel)), describe(tableColour(colour)));
}

void TestCascadeSheets::colourInRegion_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QRect>("region");  // pixels
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<int>("tolerance");  // 0: the exact colour must be there
    QTest::addColumn<bool>("present");

    // Lines lie above the bands: the width-2 line between the A1/A2 and A3/A4
    // rows crosses the left band in black.
    QTest::newRow("calculations row line over band") << "frmCascade" << QRect(50, 144, 1, 5) << 0x00000000u << 0
                                                      << true;
    // Transparent figures lie above the bands: the blue totals and the black
    // "None" of the A3/A4 row.
    QTest::newRow("calculations primaries total") << "frmCascade" << QRect(6195 / 15, 0, 49, 17) << 0x00FF0000u
                                                   << 60 << true;
    QTest::newRow("calculations None over band") << "frmCascade" << QRect(1830 / 15, 1800 / 15, 42, 16)
                                                  << 0x00000000u << 60 << true;

    // frmCascadeBridling: a red primary (width 2) and a blue branch line.
    QTest::newRow("bridling primary A5/A6") << "frmCascadeBridling" << QRect(400, 199, 1, 7) << 0x000000FFu << 0
                                            << true;
    QTest::newRow("bridling branch A1") << "frmCascadeBridling" << QRect(200, 133, 1, 7) << 0x00FF0000u << 0
                                        << true;
    // The white "T" lies over the upper Q box (right of the Q's own white
    // glyph); the flying line bar is green-edged.
    QTest::newRow("bridling T over Q") << "frmCascadeBridling" << QRect(542, 205, 10, 9)
                                       << 0x00FFFFFFu << 40 << true;
    QTest::newRow("bridling flying line edge") << "frmCascadeBridling" << QRect(600, 198, 1, 10) << 0x0000FF00u
                                               << 0 << true;
    // The blue area figure lies above its grey box.
    QTest::newRow("bridling area figure") << "frmCascadeBridling" << QRect(3675 / 15, 2, 41, 23) << 0x00FF0000u
                                          << 60 << true;

    // frmBridleConnections: the area figure above its box, the spacing
    // figure above its box (left of the caption's "cm"), and the A1 name box
    // hiding the leading edge.
    QTest::newRow("hookup area figure") << "frmBridleConnections" << QRect(570 / 15, 510 / 15, 41, 21)
                                        << 0x00FF0000u << 60 << true;
    QTest::newRow("hookup leading edge above A1 box") << "frmBridleConnections" << QRect(193, 154, 4, 2)
                                                      << 0x00000000u << 0 << true;
    QTest::newRow("hookup leading edge hidden by A1 box") << "frmBridleConnections" << QRect(190, 157, 8, 2)
                                                          << 0x00000000u << 0 << false;
    QTest::newRow("hookup B-B spacing figure") << "frmBridleConnections" << QRect(108, 126, 21, 12)
                                               << 0x00000000u << 60 << true;
}

void TestCascadeSheets::colourInRegion() {
    QFETCH(QString, sheet);
    QFETCH(QRect, region);
    QFETCH(quint32, colour);
    QFETCH(int, tolerance);
    QFETCH(bool, present);
    Program p;
    typeHeight(p, "100");
    const QImage image = p.sheet(sheet).renderImage();
    QCOMPARE(regionHasNear(image, region, tableColour(colour), tolerance), present);
}

QTEST_MAIN(TestCascadeSheets)
#include "test_cascade_sheets.moc"
