// The SVG and DXF cutting pattern files, read back by ezdxf and rendered by
// rsvg-convert: the right size, units and layers, and every outline where
// the program computed it.
#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include "dxf_object_owners.h"
#include "pattern_formats.h"
#include "pattern_files.h"
#include "pattern_writers.h"
#include "roll_layout.h"

using namespace tarvel;

namespace {

// The pattern written as SVG and as DXF, both files read back by other programs.
void writeAndReadBack(const CuttingPattern& pattern) {
    QTemporaryDir dir;
    const QString svg = dir.filePath("pattern.svg"), dxf = dir.filePath("pattern.dxf");
    QCOMPARE(saveCuttingPattern(svg, PatternFormat::Svg, pattern), std::nullopt);
    QCOMPARE(saveCuttingPattern(dxf, PatternFormat::Dxf, pattern), std::nullopt);
    pattern_files::check(pattern, dir.path(), {"--dxf", dxf, "--svg", svg});
}

}  // namespace

class TestPatternFiles : public QObject {
    Q_OBJECT
private slots:
    void readBackByOtherPrograms_data();
    void readBackByOtherPrograms();
    void readBackOnARoll_data();
    void readBackOnARoll();
    void writersReportARefusingDevice();
    void dxfNumbersIgnoreTheLocale();
    void dxfObjectsAreOwnedByTheDictionaryListingThem();
};

void TestPatternFiles::readBackByOtherPrograms_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("allowance");
    QTest::addColumn<int>("hem");
    QTest::newRow("1 cm, 1 cm") << 1 << 10 << 10;
    QTest::newRow("150 cm, 1 cm") << 150 << 10 << 10;
    QTest::newRow("150 cm, no allowance") << 150 << 0 << 0;
    QTest::newRow("333 cm, 5 cm") << 333 << 50 << 50;
    QTest::newRow("800 cm, 1 cm") << 800 << 10 << 10;
    // Seams and hems apart: the notches stand on the seams' cutting lines.
    QTest::newRow("150 cm, seams 1 cm, hems 2 cm") << 150 << 10 << 20;
    QTest::newRow("75 cm, seams 0 cm, hems 5 cm") << 75 << 0 << 50;
}

void TestPatternFiles::readBackByOtherPrograms() {
    QFETCH(int, height);
    QFETCH(int, allowance);
    QFETCH(int, hem);
    writeAndReadBack(computeCuttingPattern(computeKiteDimensions(height), allowance, hem));
}

// Laid out on a roll: the ROLL frame in both files, every cut on it, none
// overlapping, read back by ezdxf and shapely; pieces in parts among them.
void TestPatternFiles::readBackOnARoll_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("rollWidth");
    QTest::newRow("150 cm on 150 cm") << 150 << 150;
    QTest::newRow("200 cm on 137 cm, upper triangles in parts") << 200 << 137;
    QTest::newRow("250 cm on 160 cm") << 250 << 160;
    QTest::newRow("800 cm on 320 cm") << 800 << 320;
    QTest::newRow("100 cm on 50 cm") << 100 << 50;
}

void TestPatternFiles::readBackOnARoll() {
    QFETCH(int, height);
    QFETCH(int, rollWidth);
    writeAndReadBack(layOutOnRoll(computeCuttingPattern(computeKiteDimensions(height), 10, 20), rollWidth));
}

void TestPatternFiles::writersReportARefusingDevice() {
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(100), 10, 10);
    for (PatternFormat format : {PatternFormat::Svg, PatternFormat::Dxf}) {
        QBuffer readOnly;
        QVERIFY(readOnly.open(QIODevice::ReadOnly));
        QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
        QVERIFY(!writeCuttingPattern(pattern, format, readOnly));
    }
}

void TestPatternFiles::dxfNumbersIgnoreTheLocale() {
    // Under regional settings with a decimal comma the files still carry
    // full stops, and every figure reads back exactly.
    if (!setlocale(LC_NUMERIC, "de_DE.UTF-8")) QSKIP("the de_DE.UTF-8 locale is not generated here");
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(150), 10, 10);
    QBuffer dxf, svg;
    QVERIFY(dxf.open(QIODevice::WriteOnly) && svg.open(QIODevice::WriteOnly));
    QVERIFY(writeCuttingPattern(pattern, PatternFormat::Dxf, dxf));
    QVERIFY(writeCuttingPattern(pattern, PatternFormat::Svg, svg));
    setlocale(LC_NUMERIC, "C");
    const QStringList lines = QString::fromLatin1(dxf.data()).split('\n');
    const qsizetype extent = lines.indexOf("$EXTMAX");
    QVERIFY(extent > 0);
    QCOMPARE(lines[extent + 1], QString(" 10"));
    QCOMPARE(QLocale::c().toDouble(lines[extent + 2]), pattern.clothWidthMm);
    QVERIFY(!QRegularExpression("^-?[0-9]+,[0-9]+$", QRegularExpression::MultilineOption)
                 .match(QString::fromLatin1(dxf.data()))
                 .hasMatch());
    const QRegularExpressionMatch width =
        QRegularExpression("width=\"([0-9.]+)mm\"").match(QString::fromUtf8(svg.data()));
    QVERIFY(width.hasMatch());
    QVERIFY(std::abs(QLocale::c().toDouble(width.captured(1)) - pattern.clothWidthMm) <= 0.0005);
}

void TestPatternFiles::dxfObjectsAreOwnedByTheDictionaryListingThem() {
    // The root dictionary lists a dictionary, which lists a layout that
    // names its owner already: the root gets none (0), the dictionary the
    // root, the layout keeps its own.
    const std::string objects = "  0\nSECTION\n  2\nOBJECTS\n"
                                "  0\nDICTIONARY\n  5\nC\n  3\nACAD_LAYOUT\n350\n1A\n"
                                "  0\nDICTIONARY\n  5\n1A\n100\nAcDbDictionary\n  3\nModel\n350\n22\n"
                                "  0\nLAYOUT\n  5\n22\n330\n1A\n100\nAcDbPlotSettings\n"
                                "  0\nENDSEC\n";
    std::vector<std::pair<int, std::string>> owned;
    for (const DxfGroup& group : withObjectOwners(readDxfGroups(objects))) owned.emplace_back(group.code, group.value);
    const std::vector<std::pair<int, std::string>> expected{
        {0, "SECTION"},    {2, "OBJECTS"},   {0, "DICTIONARY"}, {5, "C"},     {330, "0"},
        {3, "ACAD_LAYOUT"}, {350, "1A"},     {0, "DICTIONARY"}, {5, "1A"},    {330, "C"},
        {100, "AcDbDictionary"}, {3, "Model"}, {350, "22"},     {0, "LAYOUT"}, {5, "22"},
        {330, "1A"},       {100, "AcDbPlotSettings"}, {0, "ENDSEC"}};
    QCOMPARE(owned, expected);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, readDxfGroups("  0\nSECTION\nABC\nx\n"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, readDxfGroups("  0\n"));
}

QTEST_MAIN(TestPatternFiles)
#include "test_pattern_files.moc"
