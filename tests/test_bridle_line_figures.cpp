// The one table of bridle lines against the bridle sheets: at every height
// the cut list's finished lengths are the figures the four bridle sheets
// show, its counts are their QUANTITY column, and without an allowance its
// metres to buy are their totals.
#include <QtTest>
#include <memory>
#include <vector>

#include "line_cut_list.h"
#include "main_window_table.h"
#include "program_windows.h"
#include "window_content.h"
#include "window_directory.h"
#include "window_pass.h"

using namespace tarvel;

namespace {

// Every window's content, filled by the pass the windows run.
struct Windows {
    WindowDirectory directory;
    WindowContent main{mainWindowTable(), &directory};
    std::vector<std::unique_ptr<WindowContent>> sheets;

    Windows() {
        for (const ProgramSheet& entry : programSheets())
            sheets.push_back(std::make_unique<WindowContent>(entry.table(), &directory));
    }
    QString caption(const char* window, const QString& label) const {
        return directory.find(window)->caption(label);
    }
};

// "A primary" is shown in "ValueAprimary", "A10" in "ValueA10".
QString fieldOf(const std::string& line) { return "Value" + QString::fromStdString(line).remove(' '); }

QString shown(double value) { return QString::fromStdString(displayText(value, DisplayPattern::OneDecimal)); }

// The sheets' figures for one line's finished length: the calculations
// sheet's and the bridling sheet's.
QStringList sheetFigures(const Windows& windows, Bridle bridle, const std::string& line) {
    const bool classic = bridle == Bridle::Classic;
    return {windows.caption(classic ? "frmClassic" : "frmCascade", fieldOf(line)),
            windows.caption(classic ? "frmClassicBridling" : "frmCascadeBridling", fieldOf(line))};
}

// The QUANTITY label on each line's row, as the calculation sheets place them.
QString quantityLabel(Bridle bridle, const std::string& line) {
    // clang-format off
    static const QHash<QString, QString> classic{
        {"A1", "Qty2(2)"},   {"A2", "Qty2(0)"},   {"A3", "Qty2(1)"},   {"A4", "Qty2(3)"},   {"A5", "Qty2(4)"},
        {"A6", "Qty2(5)"},   {"A7", "Qty2(6)"},   {"A8", "Qty2(7)"},   {"A9", "Qty2(8)"},   {"A10", "Qty2(9)"},
        {"A11", "Qty2(10)"}, {"A12", "Qty2(11)"}, {"B1", "Qty2(12)"},  {"B2", "Qty2(13)"},  {"B3", "Qty2(14)"},
        {"B4", "Qty2(15)"},  {"B5", "Qty2(16)"},  {"B6", "Qty2(17)"}};
    static const QHash<QString, QString> cascade{
        {"A1", "Qty2(2)"},   {"A2", "Qty2(2)"},   {"A3", "Qty2(4)"},   {"A4", "Qty2(4)"},   {"A5", "Qty2(6)"},
        {"A6", "Qty2(6)"},   {"A7", "Qty2(8)"},   {"A8", "Qty2(8)"},   {"A9", "Qty2(10)"},  {"A10", "Qty2(10)"},
        {"A11", "Qty2(12)"}, {"A12", "Qty2(12)"}, {"B1", "Qty2(15)"},  {"B2", "Qty2(15)"},  {"B3", "Qty2(17)"},
        {"B4", "Qty2(17)"},  {"B5", "Qty2(19)"},  {"B6", "Qty2(19)"},  {"A primary", "Qty9(1)"},
        {"B primary", "Qty9(14)"}};
    // clang-format on
    return (bridle == Bridle::Classic ? classic : cascade).value(QString::fromStdString(line));
}

// The sheets' total of each kind of line.
QString totalField(LineKind kind) {
    switch (kind) {
    case LineKind::ClassicLine: return "frmClassic/ValueBridle";
    case LineKind::CascadePrimary: return "frmCascade/ValueBridlePrimaries";
    case LineKind::CascadeSecondary: return "frmCascade/ValueBridleSecondaries";
    }
    return {};
}

}  // namespace

class TestBridleLineFigures : public QObject {
    Q_OBJECT
private slots:
    void finishedLengthsAreTheSheetsFiguresAtEveryHeight();
    void countsAreTheSheetsQuantities();
    void metresToBuyWithoutAllowanceAreTheSheetsTotals();
    void tableNamesEveryLengthFieldOfTheSheets();
};

void TestBridleLineFigures::finishedLengthsAreTheSheetsFiguresAtEveryHeight() {
    Windows windows;
    for (int height = 0; height <= 800; ++height) {
        refreshAllWindows(windows.directory, computeKiteDimensions(height), ".");
        const LineCutList list = computeLineCutList(computeKiteDimensions(height), DefaultLineAllowanceCm);
        for (const CutListRow& row : list.rows)
            for (const std::string& name : row.names)
                for (const QString& figure : sheetFigures(windows, row.bridle, name))
                    if (figure != shown(row.finishedCm))
                        QFAIL(qPrintable(QString("%1 cm, line %2: the sheet shows %3, the cut list %4")
                                             .arg(height)
                                             .arg(QString::fromStdString(name), figure, shown(row.finishedCm))));
        for (const LineCheck& check : list.checks)
            for (const QString& figure : sheetFigures(windows, check.bridle, check.name))
                if (figure != shown(check.finishedCm))
                    QFAIL(qPrintable(QString("%1 cm, check of %2: the sheet shows %3, the check list %4")
                                         .arg(height)
                                         .arg(QString::fromStdString(check.name), figure, shown(check.finishedCm))));
    }
}

void TestBridleLineFigures::countsAreTheSheetsQuantities() {
    Windows windows;
    for (const BridleLine& line : bridleLines()) {
        const QString label = quantityLabel(line.bridle, line.name);
        QVERIFY2(!label.isEmpty(), line.name);
        const char* sheet = line.bridle == Bridle::Classic ? "frmClassic" : "frmCascade";
        QCOMPARE(windows.caption(sheet, label), QString::number(line.count));
    }
}

void TestBridleLineFigures::metresToBuyWithoutAllowanceAreTheSheetsTotals() {
    Windows windows;
    for (int height = 0; height <= 800; ++height) {
        const KiteDimensions record = computeKiteDimensions(height);
        refreshAllWindows(windows.directory, record, ".");
        for (const LineToBuy& buy : computeLineCutList(record, 0).toBuy) {
            const QStringList field = totalField(buy.kind).split('/');
            const QString figure = windows.caption(qPrintable(field[0]), field[1]);
            if (figure != shown(buy.totalM))
                QFAIL(qPrintable(QString("%1 cm, %2: the sheet shows %3, the cut list %4")
                                     .arg(height)
                                     .arg(lineKind(buy.kind).name, figure, shown(buy.totalM))));
        }
    }
}

// Every length field of the two calculation sheets is a line of the table:
// a line added to a sheet cannot be missing from the cut list.
void TestBridleLineFigures::tableNamesEveryLengthFieldOfTheSheets() {
    Windows windows;
    for (const char* sheet : {"frmClassic", "frmCascade"}) {
        const Bridle bridle = QByteArray(sheet) == "frmClassic" ? Bridle::Classic : Bridle::Cascade;
        QStringList fields;
        for (const SheetElement& e : windows.directory.find(sheet)->elements())
            if (e.isValueField() && QRegularExpression("^Value[AB](\\d+|primary)$").match(e.name).hasMatch())
                fields << e.name;
        QStringList tableFields;
        for (const BridleLine& line : bridleLines())
            if (line.bridle == bridle) tableFields << fieldOf(line.name);
        fields.sort();
        tableFields.sort();
        QCOMPARE(tableFields, fields);
    }
}

QTEST_MAIN(TestBridleLineFigures)
#include "test_bridle_line_figures.moc"
