#include "tile_page.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "page_drawing.h"
#include "pattern_title.h"

namespace tarvel {

namespace {

const QColor stripColour(0xEE, 0xEE, 0xEE);
const QColor bigLabelColour(0xD8, 0xD8, 0xD8);
// Grey for what explains the page rather than being the pattern.
const QColor noteColour(0x70, 0x70, 0x70);

}  // namespace

// A side of a tile's page, in page millimetres (y down).
struct PageSide {
    TileSide side;
    double shareOfWidth, shareOfHeight;  // where the side's middle is
    QPointF outward;                     // across the side, towards the neighbour
    bool runsDown;                       // the left and right sides
};

namespace {

const PageSide pageSides[] = {
    {TileSide::Top, 0.5, 0, {0, -1}, false},
    {TileSide::Right, 1, 0.5, {1, 0}, true},
    {TileSide::Bottom, 0.5, 1, {0, 1}, false},
    {TileSide::Left, 0, 0.5, {-1, 0}, true},
};

// A small arrow pointing `outward`, its tip at `tip`.
void drawArrow(QPainter& painter, QPointF tip, QPointF outward, double size) {
    const QPointF across(-outward.y(), outward.x());
    const QPointF base = tip - outward * size;
    painter.drawPolygon(QPolygonF{tip, base + across * (size / 2), base - across * (size / 2)});
}

void drawRegistrationCross(QPainter& painter, QPointF at, double arm) {
    painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
    painter.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
}

}  // namespace

TilePageFonts::TilePageFonts(const QPaintDevice& device, double tileWidthMm)
    : dotsPerInch(device.logicalDpiY()),
      label(device, std::min(30.0, tileWidthMm / 6) * devicePixelsPerMm(device), true),
      neighbour(device, neighbourCapitalMm * devicePixelsPerMm(device), true),
      note(device, noteCapitalMm * devicePixelsPerMm(device)) {}

void TilePage::draw(QPainter& painter, const PatternTile& tile, int page, int pageCount) const {
    const QTransform toDevice =
        patternToPage(devicePixelsPerMm(*painter.device()), 1, {tile.area.left, tile.area.top}, {0, 0});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawUnderPattern(painter, tile, toDevice);
    patternPainter_.draw(painter, toDevice, tile.area, PatternLineStyle{});
    for (const PageSide& side : pageSides)
        if (tiling_.printedNeighbour(tile, side.side)) drawSharedSide(painter, tile, side, toDevice);
    drawNote(painter, tile, page, pageCount);
    painter.restore();
}

// The page's label, large and pale, and the strips this page shares with
// printed neighbours.
void TilePage::drawUnderPattern(QPainter& painter, const PatternTile& tile, const QTransform& toDevice) const {
    const double k = devicePixelsPerMm(*painter.device());
    const double w = tiling_.tileWidthMm(), h = tiling_.tileHeightMm();
    painter.setPen(bigLabelColour);
    fonts_.label.drawCentred(painter, QPointF(w / 2, h / 2) * k, QString::fromStdString(tile.label));
    painter.setPen(Qt::NoPen);
    painter.setBrush(stripColour);
    for (const PageSide& side : pageSides)
        if (tiling_.printedNeighbour(tile, side.side))
            painter.drawRect(deviceRect(toDevice, tiling_.overlapStrip(tile, side.side)));
}

// The trim line and registration crosses in the strip, and the neighbour's
// label beside it.
void TilePage::drawSharedSide(QPainter& painter, const PatternTile& tile, const PageSide& side,
                              const QTransform& toDevice) const {
    const double k = devicePixelsPerMm(*painter.device());
    QPen trim(Qt::black, 0.2 * k, Qt::CustomDashLine, Qt::FlatCap);
    trim.setDashPattern({2 / 0.2, 1 / 0.2});
    const QPen cross(Qt::black, 0.2 * k, Qt::SolidLine, Qt::FlatCap);
    const double line = tiling_.trimLine(tile, side.side);
    painter.setPen(trim);
    if (side.runsDown)
        painter.drawLine(toDevice.map(QPointF(line, tile.area.bottom)), toDevice.map(QPointF(line, tile.area.top)));
    else painter.drawLine(toDevice.map(QPointF(tile.area.left, line)), toDevice.map(QPointF(tile.area.right, line)));
    painter.setPen(cross);
    for (const RegistrationCross& c : tiling_.registrationCrosses(tile, side.side))
        drawRegistrationCross(painter, toDevice.map(QPointF(c.centre.x, c.centre.y)), c.armMm * k);
    drawNeighbourLabel(painter, *tiling_.printedNeighbour(tile, side.side), side);
}

// Beside the strip, at the middle of the side: an arrow and the label; on
// the left and right, the arrow two capitals above the label's middle.
void TilePage::drawNeighbourLabel(QPainter& painter, const PatternTile& neighbour, const PageSide& side) const {
    const double k = devicePixelsPerMm(*painter.device());
    const double w = tiling_.tileWidthMm(), h = tiling_.tileHeightMm(), overlap = tiling_.overlapMm();
    const double capital = TilePageFonts::neighbourCapitalMm;
    const QPointF middle(w * side.shareOfWidth, h * side.shareOfHeight);
    QPointF tip = middle - side.outward * (overlap + 2);
    if (side.runsDown) tip.ry() -= 2 * capital;
    painter.setPen(Qt::NoPen);
    painter.setBrush(noteColour);
    drawArrow(painter, tip * k, side.outward, capital * k);

    painter.setPen(noteColour);
    const QString label = QString::fromStdString(neighbour.label);
    const double labelWidth = fonts_.neighbour.width(label) / k;
    // Past the strip by 2 mm and a capital. On the left and right the
    // label's width lies across the side, and with the arrow above it the
    // label comes a capital nearer the edge.
    QPointF centre = middle - side.outward * (overlap + 2 + capital);
    centre -= side.outward * (side.runsDown ? labelWidth / 2 : capital);
    if (side.runsDown) centre += side.outward * capital;
    fonts_.neighbour.drawCentred(painter, centre * k, label);
}

// What the page is, in a corner clear of the strips and of the pattern's
// own words.
void TilePage::drawNote(QPainter& painter, const PatternTile& tile, int page, int pageCount) const {
    const double k = devicePixelsPerMm(*painter.device());
    const double w = tiling_.tileWidthMm(), overlap = tiling_.overlapMm();
    const double noteCapital = TilePageFonts::noteCapitalMm;
    const PatternTextStyle& note = fonts_.note;
    QStringList pieceNames;
    for (std::size_t i : tile.pieces) pieceNames << QString::fromStdString(pattern_.pieces[i].name);
    // Clear of the neighbours' labels at the middle of each edge.
    const double textWidth = (w / 2 - overlap - 16) * k;
    QStringList lines{QCoreApplication::translate("TilePage", "%1: page %2 of %3")
                          .arg(QString::fromStdString(tile.label))
                          .arg(page + 1)
                          .arg(pageCount)};
    // Word by word, so that it keeps clear of the neighbours' labels too.
    const QString figures =
        QCoreApplication::translate("TilePage", "Panel A height %1 cm, seam allowance %2 cm, hem allowance %3 cm")
            .arg(patternHeightText(pattern_), patternSeamAllowanceText(pattern_), patternHemAllowanceText(pattern_));
    lines << fitLines(figures.split(' '), " ", textWidth, note);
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
}

QRectF TilePage::noteCorner(const PatternTile& tile, QSizeF block) const {
    const double w = tiling_.tileWidthMm(), h = tiling_.tileHeightMm(), inset = tiling_.overlapMm() + 4;
    // The pattern's words on this page, in page millimetres.
    std::vector<QRectF> words;
    forEachText(pattern_, [&](const PatternText& text) {
        TextExtent extent = textExtent(text, tileNoteClearance);
        if (text.quarterTurns % 2 != 0) std::swap(extent.halfWidth, extent.halfHeight);
        const QPointF centre(text.centre.x - tile.area.left, tile.area.top - text.centre.y);
        const QPointF half(extent.halfWidth, extent.halfHeight);
        const QRectF box(centre - half, centre + half);
        if (box.intersects(QRectF(0, 0, w, h))) words.push_back(box);
    });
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

}  // namespace tarvel
