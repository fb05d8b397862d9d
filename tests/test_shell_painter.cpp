// The label layout rule and the one painter, on small fixture tables.
#include <QtTest>
#include <QFontMetricsF>
#include <QPainter>

#include "element_painter.h"
#include "label_layout.h"
#include "sheet.h"
#include "window_directory.h"
#include "window_pass.h"

using namespace tarvel;

// Registers Content as a metatype, so that badStyleIsRejected_data can carry it in a column and
// QFETCH can read it back.
Q_DECLARE_METATYPE(tarvel::Content)

namespace {

// Every character 10 units wide, so the cases read as character counts.
double tenPerCharacter(const QString& s) { return 10.0 * s.size(); }

QColor pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

}  // namespace

class TestShellPainter : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test slot, so every font built in the later slots is resolved
    // with the substitutions in place.
    void initTestCase() { installFontSubstitutions(); }
    void layoutRule_data();
    void layoutRule();
    void totalBridleLengthWithRealFont();
    void fontsResolveToLiberation_data();
    void fontsResolveToLiberation();
    void colours_data();
    void colours();
    void badStyleIsRejected_data();
    void badStyleIsRejected();
    void fixturePaintsInZOrder();
    void labelAlignmentAndClipping();
    void valueFieldsAndCopies();
};

void TestShellPainter::layoutRule_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("lines");
    // With ten units per character, 200 fits 20 characters; this 16-character caption fits, so its
    // spaces are kept as they are.
    QTest::newRow("spaces kept when it fits") << "  Area         m" << 200.0 << QStringList{"  Area         m"};
    QTest::newRow("break drops the run of spaces")
        << "Total Bridle" + QString(52, ' ') + "Length" << 150.0 << QStringList{"Total Bridle", "Length"};
    // "aa bb" is exactly 50 units, so a line as wide as the box still counts as fitting.
    QTest::newRow("words fill each line") << "aa bb cc dd" << 50.0 << QStringList{"aa bb", "cc dd"};
    QTest::newRow("inner runs kept on a line") << "a   b c" << 50.0 << QStringList{"a   b", "c"};
    QTest::newRow("long word breaks after last fitting character")
        << "abcdefgh" << 30.0 << QStringList{"abc", "def", "gh"};
    // At 40 units "cdefgh" does not fit after "ab ", so it starts its own line and is then cut
    // after four characters.
    QTest::newRow("long word after a short one") << "ab cdefgh" << 40.0 << QStringList{"ab", "cdef", "gh"};
    QTest::newRow("leading spaces stay") << " Poke end" << 100.0 << QStringList{" Poke end"};
    // "    B Panel" is exactly 110 units; the five spaces before "(Side" are dropped at the break.
    QTest::newRow("leading spaces then break") << "    B Panel     (Side" << 110.0
                                               << QStringList{"    B Panel", "(Side"};
    QTest::newRow("line break in caption") << "one\ntwo" << 100.0 << QStringList{"one", "two"};
    // Each CR LF pair is one break, so two pairs in a row give one empty line between the words.
    QTest::newRow("CR LF in caption") << "one\r\n\r\ntwo" << 100.0 << QStringList{"one", "", "two"};
    // An empty caption gives one empty line rather than no lines.
    QTest::newRow("empty") << "" << 100.0 << QStringList{""};
}

void TestShellPainter::layoutRule() {
    QFETCH(QString, caption);
    QFETCH(double, width);
    QFETCH(QStringList, lines);
    QCOMPARE(layoutLabelLines(caption, width, tenPerCharacter), lines);
}

// The cascade sheet's total box, in Arial 9 bold: the spaces overflow the box.
void TestShellPainter::totalBridleLengthWithRealFont() {
    // Unlike layoutRule, labelLines measures with the element's own font, so the break here
    // depends on how wide the real glyphs are.
    SheetElement box = parseElementRow(
        {"LabelA3(1)", Kind::Label, {3750, 0, 3525, 450}, "border, transparent, Arial 9 bold", {}});
    QCOMPARE(labelLines(box, "Total Bridle" + QString(52, ' ') + "Length"), (QStringList{"Total Bridle", "Length"}));
}

void TestShellPainter::fontsResolveToLiberation_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::newRow("Arial") << "Arial" << "Liberation Sans";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
    QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
}

void TestShellPainter::fontsResolveToLiberation() {
    QFETCH(QString, face);
    QFETCH(QString, family);
    const QFont font = qtFont(FontStyle{face, 9.75, false});
    QCOMPARE(QFontInfo(font).family(), family);
    // 9.75 points × 96 / 72 is 13 pixels.
    QCOMPARE(QFontInfo(font).pixelSize(), 13);
}

void TestShellPainter::colours_data() {
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QColor>("rgb");
    // Colours are read as 0x00BBGGRR, so 0x00FFFF80 gives red 0x80 = 128 with full green and full
    // blue.
    QTest::newRow("red is 0x000000FF") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("blue is 0x00FF0000") << 0x00FF0000u << QColor(0, 0, 255);
    QTest::newRow("light cyan") << 0x00FFFF80u << QColor(128, 255, 255);
    // Values with the top bit set take a colour from the application palette instead of fixed RGB,
    // so the expected colour is read from the same palette.
    QTest::newRow("window background") << 0x80000005u << QApplication::palette().color(QPalette::Base);
    QTest::newRow("window text") << 0x80000008u << QApplication::palette().color(QPalette::Text);
    QTest::newRow("button face") << 0x8000000Fu << QApplication::palette().color(QPalette::Button);
    QTest::newRow("button text") << 0x80000012u << QApplication::palette().color(QPalette::ButtonText);
}

void TestShellPainter::colours() {
    QFETCH(uint, colour);
    QFETCH(QColor, rgb);
    QCOMPARE(toQColor(colour), rgb);
}

// Each row a row of an element table with one fault, and the reason the
// parser must give for it: a row rejected for another reason fails.
void TestShellPainter::badStyleIsRejected_data() {
    QTest::addColumn<QByteArray>("style");
    QTest::addColumn<Content>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown word") << QByteArray("centre, glow") << text("") << "unknown style \"glow\"";
    QTest::newRow("colour without 0x") << QByteArray("bg FFFFFF") << text("") << "bad colour FFFFFF";
    QTest::newRow("colour not in hex") << QByteArray("fg 0xGG") << text("") << "bad colour 0xGG";
    QTest::newRow("unknown face") << QByteArray("Comic Sans 9") << text("") << "unknown style \"Comic Sans 9\"";
    QTest::newRow("font size in words") << QByteArray("Arial nine") << text("") << "unknown style \"Arial nine\"";
    // The word "width" is recognised, so the fault reported is the number, not an unknown style.
    QTest::newRow("negative width") << QByteArray("width -2") << text("") << "bad number -2";
    // A pattern of "0.00" gets the same reason as a null pattern.
    QTest::newRow("bound, unknown display pattern")
        << QByteArray("") << bound(&KiteDimensions::SailA, "0.00") << "bound without a display pattern";
    QTest::newRow("bound, no display pattern")
        << QByteArray("") << bound(&KiteDimensions::SailA, nullptr) << "bound without a display pattern";
    QTest::newRow("copy without its window")
        << QByteArray("") << sameTextAs(nullptr, "Label1") << "a copy must name its window";
}

void TestShellPainter::badStyleIsRejected() {
    QFETCH(QByteArray, style);
    QFETCH(Content, content);
    QFETCH(QString, reason);
    // Only std::invalid_argument is caught; any other exception, or none at all, fails the row.
    // The message must start with "element " and the row's name.
    try {
        parseElementRow({"Bad", Kind::Label, {0, 0, 10, 10}, style.constData(), content});
        QFAIL("accepted");
    } catch (const std::invalid_argument& error) {
        QCOMPARE(QString::fromStdString(error.what()), "element Bad: " + reason);
    }
}

// A fixture table in pixels × 15: each element covers the next one partly.
const WindowTable fixture{
    "Fixture",
    "Fixture",
    1500,
    1500,
    false,
    "",
    {
        {"Top", Kind::Label, {150, 150, 450, 300}, "border, bg 0x000000FF, fg 0x00FFFFFF, Arial 9.75", text("")},
        {"Clear", Kind::Label, {750, 150, 450, 300}, "transparent, fg 0x00000000, Arial 9.75", text("")},
        {"Thick", Kind::Line, {0, 900, 1500, 900}, "width 5, colour 0x00FF0000"},
        {"Disc", Kind::Shape, {150, 600, 900, 450}, "circle, fill 0x0000FF00 solid, border colour 0x00000000"},
        {"Under", Kind::Shape, {0, 0, 1500, 600}, "fill 0x00FFFF00 solid, no border"},
        {"System", Kind::Shape, {1200, 1200, 300, 300}, "opaque bg 0x8000000F, border width 3, border colour 0x000000FF"},
    },
};

// The 1500-unit fixture renders at 100 px, so 15 units make one pixel: Top's box 150,150,450,300
// covers columns 10 to 39 and rows 10 to 29. Rows listed earlier end up above later ones: Top lies
// over Under, and Thick lies over Disc.
void TestShellPainter::fixturePaintsInZOrder() {
    ElementView view(fixture);
    const QImage image = view.renderImage();
    QCOMPARE(image.size(), QSize(100, 100));
    // Background of a sheet: white.
    QCOMPARE(pixel(image, 5, 95), QColor(Qt::white));
    // "Under" (cyan 0x00FFFF00 = RGB 0,255,255) lies below "Top" (opaque red).
    QCOMPARE(pixel(image, 2, 2), QColor(0, 255, 255));
    // (20, 20) lies inside Top's box.
    QCOMPARE(pixel(image, 20, 20), QColor(255, 0, 0));
    // Top's frame is inside its box: pixels 10 and 39 of 10..39 are black.
    QCOMPARE(pixel(image, 10, 20), QColor(Qt::black));
    QCOMPARE(pixel(image, 39, 20), QColor(Qt::black));
    // Columns 9 and 40 lie just outside Top's frame, where Under shows through.
    QCOMPARE(pixel(image, 9, 20), QColor(0, 255, 255));
    QCOMPARE(pixel(image, 40, 20), QColor(0, 255, 255));
    // A transparent label shows what lies below it.
    QCOMPARE(pixel(image, 60, 20), QColor(0, 255, 255));
    // The circle has the smaller side (30 px) as diameter, centred in 60 x 30:
    // its centre (40, 55) is green, the box's corner area is not.
    QCOMPARE(pixel(image, 40, 52), QColor(0, 255, 0));
    // Disc's box spans columns 10 to 69 and rows 40 to 69; these corner points lie below Under's
    // 40 rows and outside the circle, so they show the white background.
    QCOMPARE(pixel(image, 14, 45), QColor(Qt::white));
    QCOMPARE(pixel(image, 66, 45), QColor(Qt::white));
    // The blue line, 5 px wide around y = 60, covers the circle below it.
    for (int y = 58; y <= 62; ++y) QCOMPARE(pixel(image, 40, y), QColor(0, 0, 255));
    // Row 64 is below the line's five rows and within the circle's 15 px radius around row 55.
    QCOMPARE(pixel(image, 40, 64), QColor(0, 255, 0));
    // (90, 57) is right of the circle and one row above the line.
    QCOMPARE(pixel(image, 90, 57), QColor(Qt::white));
    // A system colour: the shape's interior takes the desktop's button face,
    // inside a 3 px red border.
    QCOMPARE(pixel(image, 90, 90), QApplication::palette().color(QPalette::Button));
    // System's box starts at column 80, so its 3 px border fills columns 80 to 82 and the interior
    // begins at 83.
    QCOMPARE(pixel(image, 81, 90), QColor(255, 0, 0));
    QCOMPARE(pixel(image, 83, 90), QApplication::palette().color(QPalette::Button));
}

void TestShellPainter::labelAlignmentAndClipping() {
    static const WindowTable spec{
        "Text",
        "Text",
        3000,
        900,
        false,
        "",
        {
            {"Left", Kind::Label, {0, 0, 3000, 300}, "transparent, fg 0x00000000, Arial 9.75", text("MMM")},
            {"Right", Kind::Label, {0, 300, 3000, 300}, "right, transparent, fg 0x00000000, Arial 9.75", text("MMM")},
            {"Centre", Kind::Label, {0, 600, 3000, 150}, "centre, transparent, fg 0x00000000, Arial 9.75",
             text("MMM MMM MMM MMM MMM MMM MMM MMM MMM MMM MMM MMM MMM MMM")},
        },
    };
    // The 3000 × 900 table renders at 200 × 60 px, so the three labels take rows 0 to 19, 20 to 39
    // and 40 to 49.
    ElementView view(spec);
    const QImage image = view.renderImage();
    // Returns the first and last column holding a dark pixel in rows top up to bottom, or -1 for
    // both when the band has no ink.
    auto inkColumns = [&](int top, int bottom) {
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = top; y < bottom; ++y)
                if (image.pixelColor(x, y).lightness() < 128) {
                    if (first < 0) first = x;
                    last = x;
                }
        return std::make_pair(first, last);
    };
    const auto left = inkColumns(0, 20), right = inkColumns(20, 40);
    // Left text begins within 4 px of the box's edge, and right text ends within the last 4
    // columns before 200.
    QVERIFY(left.first >= 0 && left.first < 4);
    QVERIFY(right.second > 195 && right.second < 200);
    // Only the first line of the centred caption fits its 10 px box: nothing
    // is drawn below the box, and the first line is centred.
    const auto centre = inkColumns(40, 50);
    QVERIFY(centre.first > 0);
    // The middle of the centred line's ink must lie within 2 px of column 100, the middle of the
    // 200 px box.
    QVERIFY(qAbs((centre.first + centre.second) / 2 - 100) <= 2);
    // No ink in rows 50 to 59 shows that the wrapped lines beyond the 10 px box were clipped.
    QCOMPARE(inkColumns(50, 60).first, -1);
}

void TestShellPainter::valueFieldsAndCopies() {
    static const WindowTable source{"Source", "Source", 1500, 1500, false, "",
                                   {{"ValueArea", Kind::Label, {0, 0, 600, 300}, "", bound(&KiteDimensions::SailArea, "#0.0")},
                                    {"Height", Kind::Label, {0, 300, 600, 300}, "", bound(&KiteDimensions::PanelAHeight, "##0", "000")}}};
    static const WindowTable copies{"Copies", "Copies", 1500, 1500, false, "",
                                   {{"Area", Kind::Label, {0, 0, 600, 300}, "", sameTextAs("Source", "ValueArea")},
                                    {"Later", Kind::Label, {0, 300, 600, 300}, "", copiedOnOpen("Source", "ValueArea")},
                                    {"Fixed", Kind::Label, {0, 600, 600, 300}, "", text("0.0")}}};
    // Both views are given the same directory, which the copies' entries are meant to find
    // "Source" through.
    WindowDirectory windows;
    ElementView a(source, &windows);
    Sheet b(copies, &windows);
    // Before any refresh, a bound field shows its third argument.
    QCOMPARE(a.fieldText("Height"), QString("000"));
    refreshAllWindows(windows, computeKiteDimensions(100), ",");
    // The "," passed to refreshAllWindows is the decimal separator that appears in "1,2".
    QCOMPARE(a.fieldText("ValueArea"), QString("1,2"));
    QCOMPARE(a.fieldText("Height"), QString("100"));
    // A sameTextAs copy follows the refresh at once; a copiedOnOpen one keeps its text until
    // copyFieldTexts is called with CopyWhen::OnOpen.
    QCOMPARE(b.fieldText("Area"), QString("1,2"));
    QCOMPARE(b.fieldText("Later"), QString("0.0"));
    QCOMPARE(b.fieldText("Fixed"), QString("0.0"));
    b.copyFieldTexts(windows, CopyWhen::OnOpen);
    QCOMPARE(b.fieldText("Later"), QString("1,2"));
}

QTEST_MAIN(TestShellPainter)
#include "test_shell_painter.moc"
