// Where a sheet opens, for main windows all over the screen: beside the main
// window whenever it fits, elsewhere on the screen when it would not, and
// never over the whole main window.
#include <QtTest>

#include "sheet_placement.h"

using namespace tarvel;

// Checks sheetPosition in two ways: worked rows that pin exact coordinates, and a sweep over many
// main-window places that checks only the rules any placement must keep, whatever its exact
// coordinates.
class TestSheetPlacement : public QObject {
    Q_OBJECT
private slots:
    void position_data();
    void position();
    void alwaysOnScreenAndNeverCoversTheMainWindow();
};

namespace {
const QRect wideScreen(0, 0, 1280, 1024);
const QRect smallScreen(0, 0, 1024, 768);
// The rows below place the sheet 350 to the right of the main window's left edge, that is, two
// pixels clear of this 348-wide frame.
const QSize mainFrame(348, 620);  // the main window's outer size under metacity
const QSize widestSheet(670, 639);
const QSize narrowSheet(465, 639);
}  // namespace

void TestSheetPlacement::position_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<QSize>("sheet");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("at start: beside the main window") << wideScreen << QPoint(0, 0) << widestSheet << QPoint(350, 0);
    QTest::newRow("moved, still fits beside") << wideScreen << QPoint(200, 300) << widestSheet << QPoint(550, 300);
    // Main at 260, so the sheet starts at 260 + 350 = 610 and its right edge lands exactly on
    // 1280.
    QTest::newRow("fits exactly at the right edge") << wideScreen << QPoint(1280 - 350 - 670, 0) << widestSheet
                                                    << QPoint(1280 - 670, 0);
    // Main at 932 leaves 1280 - 932 - 350 = -2 for the sheet on the right, so the sheet goes to
    // its left at 932 - 670 = 262, with no gap on that side.
    QTest::newRow("main at the right edge: to its left") << wideScreen << QPoint(1280 - 348, 0) << widestSheet
                                                         << QPoint(1280 - 348 - 670, 0);
    // Main at 261 would put the sheet's right edge at 1281 and leaves only 261 px on the left, so
    // the sheet is pushed back to 610 while keeping the main window's y.
    QTest::newRow("one pixel too far right, no room left: at the screen's right edge")
        << wideScreen << QPoint(1280 - 350 - 670 + 1, 100) << widestSheet << QPoint(1280 - 670, 100);
    // Beside the main window at y 900 the 639-high sheet would end at 1539, so it is raised until
    // its bottom meets the screen's bottom, at 385.
    QTest::newRow("main low on the screen: raised, still beside") << wideScreen << QPoint(0, 900) << widestSheet
                                                                  << QPoint(350, 1024 - 639);
    // Main at 576 on 1024: the right side has 1024 - 926 = 98 px and the left has 576, so the
    // sheet goes to 0 and leaves main's columns 670 to 923 in view.
    QTest::newRow("no room on the right, some on the left: at the screen's left edge")
        << smallScreen << QPoint(1024 - 348 - 100, 0) << widestSheet << QPoint(0, 0);
    // With main at 0, a 700-wide sheet placed against the right edge at 324 leaves main's columns
    // 0 to 323 uncovered.
    QTest::newRow("no room on either side: a strip stays uncovered")
        << smallScreen << QPoint(0, 0) << QSize(700, 639) << QPoint(1024 - 700, 0);
    // Coordinates are absolute, so a screen whose origin is at 1280 gives the same placement,
    // shifted by 1280.
    QTest::newRow("second screen to the right") << QRect(1280, 0, 1280, 1024) << QPoint(1280 + 1280 - 348, 50)
                                                << narrowSheet << QPoint(1280 + 1280 - 348 - 465, 50);
}

// Each row's main window is built from its corner and mainFrame, so every row shares that one
// size.
void TestSheetPlacement::position() {
    QFETCH(QRect, screen);
    QFETCH(QPoint, mainAt);
    QFETCH(QSize, sheet);
    QFETCH(QPoint, expected);
    QCOMPARE(sheetPosition(QRect(mainAt, mainFrame), sheet, screen), expected);
}

// Every place of the main window on two screens, every sheet size: a strip
// of the main window at least UncoveredMainWidth wide stays in view beside
// the sheet, and the sheet lies on the screen whenever the screen has room
// for both.
void TestSheetPlacement::alwaysOnScreenAndNeverCoversTheMainWindow() {
    // Steps of 7 px across and 50 px down keep the sweep short while still reaching every screen
    // edge; the final check on cases guards against loops that never run.
    int cases = 0;
    for (const QRect& screen : {wideScreen, smallScreen})
        for (const QSize& sheet : {narrowSheet, widestSheet, QSize(700, 639)})
            for (int x = screen.left(); x + mainFrame.width() <= screen.right() + 1; x += 7)
                for (int y = screen.top(); y + mainFrame.height() <= screen.bottom() + 1; y += 50) {
                    const QRect main(QPoint(x, y), mainFrame);
                    const QRect placed(sheetPosition(main, sheet, screen), sheet);
                    const QString where = QString("main at %1,%2, sheet %3x%4 on %5x%6")
                                              .arg(x).arg(y).arg(sheet.width()).arg(sheet.height())
                                              .arg(screen.width()).arg(screen.height());
                    // A sheet can stay on the screen only if it fits between the screen's left
                    // edge and the strip kept at main's right, or between the strip kept at main's
                    // left and the screen's right edge.
                    const bool roomForBoth =
                        sheet.width() <= std::max(main.right() + 1 - UncoveredMainWidth - screen.left(),
                                                  screen.right() + 1 - main.left() - UncoveredMainWidth);
                    QVERIFY2(!roomForBoth || screen.contains(placed), qPrintable(where + ": off the screen"));
                    // QRect::right() is the last column, hence the +1; the uncovered left width
                    // runs from main's left edge to the sheet's left edge and is zero when the
                    // sheet starts at or before main.
                    const int uncoveredLeft = std::max(0, std::min(placed.left(), main.right() + 1) - main.left());
                    const int uncoveredRight = std::max(0, main.right() + 1 - std::max(placed.right() + 1, main.left()));
                    // A sheet wholly above or below the main window covers nothing of it, whatever
                    // its columns.
                    const bool besideVertically = placed.top() > main.bottom() || placed.bottom() < main.top();
                    QVERIFY2(besideVertically || std::max(uncoveredLeft, uncoveredRight) >= UncoveredMainWidth,
                             qPrintable(where + ": covers the main window"));
                    ++cases;
                }
    QVERIFY(cases > 1000);
}

QTEST_MAIN(TestSheetPlacement)
#include "test_sheet_placement.moc"
