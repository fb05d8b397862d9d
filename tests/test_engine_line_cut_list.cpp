// The bridle lines' cut list: allowances, lines cut together, the metres to
// buy of each kind of line and the check list of finished lengths.
#include <QtTest>
#include <cmath>
#include <stdexcept>

#include "line_cut_list.h"

using namespace tarvel;

namespace {

QString shown(double value) { return QString::fromStdString(displayText(value, DisplayPattern::OneDecimal)); }

// Every row: height, allowance at each end in cm.
void addHeightsAndAllowances() {
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("allowance");
    for (const double height : {1.0, 7.0, 150.0, 800.0})
        for (const double allowance : {0.0, 5.0, 12.5, 30.0})
            QTest::addRow("%g cm, %g cm a side", height, allowance) << height << allowance;
}

int lineCount(LineKind kind) {
    int count = 0;
    for (const BridleLine& line : bridleLines())
        if (line.kind == kind) count += line.count;
    return count;
}

}  // namespace

class TestEngineLineCutList : public QObject {
    Q_OBJECT
private slots:
    void cuttingLengthAddsBothEnds_data() { addHeightsAndAllowances(); }
    void cuttingLengthAddsBothEnds();
    void everyLineCutOnce_data() { addHeightsAndAllowances(); }
    void everyLineCutOnce();
    void rowsHoldLinesShownAlike_data() { addHeightsAndAllowances(); }
    void rowsHoldLinesShownAlike();
    void linesCutTogether_data();
    void linesCutTogether();
    void metresToBuy_data() { addHeightsAndAllowances(); }
    void metresToBuy();
    void withoutAllowanceTheSheetsTotals();
    void checkListIsEveryFinishedLine();
    void allowanceOutsideItsRangeIsRefused_data();
    void allowanceOutsideItsRangeIsRefused();
};

void TestEngineLineCutList::cuttingLengthAddsBothEnds() {
    QFETCH(double, height);
    QFETCH(double, allowance);
    const LineCutList list = computeLineCutList(computeKiteDimensions(height), allowance);
    QCOMPARE(list.allowanceCm, allowance);
    QCOMPARE(list.panelAHeightCm, height);
    for (const CutListRow& row : list.rows) QCOMPARE(row.cuttingCm, row.finishedCm + 2 * allowance);
}

// Each line of the table is in exactly one row, of its own kind, as many
// times as the sheets make it.
void TestEngineLineCutList::everyLineCutOnce() {
    QFETCH(double, height);
    QFETCH(double, allowance);
    const LineCutList list = computeLineCutList(computeKiteDimensions(height), allowance);
    for (const BridleLine& line : bridleLines()) {
        int found = 0;
        for (const CutListRow& row : list.rows)
            for (const std::string& name : row.names)
                if (row.bridle == line.bridle && row.kind == line.kind && name == line.name) ++found;
        QVERIFY2(found == 1, line.name);
    }
    for (const LineKindTotal& kind : lineKinds()) {
        int cut = 0;
        for (const CutListRow& row : list.rows)
            if (row.kind == kind.kind) cut += row.count;
        QCOMPARE(cut, lineCount(kind.kind));
    }
}

// Lines in one row show one finished figure; lines of one kind in different
// rows show different figures.
void TestEngineLineCutList::rowsHoldLinesShownAlike() {
    QFETCH(double, height);
    QFETCH(double, allowance);
    const KiteDimensions record = computeKiteDimensions(height);
    const LineCutList list = computeLineCutList(record, allowance);
    for (const CutListRow& row : list.rows)
        for (const BridleLine& line : bridleLines())
            for (const std::string& name : row.names)
                if (line.kind == row.kind && name == line.name)
                    QCOMPARE(shown(record.*line.finishedLength), shown(row.finishedCm));
    for (std::size_t i = 0; i < list.rows.size(); ++i)
        for (std::size_t j = i + 1; j < list.rows.size(); ++j)
            if (list.rows[i].kind == list.rows[j].kind)
                QVERIFY(shown(list.rows[i].finishedCm) != shown(list.rows[j].finishedCm));
}

// Rows: height, kind, the names of one row as the sheets give them, how many
// are cut. A2 to A8 share one coefficient, as do the two primaries; at a
// small height neighbouring lines round to one figure.
void TestEngineLineCutList::linesCutTogether_data() {
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("count");
    const int classic = int(LineKind::ClassicLine), primary = int(LineKind::CascadePrimary),
              secondary = int(LineKind::CascadeSecondary);
    QTest::newRow("classic A2-A8 at 150") << 150.0 << classic << QStringList{"A2", "A3", "A4", "A5", "A6", "A7", "A8"}
                                          << 14;
    QTest::newRow("classic A1 alone at 150") << 150.0 << classic << QStringList{"A1"} << 2;
    QTest::newRow("cascade A2-A8 at 150") << 150.0 << secondary
                                          << QStringList{"A2", "A3", "A4", "A5", "A6", "A7", "A8"} << 14;
    QTest::newRow("primaries at 150") << 150.0 << primary << QStringList{"A primary", "B primary"} << 18;
    QTest::newRow("cascade B6 alone at 800") << 800.0 << secondary << QStringList{"B6"} << 2;
    // At 1 cm A1 (1.1822), A2 to A8 (1.229), A9, A10, B1 (1.1757) and B2
    // (1.1505) all show 1.2; A11 (1.1272) shows 1.1.
    QTest::newRow("classic at 1 cm")
        << 1.0 << classic << QStringList{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "B1", "B2"} << 24;
    QTest::newRow("classic A11 at 1 cm") << 1.0 << classic << QStringList{"A11", "A12", "B3", "B4"} << 8;
}

void TestEngineLineCutList::linesCutTogether() {
    QFETCH(double, height);
    QFETCH(int, kind);
    QFETCH(QStringList, names);
    QFETCH(int, count);
    const LineCutList list = computeLineCutList(computeKiteDimensions(height), DefaultLineAllowanceCm);
    for (const CutListRow& row : list.rows) {
        if (int(row.kind) != kind || row.names.front() != names.front().toStdString()) continue;
        QStringList got;
        for (const std::string& name : row.names) got << QString::fromStdString(name);
        QCOMPARE(got, names);
        QCOMPARE(row.count, count);
        return;
    }
    QFAIL("no row starts with that line");
}

// What to buy: every line as cut, plus the fixed length the sheets' total
// adds, which is the sheets' total plus the allowances.
void TestEngineLineCutList::metresToBuy() {
    QFETCH(double, height);
    QFETCH(double, allowance);
    const KiteDimensions record = computeKiteDimensions(height);
    const LineCutList list = computeLineCutList(record, allowance);
    QCOMPARE(list.toBuy.size(), lineKinds().size());
    for (const LineToBuy& buy : list.toBuy) {
        const LineKindTotal& kind = lineKind(buy.kind);
        QCOMPARE(buy.lineCount, lineCount(buy.kind));
        QCOMPARE(buy.totalM, record.*kind.sheetTotal + buy.lineCount * 2 * allowance / 100);
        QVERIFY2(std::abs(buy.cutLinesM + buy.fixedM - buy.totalM) < 1e-9, kind.name);
    }
}

// With no allowance the metres to buy are the sheets' totals, figure for
// figure, at every height; and the lines as counted here add up to them.
void TestEngineLineCutList::withoutAllowanceTheSheetsTotals() {
    for (int height = 0; height <= 800; ++height) {
        const KiteDimensions record = computeKiteDimensions(height);
        const LineCutList list = computeLineCutList(record, 0);
        for (const LineToBuy& buy : list.toBuy) {
            const double sheetTotal = record.*lineKind(buy.kind).sheetTotal;
            QCOMPARE(shown(buy.totalM), shown(sheetTotal));
            QVERIFY2(std::abs(buy.cutLinesM + buy.fixedM - sheetTotal) < 1e-9, qPrintable(QString::number(height)));
        }
    }
    // At height 0 only the fixed lengths remain: 16.56 m, 8.28 m and 8.28 m.
    const LineCutList empty = computeLineCutList(computeKiteDimensions(0), 0);
    QCOMPARE(shown(empty.toBuy[0].fixedM), QString("16.6"));
    QCOMPARE(shown(empty.toBuy[1].fixedM + empty.toBuy[2].fixedM), QString("16.6"));
}

void TestEngineLineCutList::checkListIsEveryFinishedLine() {
    const KiteDimensions record = computeKiteDimensions(150);
    const LineCutList list = computeLineCutList(record, 12);
    QCOMPARE(list.checks.size(), bridleLines().size());
    for (std::size_t i = 0; i < list.checks.size(); ++i) {
        const BridleLine& line = bridleLines()[i];
        QCOMPARE(list.checks[i].name, std::string(line.name));
        QCOMPARE(list.checks[i].finishedCm, record.*line.finishedLength);
        QCOMPARE(list.checks[i].count, line.count);
        QVERIFY(list.checks[i].bridle == line.bridle);
        QVERIFY(list.checks[i].kind == line.kind);
    }
}

void TestEngineLineCutList::allowanceOutsideItsRangeIsRefused_data() {
    QTest::addColumn<double>("allowance");
    QTest::newRow("below 0") << -0.1;
    QTest::newRow("above 30") << 30.01;
    QTest::newRow("not a number") << std::nan("");
    QTest::newRow("infinite") << HUGE_VAL;
}

void TestEngineLineCutList::allowanceOutsideItsRangeIsRefused() {
    QFETCH(double, allowance);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, computeLineCutList(computeKiteDimensions(150), allowance));
}

QTEST_APPLESS_MAIN(TestEngineLineCutList)
#include "test_engine_line_cut_list.moc"
