// The label layout rule and the one painter, on small fixture tables. It
// runs with Qt GUI alone: the windows' model and painter need no widgets.
#include <QtTest>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>
#include <cmath>

#include "colour_scheme.h"
#include "label_layout.h"
#include "table_fonts.h"
#include "window_content.h"
#include "window_painter.h"

using namespace tarvel;


namespace {

// Every character 10 units wide, so the cases read as character counts.
double tenPerCharacter(const QString& s) { return 10.0 * s.size(); }

QColor pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// The window as the screen shows it, at 96 dpi.
QImage render(const WindowContent& window) {
    QImage image(window.pixelSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    paintWindow(painter, window);
    return image;
}

}  // namespace

class TestWindowPainter : public QObject {
    Q_OBJECT
private slots:
    void modelLinksNoWidgets();
    void layoutRule_data();
    void layoutRule();
    void totalBridleLengthWithRealFont();
    void fontsResolveToLiberation_data();
    void fontsResolveToLiberation();
    void colours_data();
    void colours();
    void fixturePaintsInZOrder();
    void labelAlignmentAndClipping();
    void printedPageIsTheWindowAtThePrintersResolution();
    void openingArcsArePaintedUntilCleared();
    void picturesArePaintedFromTheirFiles();
};

// This test links the windows' model alone, as the plan document draws with
// it: were widgets linked in, QTEST_MAIN would make a QApplication.
void TestWindowPainter::modelLinksNoWidgets() {
    QVERIFY(QGuiApplication::instance());
    QVERIFY(!QCoreApplication::instance()->inherits("QApplication"));
}

void TestWindowPainter::layoutRule_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("spaces kept when it fits") << "  Area         m" << 200.0 << QStringList{"  Area         m"};
    QTest::newRow("break drops the run of spaces")
        << "Total Bridle" + QString(52, ' ') + "Length" << 150.0 << QStringList{"Total Bridle", "Length"};
    QTest::newRow("words fill each line") << "aa bb cc dd" << 50.0 << QStringList{"aa bb", "cc dd"};
    QTest::newRow("inner runs kept on a line") << "a   b c" << 50.0 << QStringList{"a   b", "c"};
    QTest::newRow("long word breaks after last fitting character")
        << "abcdefgh" << 30.0 << QStringList{"abc", "def", "gh"};
    QTest::newRow("long word after a short one") << "ab cdefgh" << 40.0 << QStringList{"ab", "cdef", "gh"};
    QTest::newRow("leading spaces stay") << " Poke end" << 100.0 << QStringList{" Poke end"};
    QTest::newRow("leading spaces then break") << "    B Panel     (Side" << 110.0
                                               << QStringList{"    B Panel", "(Side"};
    QTest::newRow("line break in caption") << "one\ntwo" << 100.0 << QStringList{"one", "two"};
    QTest::newRow("CR LF in caption") << "one\r\n\r\ntwo" << 100.0 << QStringList{"one", "", "two"};
    QTest::newRow("empty") << "" << 100.0 << QStringList{""};
}

void TestWindowPainter::layoutRule() {
    QFETCH(QString, caption);
    QFETCH(double, width);
    QFETCH(QStringList, lines);
    QCOMPARE(layoutLabelLines(caption, width, tenPerCharacter), lines);
}

// The cascade sheet's total box, in Arial 9 bold: the spaces overflow the box.
void TestWindowPainter::totalBridleLengthWithRealFont() {
    SheetElement box = parseElementRow(
        {"LabelA3(1)", Kind::Label, {3750, 0, 3525, 450}, "border, transparent, Arial 9 bold", {}});
    QCOMPARE(labelLines(box, "Total Bridle" + QString(52, ' ') + "Length"), (QStringList{"Total Bridle", "Length"}));
}

void TestWindowPainter::fontsResolveToLiberation_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::newRow("Arial") << "Arial" << "Liberation Sans";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
    QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
}

void TestWindowPainter::fontsResolveToLiberation() {
    QFETCH(QString, face);
    QFETCH(QString, family);
    const QFont font = qtFont(FontStyle{face, 9.75, false});
    QCOMPARE(QFontInfo(font).family(), family);
    QCOMPARE(QFontInfo(font).pixelSize(), 13);
}

void TestWindowPainter::colours_data() {
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QColor>("rgb");
    QTest::newRow("red is 0x000000FF") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("blue is 0x00FF0000") << 0x00FF0000u << QColor(0, 0, 255);
    QTest::newRow("light cyan") << 0x00FFFF80u << QColor(128, 255, 255);
    QTest::newRow("window background") << 0x80000005u << QGuiApplication::palette().color(QPalette::Base);
    QTest::newRow("window text") << 0x80000008u << QGuiApplication::palette().color(QPalette::Text);
    QTest::newRow("button face") << 0x8000000Fu << QGuiApplication::palette().color(QPalette::Button);
    QTest::newRow("button text") << 0x80000012u << QGuiApplication::palette().color(QPalette::ButtonText);
}

void TestWindowPainter::colours() {
    QFETCH(uint, colour);
    QFETCH(QColor, rgb);
    QCOMPARE(toQColor(colour), rgb);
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

void TestWindowPainter::fixturePaintsInZOrder() {
    const WindowContent window(fixture);
    const QImage image = render(window);
    QCOMPARE(image.size(), QSize(100, 100));
    // Background of a sheet: white.
    QCOMPARE(pixel(image, 5, 95), QColor(Qt::white));
    // "Under" (cyan 0x00FFFF00 = RGB 0,255,255) lies below "Top" (opaque red).
    QCOMPARE(pixel(image, 2, 2), QColor(0, 255, 255));
    QCOMPARE(pixel(image, 20, 20), QColor(255, 0, 0));
    // Top's frame is inside its box: pixels 10 and 39 of 10..39 are black.
    QCOMPARE(pixel(image, 10, 20), QColor(Qt::black));
    QCOMPARE(pixel(image, 39, 20), QColor(Qt::black));
    QCOMPARE(pixel(image, 9, 20), QColor(0, 255, 255));
    QCOMPARE(pixel(image, 40, 20), QColor(0, 255, 255));
    // A transparent label shows what lies below it.
    QCOMPARE(pixel(image, 60, 20), QColor(0, 255, 255));
    // The circle has the smaller side (30 px) as diameter, centred in 60 x 30:
    // its centre (40, 55) is green, the box's corner area is not.
    QCOMPARE(pixel(image, 40, 52), QColor(0, 255, 0));
    QCOMPARE(pixel(image, 14, 45), QColor(Qt::white));
    QCOMPARE(pixel(image, 66, 45), QColor(Qt::white));
    // The blue line, 5 px wide around y = 60, covers the circle below it.
    for (int y = 58; y <= 62; ++y) QCOMPARE(pixel(image, 40, y), QColor(0, 0, 255));
    QCOMPARE(pixel(image, 40, 64), QColor(0, 255, 0));
    QCOMPARE(pixel(image, 90, 57), QColor(Qt::white));
    // A system colour: the shape's interior takes the desktop's button face,
    // inside a 3 px red border.
    QCOMPARE(pixel(image, 90, 90), QGuiApplication::palette().color(QPalette::Button));
    QCOMPARE(pixel(image, 81, 90), QColor(255, 0, 0));
    QCOMPARE(pixel(image, 83, 90), QGuiApplication::palette().color(QPalette::Button));
}

void TestWindowPainter::labelAlignmentAndClipping() {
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
    const WindowContent window(spec);
    const QImage image = render(window);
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
    QVERIFY(left.first >= 0 && left.first < 4);
    QVERIFY(right.second > 195 && right.second < 200);
    // Only the first line of the centred caption fits its 10 px box: nothing
    // is drawn below the box, and the first line is centred.
    const auto centre = inkColumns(40, 50);
    QVERIFY(centre.first > 0);
    QVERIFY(qAbs((centre.first + centre.second) / 2 - 100) <= 2);
    QCOMPARE(inkColumns(50, 60).first, -1);
}

// A window larger on the page than on the screen: a shape reaches past the
// client area (40 x 20 px), which the page cuts off.
const WindowTable pageFixture{
    "Page",
    "Page",
    600,
    300,
    false,
    "",
    {
        {"Mark", Kind::Shape, {0, 0, 150, 150}, "fill 0x00FF0000 solid, no border"},
        {"Beyond", Kind::Shape, {0, 0, 1200, 600}, "fill 0x000000FF solid, no border"},
    },
};

// On a device of 192 dpi the page is the window at twice its size, cut at
// its client area, and the painter is handed back as it came.
void TestWindowPainter::printedPageIsTheWindowAtThePrintersResolution() {
    const WindowContent window(pageFixture);
    QImage page(200, 100, QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(192 / 0.0254));
    page.setDotsPerMeterY(qRound(192 / 0.0254));
    page.fill(Qt::gray);
    QPainter painter(&page);
    QCOMPARE(painter.device()->logicalDpiX(), 192);
    paintPrintedPage(painter, window);
    QVERIFY(painter.transform().isIdentity());
    QVERIFY(!painter.hasClipping());
    painter.end();
    // "Mark", 10 px square on the screen, is 20 px on the page.
    QCOMPARE(pixel(page, 0, 0), QColor(0, 0, 255));
    QCOMPARE(pixel(page, 19, 19), QColor(0, 0, 255));
    QCOMPARE(pixel(page, 21, 21), QColor(255, 0, 0));
    // The client area, 40 x 20 px, is 80 x 40 on the page; nothing beyond.
    QCOMPARE(pixel(page, 79, 39), QColor(255, 0, 0));
    QCOMPARE(pixel(page, 81, 20), QColor(Qt::gray));
    QCOMPARE(pixel(page, 20, 41), QColor(Qt::gray));
}

// A quarter circle from 3 o'clock counter-clockwise to 12 o'clock, 3 px wide.
const WindowTable arcFixture{
    "Arcs", "Arcs", 1500, 1500, false, "", {}, {{50, 50, 30, 0, 3.14159265358979323846 / 2}}, 3,
};

// The arcs belong to the opening step; until it runs and after they are
// cleared, the window shows none.
void TestWindowPainter::openingArcsArePaintedUntilCleared() {
    WindowContent window(arcFixture);
    auto inkAt = [](const QImage& image, double degrees) {
        const double a = degrees * 3.14159265358979323846 / 180;
        return image.pixelColor(qRound(50 + 30 * std::cos(a)), qRound(50 - 30 * std::sin(a))).lightness() < 128;
    };
    QVERIFY(!inkAt(render(window), 45));
    window.openingStep();
    QVERIFY(window.hasArcs());
    const QImage opened = render(window);
    QVERIFY(inkAt(opened, 10));
    QVERIFY(inkAt(opened, 45));
    QVERIFY(inkAt(opened, 80));
    // Counter-clockwise on the screen: the quarter below 3 o'clock stays bare.
    QVERIFY(!inkAt(opened, -45));
    QVERIFY(!inkAt(opened, 135));
    window.clearArcs();
    QVERIFY(!inkAt(render(window), 45));
}

// A 4 x 4 green picture: an image at natural size, the same stretched over
// its box, and in a picture box whose frame and edges cut it.
void TestWindowPainter::picturesArePaintedFromTheirFiles() {
    QTemporaryDir dir;
    QImage green(4, 4, QImage::Format_RGB32);
    green.fill(QColor(0, 255, 0));
    const QByteArray path = dir.filePath("green.png").toUtf8();
    QVERIFY(green.save(QString::fromUtf8(path)));
    const WindowTable pictures{
        "Pictures",
        "Pictures",
        1500,
        1500,
        false,
        "",
        {
            {"Natural", Kind::Image, {150, 150, 300, 300}, "", picture(path.constData())},
            {"Stretched", Kind::Image, {600, 150, 300, 300}, "stretch", picture(path.constData())},
            {"Boxed", Kind::PictureBox, {150, 600, 45, 45}, "bg 0x00FFFFFF", picture(path.constData())},
        },
    };
    const WindowContent window(pictures);
    for (int paint = 0; paint < 2; ++paint) {  // decoded for the first, kept for the second
        const QImage image = render(window);
        QCOMPARE(pixel(image, 10, 10), QColor(0, 255, 0));
        QCOMPARE(pixel(image, 13, 13), QColor(0, 255, 0));
        QCOMPARE(pixel(image, 14, 14), QColor(Qt::white));
        QCOMPARE(pixel(image, 40, 10), QColor(0, 255, 0));
        QCOMPARE(pixel(image, 59, 29), QColor(0, 255, 0));
        // The 3 px picture box: a black frame around one green pixel.
        QCOMPARE(pixel(image, 10, 40), QColor(Qt::black));
        QCOMPARE(pixel(image, 11, 41), QColor(0, 255, 0));
        QCOMPARE(pixel(image, 12, 42), QColor(Qt::black));
    }
}
QTEST_MAIN(TestWindowPainter)
#include "test_window_painter.moc"
