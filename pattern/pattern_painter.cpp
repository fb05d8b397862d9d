#include "pattern_painter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace tarvel {

namespace {

QPolygonF devicePolyline(const std::vector<PatternPoint>& points, const QTransform& toDevice) {
    QPolygonF polyline;
    polyline.reserve(int(points.size()) + 1);
    for (const PatternPoint& p : points) polyline << toDevice.map(QPointF(p.x, p.y));
    return polyline;
}

QPolygonF devicePolygon(const std::vector<PatternPoint>& outline, const QTransform& toDevice) {
    QPolygonF polygon = devicePolyline(outline, toDevice);
    if (!polygon.isEmpty()) polygon << polygon.front();
    return polygon;
}

}  // namespace

const PatternTextStyle& CuttingPatternPainter::textStyle(const QPaintDevice& device, double capitalHeightPx) const {
    // Sizes that differ by less than a hundredth of a pixel are one size.
    const std::pair<int, long long> key{device.logicalDpiY(), std::llround(capitalHeightPx * 100)};
    auto found = styles_.find(key);
    if (found == styles_.end()) found = styles_.emplace(key, PatternTextStyle(device, capitalHeightPx)).first;
    return found->second;
}

void CuttingPatternPainter::draw(QPainter& painter, const QTransform& toDevice, const PatternRect& visible,
                                 const PatternLineStyle& style) const {
    const QRectF clip =
        toDevice.mapRect(QRectF(QPointF(visible.left, visible.bottom), QPointF(visible.right, visible.top)));
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    drawLines(painter, toDevice, visible, style);
    drawTexts(painter, toDevice, visible);
    painter.restore();
}

void CuttingPatternPainter::drawLines(QPainter& painter, const QTransform& toDevice, const PatternRect& visible,
                                      const PatternLineStyle& style) const {
    const double pxPerMm = devicePixelsPerMm(*painter.device());
    QPen outline(Qt::black, style.outlineMm * pxPerMm, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    outline.setMiterLimit(10);
    QPen cutting = outline;
    // Dashes are counted in line widths.
    cutting.setDashPattern({style.dashMm / style.outlineMm, style.gapMm / style.outlineMm});
    const QPen mark(Qt::black, style.markMm * pxPerMm, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);

    // With no allowance the cutting line is the sewing line, drawn once. Each
    // stroke is drawn whole, from its start, so that on every page the
    // dashes fall on the same places of the pattern.
    if (pattern_.hasAllowance()) {
        painter.setPen(cutting);
        for (const CuttingStroke& stroke : cuttingStrokes_)
            if (polygonMeetsRect(stroke, visible)) painter.drawPolyline(devicePolyline(stroke, toDevice));
    }
    for (const PatternPiece& piece : pattern_.pieces) {
        if (!polygonMeetsRect(piece.cuttingOutline, visible)) continue;
        painter.setPen(outline);
        painter.drawPolyline(devicePolygon(piece.sewingOutline, toDevice));
        painter.setPen(mark);
        forEachMark(piece, [&](const PatternSegment& s) {
            painter.drawLine(toDevice.map(QPointF(s.from.x, s.from.y)), toDevice.map(QPointF(s.to.x, s.to.y)));
        });
    }
}

void CuttingPatternPainter::drawTexts(QPainter& painter, const QTransform& toDevice, const PatternRect& visible) const {
    // The transform keeps right angles and one scale both ways.
    const double scale = std::hypot(toDevice.m11(), toDevice.m12());
    painter.setPen(Qt::black);
    forEachText(pattern_, [&](const PatternText& text) {
        // Text that cannot reach into the visible part is not laid out.
        const double capitalPx = text.height * scale;
        if (!textBox(text, drawnTextAtMost).meets(visible) || capitalPx <= 0) return;
        const QPointF centre = toDevice.map(QPointF(text.centre.x, text.centre.y));
        const PatternTextStyle& style = textStyle(*painter.device(), capitalPx);
        if (text.quarterTurns % 2 == 0) {
            style.drawCentred(painter, centre, QString::fromStdString(text.text));
            return;
        }
        // Reading upward, on a piece laid out turned.
        painter.save();
        painter.translate(centre);
        painter.rotate(-90);
        style.drawCentred(painter, QPointF(0, 0), QString::fromStdString(text.text));
        painter.restore();
    });
}

}  // namespace tarvel
