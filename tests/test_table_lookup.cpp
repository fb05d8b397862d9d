// Finding the quantity a figure shows in the window tables, before any
// window is built: a field that takes another's text shows what that one
// shows, followed from window to window.
#include <QtTest>

#include "table_lookup.h"

using namespace tarvel;

namespace {

// Three small windows: "Bound" shows the area, "Copy" copies it, "CopyOfCopy"
// copies the copy; "Round" copies itself round, "Lost" copies a missing field.
const WindowTable bound{"Bound", "", 100, 100, false, "",
                        {{"Area", Kind::Label, {0, 0, 10, 10}, "", tarvel::bound(&KiteDimensions::SailArea, "#0.0")},
                         {"Caption", Kind::Label, {0, 10, 10, 10}, "", text("Area")}}};
const WindowTable copy{"Copy", "", 100, 100, false, "",
                       {{"Area", Kind::Label, {0, 0, 10, 10}, "", sameTextAs("Bound", "Area")}}};
const WindowTable copyOfCopy{"CopyOfCopy", "", 100, 100, false, "",
                             {{"Area", Kind::Label, {0, 0, 10, 10}, "", copiedOnOpen("Copy", "Area")}}};
const WindowTable round{"Round", "", 100, 100, false, "",
                        {{"A", Kind::Label, {0, 0, 10, 10}, "", sameTextAs("Round", "B")},
                         {"B", Kind::Label, {0, 0, 10, 10}, "", sameTextAs("Round", "A")}}};
const WindowTable lost{"Lost", "", 100, 100, false, "",
                       {{"Area", Kind::Label, {0, 0, 10, 10}, "", sameTextAs("Gone", "Area")}}};
const std::vector<const WindowTable*> tables{&bound, &copy, &copyOfCopy, &round, &lost};

}  // namespace

class TestTableLookup : public QObject {
    Q_OBJECT
private slots:
    void shownQuantity_data();
    void shownQuantity();
};

void TestTableLookup::shownQuantity_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("showsTheArea");
    QTest::newRow("bound") << "Bound" << "Area" << true;
    QTest::newRow("a copy") << "Copy" << "Area" << true;
    QTest::newRow("a copy of a copy") << "CopyOfCopy" << "Area" << true;
    QTest::newRow("a fixed caption") << "Bound" << "Caption" << false;
    QTest::newRow("copies going round") << "Round" << "A" << false;
    QTest::newRow("a copy of a missing window") << "Lost" << "Area" << false;
}

void TestTableLookup::shownQuantity() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(bool, showsTheArea);
    const WindowTable* table = tableNamed(tables, qPrintable(window));
    QVERIFY(table);
    const ElementRow* row = labelRowNamed(*table, qPrintable(label));
    QVERIFY(row);
    const Quantity shown = tarvel::shownQuantity(tables, *row);
    QCOMPARE(shown == &KiteDimensions::SailArea, showsTheArea);
    if (!showsTheArea) QCOMPARE(shown, Quantity(nullptr));
}

QTEST_MAIN(TestTableLookup)
#include "test_table_lookup.moc"
