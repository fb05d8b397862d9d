// Where the sheets open under a real window manager, wherever the main window
// stands: beside it when they fit, elsewhere on the screen when they do not,
// and never where the user is trapped. A sheet has no close box and cannot
// be moved: a click on the part of the main window it leaves uncovered is
// the way back, so that click is made here as the user makes it (xdotool).
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include "sheet_placement.h"
#include "support.h"

using namespace tarvel;

class TestDesktopSheetPlacement : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void besideMainWhereItFits_data();
    void besideMainWhereItFits();
    void clickOnTheMainWindowIsAlwaysPossible_data();
    void clickOnTheMainWindowIsAlwaysPossible();
    void userCannotMoveASheetPlacedElsewhere();

private:
    std::unique_ptr<Program> program;
    MainWindow& main() { return program->mainWindow(); }
    int rightEdgeLeft();
    bool openFramed(const QString& name);
};

namespace {

// The widest strip of the main window's columns that the sheet leaves in view.
QRect uncoveredStrip(const QRect& main, const QRect& sheet) {
    if (sheet.bottom() < main.top() || sheet.top() > main.bottom() || sheet.right() < main.left() ||
        sheet.left() > main.right())
        return main;
    const QRect leftPart(main.topLeft(), QPoint(sheet.left() - 1, main.bottom()));
    const QRect rightPart(QPoint(sheet.right() + 1, main.top()), main.bottomRight());
    return leftPart.width() >= rightPart.width() ? leftPart : rightPart;
}

void addSheetRows() {
    QTest::addColumn<QString>("sheet");
    for (const QString& name : test::sheetNames()) QTest::newRow(qPrintable(name)) << name;
}

}  // namespace

void TestDesktopSheetPlacement::init() {
    program = std::make_unique<Program>();
    main().show();
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    // The manager has framed the window once its frame has a size.
    QTRY_VERIFY(main().frameGeometry().height() > main().geometry().height());
}

void TestDesktopSheetPlacement::cleanup() { program.reset(); }

// The main window's outer left when its outer right is the screen's right edge.
int TestDesktopSheetPlacement::rightEdgeLeft() {
    return main().screen()->availableGeometry().right() + 1 - main().frameGeometry().width();
}

// Opened as its button opens it; true once the manager has framed it and it
// stands still.
bool TestDesktopSheetPlacement::openFramed(const QString& name) {
    program->openSheet(name);
    Sheet& sheet = program->sheet(name);
    if (!QTest::qWaitForWindowExposed(&sheet)) return false;
    if (!QTest::qWaitFor([&] { return sheet.frameGeometry().height() > sheet.geometry().height(); })) return false;
    QTest::qWait(200);
    return true;
}

void TestDesktopSheetPlacement::besideMainWhereItFits_data() { addSheetRows(); }

// The usual place, at the usual place of the main window.
void TestDesktopSheetPlacement::besideMainWhereItFits() {
    QFETCH(QString, sheet);
    QTRY_COMPARE(main().frameGeometry().topLeft(), QPoint(0, 0));
    QVERIFY(openFramed(sheet));
    QCOMPARE(program->sheet(sheet).frameGeometry().topLeft(), QPoint(350, 0));
}

void TestDesktopSheetPlacement::clickOnTheMainWindowIsAlwaysPossible_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("atRightEdge");
    for (const QString& name : test::sheetNames()) {
        // There is room on the left of the main window.
        QTest::newRow(qPrintable(name + ", main at the right edge")) << name << true;
        // The wider sheets fit on neither side: they lie over part of it.
        QTest::newRow(qPrintable(name + ", main at 400,0")) << name << false;
    }
}

void TestDesktopSheetPlacement::clickOnTheMainWindowIsAlwaysPossible() {
    QFETCH(QString, sheet);
    QFETCH(bool, atRightEdge);
    const QPoint mainAt(atRightEdge ? rightEdgeLeft() : 400, 0);
    main().move(mainAt);
    QTRY_COMPARE(main().frameGeometry().topLeft(), mainAt);
    QVERIFY(openFramed(sheet));
    Sheet& opened = program->sheet(sheet);
    const QRect mainFrame = main().frameGeometry();
    const QRect sheetFrame = opened.frameGeometry();
    const QString where = QString("main %1,%2 %3x%4, sheet %5,%6 %7x%8")
                              .arg(mainFrame.x()).arg(mainFrame.y()).arg(mainFrame.width()).arg(mainFrame.height())
                              .arg(sheetFrame.x()).arg(sheetFrame.y()).arg(sheetFrame.width())
                              .arg(sheetFrame.height());

    qInfo().noquote() << where;
    const QRect screen = main().screen()->availableGeometry();
    QVERIFY2(screen.contains(sheetFrame), qPrintable(where + ": the sheet is not wholly on the screen"));
    const QRect strip = uncoveredStrip(mainFrame, sheetFrame);
    QVERIFY2(strip.width() >= UncoveredMainWidth, qPrintable(where + ": too little of the main window in view"));
    if (atRightEdge)
        QVERIFY2(sheetFrame.right() < mainFrame.left(), qPrintable(where + ": not to the left of the main window"));

    // On the main window's title bar, in the middle of the part in view.
    const QPoint target(strip.center().x(), mainFrame.top() + (main().geometry().top() - mainFrame.top()) / 2);
    QCOMPARE(QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(target.x()),
                                           QString::number(target.y()), "click", "1"}),
             0);
    QTRY_VERIFY2(main().isActiveWindow(), qPrintable(where + ": the click did not bring the main window back"));
    QTRY_VERIFY2(!opened.isVisible(), qPrintable(where + ": the sheet stayed over the main window"));
}

// The sheet stays where the program put it, also where that is not beside
// the main window.
void TestDesktopSheetPlacement::userCannotMoveASheetPlacedElsewhere() {
    const QPoint mainAt(rightEdgeLeft(), 0);
    main().move(mainAt);
    QTRY_COMPARE(main().frameGeometry().topLeft(), mainAt);
    QVERIFY(openFramed("frmSail"));
    Sheet& sail = program->sheet("frmSail");
    const QPoint placed = sail.frameGeometry().topLeft();
    QVERIFY(placed != main().frameGeometry().topLeft() + QPoint(350, 0));
    // As a drag through the window manager would, from outside the program.
    QCOMPARE(QProcess::execute("xdotool", {"windowmove", QString::number(sail.winId()), "100", "300"}), 0);
    QTest::qWait(300);
    QTRY_COMPARE(sail.frameGeometry().topLeft(), placed);
}

QTEST_MAIN(TestDesktopSheetPlacement)
#include "desktop_sheet_placement.moc"
