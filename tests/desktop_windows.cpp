// Window-system behaviour of the main window and the sheets under a real
// X server and window manager: frames, placement, activation, moving.
#include <QtTest>
#include <QPlainTextEdit>

#include "program.h"

using namespace tarvel;

// Each slot gets a new Program from init() and loses it in cleanup(), so a sheet opened or a
// window moved in one test is gone in the next.
class TestDesktopWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mainStandsAtTopLeft();
    void sheetOpensFlushBesideMain();
    void sheetFollowsMovedMain();
    void activatingMainHidesEverySheet();
    void userCannotMoveASheet();
    void sizableSheetsOnly();

private:
    std::unique_ptr<Program> program;
    MainWindow& main() { return program->mainWindow(); }
};

// Waiting for the frame matters: until the manager frames the window, frameGeometry() equals
// geometry() and every placement compared below would be off by the frame.
void TestDesktopWindows::init() {
    program = std::make_unique<Program>();
    main().show();
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    // The manager has framed the window once its frame has a size.
    QTRY_VERIFY(main().frameGeometry().height() > main().geometry().height());
}

void TestDesktopWindows::cleanup() { program.reset(); }

// The frame's outer corner, not the client area, stands at 0,0; the central widget must still get
// its full 344x583 and the height field the focus.
void TestDesktopWindows::mainStandsAtTopLeft() {
    QTRY_COMPARE(main().frameGeometry().topLeft(), QPoint(0, 0));
    QCOMPARE(main().centralWidget()->size(), QSize(344, 583));
    QVERIFY(main().heightField()->hasFocus());
}

// The sheet's outer left is main's outer left plus 350; with main at 0,0 that is 350,0. QTRY
// because the manager may place the window after it is exposed.
void TestDesktopWindows::sheetOpensFlushBesideMain() {
    program->openSheet("frmSail");
    Sheet& sail = program->sheet("frmSail");
    QVERIFY(QTest::qWaitForWindowExposed(&sail));
    QTRY_COMPARE(sail.frameGeometry().topLeft(), main().frameGeometry().topLeft() + QPoint(350, 0));
    QTRY_VERIFY(sail.isActiveWindow());
    QCOMPARE(sail.size(), QSize(629, 602));
}

// Main moved to 200,120, so the sheet must open at 200 + 350 = 550 and at the same top, 120.
void TestDesktopWindows::sheetFollowsMovedMain() {
    main().move(200, 120);
    QTRY_COMPARE(main().frameGeometry().topLeft(), QPoint(200, 120));
    program->openSheet("frmClassic");
    Sheet& classic = program->sheet("frmClassic");
    QVERIFY(QTest::qWaitForWindowExposed(&classic));
    QTRY_COMPARE(classic.frameGeometry().topLeft(), QPoint(550, 120));
}

// Each sheet is checked active before the next opens, so both were really shown before main's
// activation must hide them both and give the focus back to the height field.
void TestDesktopWindows::activatingMainHidesEverySheet() {
    program->openSheet("frmCascade");
    QTRY_VERIFY(program->sheet("frmCascade").isActiveWindow());
    program->openSheet("frmNailBoard");
    QTRY_VERIFY(program->sheet("frmNailBoard").isActiveWindow());
    main().activateWindow();
    QTRY_VERIFY(main().isActiveWindow());
    QTRY_VERIFY(!program->sheet("frmCascade").isVisible());
    QTRY_VERIFY(!program->sheet("frmNailBoard").isVisible());
    QTRY_VERIFY(main().heightField()->hasFocus());
}

// The expected place comes from main's frame, not from the sheet's first report, so a sheet placed
// wrongly fails here before the drag.
void TestDesktopWindows::userCannotMoveASheet() {
    program->openSheet("frmFabric");
    Sheet& fabric = program->sheet("frmFabric");
    QVERIFY(QTest::qWaitForWindowExposed(&fabric));
    const QPoint placed = main().frameGeometry().topLeft() + QPoint(350, 0);
    QTRY_COMPARE(fabric.frameGeometry().topLeft(), placed);
    // As a drag through the window manager would, from outside the program.
    QCOMPARE(QProcess::execute("xdotool", {"windowmove", QString::number(fabric.winId()), "500", "400"}), 0);
    // The manager's move arrives asynchronously; without this pause QTRY could pass at once,
    // before the move has been applied.
    QTest::qWait(300);
    QTRY_COMPARE(fabric.frameGeometry().topLeft(), placed);
}

// A sheet counts as sizable when its minimum and maximum sizes differ; the two fixed sheets are
// only checked for that and never opened.
void TestDesktopWindows::sizableSheetsOnly() {
    for (const QString name : {"frmFabric", "frmClassicBridling", "frmSail", "frmNailBoard"}) {
        Sheet& sheet = program->sheet(name);
        const bool sizable = name == "frmFabric" || name == "frmClassicBridling";
        QCOMPARE(sheet.minimumSize() != sheet.maximumSize(), sizable);
        if (!sizable) continue;
        program->openSheet(name);
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        const QImage before = sheet.renderImage();
        sheet.resize(sheet.width() - 100, sheet.height() + 50);
        // The rendering taken before the resize has the sheet's old size, so the new size must be
        // 100 narrower and 50 taller than it.
        QTRY_COMPARE(sheet.size(), before.size() + QSize(-100, 50));
        // Nothing moves or scales: the drawing is the same.
        QCOMPARE(sheet.renderImage(), before);
        // The screen grab must match the rendering in its top-left 200x200, and the room added
        // below must be white: at the bottom-right corner of the grab the colour is white.
        const QImage shown = sheet.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.copy(0, 0, 200, 200), before.copy(0, 0, 200, 200));
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), QColor(Qt::white));
    }
}

QTEST_MAIN(TestDesktopWindows)
#include "desktop_windows.moc"
