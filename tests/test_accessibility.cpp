// What assistive technology sees of the painted windows: the accessible tree
// of each window, walked as a screen reader walks it.
#include <QAccessible>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>
#include <set>

#include "element_meanings.h"
#include "twips.h"
#include "program.h"
#include "support.h"

using namespace tarvel;

namespace {

// Where the window paints an element, on the screen.
QRect screenRect(const ElementView& view, const SheetElement& e) {
    // pixelRect gives the element's box in the view's own pixels; mapToGlobal then moves only the
    // top-left corner to the screen and the size is kept, so the result compares directly with
    // QAccessibleInterface::rect(), which is in screen coordinates.
    const QRect r = pixelRect(e.box);
    return QRect(view.mapToGlobal(r.topLeft()), r.size());
}

// The name of the window element or widget a child of `view`'s interface
// stands for; empty when it stands for nothing the window has.
QString childName(const ElementView& view, QAccessibleInterface* child) {
    // A child backed by a QObject is a widget of the window and is named by its objectName. Every
    // other child has no object and is matched to a label by its screen rectangle alone, so two
    // labels with the same box both answer with the first in element order.
    if (child->object()) return child->object()->objectName();
    for (const SheetElement& e : view.content().elements())
        if (e.kind == Kind::Label && screenRect(view, e) == child->rect()) return e.name;
    return QString();
}

// The names come in the order of the window interface's children, which is the order a screen
// reader reads them. An entry is empty for a child that matches neither a widget nor a label.
QStringList childNames(ElementView& view) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&view);
    QStringList names;
    for (int i = 0; i < window->childCount(); ++i) names << childName(view, window->child(i));
    return names;
}

// The label child of an element, found by walking the window's tree.
QAccessibleInterface* findLabel(Program& p, const QString& window, const QString& element) {
    // A missing element gives nullptr rather than ending the run, so the caller can fail with its
    // own message naming the window and field.
    ElementView& view = p.window(window);
    const SheetElement* e = test::elementNamedIfAny(view, element);
    if (!e) return nullptr;
    // The whole tree under the top-level window is searched, not only the view's direct children.
    // Interfaces with an object are skipped, so a widget lying over a label's box cannot be taken
    // for it.
    for (QAccessibleInterface* iface : test::accessibleTree(test::topLevelOf(p, window)))
        if (!iface->object() && iface->rect() == screenRect(view, *e)) return iface;
    return nullptr;
}

// The labels Tab walks through in the view, from the first it enters at
// until the focus leaves the view or comes round to the first again.
QStringList tabWalk(ElementView& view) {
    // Focus is given with the reason a Tab key press carries, so the view can pick its first stop
    // as it would when entered by Tab.
    view.setFocus(Qt::TabFocusReason);
    QStringList walked;
    // The walk stops when focus leaves the view, when a label comes round again, or after one more
    // stop than the view has elements. That last bound ends a walk that never repeats and never
    // leaves: with 3 elements, at most 4 entries are collected.
    while (view.hasFocus() && !walked.contains(view.focusedLabel()) && walked.size() <= int(view.content().elements().size())) {
        walked << view.focusedLabel();
        QTest::keyClick(&view, Qt::Key_Tab);
    }
    return walked;
}

// Both Name and Description must match exactly. An empty description therefore matches only an
// interface whose Description is empty, which is how buttons sharing a name such as "CALCULATIONS"
// are told apart.
QAccessibleInterface* findByName(QWidget* topLevel, const QString& name, const QString& description) {
    for (QAccessibleInterface* iface : test::accessibleTree(topLevel))
        if (iface->text(QAccessible::Name) == name && iface->text(QAccessible::Description) == description) return iface;
    return nullptr;
}

// Name changes reported while a test listens.
struct Announcement {
    QAccessibleInterface* iface;
    // The name is read when the event arrives, since a later step of the same pass may change the
    // label again.
    QString name;
};
// This sits at file scope because installUpdateHandler takes a plain function pointer, so listen
// cannot capture anything. The test clears it before installing the handler.
std::vector<Announcement> announcements;
void listen(QAccessibleEvent* event) {
    // Only name changes count; every other accessibility update is ignored.
    if (event->type() != QAccessible::NameChanged) return;
    if (QAccessibleInterface* iface = event->accessibleInterface())
        announcements.push_back({iface, iface->text(QAccessible::Name)});
}

}  // namespace

// Each test builds its own Program, so no window state carries from one test to the next.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void figuresAtHeight100_data();
    void figuresAtHeight100();
    void everyFigureIsNamedByItsCaption();
    void onlyLabelsAreChildren();
    void readingOrder_data();
    void readingOrder();
    void tabFollowsTheReadingOrder_data();
    void tabFollowsTheReadingOrder();
    void pointerFindsTopmostLabel();
    void heightFieldIsNamed();
    void sheetButtonsOpenTheirSheets_data();
    void sheetButtonsOpenTheirSheets();
    void printLabelsArePushButtons();
    void captionsAreNotButtons();
    void shownWindowsAnnounceChangedFigures();
    void heightChangesAreAnnounced_data();
    void heightChangesAreAnnounced();
};

// Each row names a window, one of its value fields, the text that field should read after a height
// of 100, and its description.
void TestAccessibility::figuresAtHeight100_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("sail A") << "frmSail" << "ValueA" << "100.0" << "Sail A, cm";
    QTest::newRow("cascade A1") << "frmCascade" << "ValueA1" << "53.1" << "A1 length, cm";
    QTest::newRow("main area") << "Main" << "ValueArea" << "1.2" << QString::fromUtf8("Area, m²");
}

void TestAccessibility::figuresAtHeight100() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Program p;
    // typeHeight returns only after the pass has run, so the labels already show the new figures
    // when the tree is read.
    test::typeHeight(p, "100");
    QAccessibleInterface* child = findLabel(p, window, field);
    QVERIFY2(child, qPrintable(field + " is not in the tree of " + window));
    // A figure is read as static text, not as a button.
    QCOMPARE(child->role(), QAccessible::StaticText);
    QCOMPARE(child->text(QAccessible::Name), name);
    QCOMPARE(child->text(QAccessible::Description), description);
}

// Whatever a pass writes, the tree reads the same; every figure says what it is.
void TestAccessibility::everyFigureIsNamedByItsCaption() {
    Program p;
    test::typeHeight(p, "437");
    for (const QString& window : test::windowNames()) {
        ElementView& view = p.window(window);
        for (const SheetElement& e : view.content().elements()) {
            // Only value fields are checked here; other labels may have empty captions.
            if (!e.isValueField()) continue;
            QAccessibleInterface* child = findLabel(p, window, e.name);
            QVERIFY2(child, qPrintable(window + "/" + e.name));
            // The accessible name is the caption trimmed, so spaces the painter pads a figure with
            // are not spoken.
            QCOMPARE(child->text(QAccessible::Name), view.content().caption(e.name).trimmed());
            QVERIFY2(!child->text(QAccessible::Description).isEmpty(),
                     qPrintable(window + "/" + e.name + " has no description"));
        }
    }
}

// Lines, shapes and pictures are drawing, not text: every child is a label
// or a widget of the window, each label with a caption exactly once (but
// for the captions that frame a figure, not at all).
void TestAccessibility::onlyLabelsAreChildren() {
    // No height is typed, so the tree is checked as the program opens.
    Program p;
    for (const QString& window : test::windowNames()) {
        ElementView& view = p.window(window);
        const QStringList names = childNames(view);
        for (int i = 0; i < names.size(); ++i) {
            // An empty name means the child matched neither a widget nor any label's rectangle,
            // such as a line or a picture exposed as a child.
            QVERIFY2(!names[i].isEmpty(), qPrintable(window + ": a child that is no label"));
            QAccessibleInterface* child = QAccessible::queryAccessibleInterface(&view)->child(i);
            if (child->object()) {  // a widget of the window: the height field
                // The widget must be a direct child of the view itself.
                QCOMPARE(child->object()->parent(), &view);
                continue;
            }
            // The name came from a rectangle match; looking it up again proves it names an element
            // of the label kind.
            const SheetElement* e = test::elementNamedIfAny(view, names[i]);
            QVERIFY2(e && e->kind == Kind::Label, qPrintable(window + "/" + names[i]));
        }
        // A caption that only frames a figure is not read: the figure says it in words.
        for (const SheetElement& e : view.content().elements())
            if (e.kind == Kind::Label && !view.content().caption(e.name).trimmed().isEmpty())
                QVERIFY2(names.count(e.name) == (isFramingCaption(view, e) ? 0 : 1), qPrintable(window + "/" + e.name));
    }
}

// Each row gives a run of children that must follow one another in childNames, starting wherever
// the first of them is found. The rest of the order is not constrained.
void TestAccessibility::readingOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("run");  // children that follow one another
    // The list rows are stored in another order than they are read.
    QTest::newRow("sail list") << "frmSail" << QStringList{"LabelA", "ValueA", "LabelB", "ValueB", "DimensionH", "ValueHDup", "LabelC", "ValueC"};
    QTest::newRow("cascade rows") << "frmCascade"
                                  << QStringList{"LabelA1(0)", "ValueA1", "ValueA1A2", "ValueA1A2Short", "Qty2(2)", "LabelA2(0)", "ValueA2"};
    QTest::newRow("height entry") << "Main" << QStringList{"EnterHeight", "Label7", "Answer", "Label6"};
    QTest::newRow("button column") << "Main" << QStringList{"Layout", "SailShape", "BridleConnection", "NailBoard", "Label3"};
}

void TestAccessibility::readingOrder() {
    QFETCH(QString, window);
    QFETCH(QStringList, run);
    Program p;
    const QStringList names = childNames(p.window(window));
    // indexOf finds the first occurrence, so only the run starting at the earliest copy of its
    // first name is checked.
    const int first = names.indexOf(run.front());
    QVERIFY2(first >= 0, qPrintable(run.front()));
    // mid stops at the end of the list, so a run that would go past the last child comes back
    // shorter and fails the comparison.
    QCOMPARE(names.mid(first, run.size()), run);
}

void TestAccessibility::tabFollowsTheReadingOrder_data() {
    QTest::addColumn<QString>("window");
    // There is one row per window: Main and then every sheet, in the order of windowNames.
    for (const QString& window : test::windowNames()) QTest::newRow(qPrintable(window)) << window;
}

// Tab and the screen reader go through a window's buttons in one order.
void TestAccessibility::tabFollowsTheReadingOrder() {
    QFETCH(QString, window);
    Program p;
    QWidget* topLevel = test::topLevelOf(p, window);
    // Key clicks only move focus inside the active window, so the top-level window is shown and
    // activated first. The wait fails the row if it never becomes active.
    topLevel->show();
    topLevel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(topLevel));
    ElementView& view = p.window(window);
    QAccessibleInterface* windowInterface = QAccessible::queryAccessibleInterface(&view);
    QStringList buttonsRead;
    // Only children with the Button role are collected, in reading order; static text is not
    // expected to be a Tab stop.
    for (int i = 0; i < windowInterface->childCount(); ++i)
        if (windowInterface->child(i)->role() == QAccessible::Button)
            buttonsRead << childName(view, windowInterface->child(i));
    QVERIFY2(!buttonsRead.isEmpty(), "a window without buttons");
    // The two lists must be equal, so Tab reaches every button, in the reading order, and stops
    // nowhere else.
    QCOMPARE(tabWalk(view), buttonsRead);
}

void TestAccessibility::pointerFindsTopmostLabel() {
    Program p;
    test::typeHeight(p, "100");
    ElementView& sail = p.sheet("frmSail");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&sail);
    // pointAt takes a point in the units of the element boxes. It converts a 1×1 box so that
    // pixelRect's top-left is that point in pixels, and then maps it to the screen.
    const auto pointAt = [&](int x, int y) { return sail.mapToGlobal(pixelRect(QRect(x, y, 1, 1)).topLeft()); };

    const QPoint onValueA = screenRect(sail, test::elementNamed(sail, "ValueA")).center();
    // childAt takes screen coordinates, which is why the point was mapped through the sheet's
    // mapToGlobal.
    QAccessibleInterface* hit = window->childAt(onValueA.x(), onValueA.y());
    QVERIFY(hit);
    // At the centre of ValueA, the hit answers with the figure itself, "100.0" after a height of
    // 100.
    QCOMPARE(hit->text(QAccessible::Name), QString("100.0"));

    // The red seam of panel A, where no label stands.
    const QPoint onSeam = pointAt(3360, 5500);
    // Drawing under the pointer is not a child, so where no label stands there is no hit.
    QCOMPARE(window->childAt(onSeam.x(), onSeam.y()), nullptr);
}

void TestAccessibility::heightFieldIsNamed() {
    Program p;
    QAccessibleInterface* field = nullptr;
    // The whole tree is walked and the match is by object identity; if more than one interface
    // matched, the last would be kept.
    for (QAccessibleInterface* iface : test::accessibleTree(&p.mainWindow()))
        if (iface->object() == p.mainWindow().heightField()) field = iface;
    QVERIFY2(field, "the height field is not in the main window's tree");
    QCOMPARE(field->text(QAccessible::Name), QString("Panel A height, cm"));
    QCOMPARE(field->text(QAccessible::Description), QString("Maximum 800 cm"));
    // The field's accessible parent is the view, so the field is read among the view's labels
    // rather than beside them.
    QCOMPARE(field->parent()->object(), &p.mainWindow().view());
}

void TestAccessibility::sheetButtonsOpenTheirSheets_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("sheet");
    // An empty description is the rule for buttons whose name is unique. The cascade and classic
    // rows share names and differ only by the description their group heading gives.
    QTest::newRow("sail") << "SAIL LAYOUT" << "" << "frmSail";
    QTest::newRow("fabric") << "FABRIC LAYOUT" << "" << "frmFabric";
    QTest::newRow("hookup") << "BRIDLE HOOKUP" << "" << "frmBridleConnections";
    QTest::newRow("nail board") << "NAIL BOARD" << "" << "frmNailBoard";
    QTest::newRow("cascade calculations") << "CALCULATIONS" << "CASCADE BRIDLE" << "frmCascade";
    QTest::newRow("cascade bridling") << "BRIDLING" << "CASCADE BRIDLE" << "frmCascadeBridling";
    QTest::newRow("classic calculations") << "CALCULATIONS" << "CLASSIC BRIDLE" << "frmClassic";
    QTest::newRow("classic bridling") << "BRIDLING" << "CLASSIC BRIDLE" << "frmClassicBridling";
}

void TestAccessibility::sheetButtonsOpenTheirSheets() {
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, sheet);
    Program p;
    test::typeHeight(p, "100");
    QAccessibleInterface* button = findByName(&p.mainWindow(), name, description);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QAccessibleActionInterface* actions = button->actionInterface();
    QVERIFY(actions);
    // The button offers exactly one action, press.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    // Every sheet starts hidden, so becoming visible can only come from the press.
    QVERIFY(!p.sheet(sheet).isVisible());
    actions->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_VERIFY polls through the event loop, by default for up to five seconds, in case the
    // sheet opens from a queued call.
    QTRY_VERIFY(p.sheet(sheet).isVisible());
    // Only the pressed sheet opens; each other sheet is checked by name.
    for (const QString& other : test::sheetNames())
        if (other != sheet) QVERIFY2(!p.sheet(other).isVisible(), qPrintable(other));
    // ValueADup gets its copy only when the sail sheet opens, so after a height of 100 it reading
    // "100.0" shows the opening step ran as well as the show.
    if (sheet == "frmSail") QCOMPARE(p.sheet(sheet).content().caption("ValueADup"), QString("100.0"));  // its opening step ran
}

void TestAccessibility::printLabelsArePushButtons() {
    Program p;
    for (const QString& window : test::sheetNames()) {
        Sheet& sheet = p.sheet(window);
        // The print label's element name is stored in the table as UTF-8 bytes.
        const QString label = QString::fromUtf8(sheet.content().table().printLabel);
        QAccessibleInterface* child = findLabel(p, window, label);
        QVERIFY2(child, qPrintable(window));
        QCOMPARE(child->text(QAccessible::Name), QString("PRINT THIS PAGE"));
        QCOMPARE(child->role(), QAccessible::Button);
        QVERIFY(child->actionInterface());
        // Pressing runs the label's click handler (here a stand-in for printing).
        int clicks = 0;
        // The handler is replaced for the label under test, so pressing counts a click instead of
        // printing.
        sheet.setClickHandler(label, [&clicks] { ++clicks; });
        child->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The handler may run from the event loop, hence the polling; exactly one click is
        // expected per press.
        QTRY_COMPARE(clicks, 1);
    }
}

void TestAccessibility::captionsAreNotButtons() {
    Program p;
    // EnterHeight is the caption beside the height field. It reads as static text and has no
    // action interface, so a screen reader offers no press for it.
    QAccessibleInterface* caption = findLabel(p, "Main", "EnterHeight");
    QVERIFY(caption);
    QCOMPARE(caption->text(QAccessible::Name), QString("Panel A Height"));
    QCOMPARE(caption->role(), QAccessible::StaticText);
    QVERIFY(!caption->actionInterface());
    // Label2 is a group heading, and it reads as static text as well.
    QAccessibleInterface* group = findLabel(p, "Main", "Label2");
    QVERIFY(group);
    QCOMPARE(group->text(QAccessible::Name), QString("CLASSIC BRIDLE"));
    QCOMPARE(group->role(), QAccessible::StaticText);
}

// A pass announces the figures it changed on the windows that are shown;
// hidden sheets and unchanged figures stay quiet. Qt sends events only while
// assistive technology listens: desktop_atspi.sh runs this on the
// accessibility bus.
void TestAccessibility::shownWindowsAnnounceChangedFigures() {
    // The offscreen platform has no accessibility bus, so this test can only be skipped there.
    if (QGuiApplication::platformName() == "offscreen") QSKIP("needs the accessibility bus (desktop_atspi.sh)");
    // Qt turns its accessibility bridge on only once assistive technology is found on the bus;
    // polling gives that time to happen.
    QTRY_VERIFY2(QAccessible::isActive(), "the accessibility bus did not switch Qt's bridge on");
    Program p;
    // Main and the sail sheet are shown; every other sheet stays hidden and must stay quiet.
    p.mainWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.mainWindow()));
    p.openSheet("frmSail");
    QVERIFY(QTest::qWaitForWindowExposed(&p.sheet("frmSail")));
    QVERIFY(p.sheet("frmSail").isVisible());

    // The caption of every label in every window is recorded as "window/element" before the pass,
    // hidden windows included; the visibility filter is applied later.
    QHash<QString, QString> before;
    for (const QString& window : test::windowNames())
        for (const SheetElement& e : p.window(window).content().elements())
            if (e.kind == Kind::Label) before.insert(window + "/" + e.name, p.window(window).content().caption(e.name));

    announcements.clear();
    // installUpdateHandler returns the handler it replaces, which is put back right after the
    // pass, so only events sent while typeHeight runs are collected.
    const auto previousHandler = QAccessible::installUpdateHandler(listen);
    test::typeHeight(p, "100");
    QAccessible::installUpdateHandler(previousHandler);

    std::set<QString> announced;
    for (const Announcement& a : announcements) {
        // Each announcement is tried against both shown windows. It counts only where its parent
        // is that window's view and its rectangle names an element there.
        for (const QString& window : {QString("Main"), QString("frmSail")}) {
            const QString element = childName(p.window(window), a.iface);
            if (a.iface->parent()->object() == &p.window(window) && !element.isEmpty()) {
                announced.insert(window + "/" + element);
                // The announced name must equal the caption as it now stands, trimmed, so an
                // intermediate text announced during the pass would fail.
                QCOMPARE(a.name, p.window(window).content().caption(element).trimmed());
            }
        }
    }
    std::set<QString> changed;
    for (const QString& window : test::windowNames()) {
        ElementView& view = p.window(window);
        for (const SheetElement& e : view.content().elements()) {
            const QString key = window + "/" + e.name;
            // A label counts as changed when its window is visible and its untrimmed caption
            // differs from the one recorded before the pass.
            if (e.kind == Kind::Label && view.isVisible() && before.value(key) != view.content().caption(e.name)) changed.insert(key);
        }
    }
    // This guards against an empty pass: the area on Main and ValueA on the sail sheet must both
    // have changed.
    QVERIFY(changed.count("Main/ValueArea") && changed.count("frmSail/ValueA"));
    QVERIFY(!changed.count("frmSail/ValueADup"));  // copied only when the sheet opens
    // Equal counts and equal sets together mean one event per changed label: no duplicates, no
    // events for unchanged figures, and none from hidden sheets.
    QCOMPARE(announcements.size(), changed.size());
    QCOMPARE(announced, changed);
}

void TestAccessibility::heightChangesAreAnnounced_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("announced");
    QTest::newRow("a height") << "100" << "Area 1.2 square metres";
    // 999 is above the 800 cm maximum, so the correction is spoken first and is followed by the
    // area at 800.
    QTest::newRow("over the maximum") << "999" << "800, the maximum. Area 77.3 square metres";
}

// Once typing settles, the main window has the screen reader speak the new
// area and the correction the rules made, if any; the notification goes
// with the window.
void TestAccessibility::heightChangesAreAnnounced() {
    QFETCH(QString, typed);
    QFETCH(QString, announced);
    if (QGuiApplication::platformName() == "offscreen") QSKIP("needs the accessibility bus (desktop_atspi.sh)");
    QTRY_VERIFY2(QAccessible::isActive(), "the accessibility bus did not switch Qt's bridge on");
    // The program is held by pointer so that it can be destroyed before the test ends.
    auto p = std::make_unique<Program>();
    p->mainWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&p->mainWindow()));

    // The listener collects from its construction, so it hears nothing from before the height is
    // typed.
    test::NotificationListener listener;
    test::typeHeight(*p, typed);
    QTRY_COMPARE(listener.heard().size(), std::size_t(1));
    QTest::qWait(1000);  // and no second one
    // Stopping first means nothing can be added while the results are being compared.
    listener.stop();
    QCOMPARE(listener.heard().size(), std::size_t(1));
    QCOMPARE(listener.heard().front().message, announced);
    QCOMPARE(listener.heard().front().window, &p->mainWindow());

    // While the main window lives, the id of the interface behind the notification still resolves.
    QVERIFY(QAccessible::accessibleInterface(listener.heard().front().id));
    // Destroying the program must also remove that interface, or the id would still resolve
    // afterwards.
    p.reset();
    QVERIFY2(!QAccessible::accessibleInterface(listener.heard().front().id), "the notification outlived its window");
}

// QTEST_MAIN creates a QApplication, which the widgets and the accessibility tree need.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
