// The check every window table passes at start-up: the program's own tables
// hold, and each kind of mistake is named with its window and element.
#include <QtTest>

#include "program_windows.h"
#include "table_validation.h"

using namespace tarvel;

namespace {

// One mistake each, beside the program's own tables, which it may copy from.
struct BrokenTable {
    const char* what;
    WindowTable table;
    const char* problem;
};

const BrokenTable brokenTables[] = {
    {"misspelt copy source",
     {"frmBroken", "Broken", 1500, 1500, false, "",
      {{"AreaCopy", Kind::Label, {0, 0, 600, 300}, "", sameTextAs("Main", "ValueAera")}}},
     "frmBroken: AreaCopy copies the missing label \"ValueAera\" of Main"},
    {"copy from a missing window",
     {"frmBroken", "Broken", 1500, 1500, false, "",
      {{"ListCopy", Kind::Label, {0, 0, 600, 300}, "", copiedOnOpen("frmSial", "ValueA")}}},
     "frmBroken: ListCopy copies from a missing window \"frmSial\""},
    {"copy of an element that is no label",
     {"frmBroken", "Broken", 1500, 1500, false, "",
      {{"RuleCopy", Kind::Label, {0, 0, 600, 300}, "", sameTextAs("Main", "Line1")}}},
     "frmBroken: RuleCopy copies the missing label \"Line1\" of Main"},
    {"unknown style word",
     {"frmBroken", "Broken", 1500, 1500, false, "",
      {{"Title", Kind::Label, {0, 0, 600, 300}, "border, centre, glow", text("Title")}}},
     "frmBroken: element Title: unknown style \"glow\""},
    {"bound field with a bad pattern",
     {"frmBroken", "Broken", 1500, 1500, false, "",
      {{"ValueA", Kind::Label, {0, 0, 600, 300}, "right", bound(&KiteDimensions::SailA, "##0.00")}}},
     "frmBroken: element ValueA: bound without a display pattern"},
    {"duplicate element name",
     {"frmBroken", "Broken", 1500, 1500, false, "",
      {{"Tip1", Kind::Label, {0, 0, 600, 300}, "", text("one")},
       {"Tip1", Kind::Label, {0, 300, 600, 300}, "", text("two")}}},
     "frmBroken: Tip1 appears twice"},
    {"print label that is no label",
     {"frmBroken", "Broken", 1500, 1500, false, "Print",
      {{"Print", Kind::Shape, {0, 0, 600, 300}, "fill 0x00C0C0FF solid"}}},
     "frmBroken: the print label \"Print\" is not a label"},
};

}  // namespace

class TestTableValidation : public QObject {
    Q_OBJECT
private slots:
    void programTablesHold();
    void mistakeIsNamed_data();
    void mistakeIsNamed();
};

void TestTableValidation::programTablesHold() {
    const std::vector<const WindowTable*> tables = allWindowTables();
    QCOMPARE(tables.size(), programSheets().size() + 1);
    QCOMPARE(tableProblems(tables), QStringList());
}

void TestTableValidation::mistakeIsNamed_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(brokenTables)); ++i) QTest::newRow(brokenTables[i].what) << i;
}

// Exactly the one message, naming the window, the element and what is
// missing; the program's own tables around it add none.
void TestTableValidation::mistakeIsNamed() {
    QFETCH(int, index);
    const BrokenTable& broken = brokenTables[index];
    std::vector<const WindowTable*> tables = allWindowTables();
    tables.push_back(&broken.table);
    QCOMPARE(tableProblems(tables), QStringList{QString::fromUtf8(broken.problem)});
}

QTEST_GUILESS_MAIN(TestTableValidation)
#include "test_table_validation.moc"
