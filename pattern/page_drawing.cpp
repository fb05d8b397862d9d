/*
 * Maps pattern millimetres to page pixels and wraps separated parts greedily into lines.
 */
#include "page_drawing.h"

namespace tarvel {

QTransform patternToPage(double pxPerMm, double scale, PatternPoint topLeft, QPointF at) {
    const double k = pxPerMm * scale;
    // y is negated because pattern y points up. Example: pxPerMm 10, scale 0.5, topLeft (100,200),
    // at (5,5) puts (100,200) at (50,50) px.
    return QTransform(k, 0, 0, -k, (at.x() - topLeft.x * scale) * pxPerMm, (at.y() + topLeft.y * scale) * pxPerMm);
}

QRectF deviceRect(const QTransform& toDevice, const PatternRect& r) {
    // mapRect returns the bounding box, so the y flip still gives a positive size.
    return toDevice.mapRect(QRectF(QPointF(r.left, r.bottom), QPointF(r.right, r.top)));
}

QStringList fitLines(const QStringList& parts, const QString& separator, double width, const PatternTextStyle& style) {
    QStringList lines;
    QString line;
    for (const QString& part : parts) {
        const QString longer = line.isEmpty() ? part : line + separator + part;
        // An empty line accepts any part, so a part that is too wide gets a line of its own.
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

}  // namespace tarvel
