/*
 * Builds the pages' font for a wanted capital height on a given device and measures text with it.
 * The height is turned into a point size through a ratio of capital height to em that is measured
 * once. Widths are sums of per-character advances cached in the style.
 */
#include "pattern_text_style.h"

#include <QPaintDevice>
#include <QPainter>

#include "page_font.h"

namespace tarvel {

namespace {

QFont patternFace(bool bold) {
    QFont font(pageFontFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    return font;
}

// A capital letter's height as a share of the font's size, measured once.
double measuredCapitalHeightPerEm(bool bold) {
    auto measure = [](bool b) {
        QFont font = patternFace(b);
        font.setPixelSize(1000);
        const double capital = QFontMetricsF(font).capHeight();
        // Measured at 1000 px so the ratio keeps its precision; a face that reports no capital
        // height falls back to 0.72 of the em.
        return capital > 0 ? capital / 1000 : 0.72;
    };
    static const double regular = measure(false), heavy = measure(true);
    return bold ? heavy : regular;
}

QFont sizedFace(const QPaintDevice& device, double capitalHeightPx, bool bold) {
    QFont font = patternFace(bold);
    // Points, not whole pixels: small type on the map keeps its size.
    font.setPointSizeF(capitalHeightPx / measuredCapitalHeightPerEm(bold) * 72.0 / device.logicalDpiY());
    return font;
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
    // The baseline sits half a capital height below the centre, so the capitals, not the
    // descenders, are centred vertically.
    draw(painter, QPointF(centre.x() - width(text) / 2, centre.y() + capital_ / 2), text);
}

}  // namespace tarvel
