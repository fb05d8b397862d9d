// The classic bridle calculations sheet and the classic bridling sheet:
// their value fields after each kind of height edit, the bridling sheet's
// copies of the calculated lengths, its joining diagram, and the colours and
// stacking of both drawings.

#include <QPlainTextEdit>
#include <QtTest>

#include "kite_dimensions.h"
#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

const char* const Calculations = "frmClassic";
const char* const Bridling = "frmClassicBridling";

const QStringList lineNames = {
    "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11", "A12",
    "B1", "B2", "B3", "B4", "B5", "B6",
};

QStringList lengthFields() {
    QStringList names;
    for (const QString& line : lineNames) names << "Value" + line;
    return names;
}

QStringList midPointFields() {
    QStringList names;
    for (const QString& line : lineNames) names << line + "MidPoint";
    return names;
}

// The 39 fields of the calculations sheet.
QStringList calculationFields() {
    return lengthFields() + midPointFields() + QStringList{"SpacingAA", "SpacingBB", "ValueBridle"};
}

}  // namespace

class TestClassicSheets : public QObject {
    Q_OBJECT

private slots:
    void initialCaptionsBeforeTheFirstEdit();
    void emptiedHeightField_data();
    void emptiedHeightField();
    void captions_data();
    void captions();
    void totalComesFromUnroundedLengths();
    void bridlingLengthsAreTheCalculatedTexts();
    void diagramLineJoinsRowToQ_data();
    void diagramLineJoinsRowToQ();
    void renderedPixels_data();
    void renderedPixels();
};

void TestClassicSheets::initialCaptionsBeforeTheFirstEdit() {
    Program program;
    const ElementView& calculations = program.sheet(Calculations);
    for (const QString& name : calculationFields()) {
        QVERIFY2(elementNamed(calculations, name).isValueField(), qPrintable(name));
        QCOMPARE(calculations.content().caption(name), QString("0.0"));
    }

    const ElementView& bridling = program.sheet(Bridling);
    QCOMPARE(bridling.content().caption("Answer"), QString("000"));
    for (const QString& name : lengthFields() + QStringList{"ValueArea"}) {
        QVERIFY2(elementNamed(bridling, name).isValueField(), qPrintable(name));
        QCOMPARE(bridling.content().caption(name), QString("0.0"));
    }
}

void TestClassicSheets::emptiedHeightField_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::newRow("a digit typed, then deleted") << QStringList{"5", ""};
    QTest::newRow("0 typed into the empty field") << QStringList{"0"};
    QTest::newRow("000 over a height") << QStringList{"150", "000"};
}

// Height 0: every line has length 0, but the total keeps the fixed 828 cm.
void TestClassicSheets::emptiedHeightField() {
    // Each sequence is typed in order, so "150" then "000" first sets a real height and then
    // overwrites it with zeros.
    QFETCH(QStringList, typed);
    Program program;
    for (const QString& text : typed) typeHeight(program, text);
    // Every sequence must leave the height field itself empty, not showing "0" or "000".
    QCOMPARE(program.mainWindow().heightField()->toPlainText(), QString());

    const ElementView& calculations = program.sheet(Calculations);
    for (const QString& name : calculationFields()) {
        // Only the total stays non-zero: with all 18 lengths at 0, (0 + 828) * 2 / 100 = 16.56,
        // shown as 16.6.
        const QString expected = name == "ValueBridle" ? "16.6" : "0.0";
        QCOMPARE(calculations.content().caption(name), expected);
    }

    const ElementView& bridling = program.sheet(Bridling);
    // After an edit to height 0 the Answer shows a single "0", unlike the "000" it shows before
    // any edit.
    QCOMPARE(bridling.content().caption("Answer"), QString("0"));
    for (const QString& name : lengthFields() + QStringList{"ValueArea"})
        QCOMPARE(bridling.content().caption(name), QString("0.0"));
}

// Each row checks one caption. The row name joins window, height and field, so a failing row names
// the exact caption that differs.
void TestClassicSheets::captions_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // addRow formats its name printf style, so the QString field is passed through qPrintable as a
    // C string.
    auto row = [](const char* window, const char* height, const QString& field, const char* expected) {
        QTest::addRow("%s %s %s", window, height, qPrintable(field)) << window << height << field << expected;
    };

    // The base proportions: every line and mid point at height 100, so that a
    // field bound to a neighbouring line shows up.
    const char* lengths100[] = {"118.2", "122.9", "122.9", "122.9", "122.9", "122.9", "122.9", "122.9",
                                "120.8", "118.8", "112.7", "107.6", "117.6", "115.0", "111.2", "105.6",
                                "95.7",  "82.7"};
    // Each mid point is half its line's length at height 100; for example A1 is 118.2 / 2 = 59.1.
    const char* midPoints100[] = {"59.1", "61.4", "61.4", "61.4", "61.4", "61.4", "61.4", "61.4", "60.4",
                                  "59.4", "56.4", "53.8", "58.8", "57.5", "55.6", "52.8", "47.9", "41.4"};
    // lengths100 and midPoints100 are indexed through lineNames, so their 18 entries must stay in
    // the order A1 to A12, then B1 to B6.
    for (int i = 0; i < lineNames.size(); ++i) {
        row(Calculations, "100", "Value" + lineNames[i], lengths100[i]);
        row(Calculations, "100", lineNames[i] + "MidPoint", midPoints100[i]);
        row(Bridling, "100", "Value" + lineNames[i], lengths100[i]);
    }
    // The spacings follow height / 12 and height / 6. At 100 that gives 8.33 and 16.67, shown as
    // 8.3 and 16.7; the 150 and 800 rows give 12.5, 25.0, 66.7 and 133.3.
    row(Calculations, "100", "SpacingAA", "8.3");
    row(Calculations, "100", "SpacingBB", "16.7");
    // The 18 lengths in lengths100 add to 2066.2, and (2066.2 + 828) * 2 / 100 = 57.88, shown as
    // 57.9.
    row(Calculations, "100", "ValueBridle", "57.9");
    row(Bridling, "100", "Answer", "100");
    // The area grows with the square of the height: 1.2 at 100 becomes about 1.2 * 1.5² = 2.7 at
    // 150, the next row group's value.
    row(Bridling, "100", "ValueArea", "1.2");

    // Lengths scale linearly with the height. A1 is 118.2 * 1.5 = 177.3, and B6 is 82.7 * 1.5 =
    // 124.05, shown as 124.1. The B6 mid point 62.0 keeps its trailing zero.
    row(Calculations, "150", "ValueA1", "177.3");
    row(Calculations, "150", "A1MidPoint", "88.7");
    row(Calculations, "150", "ValueB6", "124.1");
    row(Calculations, "150", "B6MidPoint", "62.0");
    row(Calculations, "150", "SpacingAA", "12.5");
    row(Calculations, "150", "SpacingBB", "25.0");
    row(Calculations, "150", "ValueBridle", "78.5");
    row(Bridling, "150", "Answer", "150");
    row(Bridling, "150", "ValueA1", "177.3");
    row(Bridling, "150", "ValueB6", "124.1");
    row(Bridling, "150", "ValueArea", "2.7");

    // The longest lines at the largest height.
    for (int i = 2; i <= 8; ++i) {
        // A2 to A8 share the length 122.9 at height 100, so at 800 each is 122.9 * 8 = 983.2, with
        // mid point 491.6.
        const QString line = QString("A%1").arg(i);
        row(Calculations, "800", "Value" + line, "983.2");
        row(Calculations, "800", line + "MidPoint", "491.6");
        row(Bridling, "800", "Value" + line, "983.2");
    }
    row(Calculations, "800", "SpacingAA", "66.7");
    row(Calculations, "800", "SpacingBB", "133.3");
    row(Calculations, "800", "ValueBridle", "347.2");
    row(Bridling, "800", "Answer", "800");
    row(Bridling, "800", "ValueArea", "77.3");
    // Typing "801" still leaves the Answer at 800. That is the largest height that
    // bridlingLengthsAreTheCalculatedTexts steps up to.
    row(Bridling, "801", "Answer", "800");

    // The total of the unrounded lengths; the displayed ones would add to 25.6.
    row(Calculations, "22", "ValueBridle", "25.7");
    // 1.25 goes to the even digit.
    row(Calculations, "15", "SpacingAA", "1.2");
    // The mid point is half the unrounded 5.8785, not half the shown 5.9.
    row(Calculations, "5", "ValueB1", "5.9");
    // Half of 5.8785 is 2.939, shown as 2.9. Half of the shown 5.9 would be 2.95, so this row
    // tells the two ways of computing apart.
    row(Calculations, "5", "B1MidPoint", "2.9");
    // The height in whole centimetres, without leading zeros.
    row(Bridling, "5", "Answer", "5");
    // A leading zero in the typed text is dropped from the Answer.
    row(Bridling, "05", "Answer", "5");
}

void TestClassicSheets::captions() {
    QFETCH(QString, window);
    QFETCH(QString, height);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    Program program;
    // The height edit happens once, before the caption is read, so each row sees only the state
    // left after that single edit.
    typeHeight(program, height);
    QCOMPARE(program.sheet(window).content().caption(field), expected);
}

// At height 22 the total written from the 18 displayed lengths would differ
// from the total of the exact lengths: the sheet must show the latter.
void TestClassicSheets::totalComesFromUnroundedLengths() {
    Program program;
    typeHeight(program, "22");
    const ElementView& calculations = program.sheet(Calculations);

    double displayedSum = 0;
    // Adds the 18 lengths as they are shown, already rounded to one decimal: the figures a user
    // could add by hand.
    for (const QString& name : lengthFields()) displayedSum += calculations.content().caption(name).toDouble();
    // The same formula the sheet uses for its total: add the fixed 828 cm to the lines, double,
    // and divide by 100. For example, 2066.2 at height 100 gives 57.9.
    const double fromDisplayed = (displayedSum + 828) * 2 / 100;
    const QString fromDisplayedText =
        QString::fromStdString(displayText(fromDisplayed, DisplayPattern::OneDecimal));

    // First proves that height 22 really is a case where rounding first changes the result, so the
    // next comparison cannot pass by chance.
    QCOMPARE(fromDisplayedText, QString("25.6"));
    QCOMPARE(calculations.content().caption("ValueBridle"), QString("25.7"));
}

// Both sheets show the same digits for a line at every height the field accepts.
void TestClassicSheets::bridlingLengthsAreTheCalculatedTexts() {
    Program program;
    const ElementView& calculations = program.sheet(Calculations);
    const ElementView& bridling = program.sheet(Bridling);
    const QStringList names = lengthFields();
    // Steps through all 801 heights on one Program. Each typeHeight replaces the previous height,
    // and the Answer check confirms the edit took effect before the lengths are compared.
    for (int height = 0; height <= 800; ++height) {
        typeHeight(program, QString::number(height));
        QCOMPARE(bridling.content().caption("Answer"), QString::number(height));
        for (const QString& name : names) {
            // Compares texts, not numbers, so both sheets must round alike. QFAIL stops at the
            // first mismatch and names the height, the field and both captions.
            if (bridling.content().caption(name) != calculations.content().caption(name))
                QFAIL(qPrintable(QString("height %1, %2: bridling \"%3\", calculations \"%4\"")
                                     .arg(height)
                                     .arg(name, bridling.content().caption(name), calculations.content().caption(name))));
        }
    }
}

// The diagram line names do not follow the row order, so this table maps each bridle row to its
// line element and the Q box it must reach.
void TestClassicSheets::diagramLineJoinsRowToQ_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("q");

    // Rows A1 to A10 and B1 to B4 run to the element named "Q"; A11, A12, B5 and B6 run to
    // "Label3".
    const char* const upper = "Q";
    const char* const lower = "Label3";
    const struct {
        const char* row;
        const char* line;
        const char* q;
    } joins[] = {
        {"A1", "Line5", upper},  {"A2", "Line1", upper},   {"A3", "Line16", upper}, {"A4", "Line2", upper},
        {"A5", "Line25", upper}, {"A6", "Line4", upper},   {"A7", "Line26", upper}, {"A8", "Line6", upper},
        {"A9", "Line7", upper},  {"A10", "Line8", upper},  {"B1", "Line28", upper}, {"B2", "Line9", upper},
        {"B3", "Line29", upper}, {"B4", "Line10", upper},  {"A11", "Line34", lower}, {"A12", "Line12", lower},
        {"B5", "Line35", lower}, {"B6", "Line11", lower},
    };
    // The bridle row name is also the data row's name, so a failure names the row whose line is
    // wrong.
    for (const auto& j : joins) QTest::newRow(j.row) << j.row << j.line << j.q;
}

// Each diagram line starts just right of its row's value box, level with the
// box, ends at the left side of its Q box, and has the row's colour.
void TestClassicSheets::diagramLineJoinsRowToQ() {
    QFETCH(QString, row);
    QFETCH(QString, line);
    QFETCH(QString, q);
    Program program;
    const ElementView& bridling = program.sheet(Bridling);
    const SheetElement& valueBox = elementNamed(bridling, "Value" + row);
    const SheetElement& diagramLine = elementNamed(bridling, line);
    const SheetElement& qBox = elementNamed(bridling, q);
    // The line's end points are only meaningful for an element of Kind::Line, so the kind is
    // checked first.
    QCOMPARE(diagramLine.kind, Kind::Line);

    const QPoint a = diagramLine.line.p1(), b = diagramLine.line.p2();
    // The end with the smaller x is taken as the row end whichever way p1 and p2 are stored, so a
    // line drawn right to left passes too.
    const QPoint rowEnd = a.x() < b.x() ? a : b;
    const QPoint qEnd = a.x() < b.x() ? b : a;
    const QRect box = valueBox.box;  // twips

    const int boxRight = box.x() + box.width();
    // The row end must lie strictly right of the value box, and less than 300 twips beyond it.
    QVERIFY2(rowEnd.x() > boxRight && rowEnd.x() < boxRight + 300, qPrintable(QString::number(rowEnd.x())));
    QVERIFY2(rowEnd.y() >= box.y() && rowEnd.y() <= box.y() + box.height(),
             qPrintable(QString::number(rowEnd.y())));

    const QRect target = qBox.box;
    // The Q end may stop up to 150 twips short of the Q box's left edge, or run up to 30 twips
    // into it. It must also lie within the box's height.
    QVERIFY2(qEnd.x() >= target.x() - 150 && qEnd.x() <= target.x() + 30, qPrintable(QString::number(qEnd.x())));
    QVERIFY2(qEnd.y() >= target.y() && qEnd.y() <= target.y() + target.height(),
             qPrintable(QString::number(qEnd.y())));

    // The line takes its row's value box fill colour, so a red A row gets a red line and a blue B
    // row a blue one (see renderedPixels_data).
    QCOMPARE(diagramLine.lineColour, valueBox.backColour);
}

// Pixel samples taken after height 150 is typed. Coordinates are in twips, and each colour is a
// table value that tableColour turns into a QColor.
void TestClassicSheets::renderedPixels_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("x");  // twips
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("expected");

    auto row = [](const char* what, const char* window, int x, int y, Colour colour) {
        QTest::newRow(what) << window << x << y << tableColour(colour);
    };
    // Points chosen clear of every caption.
    row("calculations: window background", Calculations, 6000, 7500, 0x00FFFFFF);
    row("calculations: orange banner", Calculations, 300, 630, 0x000080FF);
    row("calculations: A block", Calculations, 2595, 2595, 0x00C0FFC0);
    row("calculations: B block", Calculations, 2595, 4995, 0x00FFFFC0);
    row("calculations: spacing box", Calculations, 2700, 6000, 0x00C0C0FF);
    // The A block lies over the grey header row where they overlap ...
    row("calculations: A block over header", Calculations, 2595, 1245, 0x00C0FFC0);
    // ... and the pair rules over the A block.
    row("calculations: rule over A block", Calculations, 2595, 2295, 0x00000000);

    row("bridling: window background", Bridling, 4500, 8400, 0x00FFFFFF);
    row("bridling: red A1 length box", Bridling, 675, 1560, 0x000000FF);
    row("bridling: blue B1 length box", Bridling, 675, 4815, 0x00FF0000);
    row("bridling: upper Q box", Bridling, 8325, 2955, 0x00FF00FF);
    row("bridling: lower Q box", Bridling, 8100, 6300, 0x00FF00FF);
    row("bridling: power line border", Bridling, 9000, 3060, 0x0000FF00);
    row("bridling: power line core", Bridling, 9000, 3090, 0x00000000);
    // "Power Flying Line" covers the end of its pointer line.
    row("bridling: name box over pointer (a)", Bridling, 8775, 2550, 0x00C0E0FF);
    row("bridling: name box over pointer (b)", Bridling, 8790, 2550, 0x00C0E0FF);
}

void TestClassicSheets::renderedPixels() {
    QFETCH(QString, window);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QColor, expected);
    Program program;
    typeHeight(program, "150");
    // renderImage draws the whole sheet, and dividing by 15 turns twips into pixels; for example,
    // (2595, 2595) samples pixel (173, 173).
    const QImage image = program.sheet(window).renderImage();
    QCOMPARE(image.pixelColor(x / 15, y / 15), expected);
}

QTEST_MAIN(TestClassicSheets)
#include "test_classic_sheets.moc"
