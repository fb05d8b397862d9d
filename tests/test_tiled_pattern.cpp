// The cutting pattern tiled over printer pages, read back by programs that
// did not write it (poppler's pdfinfo, pdftotext, pdftoppm and pdftocairo):
// the tiles laid edge to edge make the layout at true size, the test squares
// measure what they say, empty tiles are not printed, and a cancelled or
// failed write leaves no file.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "assembly_map.h"
#include "pattern_formats.h"
#include "pattern_painter.h"
#include "pattern_tiles.h"
#include "small_disk.h"
#include "tiled_pattern.h"
#include "tiled_pattern_pages.h"

using namespace tarvel;

namespace {

constexpr double mmPerPoint = 25.4 / 72;
// PDF pages are measured in points, and Qt lays a page out in whole ones:
// the first whole point over the 10 mm that no printer's border reaches.
constexpr double marginMm = 29 * mmPerPoint;
constexpr int dotsPerInch = 200;
constexpr double mmPerDot = 25.4 / dotsPerInch;

struct Output {
    QString text;
    QString problem;  // empty when the program ran and succeeded
};

Output run(const QString& program, const QStringList& arguments) {
    if (QStandardPaths::findExecutable(program).isEmpty()) return {{}, program + " is not installed"};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) return {{}, program + " did not finish"};
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {{}, program + " failed: " + QString::fromLocal8Bit(process.readAllStandardError())};
    return {QString::fromUtf8(process.readAllStandardOutput()), {}};
}

#define RUN_OR_FAIL(name, program, ...)            \
    const Output name = run(program, __VA_ARGS__); \
    QVERIFY2(name.problem.isEmpty(), qPrintable(name.problem))

struct PdfInfo {
    int pages = 0;
    QSizeF pageSizePt;
    QString title;
};

PdfInfo pdfInfo(const QString& text) {
    PdfInfo info;
    const QRegularExpressionMatch pages =
        QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption).match(text);
    const QRegularExpressionMatch size =
        QRegularExpression("^Page size:\\s+([0-9.]+) x ([0-9.]+) pts", QRegularExpression::MultilineOption).match(text);
    const QRegularExpressionMatch title =
        QRegularExpression("^Title:\\s+(.*)$", QRegularExpression::MultilineOption).match(text);
    info.pages = pages.captured(1).toInt();
    info.pageSizePt = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    info.title = title.captured(1).trimmed();
    return info;
}

CuttingPattern kite(int heightCm, int allowanceMm = 10) {
    return computeCuttingPattern(computeKiteDimensions(heightCm), allowanceMm, allowanceMm);
}

// The paper's printable area, worked out here: the page less 10 mm all round.
QSizeF printableMm(const TiledPaper& paper) {
    // A4 and Letter in whole points, as the PDF's page box gives them.
    QSizeF page = (paper.size == Paper::A4 ? QSizeF(595, 842) : QSizeF(612, 792)) * mmPerPoint;
    if (paper.landscape) page.transpose();
    return page - QSizeF(2 * marginMm, 2 * marginMm);
}

PatternTiling tilingFor(const CuttingPattern& pattern, const TiledPaper& paper) {
    const QSizeF tile = printableMm(paper);
    return tileCuttingPattern(pattern, tile.width(), tile.height());
}

// The printed tiles in the order of the pages after the map.
std::vector<const PatternTile*> printedTiles(const PatternTiling& tiling) {
    std::vector<const PatternTile*> tiles;
    for (const PatternTile& tile : tiling.tiles())
        if (tile.printed()) tiles.push_back(&tile);
    return tiles;
}

// A page rasterised by pdftoppm, in shades of grey.
QImage rasterise(const QString& pdf, int page, const QString& folder, QString& problem) {
    const QString base = QDir(folder).filePath(QString("page-%1").arg(page));
    const Output out = run("pdftoppm", {"-r", QString::number(dotsPerInch), "-gray", "-png", "-singlefile", "-f",
                                        QString::number(page), "-l", QString::number(page), pdf, base});
    problem = out.problem;
    return QImage(base + ".png").convertToFormat(QImage::Format_Grayscale8);
}

// A straight piece of line of the pattern, in pattern millimetres.
struct Line {
    PatternPoint a, b;
    bool solid;  // a sewing line; cutting lines are dashed
};

std::vector<Line> patternLines(const CuttingPattern& pattern, bool withMarks) {
    std::vector<Line> lines;
    for (const PatternPiece& piece : pattern.pieces) {
        for (std::size_t i = 0; i < piece.sewingOutline.size(); ++i) {
            const std::size_t j = (i + 1) % piece.sewingOutline.size();
            lines.push_back({piece.sewingOutline[i], piece.sewingOutline[j], true});
            lines.push_back({piece.cuttingOutline[i], piece.cuttingOutline[j], false});
        }
        if (withMarks)
            for (const PatternSegment& mark : piece.marks) lines.push_back({mark.from, mark.to, true});
    }
    return lines;
}

// Where a line crosses x = `at` (y = `at` unless `vertical`): the other
// coordinate, if it does.
std::optional<double> crossing(const Line& line, double at, bool vertical) {
    const double a0 = vertical ? line.a.x : line.a.y, b0 = vertical ? line.b.x : line.b.y;
    const double a1 = vertical ? line.a.y : line.a.x, b1 = vertical ? line.b.y : line.b.x;
    if (a0 == b0 || at < std::min(a0, b0) || at > std::max(a0, b0)) return std::nullopt;
    return a1 + (b1 - a1) * (at - a0) / (b0 - a0);
}

// The centre, in dots along the scan, of the dark run nearest `expected`
// within 2 mm, on the image's column `fixed` (or row, for a scan along x).
std::optional<double> darkRunNear(const QImage& image, double fixed, double expected, bool scanAlongY) {
    const int reach = int(std::ceil(2 / mmPerDot));
    const int f = int(std::floor(fixed));
    std::optional<double> best;
    int runStart = -1;
    auto dark = [&](int i) {
        const int x = scanAlongY ? f : i, y = scanAlongY ? i : f;
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return false;
        return qGray(image.pixel(x, y)) < 128;
    };
    const int from = int(expected) - reach, to = int(expected) + reach;
    for (int i = from; i <= to + 1; ++i) {
        if (i <= to && dark(i)) {
            if (runStart < 0) runStart = i;
            continue;
        }
        if (runStart >= 0) {
            const double centre = (runStart + i - 1) / 2.0 + 0.5;  // pixel centres
            if (!best || std::abs(centre - expected) < std::abs(*best - expected)) best = centre;
            runStart = -1;
        }
    }
    return best;
}

struct PathExtent {
    QRectF box;  // in points
    int paths = 0;
};

// The extent of every path pdftocairo draws stroked in `colour`, in the
// PDF's own points (the SVG's user units).
PathExtent strokedExtent(const QString& svg, const QColor& colour) {
    PathExtent extent;
    QXmlStreamReader xml(svg);
    static const QRegularExpression strokeColour("stroke:rgb\\(([0-9.]+)%,([0-9.]+)%,([0-9.]+)%\\)");
    static const QRegularExpression matrix(
        "matrix\\(([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\\)");
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("path")) continue;
        const QRegularExpressionMatch c = strokeColour.match(xml.attributes().value("style").toString());
        if (!c.hasMatch()) continue;
        const QColor stroke = QColor::fromRgbF(c.captured(1).toFloat() / 100, c.captured(2).toFloat() / 100,
                                               c.captured(3).toFloat() / 100);
        if (std::abs(stroke.red() - colour.red()) > 2 || std::abs(stroke.green() - colour.green()) > 2 ||
            std::abs(stroke.blue() - colour.blue()) > 2)
            continue;
        QTransform transform;
        const QRegularExpressionMatch m = matrix.match(xml.attributes().value("transform").toString());
        if (m.hasMatch())
            transform = QTransform(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                                   m.captured(4).toDouble(), m.captured(5).toDouble(), m.captured(6).toDouble());
        const QStringList tokens = xml.attributes().value("d").toString().split(' ', Qt::SkipEmptyParts);
        QPolygonF points;
        for (int i = 0; i + 2 < tokens.size(); ++i)
            if (tokens[i] == "M" || tokens[i] == "L")
                points << transform.map(QPointF(tokens[i + 1].toDouble(), tokens[i + 2].toDouble()));
        extent.box = extent.paths == 0 ? points.boundingRect() : extent.box.united(points.boundingRect());
        ++extent.paths;
    }
    return extent;
}

// A word as pdftotext -bbox places it, in points from the page's top left.
struct PlacedWord {
    QString text;
    QRectF box;
};

// Every page's words, as pdftotext -bbox reads them.
std::vector<std::vector<PlacedWord>> wordsOnPages(const QString& xhtml) {
    std::vector<std::vector<PlacedWord>> pages;
    QXmlStreamReader xml(xhtml);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("page")) pages.emplace_back();
        if (xml.name() != QLatin1String("word") || pages.empty()) continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QPointF from(a.value("xMin").toDouble(), a.value("yMin").toDouble());
        const QPointF to(a.value("xMax").toDouble(), a.value("yMax").toDouble());
        pages.back().push_back({xml.readElementText(), QRectF(from, to)});
    }
    return pages;
}

// The words of the same size as `first` (a word of that text), line by
// line from the top and each line from the left, joined by spaces.
QString wordsSizedAs(const std::vector<PlacedWord>& words, const QString& first) {
    const auto found = std::find_if(words.begin(), words.end(), [&](const PlacedWord& w) { return w.text == first; });
    if (found == words.end()) return {};
    std::vector<PlacedWord> same;
    for (const PlacedWord& w : words)
        if (std::abs(w.box.height() - found->box.height()) < 0.3) same.push_back(w);
    std::sort(same.begin(), same.end(), [](const PlacedWord& a, const PlacedWord& b) {
        if (std::abs(a.box.top() - b.box.top()) > 1) return a.box.top() < b.box.top();
        return a.box.left() < b.box.left();
    });
    QStringList texts;
    for (const PlacedWord& w : same) texts << w.text;
    return texts.join(' ');
}

// How many pixels of `area` the whole pattern, drawn at 4 pixels a
// millimetre, leaves other than white.
int inkedPixels(const CuttingPattern& pattern, const PatternRect& area) {
    constexpr double pxPerMm = 4;
    QImage image(int(area.width() * pxPerMm), int(area.height() * pxPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const QTransform toDevice(pxPerMm, 0, 0, -pxPerMm, -area.left * pxPerMm, area.top * pxPerMm);
        const PatternRect cloth{0, 0, pattern.clothWidthMm, pattern.clothLengthMm};
        CuttingPatternPainter(pattern).draw(painter, toDevice, cloth, PatternLineStyle{});
    }
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != qRgb(255, 255, 255);
    return inked;
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class TestTiledPattern : public QObject {
    Q_OBJECT
private slots:
    void tilesContinueAcrossPageBorders();
    void pagesAreTheMapAndTheTilesWithPieces_data();
    void pagesAreTheMapAndTheTilesWithPieces();
    void testSquaresMeasureTrueSize_data();
    void testSquaresMeasureTrueSize();
    void sharedCutReadsAsOneDashedLine();
    void cancelLeavesNoFile();
    void fullDiskLeavesNoFile();
};

void TestTiledPattern::tilesContinueAcrossPageBorders() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("kite.pdf");
    const CuttingPattern pattern = kite(150);
    const TiledPaper paper{Paper::A4, false};
    QCOMPARE(saveCuttingPattern(pdf, PatternFormat::TiledPdf, pattern, paper), std::nullopt);
    RUN_OR_FAIL(info, "pdfinfo", {pdf});
    QCOMPARE(pdfInfo(info.text).pageSizePt.toSize(), QSize(595, 842));

    const PatternTiling tiling = tilingFor(pattern, paper);
    const std::vector<const PatternTile*> tiles = printedTiles(tiling);
    QCOMPARE(pdfInfo(info.text).pages, int(tiles.size()) + 1);
    auto pageOf = [&](const PatternTile& tile) {
        return int(std::find(tiles.begin(), tiles.end(), &tile) - tiles.begin()) + 2;
    };
    std::map<int, QImage> images;
    auto image = [&](const PatternTile& tile) -> const QImage& {
        const int page = pageOf(tile);
        if (!images.count(page)) {
            QString problem;
            images[page] = rasterise(pdf, page, dir.path(), problem);
            if (!problem.isEmpty()) qWarning("%s", qPrintable(problem));
        }
        return images[page];
    };

    const std::vector<Line> outlines = patternLines(pattern, false);
    const std::vector<Line> everything = patternLines(pattern, true);
    int solidChecked = 0, dashedChecked = 0;
    double worst = 0;
    // Every border between two printed pages, across the strip they share:
    // each sewing line that crosses it clear of other lines and of the
    // registration crosses is on both pages where the layout puts it.
    for (const PatternTile& tile : tiling.tiles()) {
        for (TileSide side : {TileSide::Right, TileSide::Bottom}) {
            const PatternTile* next = tiling.printedNeighbour(tile, side);
            if (!tile.printed() || !next) continue;
            const bool vertical = side == TileSide::Right;  // a border between columns
            const PatternRect strip = tiling.overlapStrip(tile, side);
            const std::vector<RegistrationCross> crosses = tiling.registrationCrosses(tile, side);
            // Between the trim line, the cross's arm along the strip and the strip's far edge.
            const std::vector<double> scans = vertical ? std::vector<double>{strip.left + 2.5, strip.right - 2.5}
                                                       : std::vector<double>{strip.top - 2.5, strip.bottom + 2.5};
            for (double at : scans) {
                for (const Line& line : outlines) {
                    const std::optional<double> where = crossing(line, at, vertical);
                    if (!where) continue;
                    // Lines nearly along the border cross it nowhere in particular.
                    const double acrossBorder =
                        vertical ? std::abs(line.b.x - line.a.x) : std::abs(line.b.y - line.a.y);
                    const double alongBorder = vertical ? std::abs(line.b.y - line.a.y) : std::abs(line.b.x - line.a.x);
                    if (acrossBorder * 3 < alongBorder) continue;
                    // Clear of the other strips, of the crosses and of other lines.
                    const double low = vertical ? tile.area.bottom : tile.area.left;
                    const double high = vertical ? tile.area.top : tile.area.right;
                    if (*where < low + 15 || *where > high - 15) continue;
                    bool clear = true;
                    for (const RegistrationCross& c : crosses)
                        if (std::abs((vertical ? c.centre.y : c.centre.x) - *where) < 6) clear = false;
                    int near = 0;
                    for (const Line& other : everything)
                        if (const std::optional<double> o = crossing(other, at, vertical))
                            if (std::abs(*o - *where) < 2.5) ++near;
                    if (!clear || near > 1) continue;

                    std::optional<double> found[2];
                    double expected[2];
                    const PatternTile* pages[2] = {&tile, next};
                    for (int p = 0; p < 2; ++p) {
                        const PatternRect& area = pages[p]->area;
                        // Pattern millimetres to the page's dots: 1:1, the
                        // tile's top left corner at the margins.
                        const double fixedMm = vertical ? marginMm + at - area.left : marginMm + area.top - at;
                        const double scanMm = vertical ? marginMm + area.top - *where : marginMm + *where - area.left;
                        expected[p] = scanMm / mmPerDot;
                        found[p] = darkRunNear(image(*pages[p]), fixedMm / mmPerDot, expected[p], vertical);
                    }
                    const QString where2 =
                        QString("%1 %2 at %3 mm across the border of %4 and %5")
                            .arg(line.solid ? "sewing line" : "cutting line")
                            .arg(vertical ? "y" : "x")
                            .arg(*where, 0, 'f', 1)
                            .arg(QString::fromStdString(tile.label), QString::fromStdString(next->label));
                    if (line.solid) {
                        QVERIFY2(found[0] && found[1], qPrintable("no " + where2));
                        ++solidChecked;
                    } else {
                        // A dash may end just there on one page and not quite on the other.
                        if (!found[0] || !found[1]) continue;
                        ++dashedChecked;
                    }
                    // Measured square to the line: along the scan a slanting
                    // line's offset looks larger than it is.
                    const double slant = acrossBorder / std::hypot(acrossBorder, alongBorder);
                    for (int p = 0; p < 2; ++p) {
                        const double offMm = (*found[p] - expected[p]) * mmPerDot * slant;
                        worst = std::max(worst, std::abs(offMm));
                        QVERIFY2(std::abs(offMm) <= 0.5, qPrintable(QString("%1: %2 mm from where it belongs on %3")
                                                                        .arg(where2)
                                                                        .arg(offMm, 0, 'f', 2)
                                                                        .arg(QString::fromStdString(pages[p]->label))));
                    }
                }
            }
        }
    }
    // Nothing in the 10 mm a printer may not reach, on any page looked at.
    const int border = int(std::floor(10 / mmPerDot));
    for (const auto& [page, picture] : images) {
        QVERIFY(!picture.isNull());
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (x >= border && y >= border && x < picture.width() - border && y < picture.height() - border)
                    continue;
                if (qGray(picture.pixel(x, y)) < 250)
                    QFAIL(qPrintable(QString("page %1 has ink at (%2, %3) mm, in its border")
                                         .arg(page)
                                         .arg(x * mmPerDot, 0, 'f', 1)
                                         .arg(y * mmPerDot, 0, 'f', 1)));
            }
    }
    qInfo("%d sewing and %d cutting line crossings checked on both pages, at most %.2f mm out", solidChecked,
          dashedChecked, worst);
    QVERIFY2(solidChecked >= 20, qPrintable(QString("only %1 sewing line crossings checked").arg(solidChecked)));
    QVERIFY(dashedChecked >= 10);
}

void TestTiledPattern::pagesAreTheMapAndTheTilesWithPieces_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSize>("pageSizePt");
    QTest::addColumn<int>("allowanceMm");
    QTest::addColumn<int>("hemMm");
    QTest::addColumn<int>("skipped");
    QTest::newRow("150 cm, A4 portrait") << 150 << int(Paper::A4) << false << QSize(595, 842) << 15 << 15 << 0;
    // With the triangles' tips cut off close, every page of this grid holds a piece.
    QTest::newRow("150 cm, A4 landscape") << 150 << int(Paper::A4) << true << QSize(842, 595) << 10 << 10 << 0;
    QTest::newRow("30 cm, Letter portrait") << 30 << int(Paper::Letter) << false << QSize(612, 792) << 0 << 0 << 0;
    // The default allowances; two pages of this grid hold nothing and are left out.
    QTest::newRow("75 cm, A4 portrait") << 75 << int(Paper::A4) << false << QSize(595, 842) << 10 << 20 << 2;
}

void TestTiledPattern::pagesAreTheMapAndTheTilesWithPieces() {
    QFETCH(int, height);
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QFETCH(QSize, pageSizePt);
    QFETCH(int, allowanceMm);
    QFETCH(int, hemMm);
    QFETCH(int, skipped);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("kite.pdf");
    const CuttingPattern pattern = computeCuttingPattern(computeKiteDimensions(height), allowanceMm, hemMm);
    const TiledPaper tiledPaper{Paper(paper), landscape};
    QCOMPARE(saveCuttingPattern(pdf, PatternFormat::TiledPdf, pattern, tiledPaper), std::nullopt);

    const PatternTiling tiling = tilingFor(pattern, tiledPaper);
    const std::vector<const PatternTile*> tiles = printedTiles(tiling);
    QCOMPARE(int(tiling.tiles().size() - tiles.size()), skipped);
    RUN_OR_FAIL(info, "pdfinfo", {pdf});
    const PdfInfo read = pdfInfo(info.text);
    QCOMPARE(read.pages, int(tiles.size()) + 1);
    QCOMPARE(read.pageSizePt.toSize(), pageSizePt);
    QCOMPARE(read.title, "Tarvel cutting pattern, panel A height " + QString::number(height) + " cm");

    // pdftotext ends each page with a form feed.
    RUN_OR_FAIL(text, "pdftotext", {pdf, "-"});
    const QString map = text.text.split('\f')[0].simplified();
    QVERIFY2(map.contains(measureSquaresLine()), qPrintable(map));
    QVERIFY(map.contains(skipped ? QString("The %1 grey, crossed-out pages hold nothing to cut").arg(skipped)
                                 : QString("Every page of the grid holds part of a piece")));
    QVERIFY2(map.contains(QString("Seam allowance %1 cm, hem allowance %2 cm. After this map, %3 pages")
                              .arg(allowanceMm / 10.0, 0, 'f', 1)
                              .arg(hemMm / 10.0, 0, 'f', 1)
                              .arg(tiles.size())),
             qPrintable(map));
    RUN_OR_FAIL(placed, "pdftotext", {"-bbox", pdf, "-"});
    const std::vector<std::vector<PlacedWord>> pages = wordsOnPages(placed.text);
    QCOMPARE(pages.size(), tiles.size() + 1);
    const QString count = QString::number(tiles.size() + 1);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const PatternTile& tile = *tiles[i];
        const QString label = QString::fromStdString(tile.label);
        // The page's notes, in the small type no other words on it have:
        // what it is, the height and allowance, and the pieces on it.
        QStringList names;
        for (std::size_t piece : tile.pieces) names << QString::fromStdString(pattern.pieces[piece].name);
        QCOMPARE(wordsSizedAs(pages[i + 1], label + ":"),
                 QString("%1: page %2 of %3 Panel A height %4 cm, seam allowance %5 cm, hem allowance %6 cm %7")
                     .arg(label)
                     .arg(i + 2)
                     .arg(count)
                     .arg(height)
                     .arg(allowanceMm / 10.0, 0, 'f', 1)
                     .arg(hemMm / 10.0, 0, 'f', 1)
                     .arg(names.join("; ")));
        // Each printed neighbour's label, and no other, in the labels' type.
        QStringList neighbours;
        for (TileSide side : tileSides)
            if (const PatternTile* neighbour = tiling.printedNeighbour(tile, side))
                neighbours << QString::fromStdString(neighbour->label);
        QString shown;
        if (!neighbours.isEmpty()) shown = wordsSizedAs(pages[i + 1], neighbours.front());
        QStringList shownLabels = shown.split(' ', Qt::SkipEmptyParts);
        shownLabels.sort();
        neighbours.sort();
        QCOMPARE(shownLabels, neighbours);
    }
    // No page for a tile without pieces, and such a tile is blank: the whole
    // pattern drawn over it leaves it white (a printed tile may lie wholly
    // inside a piece, and be white too, but not every one).
    int inkedPrinted = 0;
    for (const PatternTile& tile : tiling.tiles()) {
        const int inked = inkedPixels(pattern, tile.area);
        if (tile.printed()) {
            inkedPrinted += inked > 0;
            continue;
        }
        QVERIFY(!text.text.contains(QString::fromStdString(tile.label) + ": page "));
        QVERIFY2(inked == 0, qPrintable(QString("%1 pixels inked on %2").arg(inked).arg(tile.label.c_str())));
    }
    QVERIFY(inkedPrinted > int(tiles.size()) / 2);
}

void TestTiledPattern::testSquaresMeasureTrueSize_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("A4 portrait") << int(Paper::A4) << false;
    QTest::newRow("A4 landscape") << int(Paper::A4) << true;
    QTest::newRow("Letter portrait") << int(Paper::Letter) << false;
    QTest::newRow("Letter landscape") << int(Paper::Letter) << true;
}

void TestTiledPattern::testSquaresMeasureTrueSize() {
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("kite.pdf");
    QCOMPARE(saveCuttingPattern(pdf, PatternFormat::TiledPdf, kite(150), {Paper(paper), landscape}), std::nullopt);
    const QString svg = dir.filePath("map.svg");
    RUN_OR_FAIL(converted, "pdftocairo", {"-svg", "-f", "1", "-l", "1", pdf, svg});
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    // The 10 cm square is red and the 4 in square blue, the only lines of
    // those colours on the page.
    for (auto [colour, sideMm] : {std::pair{QColor(0xC0, 0, 0), 100.0}, std::pair{QColor(0, 0, 0xC0), 101.6}}) {
        const PathExtent extent = strokedExtent(content, colour);
        QCOMPARE(extent.paths, 1);
        QVERIFY2(std::abs(extent.box.width() * mmPerPoint - sideMm) < 0.05,
                 qPrintable(QString("%1 mm wide").arg(extent.box.width() * mmPerPoint)));
        QVERIFY2(std::abs(extent.box.height() * mmPerPoint - sideMm) < 0.05,
                 qPrintable(QString("%1 mm high").arg(extent.box.height() * mmPerPoint)));
        // Within the printable area: nothing in the 10 mm margins.
        RUN_OR_FAIL(info, "pdfinfo", {pdf});
        const QSizeF page = pdfInfo(info.text).pageSizePt * mmPerPoint;
        const QRectF box(extent.box.topLeft() * mmPerPoint, extent.box.size() * mmPerPoint);
        QVERIFY(box.left() >= marginMm - 0.2 && box.top() >= marginMm - 0.2);
        QVERIFY(box.right() <= page.width() - marginMm + 0.2 && box.bottom() <= page.height() - marginMm + 0.2);
    }
}

void TestTiledPattern::sharedCutReadsAsOneDashedLine() {
    // The diagonal each pair of triangles shares is cut once and drawn once:
    // along it, the pages show the cutting line's dashes and gaps (6 mm and
    // 3 mm), not two dashed lines filling each other's gaps.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("kite.pdf");
    const CuttingPattern pattern = kite(150);
    const TiledPaper paper{Paper::A4, false};
    QCOMPARE(saveCuttingPattern(pdf, PatternFormat::TiledPdf, pattern, paper), std::nullopt);
    const PatternTiling tiling = tilingFor(pattern, paper);
    const std::vector<const PatternTile*> tiles = printedTiles(tiling);
    std::map<std::size_t, QImage> pages;
    for (const auto& [id, letter] : {std::pair{PieceId::UpperBRight, 'F'}, std::pair{PieceId::LowerBRight, 'G'}}) {
        const PatternPiece& piece = pattern.piece(id);
        const auto diagonal = std::find_if(piece.edgeLetters.begin(), piece.edgeLetters.end(),
                                           [wanted = letter](const EdgeLetter& e) { return e.letter == wanted; });
        // The cutting edge along the diagonal: parallel to it, in its direction.
        const PatternPoint sewn = vertex(piece.sewingOutline, diagonal->edge + 1) - vertex(piece.sewingOutline, diagonal->edge);
        PatternPoint a, b;
        for (std::size_t k = 0; k < piece.cuttingOutline.size(); ++k) {
            const PatternPoint from = vertex(piece.cuttingOutline, k), to = vertex(piece.cuttingOutline, k + 1);
            const PatternPoint cut = to - from;
            if (std::abs(sewn.x * cut.y - sewn.y * cut.x) < 1e-9 * length(sewn) * length(cut) && dot(sewn, cut) > 0)
                a = from, b = to;
        }
        int samples = 0, dark = 0;
        for (double along = 0; along <= length(b - a); along += 0.25) {
            const PatternPoint p = a + unit(b - a) * along;
            // On a page, clear of its overlap strips and their marks.
            const auto on = std::find_if(tiles.begin(), tiles.end(), [&](const PatternTile* t) {
                return p.x > t->area.left + 15 && p.x < t->area.right - 15 && p.y > t->area.bottom + 15 &&
                       p.y < t->area.top - 15;
            });
            if (on == tiles.end()) continue;
            const std::size_t page = std::size_t(on - tiles.begin()) + 2;
            if (!pages.count(page)) {
                QString problem;
                pages[page] = rasterise(pdf, int(page), dir.path(), problem);
                QVERIFY2(problem.isEmpty(), qPrintable(problem));
            }
            const QPointF dot((marginMm + p.x - (*on)->area.left) / mmPerDot,
                              (marginMm + (*on)->area.top - p.y) / mmPerDot);
            ++samples;
            dark += qGray(pages[page].pixel(int(dot.x()), int(dot.y()))) < 128;
        }
        const double inked = double(dark) / samples;
        qInfo("%s's diagonal cut: %d points looked at, %.0f %% inked", piece.name.c_str(), samples, inked * 100);
        QVERIFY(samples > 400);
        QVERIFY2(inked > 0.55 && inked < 0.78, qPrintable(QString("%1 %% inked").arg(inked * 100)));
    }
}

void TestTiledPattern::cancelLeavesNoFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("kite.pdf");
    int told = 0;
    const TiledSaveOutcome cancelled =
        saveTiledPattern(path, kite(150), {}, [&told](int done, int) { return ++told, done < 5; });
    QVERIFY(cancelled.cancelled);
    QCOMPARE(cancelled.reason, std::nullopt);
    QCOMPARE(told, 5);  // stopped where it was told to
    QCOMPARE(filesIn(dir.path()), QStringList());

    // A file already there stays as it was.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old pattern");
    old.close();
    QVERIFY(saveTiledPattern(path, kite(150), {}, [](int, int) { return false; }).cancelled);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old pattern"));
    QCOMPARE(filesIn(dir.path()), QStringList{"kite.pdf"});
}

void TestTiledPattern::fullDiskLeavesNoFile() {
    QTemporaryDir dir;
    test::SmallDisk disk(dir.path(), "64k");
    if (!disk.mounted()) QSKIP("mounting a small file system needs root");
    const QString path = dir.filePath("kite.pdf");
    int pagesDrawn = 0;
    const TiledSaveOutcome outcome = saveTiledPattern(path, kite(150), {}, [&](int done, int) {
        pagesDrawn = done;
        return true;
    });
    QVERIFY(!outcome.cancelled);
    QCOMPARE(outcome.reason, QString("No space left on device"));
    QCOMPARE(filesIn(dir.path()), QStringList());
    // It stopped once the disk was full rather than drawing every page.
    QVERIFY2(pagesDrawn < 67, qPrintable(QString::number(pagesDrawn)));
}

QTEST_MAIN(TestTiledPattern)
#include "test_tiled_pattern.moc"
