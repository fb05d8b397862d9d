// The calculator used from the keyboard alone: Tab through the main window's
// buttons, Space or Enter to open a sheet, Escape back; the focus ring shows
// on the focused label only, and never on a printed page.
#include <QPlainTextEdit>
#include <QtTest>

#include "twips.h"
#include "program_windows.h"
#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

// The main window shown and active with the caret in the height field, as
// at start.
void startLikeAUser(Program& p) {
    p.mainWindow().show();
    p.mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.mainWindow()));
    QTRY_COMPARE(QApplication::focusWidget(), p.mainWindow().heightField());
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key(key), modifiers);
}

// The main window's buttons as the registry lists them: the order they are shown in.
QStringList buttonsShown() {
    QStringList buttons;
    for (const ProgramSheet& sheet : programSheets()) buttons << QString::fromUtf8(sheet.button);
    return buttons;
}

// Where the focus is: the height field, or the name of the focused label.
QString focusPlace(Program& p) {
    if (QApplication::focusWidget() == p.mainWindow().heightField()) return "Answer";
    return p.mainWindow().view().focusedLabel();
}

// Pixels that differ between two images of one size, as a region.
QRegion differences(const QImage& a, const QImage& b) {
    QRegion changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) changed += QRect(x, y, 1, 1);
    return changed;
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void tabGoesThroughTheButtonsInTheOrderShown();
    void shiftTabGoesBack();
    void spaceOrEnterOpensTheButtonsSheet_data();
    void spaceOrEnterOpensTheButtonsSheet();
    void escapeOnASheetBringsTheMainWindowBack();
    void focusRingOnTheFocusedLabelOnly();
    void focusRingIsNeverPrinted();
};

void TestKeyboard::tabGoesThroughTheButtonsInTheOrderShown() {
    Program p;
    startLikeAUser(p);
    QCOMPARE(buttonsShown(), (QStringList{"Layout", "SailShape", "BridleConnection", "NailBoard", "CascadeBridle",
                                          "CascadeBridling", "ClassicBridle", "ClassicBridling"}));
    QStringList visited;
    for (int i = 0; i < buttonsShown().size() + 1; ++i) {
        press(Qt::Key_Tab);
        visited << focusPlace(p);
    }
    QCOMPARE(visited, buttonsShown() << "Answer");  // and round to the field again
}

void TestKeyboard::shiftTabGoesBack() {
    Program p;
    startLikeAUser(p);
    QStringList visited;
    for (int i = 0; i < buttonsShown().size() + 1; ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        visited << focusPlace(p);
    }
    QStringList expected = buttonsShown();
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(visited, expected << "Answer");
}

void TestKeyboard::spaceOrEnterOpensTheButtonsSheet_data() {
    QTest::addColumn<int>("button");  // its place in the Tab order
    QTest::addColumn<int>("key");
    for (int i = 0; i < int(programSheets().size()); ++i) {
        const QByteArray sheet = programSheets()[std::size_t(i)].table().name;
        QTest::newRow(sheet + " Space") << i << int(Qt::Key_Space);
        QTest::newRow(sheet + " Enter") << i << int(Qt::Key_Return);
    }
    QTest::newRow("keypad Enter") << 1 << int(Qt::Key_Enter);
}

void TestKeyboard::spaceOrEnterOpensTheButtonsSheet() {
    QFETCH(int, button);
    QFETCH(int, key);
    Program p;
    startLikeAUser(p);
    for (int i = 0; i <= button; ++i) press(Qt::Key_Tab);
    QCOMPARE(focusPlace(p), buttonsShown()[button]);
    press(key);

    const QString opened = QString::fromUtf8(programSheets()[std::size_t(button)].table().name);
    Sheet& sheet = p.sheet(opened);
    QTRY_VERIFY(sheet.isActiveWindow());
    for (const QString& other : sheetNames())
        if (other != opened) QVERIFY2(!p.sheet(other).isVisible(), qPrintable(other));
    // The sheet has the keyboard: its "PRINT THIS PAGE" label, ringed.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&sheet));
    QCOMPARE(sheet.focusedLabel(), QString::fromUtf8(sheet.content().table().printLabel));
    QCOMPARE(sheet.content().caption(sheet.focusedLabel()), QString("PRINT THIS PAGE"));
    QVERIFY(sheet.focusRingShown());
}

void TestKeyboard::escapeOnASheetBringsTheMainWindowBack() {
    Program p;
    startLikeAUser(p);
    typeHeight(p, "100");
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    Sheet& sail = p.sheet("frmSail");
    QTRY_VERIFY(sail.isActiveWindow());
    QCOMPARE(sail.content().caption("ValueADup"), QString("100.0"));  // its opening step ran

    press(Qt::Key_Escape);
    QTRY_VERIFY(p.mainWindow().isActiveWindow());
    QTRY_VERIFY(!sail.isVisible());  // the activation rule hid it
    QTRY_COMPARE(QApplication::focusWidget(), p.mainWindow().heightField());
    // And the keyboard goes on working there: Tab reaches the buttons again.
    press(Qt::Key_Tab);
    QCOMPARE(focusPlace(p), QString("Layout"));
}

// The ring is drawn on screen after the drawing: only pixels inside the
// focused label change, and only while the view has the focus.
void TestKeyboard::focusRingOnTheFocusedLabelOnly() {
    Program p;
    startLikeAUser(p);
    ElementView& view = p.mainWindow().view();
    const QImage unfocused = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(view.focusedLabel(), QString("SailShape"));
    const QImage focused = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(focused.size(), unfocused.size());

    const QRect label = pixelRect(elementNamed(view, "SailShape").box);
    // The height field, a widget of its own, shows the focus its own way.
    const QRegion field = p.mainWindow().heightField()->geometry();
    const QRegion changed = differences(unfocused, focused) - field;
    QVERIFY2(!changed.isEmpty(), "no focus ring was drawn");
    QVERIFY2(QRegion(label.adjusted(1, 1, -1, -1)).contains(changed.boundingRect()),
             "the ring reaches outside the focused label or over its border");
    // A dotted ring: along the top edge inside the label, ink and gaps take turns.
    const int y = changed.boundingRect().top();
    int ink = 0;
    for (int x = label.left() + 3; x < label.right() - 3; ++x) ink += focused.pixel(x, y) != unfocused.pixel(x, y);
    QVERIFY2(ink > label.width() / 4 && ink < label.width() * 3 / 4, qPrintable(QString("%1 dots").arg(ink)));
    // What the program paints for printing and images has no ring.
    QCOMPARE(differences(view.renderImage(), view.grab().toImage().convertToFormat(QImage::Format_RGB32)) - field -
                 pixelRect(elementNamed(view, "SailShape").box),
             QRegion());

    press(Qt::Key_Tab);  // on to the next button: the ring moves with the focus
    const QRegion moved = differences(unfocused, view.grab().toImage().convertToFormat(QImage::Format_RGB32)) - field;
    QVERIFY(QRegion(pixelRect(elementNamed(view, "BridleConnection").box)).contains(moved.boundingRect()));
}

void TestKeyboard::focusRingIsNeverPrinted() {
    if (!pdfRasteriserInstalled()) QSKIP("pdftoppm is not installed");
    Program p;
    startLikeAUser(p);
    typeHeight(p, "100");
    p.openSheet("frmSail");  // by the mouse: no ring yet
    Sheet& sail = p.sheet("frmSail");
    QTRY_VERIFY(sail.isActiveWindow());
    const PrintedPage without = printAndRasterise(sail, 96);
    QVERIFY2(without.problem.isEmpty(), qPrintable(without.problem));

    sail.focusLabel(QString::fromUtf8(sail.content().table().printLabel), Qt::TabFocusReason);
    QVERIFY(sail.focusRingShown());
    QVERIFY(sail.grab().toImage() != sail.renderImage().convertToFormat(sail.grab().toImage().format()));
    const PrintedPage with = printAndRasterise(sail, 96);
    QVERIFY2(with.problem.isEmpty(), qPrintable(with.problem));
    QCOMPARE(with.image, without.image);
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
