#include "tiled_pattern.h"

#include <QFileDevice>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "atomic_file.h"
#include "paper.h"
#include "pattern_painter.h"
#include "pdf_document.h"

namespace tarvel {

namespace {

constexpr double mmPerInch = 25.4;
constexpr double mmPerPoint = mmPerInch / 72;
constexpr double smallSquareMm = 100;            // 10 cm
constexpr double largeSquareMm = 4 * mmPerInch;  // 4 in
// Colours that nothing else on the map uses, so that each square is found
// at a glance, and by a program that measures it.
const QColor smallSquareColour(0xC0, 0x00, 0x00);
const QColor largeSquareColour(0x00, 0x00, 0xC0);
const QColor gridColour(0x1F, 0x6F, 0x3F);
const QColor skippedColour(0xC8, 0xC8, 0xC8);
const QColor stripColour(0xEE, 0xEE, 0xEE);
const QColor bigLabelColour(0xD8, 0xD8, 0xD8);
const QColor noteColour(0x70, 0x70, 0x70);

QString heightText(const CuttingPattern& pattern) {
    return QString::fromStdString(displayText(pattern.panelAHeightCm, DisplayPattern::Whole));
}

QString allowanceText(const CuttingPattern& pattern) {
    return QString::fromStdString(displayText(pattern.seamAllowanceMm / 10.0, DisplayPattern::OneDecimal));
}

// Pattern millimetres, y up, to device pixels on a page whose printable
// area's top left corner is the painter's origin: `scale` millimetres of
// paper per millimetre of pattern, the pattern point `topLeft` at `at` (mm).
QTransform patternToPage(double pxPerMm, double scale, PatternPoint topLeft, QPointF at) {
    const double k = pxPerMm * scale;
    return QTransform(k, 0, 0, -k, (at.x() - topLeft.x * scale) * pxPerMm, (at.y() + topLeft.y * scale) * pxPerMm);
}

// A tile's own part: up to the trim lines on its right and lower sides.
PatternRect ownPart(const PatternTiling& tiling, const PatternTile& tile) {
    PatternRect own = tile.area;
    if (tile.column + 1 < tiling.columns()) own.right = tiling.trimLine(tile, TileSide::Right);
    if (tile.row + 1 < tiling.rows()) own.bottom = tiling.trimLine(tile, TileSide::Bottom);
    return own;
}

QRectF deviceRect(const QTransform& toDevice, const PatternRect& r) {
    return toDevice.mapRect(QRectF(QPointF(r.left, r.bottom), QPointF(r.right, r.top)));
}

// Lines of at most `width` pixels from `parts` joined by `separator`.
QStringList fitLines(const QStringList& parts, const QString& separator, double width, const PatternTextStyle& style) {
    QStringList lines;
    QString line;
    for (const QString& part : parts) {
        const QString longer = line.isEmpty() ? part : line + separator + part;
        if (!line.isEmpty() && style.width(longer) > width) {
            lines << line + separator.trimmed();
            line = part;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// A small arrow pointing across `side`, its tip at `tip`.
void drawArrow(QPainter& painter, QPointF tip, TileSide side, double size) {
    QPointF along, across;
    switch (side) {
    case TileSide::Top: along = {0, -1}; break;
    case TileSide::Right: along = {1, 0}; break;
    case TileSide::Bottom: along = {0, 1}; break;
    case TileSide::Left: along = {-1, 0}; break;
    }
    across = {-along.y(), along.x()};
    const QPointF base = tip - along * size;
    painter.drawPolygon(QPolygonF{tip, base + across * (size / 2), base - across * (size / 2)});
}

}  // namespace

QPageLayout tiledPageLayout(const TiledPaper& paper) {
    const QPageLayout layout(QPageSize(paper.size == Paper::A4 ? QPageSize::A4 : QPageSize::Letter),
                             paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                             QPageLayout::Point);
    return withTiledPageMargins(layout);
}

QPageLayout withTiledPageMargins(const QPageLayout& layout) {
    // Qt lays a page out in whole points: a margin of 10 mm (28.35 pt)
    // would become 28 pt, 9.9 mm. The first whole point over 10 mm it is.
    const double least = std::ceil(tiledPageMarginMm * 72 / 25.4);
    QPageLayout raised = layout;
    raised.setUnits(QPageLayout::Point);
    const QMarginsF m = raised.margins();
    raised.setMinimumMargins(QMarginsF());
    raised.setMargins(QMarginsF(std::max(m.left(), least), std::max(m.top(), least), std::max(m.right(), least),
                                std::max(m.bottom(), least)));
    return raised;
}

QRectF printableAreaMm(const QPageLayout& layout) {
    // In the whole points the page is laid out in, not the paper's
    // millimetres: A4 is 595 pt, 209.9 mm, on the page.
    const QRect points = layout.paintRectPoints();
    return QRectF(points.x() * mmPerPoint, points.y() * mmPerPoint, points.width() * mmPerPoint,
                  points.height() * mmPerPoint);
}

PatternTiling tilePatternForPage(const CuttingPattern& pattern, const QPageLayout& layout) {
    const QRectF printable = printableAreaMm(layout);
    return tileCuttingPattern(pattern, printable.width(), printable.height());
}

QString tiledPatternTitle(const CuttingPattern& pattern) {
    return "Tarvel cutting pattern, panel A height " + heightText(pattern) + " cm";
}

// The type on a tile's page, made once for the device the pages go to.
struct TiledPatternPages::TileType {
    TileType(const QPaintDevice& device, double tileWidthMm)
        : dotsPerInch(device.logicalDpiY()),
          label(device, std::min(30.0, tileWidthMm / 6) * devicePixelsPerMm(device), true),
          neighbour(device, neighbourCapitalMm * devicePixelsPerMm(device), true),
          note(device, noteCapitalMm * devicePixelsPerMm(device)) {}

    static constexpr double neighbourCapitalMm = 3.5;
    static constexpr double noteCapitalMm = 2.5;
    int dotsPerInch;
    PatternTextStyle label, neighbour, note;
};

TiledPatternPages::TiledPatternPages(const CuttingPattern& pattern, const QPageLayout& layout)
    : pattern_(pattern), layout_(layout), tiling_(tilePatternForPage(pattern, layout)), patternPainter_(pattern) {
    printed_.reserve(tiling_.printedCount());
    for (const PatternTile& tile : tiling_.tiles())
        if (tile.printed()) printed_.push_back(&tile);
}

void TiledPatternPages::drawPage(QPainter& painter, int page) const {
    if (page == 0) drawMap(painter);
    else drawTile(painter, page);
}

TiledPatternPages::~TiledPatternPages() = default;

void TiledPatternPages::drawTile(QPainter& painter, int page) const {
    const PatternTile& tile = tileOnPage(page);
    const double k = devicePixelsPerMm(*painter.device());
    if (!type_ || type_->dotsPerInch != painter.device()->logicalDpiY())
        type_ = std::make_unique<TileType>(*painter.device(), tiling_.tileWidthMm());
    const double w = tiling_.tileWidthMm(), h = tiling_.tileHeightMm(), overlap = tiling_.overlapMm();
    const QTransform toDevice = patternToPage(k, 1, {tile.area.left, tile.area.top}, {0, 0});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Under the pattern: the page's label, large and pale, and the strips
    // this page shares with printed neighbours.
    painter.setPen(bigLabelColour);
    type_->label.drawCentred(painter, QPointF(w / 2, h / 2) * k, QString::fromStdString(tile.label));
    painter.setPen(Qt::NoPen);
    painter.setBrush(stripColour);
    for (TileSide side : tileSides)
        if (tiling_.printedNeighbour(tile, side))
            painter.drawRect(deviceRect(toDevice, tiling_.overlapStrip(tile, side)));

    patternPainter_.draw(painter, toDevice, tile.area, PatternLineStyle{});

    // The trim lines and registration crosses in each shared strip, and
    // the neighbour's label beside it.
    QPen trim(Qt::black, 0.2 * k, Qt::CustomDashLine, Qt::FlatCap);
    trim.setDashPattern({2 / 0.2, 1 / 0.2});
    const QPen cross(Qt::black, 0.2 * k, Qt::SolidLine, Qt::FlatCap);
    const double labelCapital = TileType::neighbourCapitalMm;
    for (TileSide side : tileSides) {
        const PatternTile* neighbour = tiling_.printedNeighbour(tile, side);
        if (!neighbour) continue;
        const double line = tiling_.trimLine(tile, side);
        painter.setPen(trim);
        if (side == TileSide::Left || side == TileSide::Right)
            painter.drawLine(toDevice.map(QPointF(line, tile.area.bottom)), toDevice.map(QPointF(line, tile.area.top)));
        else
            painter.drawLine(toDevice.map(QPointF(tile.area.left, line)), toDevice.map(QPointF(tile.area.right, line)));
        painter.setPen(cross);
        for (const RegistrationCross& c : tiling_.registrationCrosses(tile, side)) {
            const QPointF at = toDevice.map(QPointF(c.centre.x, c.centre.y));
            const double arm = c.armMm * k;
            painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
            painter.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
        }
        // Beside the strip, at the middle of the edge: an arrow and the label.
        const double gap = overlap + 2 + labelCapital;
        QPointF tip;
        switch (side) {
        case TileSide::Top: tip = {w / 2, overlap + 2}; break;
        case TileSide::Right: tip = {w - overlap - 2, h / 2 - 2 * labelCapital}; break;
        case TileSide::Bottom: tip = {w / 2, h - overlap - 2}; break;
        case TileSide::Left: tip = {overlap + 2, h / 2 - 2 * labelCapital}; break;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(noteColour);
        drawArrow(painter, tip * k, side, labelCapital * k);
        painter.setPen(noteColour);
        const QString label = QString::fromStdString(neighbour->label);
        const double labelWidth = type_->neighbour.width(label) / k;
        QPointF centre;
        switch (side) {
        case TileSide::Top: centre = {w / 2, gap + labelCapital}; break;
        case TileSide::Bottom: centre = {w / 2, h - gap - labelCapital}; break;
        case TileSide::Right: centre = {w - gap - labelWidth / 2 + labelCapital, h / 2}; break;
        case TileSide::Left: centre = {gap + labelWidth / 2 - labelCapital, h / 2}; break;
        }
        type_->neighbour.drawCentred(painter, centre * k, label);
    }

    // What the page is, in a corner clear of the strips and of the
    // pattern's own words.
    const double noteCapital = TileType::noteCapitalMm;
    const PatternTextStyle& note = type_->note;
    QStringList pieceNames;
    for (std::size_t i : tile.pieces) pieceNames << QString::fromStdString(pattern_.pieces[i].name);
    // Clear of the neighbours' labels at the middle of each edge.
    const double textWidth = (w / 2 - overlap - 16) * k;
    QStringList lines{
        QString("%1: page %2 of %3").arg(QString::fromStdString(tile.label)).arg(page + 1).arg(pageCount()),
        "Panel A height " + heightText(pattern_) + " cm, seam allowance " + allowanceText(pattern_) + " cm"};
    lines << fitLines(pieceNames, "; ", textWidth, note);
    double blockWidth = 0;
    for (const QString& line : lines) blockWidth = std::max(blockWidth, note.width(line) / k);
    const double lineHeight = 1.8 * noteCapital;
    const QSizeF block(blockWidth, (lines.size() - 1) * lineHeight + 1.5 * noteCapital);
    const QRectF placed = noteCorner(tile, block);
    painter.setPen(noteColour);
    double baseline = placed.top() + noteCapital;
    for (const QString& line : lines) {
        note.draw(painter, QPointF(placed.left() * k, baseline * k), line);
        baseline += lineHeight;
    }
    painter.restore();
}

QRectF TiledPatternPages::noteCorner(const PatternTile& tile, QSizeF block) const {
    const double w = tiling_.tileWidthMm(), h = tiling_.tileHeightMm(), inset = tiling_.overlapMm() + 4;
    // The pattern's words on this page, in page millimetres, as drawn at
    // most (the same generous reach the drawing culls with).
    std::vector<QRectF> words;
    auto addWords = [&](const PatternText& text) {
        const double halfWidth = 0.5 * text.height * double(text.text.size()), halfHeight = 0.75 * text.height;
        const QPointF centre(text.centre.x - tile.area.left, tile.area.top - text.centre.y);
        const QRectF box(centre - QPointF(halfWidth, halfHeight), centre + QPointF(halfWidth, halfHeight));
        if (box.intersects(QRectF(0, 0, w, h))) words.push_back(box);
    };
    for (const PatternPiece& piece : pattern_.pieces) {
        for (const PatternText& label : piece.labels) addWords(label);
        for (const EdgeLetter& letter : piece.edgeLetters) addWords(letter.text);
    }
    for (const PatternText& note : pattern_.notes) addWords(note);

    const QRectF corners[] = {
        {QPointF(inset, h - inset - block.height()), block},                      // lower left
        {QPointF(w - inset - block.width(), h - inset - block.height()), block},  // lower right
        {QPointF(inset, inset), block},                                           // upper left
        {QPointF(w - inset - block.width(), inset), block},                       // upper right
    };
    const QRectF* best = &corners[0];
    double bestCovered = HUGE_VAL;
    for (const QRectF& corner : corners) {
        double covered = 0;
        for (const QRectF& box : words) {
            const QRectF both = corner.intersected(box);
            covered += both.width() * both.height();
        }
        if (covered < bestCovered) bestCovered = covered, best = &corner;
    }
    return *best;
}

void TiledPatternPages::drawMap(QPainter& painter) const {
    const double k = devicePixelsPerMm(*painter.device());
    const QRectF printable = printableAreaMm(layout_);
    const double pageW = printable.width(), pageH = printable.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The heading.
    const double titleCapital = 4.5, textCapital = 2.6, lineHeight = 1.9 * textCapital;
    painter.setPen(Qt::black);
    double y = titleCapital;
    PatternTextStyle(*painter.device(), titleCapital * k, true)
        .draw(painter, QPointF(0, y * k), tiledPatternTitle(pattern_) + ": assembly map");
    const PatternTextStyle text(*painter.device(), textCapital * k);
    const std::size_t skipped = tiling_.tiles().size() - tiling_.printedCount();
    const QStringList sentences{
        QString("Seam allowance %1 cm. After this map, %2 pages on %3 paper make the pattern at true size, %4 "
                "columns by %5 rows; neighbouring pages overlap by %6 mm.")
            .arg(allowanceText(pattern_))
            .arg(pageCount() - 1)
            .arg(paperName(layout_))
            .arg(tiling_.columns())
            .arg(tiling_.rows())
            .arg(tiling_.overlapMm()),
        "Cut each page along its dashed trim lines at the left and top, lay it over its neighbours with crosses "
        "on crosses, and tape it.",
        skipped == 0 ? QString("Every page of the grid holds part of a piece.")
                     : QString("The %1 grey, crossed-out pages hold nothing to cut and are not printed.").arg(skipped)};
    y += 1.2 * lineHeight;
    for (const QString& line : fitLines(sentences.join(' ').split(' '), " ", pageW * k, text)) {
        y += lineHeight;
        text.draw(painter, QPointF(0, y * k), line);
    }
    y += lineHeight;

    // The test squares: the 4 inch one and the 10 cm one share their lower
    // left corner, where a ruler's zero goes. Below the map on a page taller
    // than wide, beside it on a wide one.
    const double squaresBlock = largeSquareMm + 2;
    const bool squaresBelow = pageH - y >= pageW;
    const QRectF mapArea = squaresBelow ? QRectF(0, y, pageW, pageH - y - squaresBlock - 2 * lineHeight)
                                        : QRectF(0, y, pageW - squaresBlock - 4, pageH - y);
    const QPointF corner = squaresBelow ? QPointF(0, pageH) : QPointF(pageW - largeSquareMm, pageH);

    // The map: the whole grid at the largest scale that fits.
    const double gridW = tiling_.columns() * (tiling_.tileWidthMm() - tiling_.overlapMm()) + tiling_.overlapMm();
    const double gridH = tiling_.rows() * (tiling_.tileHeightMm() - tiling_.overlapMm()) + tiling_.overlapMm();
    const double scale = std::min(mapArea.width() / gridW, mapArea.height() / gridH);
    const double gridTop = pattern_.clothLengthMm;
    const QTransform toDevice = patternToPage(k, scale, {0, gridTop}, mapArea.topLeft());
    painter.setPen(Qt::NoPen);
    painter.setBrush(skippedColour);
    for (const PatternTile& tile : tiling_.tiles())
        if (!tile.printed()) painter.drawRect(deviceRect(toDevice, ownPart(tiling_, tile)));
    const PatternRect grid{0, gridTop - gridH, gridW, gridTop};
    patternPainter_.draw(painter, toDevice, grid, PatternLineStyle{0.15, 0.08, 1.2, 0.6});
    const QPen gridPen(gridColour, 0.2 * k);
    const QPen crossedOut(gridColour, 0.1 * k);
    const double cellW = (tiling_.tileWidthMm() - tiling_.overlapMm()) * scale;
    const double cellH = (tiling_.tileHeightMm() - tiling_.overlapMm()) * scale;
    const PatternTextStyle cellLabel(*painter.device(), std::min({2.2, cellW / 6, cellH / 4}) * k);
    painter.setBrush(Qt::NoBrush);
    for (const PatternTile& tile : tiling_.tiles()) {
        const QRectF cell = deviceRect(toDevice, ownPart(tiling_, tile));
        painter.setPen(gridPen);
        painter.drawRect(cell);
        if (!tile.printed()) {
            painter.setPen(crossedOut);
            painter.drawLine(cell.topLeft(), cell.bottomRight());
            painter.drawLine(cell.topRight(), cell.bottomLeft());
        }
        painter.setPen(gridColour);
        cellLabel.drawCentred(painter, cell.center(), QString::fromStdString(tile.label));
    }

    // The squares, and how to use them.
    const QPen large(largeSquareColour, 0.25 * k, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QPen small(smallSquareColour, 0.25 * k, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(large);
    painter.drawRect(QRectF(corner.x() * k, (corner.y() - largeSquareMm) * k, largeSquareMm * k, largeSquareMm * k));
    painter.setPen(small);
    painter.drawRect(QRectF(corner.x() * k, (corner.y() - smallSquareMm) * k, smallSquareMm * k, smallSquareMm * k));
    painter.setPen(smallSquareColour);
    text.drawCentred(painter, QPointF(corner.x() + smallSquareMm / 2, corner.y() - smallSquareMm / 2 - lineHeight) * k,
                     "10 cm x 10 cm (red)");
    painter.setPen(largeSquareColour);
    text.drawCentred(painter, QPointF(corner.x() + smallSquareMm / 2, corner.y() - smallSquareMm / 2 + lineHeight) * k,
                     "4 in x 4 in (blue)");
    // Above the squares, in as many lines as the room beside the map needs.
    painter.setPen(Qt::black);
    const double measureRoom = squaresBelow ? pageW : pageW - corner.x();
    const QStringList measure = fitLines(QString(measureSquaresLine).split(' '), " ", measureRoom * k, text);
    double lineY = corner.y() - largeSquareMm - 0.8 * lineHeight - (measure.size() - 1) * lineHeight;
    for (const QString& line : measure) {
        text.draw(painter, QPointF(corner.x() * k, lineY * k), line);
        lineY += lineHeight;
    }
    painter.restore();
}

bool drawTiledPattern(const CuttingPattern& pattern, QPagedPaintDevice& device, const PageProgress& progress) {
    const QPageLayout layout = withTiledPageMargins(device.pageLayout());
    if (!device.setPageLayout(layout)) return false;
    const TiledPatternPages pages(pattern, device.pageLayout());
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (int page = 0; page < pages.pageCount(); ++page) {
        if (page > 0 && !device.newPage()) return false;
        pages.drawPage(painter, page);
        if (progress && !progress(page + 1, pages.pageCount())) return false;
    }
    return painter.end();
}

bool writeTiledPatternPdf(const CuttingPattern& pattern, const TiledPaper& paper, QIODevice& device,
                          const PageProgress& progress) {
    QPdfWriter writer(&device);
    setUpPdfDocument(writer, tiledPatternTitle(pattern), tiledPageLayout(paper));
    writer.setCreator(QStringLiteral("Tarvel"));
    return drawTiledPattern(pattern, writer, progress);
}

TiledSaveOutcome saveTiledPattern(const QString& path, const CuttingPattern& pattern, const TiledPaper& paper,
                                  const PageProgress& progress) {
    TiledSaveOutcome outcome;
    outcome.reason = writeFileAtomically(path, [&](QIODevice& file) {
        return writeTiledPatternPdf(pattern, paper, file, [&](int done, int count) {
            if (progress && !progress(done, count)) outcome.cancelled = true;
            // Once the file has failed (a full disk) the rest would be lost.
            const auto* written = qobject_cast<const QFileDevice*>(&file);
            return !outcome.cancelled && (!written || written->error() == QFileDevice::NoError);
        });
    });
    if (outcome.cancelled) outcome.reason.reset();
    return outcome;
}

}  // namespace tarvel
