#include "pattern_painter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace tarvel {

namespace {

constexpr const char* patternFontFamily = "Liberation Sans";

QFont patternFace(bool bold) {
    QFont font(patternFontFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    return font;
}

// A capital letter's height as a share of the font's size, measured once.
double capitalHeightPerEm(bool bold) {
    auto measure = [](bool b) {
        QFont font = patternFace(b);
        font.setPixelSize(1000);
        const double capital = QFontMetricsF(font).capHeight();
        return capital > 0 ? capital / 1000 : 0.72;
    };
    static const double regular = measure(false), heavy = measure(true);
    return bold ? heavy : regular;
}

QFont sizedFace(const QPaintDevice& device, double capitalHeightPx, bool bold) {
    QFont font = patternFace(bold);
    // Points, not whole pixels: small type on the map keeps its size.
    font.setPointSizeF(capitalHeightPx / capitalHeightPerEm(bold) * 72.0 / device.logicalDpiY());
    return font;
}

QPolygonF devicePolygon(const std::vector<PatternPoint>& outline, const QTransform& toDevice) {
    QPolygonF polygon;
    polygon.reserve(int(outline.size()) + 1);
    for (const PatternPoint& p : outline) polygon << toDevice.map(QPointF(p.x, p.y));
    // Closed from the first vertex, so that on every page the dashes fall
    // on the same places of the pattern.
    if (!outline.empty()) polygon << polygon.front();
    return polygon;
}

// A line of pattern text reaches at most this far from its centre: wide
// enough for the widest letters.
bool textMayShow(const PatternText& text, const PatternRect& visible) {
    const double halfWidth = 0.5 * text.height * double(text.text.size()), halfHeight = text.height;
    return text.centre.x + halfWidth >= visible.left && text.centre.x - halfWidth <= visible.right &&
           text.centre.y + halfHeight >= visible.bottom && text.centre.y - halfHeight <= visible.top;
}

}  // namespace

double devicePixelsPerMm(const QPaintDevice& device) { return device.logicalDpiX() / 25.4; }

PatternTextStyle::PatternTextStyle(const QPaintDevice& device, double capitalHeightPx, bool bold)
    : font_(sizedFace(device, capitalHeightPx, bold)), metrics_(font_, &device), capital_(metrics_.capHeight()) {}

double PatternTextStyle::width(const QString& text) const {
    double width = 0;
    for (QChar c : text) {
        auto known = advances_.constFind(c.unicode());
        if (known == advances_.constEnd()) known = advances_.insert(c.unicode(), metrics_.horizontalAdvance(c));
        width += *known;
    }
    return width;
}

void PatternTextStyle::draw(QPainter& painter, QPointF baselineStart, const QString& text) const {
    painter.setFont(font_);
    painter.drawText(baselineStart, text);
}

void PatternTextStyle::drawCentred(QPainter& painter, QPointF centre, const QString& text) const {
    draw(painter, QPointF(centre.x() - width(text) / 2, centre.y() + capital_ / 2), text);
}

const PatternTextStyle& CuttingPatternPainter::textStyle(const QPaintDevice& device, double capitalHeightPx) const {
    // Sizes that differ by less than a hundredth of a pixel are one size.
    const std::pair<int, long long> key{device.logicalDpiY(), std::llround(capitalHeightPx * 100)};
    auto found = styles_.find(key);
    if (found == styles_.end()) found = styles_.emplace(key, PatternTextStyle(device, capitalHeightPx)).first;
    return found->second;
}

void CuttingPatternPainter::drawText(QPainter& painter, const PatternText& text, const QTransform& toDevice,
                                     double scale) const {
    const double capitalPx = text.height * scale;
    if (capitalPx <= 0) return;
    textStyle(*painter.device(), capitalPx)
        .drawCentred(painter, toDevice.map(QPointF(text.centre.x, text.centre.y)), QString::fromStdString(text.text));
}

void CuttingPatternPainter::draw(QPainter& painter, const QTransform& toDevice, const PatternRect& visible,
                                 const PatternLineStyle& style) const {
    const double pxPerMm = devicePixelsPerMm(*painter.device());
    const QRectF clip =
        toDevice.mapRect(QRectF(QPointF(visible.left, visible.bottom), QPointF(visible.right, visible.top)));
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);

    QPen outline(Qt::black, style.outlineMm * pxPerMm, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    outline.setMiterLimit(10);
    QPen cutting = outline;
    // Dashes are counted in line widths.
    cutting.setDashPattern({style.dashMm / style.outlineMm, style.gapMm / style.outlineMm});
    QPen mark(Qt::black, style.markMm * pxPerMm, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);

    for (const PatternPiece& piece : pattern_.pieces) {
        if (!polygonMeetsRect(piece.cuttingOutline, visible)) continue;
        // With no allowance the cutting line is the sewing line, drawn once.
        if (pattern_.seamAllowanceMm > 0) {
            painter.setPen(cutting);
            painter.drawPolyline(devicePolygon(piece.cuttingOutline, toDevice));
        }
        painter.setPen(outline);
        painter.drawPolyline(devicePolygon(piece.sewingOutline, toDevice));
        painter.setPen(mark);
        for (const PatternSegment& s : piece.marks)
            painter.drawLine(toDevice.map(QPointF(s.from.x, s.from.y)), toDevice.map(QPointF(s.to.x, s.to.y)));
    }

    // The transform keeps right angles and one scale both ways.
    const double scale = std::hypot(toDevice.m11(), toDevice.m12());
    painter.setPen(Qt::black);
    for (const PatternPiece& piece : pattern_.pieces) {
        for (const PatternText& label : piece.labels)
            if (textMayShow(label, visible)) drawText(painter, label, toDevice, scale);
        for (const EdgeLetter& letter : piece.edgeLetters)
            if (textMayShow(letter.text, visible)) drawText(painter, letter.text, toDevice, scale);
    }
    for (const PatternText& note : pattern_.notes)
        if (textMayShow(note, visible)) drawText(painter, note, toDevice, scale);
    painter.restore();
}

}  // namespace tarvel
