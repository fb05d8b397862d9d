// The nail board sheet: its three arcs (absent until the sheet is opened,
// then kept through repaints and in print) and the stacking of its drawing.
#include <QColor>
#include <QImage>
#include <QtTest>
#include <cmath>

#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

const QString NailBoard = QStringLiteral("frmNailBoard");

// A grey level below this counts as drawn in the window text colour.
constexpr int Dark = 96;

bool nearColour(QColor a, QColor b, int tolerance = 12) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The darkest grey level in the square of side 2 * reach + 1 around p.
int darkestAround(const QImage& image, QPoint p, int reach = 2) {
    int darkest = 255;
    for (int y = p.y() - reach; y <= p.y() + reach; ++y)
        for (int x = p.x() - reach; x <= p.x() + reach; ++x)
            if (image.valid(x, y)) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// The three half circles that fold the four lines into one, in client pixels:
// two at the mid point dowel open to the left, one at the start dowel open to
// the right. Each has three points, in degrees counter-clockwise from 3 o'clock,
// where nothing of the fixed drawing is dark: the outermost one and two beside
// it (the start dowel's pointer crosses the third arc's lower quarter).
struct HalfCircle {
    double cx, cy, radius;
    bool rightHalf;
    double sampleDegrees[3];
};
const HalfCircle foldArcs[] = {
    {594, 261, 18, true, {45, 0, -45}},     // first and third lines
    {594, 269, 18, true, {45, 0, -45}},     // second and fourth lines
    {40, 265, 14, false, {135, 180, 200}},  // second and third lines
};

QVector<QPoint> pointsOnArcs() {
    QVector<QPoint> points;
    for (const HalfCircle& arc : foldArcs)
        for (double degrees : arc.sampleDegrees) {
            const double a = qDegreesToRadians(degrees);
            points.append(QPoint(qRound(arc.cx + arc.radius * std::cos(a)),
                                 qRound(arc.cy - arc.radius * std::sin(a))));
        }
    return points;
}

// Whether p lies on one of the half circles, the pen's width and smoothing allowed for.
bool onAFoldArc(QPoint p) {
    for (const HalfCircle& arc : foldArcs) {
        const double distance = std::hypot(p.x() + 0.5 - arc.cx, p.y() + 0.5 - arc.cy);
        const bool rightSide = arc.rightHalf ? p.x() >= arc.cx - 2 : p.x() <= arc.cx + 1;
        if (std::abs(distance - arc.radius) <= 2.5 && rightSide) return true;
    }
    return false;
}

// The bounding box of everything that is not white.
// What happens to an opened sheet before its arcs are looked for again.
enum class Disturbance { Repaint, CoveredAndUncovered, OpenedAgain, HiddenAndOpenedAgain };

}  // namespace

Q_DECLARE_METATYPE(Disturbance)

class TestNailBoard : public QObject {
    Q_OBJECT
private slots:
    void arcsAbsentBeforeOpening();
    void openingDrawsArcsOnTheLineEnds();
    void openingChangesOnlyTheHalfCircles();
    void arcsStayThroughRepaints_data();
    void arcsStayThroughRepaints();
    void printedPageShowsArcsOnceOpened_data();
    void printedPageShowsArcsOnceOpened();
    void drawingStacksInOrder_data();
    void drawingStacksInOrder();
    void stripsCoverOrShowTheLines_data();
    void stripsCoverOrShowTheLines();
};

void TestNailBoard::arcsAbsentBeforeOpening() {
    Program p;
    Sheet& sheet = p.sheet(NailBoard);
    QVERIFY(!sheet.content().hasArcs());
    const QImage image = sheet.renderImage();
    for (QPoint point : pointsOnArcs())
        QVERIFY2(darkestAround(image, point) > Dark, qPrintable(QStringLiteral("dark at %1,%2").arg(point.x()).arg(point.y())));
}

void TestNailBoard::openingDrawsArcsOnTheLineEnds() {
    Program p;
    p.openSheet(NailBoard);
    Sheet& sheet = p.sheet(NailBoard);
    QVERIFY(sheet.isVisible());
    QVERIFY(sheet.content().hasArcs());
    const QImage image = sheet.renderImage();
    for (QPoint point : pointsOnArcs())
        QVERIFY2(darkestAround(image, point, 1) < Dark, qPrintable(QStringLiteral("no arc at %1,%2").arg(point.x()).arg(point.y())));
}

// Catches arcs drawn the wrong way round (the dowel side instead of the
// outer side), in the wrong place or in the wrong size.
void TestNailBoard::openingChangesOnlyTheHalfCircles() {
    Program p;
    const QImage before = p.sheet(NailBoard).renderImage();
    p.openSheet(NailBoard);
    const QImage after = p.sheet(NailBoard).renderImage();
    QCOMPARE(after.size(), before.size());
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            ++changed;
            QVERIFY2(onAFoldArc(QPoint(x, y)), qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
        }
    // Three half circles of radius 18, 18 and 14 pixels, 2 pixels wide.
    QVERIFY2(changed > 200, qPrintable(QString::number(changed)));
}

void TestNailBoard::arcsStayThroughRepaints_data() {
    QTest::addColumn<Disturbance>("disturbance");
    QTest::newRow("full repaint") << Disturbance::Repaint;
    QTest::newRow("covered by another window and uncovered") << Disturbance::CoveredAndUncovered;
    QTest::newRow("opened twice") << Disturbance::OpenedAgain;
    QTest::newRow("hidden by the main window and opened again") << Disturbance::HiddenAndOpenedAgain;
}

void TestNailBoard::arcsStayThroughRepaints() {
    QFETCH(Disturbance, disturbance);
    Program p;
    Sheet& sheet = p.sheet(NailBoard);
    p.openSheet(NailBoard);
    switch (disturbance) {
    case Disturbance::Repaint:
        sheet.repaint();
        break;
    case Disturbance::CoveredAndUncovered: {
        QWidget cover;
        cover.setGeometry(sheet.geometry());
        cover.show();
        cover.raise();
        QCoreApplication::processEvents();
        cover.hide();
        QCoreApplication::processEvents();
        break;
    }
    case Disturbance::OpenedAgain:
        p.openSheet(NailBoard);
        break;
    case Disturbance::HiddenAndOpenedAgain:
        p.mainWindow().hideForms();
        QVERIFY(!sheet.isVisible());
        p.openSheet(NailBoard);
        break;
    }
    QVERIFY(sheet.isVisible());
    QVERIFY(sheet.content().hasArcs());
    // grab() goes through the window's own paint event, as a repaint on screen does.
    const QImage painted = sheet.grab().toImage();
    QCOMPARE(painted.size(), QSize(660, 602));
    for (QPoint point : pointsOnArcs())
        QVERIFY2(darkestAround(painted, point, 1) < Dark, qPrintable(QStringLiteral("no arc at %1,%2").arg(point.x()).arg(point.y())));
}

void TestNailBoard::printedPageShowsArcsOnceOpened_data() {
    QTest::addColumn<bool>("opened");
    QTest::newRow("opened") << true;
    QTest::newRow("never opened") << false;
}

// Prints through the sheet's own print path into a PDF file, rasterises the
// page at 96 dpi and looks for the arcs where the page shows the sheet.
void TestNailBoard::printedPageShowsArcsOnceOpened() {
    QFETCH(bool, opened);
    if (!pdfRasteriserInstalled()) QSKIP("pdftoppm is not installed");

    Program p;
    Sheet& sheet = p.sheet(NailBoard);
    if (opened) p.openSheet(NailBoard);

    const PrintedPage printed = printAndRasterise(sheet, 96);
    QVERIFY2(printed.problem.isEmpty(), qPrintable(printed.problem));
    const QImage& page = printed.image;

    // Where the sheet stands on the page: its inked area matches the screen's,
    // at the same size, so the offset between the two boxes is the origin.
    const QRect onScreen = inkBox(sheet.renderImage());
    const QRect onPaper = inkBox(page);
    QVERIFY(!onPaper.isEmpty());
    QVERIFY2(std::abs(onPaper.width() - onScreen.width()) <= 2 && std::abs(onPaper.height() - onScreen.height()) <= 2,
             qPrintable(QStringLiteral("printed %1x%2, on screen %3x%4")
                            .arg(onPaper.width()).arg(onPaper.height()).arg(onScreen.width()).arg(onScreen.height())));
    const QPoint origin = onPaper.topLeft() - onScreen.topLeft();

    // The board's fill confirms the origin before the arcs are looked for.
    QVERIFY(nearColour(page.pixelColor(origin + QPoint(100, 247)), tableColour(0x00C0E0FF), 16));
    for (QPoint point : pointsOnArcs()) {
        const int darkest = darkestAround(page, origin + point);
        const QString where = QStringLiteral("%1,%2: grey %3").arg(point.x()).arg(point.y()).arg(darkest);
        if (opened)
            QVERIFY2(darkest < Dark, qPrintable(where));
        else
            QVERIFY2(darkest > Dark, qPrintable(where));
    }
}

void TestNailBoard::drawingStacksInOrder_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<quint32>("colour");
    QTest::newRow("board fill between the first two lines") << QPoint(100, 247) << quint32(0x00C0E0FF);
    QTest::newRow("slider over the measuring tape") << QPoint(612, 265) << quint32(0x00C0E0FF);
    QTest::newRow("mid point dowel over tape and slider") << QPoint(598, 266) << quint32(0x000080FF);
    QTest::newRow("start point dowel over the board") << QPoint(40, 265) << quint32(0x000080FF);
    QTest::newRow("blue strip Fo over the board") << QPoint(206, 247) << quint32(0x00FF0000);
    QTest::newRow("red strip E over the board") << QPoint(62, 283) << quint32(0x000000FF);
    QTest::newRow("green strip C over the board") << QPoint(52, 270) << quint32(0x0000C000);
    QTest::newRow("break mark, upper stroke over the board") << QPoint(482, 235) << quint32(0x00FFFFFF);
    QTest::newRow("break mark, middle stroke over the tape") << QPoint(478, 268) << quint32(0x00FFFFFF);
    QTest::newRow("break mark, lower stroke over the board") << QPoint(476, 295) << quint32(0x00FFFFFF);
    QTest::newRow("green square behind the letter C") << QPoint(28, 209) << quint32(0x0000C000);
}

// Catches a wrong z-order or a wrong colour: each pixel lies where an upper
// element covers a lower one.
void TestNailBoard::drawingStacksInOrder() {
    QFETCH(QPoint, pixel);
    QFETCH(quint32, colour);
    Program p;
    const QImage image = p.sheet(NailBoard).renderImage();
    QCOMPARE(image.size(), QSize(660, 602));
    const QColor seen = image.pixelColor(pixel);
    QVERIFY2(nearColour(seen, tableColour(colour)), qPrintable(seen.name()));
}

void TestNailBoard::stripsCoverOrShowTheLines_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("lineY");
    QTest::addColumn<quint32>("stripColour");
    QTest::addColumn<bool>("lineShows");
    QTest::newRow("green strip C covers the first line") << 52 << 243 << quint32(0x0000C000) << false;
    QTest::newRow("blue strip Fo lies under the first line") << 206 << 243 << quint32(0x00FF0000) << true;
    QTest::newRow("red strip T lies under the fourth line") << 529 << 287 << quint32(0x000000FF) << true;
}

void TestNailBoard::stripsCoverOrShowTheLines() {
    QFETCH(int, x);
    QFETCH(int, lineY);
    QFETCH(quint32, stripColour);
    QFETCH(bool, lineShows);
    Program p;
    const QImage image = p.sheet(NailBoard).renderImage();
    QVERIFY(nearColour(image.pixelColor(x, lineY + 4), tableColour(stripColour)));
    if (lineShows) {
        QVERIFY(darkestAround(image, QPoint(x, lineY), 0) < Dark || darkestAround(image, QPoint(x, lineY - 1), 0) < Dark);
    } else {
        for (int y = lineY - 2; y <= lineY + 2; ++y)
            QVERIFY2(nearColour(image.pixelColor(x, y), tableColour(stripColour)), qPrintable(QString::number(y)));
    }
}

QTEST_MAIN(TestNailBoard)
#include "test_nail_board.moc"
