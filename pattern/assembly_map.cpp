/*
 * Draws the first page of a tiled cutting pattern. The page holds a heading with assembly
 * sentences, a scaled-down grid of every tile with the pattern drawn over it, and two test squares
 * for checking print scale. drawAssemblyMap builds one AssemblyMapPage and draws the heading
 * first, because its height decides where the grid may start. It then places the squares below or
 * beside the grid and restores the painter afterwards. Positions are worked in millimetres from
 * the printable area's top left and multiplied by k_ to become device pixels.
 */
#include "assembly_map.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "cloth_on_roll.h"
#include "page_drawing.h"
#include "paper.h"
#include "pattern_text_style.h"
#include "pattern_title.h"
#include "tiled_page_layout.h"

namespace tarvel {

namespace {

constexpr double mmPerInch = 25.4;
constexpr double smallSquareMm = 100;            // 10 cm
// 4 × 25.4 = 101.6 mm, so the blue square is slightly larger than the 100 mm red one.
constexpr double largeSquareMm = 4 * mmPerInch;  // 4 in
constexpr double titleCapitalMm = 4.5, textCapitalMm = 2.6;
// Colours that nothing else on the map uses, so that each square is found
// at a glance, and by a program that measures it.
const QColor smallSquareColour(0xC0, 0x00, 0x00);
const QColor largeSquareColour(0x00, 0x00, 0xC0);
const QColor gridColour(0x1F, 0x6F, 0x3F);
const QColor skippedColour(0xC8, 0xC8, 0xC8);

// A tile's own part: up to the trim lines on its right and lower sides.
PatternRect ownPart(const PatternTiling& tiling, const PatternTile& tile) {
    // A tile's area includes its overlap with its neighbours. Cutting it back at the trim lines
    // lets the cells on the map meet without overlapping. The last column and last row keep their
    // full extent.
    PatternRect own = tile.area;
    if (tile.column + 1 < tiling.columns()) own.right = tiling.trimLine(tile, TileSide::Right);
    if (tile.row + 1 < tiling.rows()) own.bottom = tiling.trimLine(tile, TileSide::Bottom);
    return own;
}

class AssemblyMapPage {
    Q_DECLARE_TR_FUNCTIONS(AssemblyMap)

public:
    // text_ is built from k_, so k_ must stay declared before it among the fields.
    AssemblyMapPage(QPainter& painter, const CuttingPattern& pattern, const PatternTiling& tiling,
                    const QPageLayout& layout, int pageCount)
        : painter_(painter),
          pattern_(pattern),
          tiling_(tiling),
          layout_(layout),
          pageCount_(pageCount),
          k_(devicePixelsPerMm(*painter.device())),
          page_(printableAreaMm(layout)),
          text_(*painter.device(), textCapitalMm * k_) {}

    // Draws the heading; returns where below it the rest may begin (mm).
    double drawHeading() const;
    void drawGrid(const QRectF& area, const CuttingPatternPainter& patternPainter) const;
    // The 4 inch square and the 10 cm one share their lower left corner,
    // `corner`, where a ruler's zero goes.
    void drawTestSquares(QPointF corner, double roomBeside) const;

    double pageWidth() const { return page_.width(); }
    double pageHeight() const { return page_.height(); }
    // 1.9 × 2.6 = 4.94 mm from one text line to the next.
    static constexpr double lineHeight = 1.9 * textCapitalMm;

private:
    QStringList assemblySentences() const;

    QPainter& painter_;
    const CuttingPattern& pattern_;
    const PatternTiling& tiling_;
    const QPageLayout& layout_;
    const int pageCount_;
    const double k_;
    const QRectF page_;
    const PatternTextStyle text_;
};

QStringList AssemblyMapPage::assemblySentences() const {
    const std::size_t skipped = tiling_.tiles().size() - tiling_.printedCount();
    // pageCount_ counts the map itself, so 13 pages in all reads as 12 pages after this map.
    QStringList sentences{
        tr("Seam allowance %1 cm, hem allowance %2 cm. After this map, %3 pages on %4 paper make the pattern "
           "at true size, %5 columns by %6 rows; neighbouring pages overlap by %7 mm.")
            .arg(patternSeamAllowanceText(pattern_), patternHemAllowanceText(pattern_))
            .arg(pageCount_ - 1)
            .arg(paperName(layout_))
            .arg(tiling_.columns())
            .arg(tiling_.rows())
            .arg(tiling_.overlapMm()),
        tr("Cut each page along its dashed trim lines at the left and top, lay it over its neighbours "
           "with crosses on crosses, and tape it."),
        skipped == 0 ? tr("Every page of the grid holds part of a piece.")
                     : tr("The %1 grey, crossed-out pages hold nothing to cut and are not printed.").arg(skipped)};
    // Laid out on the builder's roll: what to buy, first.
    if (pattern_.rollWidthCm > 0)
        sentences.prepend(tr("Cloth: %1 m of a %2 cm roll (%3 % used).")
                              .arg(QString::number(rollLengthCm(pattern_) / 100.0, 'f', 2))
                              .arg(pattern_.rollWidthCm)
                              .arg(percentOfRollUsed(pattern_)));
    return sentences;
}

double AssemblyMapPage::drawHeading() const {
    painter_.setPen(Qt::black);
    double y = titleCapitalMm;
    PatternTextStyle(*painter_.device(), titleCapitalMm * k_, true)
        .draw(painter_, QPointF(0, y * k_), tr("%1: assembly map").arg(cuttingPatternTitle(pattern_)));
    y += 1.2 * lineHeight;
    // The sentences are split into one word list so fitLines wraps them as a single paragraph to
    // the printable width.
    for (const QString& line : fitLines(assemblySentences().join(' ').split(' '), " ", pageWidth() * k_, text_)) {
        y += lineHeight;
        text_.draw(painter_, QPointF(0, y * k_), line);
    }
    // One blank line height below the last text line separates the heading from what follows.
    return y + lineHeight;
}

// The whole grid at the largest scale that fits `area`.
void AssemblyMapPage::drawGrid(const QRectF& area, const CuttingPatternPainter& patternPainter) const {
    // Neighbouring tiles start one tile size minus the overlap apart. For example, 3 columns of
    // 200 mm tiles overlapping by 10 mm span 3 × 190 + 10 = 580 mm.
    const double step = tiling_.tileWidthMm() - tiling_.overlapMm(),
                 rise = tiling_.tileHeightMm() - tiling_.overlapMm();
    const double gridW = tiling_.columns() * step + tiling_.overlapMm();
    const double gridH = tiling_.rows() * rise + tiling_.overlapMm();
    // Taking the smaller ratio keeps the whole grid inside the area in both directions.
    const double scale = std::min(area.width() / gridW, area.height() / gridH);
    // The pattern point at x 0 and the cloth's length is mapped to the area's top left. The drawn
    // extent then runs from gridTop - gridH to gridTop.
    const double gridTop = pattern_.clothLengthMm;
    const QTransform toDevice = patternToPage(k_, scale, {0, gridTop}, area.topLeft());
    painter_.setPen(Qt::NoPen);
    // Skipped tiles are filled first so that the pattern and grid lines are drawn over the grey.
    painter_.setBrush(skippedColour);
    for (const PatternTile& tile : tiling_.tiles())
        if (!tile.printed()) painter_.drawRect(deviceRect(toDevice, ownPart(tiling_, tile)));
    patternPainter.draw(painter_, toDevice, {0, gridTop - gridH, gridW, gridTop},
                        PatternLineStyle{0.15, 0.08, 1.2, 0.6});
    const QPen gridPen(gridColour, 0.2 * k_);
    const QPen crossedOut(gridColour, 0.1 * k_);
    // Labels are at most 2.2 mm high, shrunk to a sixth of the cell's width or a quarter of its
    // height on paper when cells are small.
    const PatternTextStyle cellLabel(*painter_.device(), std::min({2.2, step * scale / 6, rise * scale / 4}) * k_);
    painter_.setBrush(Qt::NoBrush);
    for (const PatternTile& tile : tiling_.tiles()) {
        const QRectF cell = deviceRect(toDevice, ownPart(tiling_, tile));
        painter_.setPen(gridPen);
        painter_.drawRect(cell);
        if (!tile.printed()) {
            painter_.setPen(crossedOut);
            painter_.drawLine(cell.topLeft(), cell.bottomRight());
            painter_.drawLine(cell.topRight(), cell.bottomLeft());
        }
        painter_.setPen(gridColour);
        cellLabel.drawCentred(painter_, cell.center(), QString::fromStdString(tile.label));
    }
}

void AssemblyMapPage::drawTestSquares(QPointF corner, double roomBeside) const {
    const QPen large(largeSquareColour, 0.25 * k_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QPen small(smallSquareColour, 0.25 * k_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(large);
    // Both squares are drawn upward and rightward from the shared corner, so their lower left
    // corners coincide.
    painter_.drawRect(
        QRectF(corner.x() * k_, (corner.y() - largeSquareMm) * k_, largeSquareMm * k_, largeSquareMm * k_));
    painter_.setPen(small);
    painter_.drawRect(
        QRectF(corner.x() * k_, (corner.y() - smallSquareMm) * k_, smallSquareMm * k_, smallSquareMm * k_));
    // Each label sits one line height above or below the small square's middle.
    const QPointF middle(corner.x() + smallSquareMm / 2, corner.y() - smallSquareMm / 2);
    painter_.setPen(smallSquareColour);
    text_.drawCentred(painter_, QPointF(middle.x(), middle.y() - lineHeight) * k_, tr("10 cm x 10 cm (red)"));
    painter_.setPen(largeSquareColour);
    text_.drawCentred(painter_, QPointF(middle.x(), middle.y() + lineHeight) * k_, tr("4 in x 4 in (blue)"));
    // Above the squares, in as many lines as the room beside the map needs.
    painter_.setPen(Qt::black);
    const QStringList measure = fitLines(measureSquaresLine().split(' '), " ", roomBeside * k_, text_);
    // The first line is raised by all lines but one, so the last line ends 0.8 line height above
    // the large square. For example, two lines start 101.6 + 3.95 + 4.94 mm above the corner.
    double lineY = corner.y() - largeSquareMm - 0.8 * lineHeight - (measure.size() - 1) * lineHeight;
    for (const QString& line : measure) {
        text_.draw(painter_, QPointF(corner.x() * k_, lineY * k_), line);
        lineY += lineHeight;
    }
}

}  // namespace

QString measureSquaresLine() {
    return QCoreApplication::translate(
        "AssemblyMap", "Measure the squares: if they are not exactly 10 cm and 4 in, print at 100 % / actual size");
}

void drawAssemblyMap(QPainter& painter, const CuttingPattern& pattern, const PatternTiling& tiling,
                     const QPageLayout& layout, int pageCount, const CuttingPatternPainter& patternPainter) {
    // Saving and restoring keeps the render hints, pens and brushes set here from reaching the
    // caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const AssemblyMapPage map(painter, pattern, tiling, layout, pageCount);
    const double y = map.drawHeading();
    // The test squares below the map on a page taller than wide, beside it
    // on a wide one.
    const double pageW = map.pageWidth(), pageH = map.pageHeight(), lineHeight = AssemblyMapPage::lineHeight;
    // 101.6 + 2 = 103.6 mm reserved for the squares.
    const double squaresBlock = largeSquareMm + 2;
    // Squares go below when the height left under the heading is at least the page width. For
    // example, a 190 × 277 mm area with the heading ending at 40 mm leaves 237 ≥ 190.
    const bool squaresBelow = pageH - y >= pageW;
    // Below, the map loses the squares' block plus two lines for the measuring text. Beside, it
    // loses the block plus a 4 mm gap.
    const QRectF mapArea = squaresBelow ? QRectF(0, y, pageW, pageH - y - squaresBlock - 2 * lineHeight)
                                        : QRectF(0, y, pageW - squaresBlock - 4, pageH - y);
    // Beside the map, the large square's right edge meets the page's right edge.
    const QPointF corner = squaresBelow ? QPointF(0, pageH) : QPointF(pageW - largeSquareMm, pageH);
    map.drawGrid(mapArea, patternPainter);
    // Beside the map, the measuring text may only be as wide as the large square, 101.6 mm.
    map.drawTestSquares(corner, squaresBelow ? pageW : pageW - corner.x());
    painter.restore();
}

}  // namespace tarvel
