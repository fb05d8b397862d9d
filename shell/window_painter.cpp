/*
 * Paints a window's content with a QPainter in 96-dpi pixels: the background, then the windowless
 * elements from the last table row to the first, then the picture boxes, then the arcs drawn by
 * code on top. Each element kind has a helper that converts its twips box through pixelRect, and
 * saves and restores the painter wherever it changes clip, hints or brush. paintPrintedPage wraps
 * the same drawing in a scale from 96 dpi to the device's logical dpi.
 */
#include "window_painter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "colour_scheme.h"
#include "label_layout.h"
#include "twips.h"
#include "window_content.h"

namespace tarvel {

namespace {

constexpr double Pi = 3.14159265358979323846;

void drawFrame(QPainter& painter, const QRect& r) {
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    // A cosmetic pen draws on the rectangle's edge plus one, so shrinking by one keeps the right
    // and bottom lines inside: a 100-pixel-wide box is framed in columns 0 to 99.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
}

void paintLabel(QPainter& painter, const SheetElement& e, const QString& caption) {
    const QRect box = pixelRect(e.box);
    // Only opaque labels fill their box; a transparent one shows what was painted under it.
    if (e.opaque) painter.fillRect(box, toQColor(e.backColour));
    if (e.frame) drawFrame(painter, box);

    painter.save();
    // IntersectClip narrows a clip already set, such as the page clip of paintPrintedPage, instead
    // of replacing it.
    painter.setClipRect(labelTextArea(e), Qt::IntersectClip);
    painter.setFont(labelFont(e));
    painter.setPen(toQColor(e.foreColour));
    for (const PlacedLine& line : placedLabelLines(e, caption))
        painter.drawText(QPointF(line.rect.left(), line.baseline), line.text);
    painter.restore();
}

void paintLine(QPainter& painter, const SheetElement& e) {
    QPen pen(toQColor(e.lineColour), e.lineWidth);
    pen.setCapStyle(e.lineWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(QPoint(toPixels(e.line.x1()), toPixels(e.line.y1())),
                     QPoint(toPixels(e.line.x2()), toPixels(e.line.y2())));
}

// A circle has the smaller side of its box as diameter, centred in the box.
QRectF shapeBox(const SheetElement& e) {
    QRectF r = pixelRect(e.box);
    if (e.shape != ShapeKind::Circle) return r;
    // Example: a 200 by 100 pixel box at the origin gives a circle of diameter 100 spanning x 50
    // to 150.
    const double d = std::min(r.width(), r.height());
    return QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
}

void paintShape(QPainter& painter, const SheetElement& e) {
    const QRectF r = shapeBox(e);
    auto draw = [&](const QRectF& outline) {
        if (e.shape == ShapeKind::Rectangle) painter.drawRect(outline);
        else painter.drawEllipse(outline);
    };
    painter.save();
    // Only ellipses and circles are antialiased, so rectangle edges stay on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, e.shape != ShapeKind::Rectangle);
    painter.setPen(Qt::NoPen);
    if (e.interiorOpaque) {
        painter.setBrush(toQColor(e.interiorColour));
        draw(r);
    }
    // The solid fill is drawn after the opaque interior, so it covers it when both are set.
    if (e.solidFill) {
        painter.setBrush(toQColor(e.fillColour));
        draw(r);
    }
    if (e.borderDrawn) {
        // The border lies inside the box.
        const double inset = e.borderWidth / 2.0;
        painter.setPen(QPen(toQColor(e.borderColour), e.borderWidth));
        painter.setBrush(Qt::NoBrush);
        draw(r.adjusted(inset, inset, -inset, -inset));
    }
    painter.restore();
}

void paintImage(QPainter& painter, const SheetElement& e, const PictureCache& pictures) {
    const QRect box = pixelRect(e.box);
    const QPixmap pixmap = pictures.picture(e.content.picture);
    // Stretched images fill the box; others are drawn at natural size from its top left, without a
    // clip.
    if (e.stretch) painter.drawPixmap(box, pixmap);
    else painter.drawPixmap(box.topLeft(), pixmap);
    if (e.frame) drawFrame(painter, box);
}

// A windowed picture box: its picture at natural size, cut at its edges.
void paintPictureBox(QPainter& painter, const SheetElement& e, const PictureCache& pictures) {
    const QRect box = pixelRect(e.box);
    // The picture is clipped one pixel inside the box, so the frame drawn last stays visible all
    // round.
    const QRect inside = box.adjusted(1, 1, -1, -1);
    painter.fillRect(box, toQColor(e.backColour));
    painter.save();
    painter.setClipRect(inside, Qt::IntersectClip);
    painter.drawPixmap(inside.topLeft(), pictures.picture(e.content.picture));
    painter.restore();
    drawFrame(painter, box);
}

void paintArcs(QPainter& painter, const std::vector<CodeArc>& arcs, int penWidth) {
    constexpr double degreesPerRadian = 180 / Pi;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(toQColor(WindowText), penWidth));
    painter.setBrush(Qt::NoBrush);
    for (const CodeArc& a : arcs) {
        // Counter-clockwise from the start angle to the end angle.
        double span = a.toAngle - a.fromAngle;
        while (span <= 0) span += 2 * Pi;
        const QRectF circle(a.centreX - a.radius, a.centreY - a.radius, 2 * a.radius, 2 * a.radius);
        // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock: π/2
        // radians is 90 degrees, or 1440 units.
        painter.drawArc(circle, qRound(a.fromAngle * degreesPerRadian * 16), qRound(span * degreesPerRadian * 16));
    }
    painter.restore();
}

}  // namespace

void paintWindow(QPainter& painter, const WindowContent& window) {
    // Fills the whole client area first, so transparent elements show the table's background.
    painter.fillRect(QRect(QPoint(0, 0), window.pixelSize()), toQColor(window.table().background));
    const std::vector<SheetElement>& elements = window.elements();
    // Goes from the last row to the first, so earlier rows are painted later and lie on top.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        switch (it->kind) {
        case Kind::Label: paintLabel(painter, *it, window.caption(*it)); break;
        case Kind::Line: paintLine(painter, *it); break;
        case Kind::Shape: paintShape(painter, *it); break;
        case Kind::Image: paintImage(painter, *it, window.pictures()); break;
        case Kind::PictureBox:
        case Kind::TextBox: break;  // windowed: above everything else
        }
    }
    // Picture boxes come after all windowless elements so that they lie above them, again with
    // earlier rows on top.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->kind == Kind::PictureBox) paintPictureBox(painter, *it, window.pictures());
    // Code arcs come last, over every element.
    paintArcs(painter, window.arcs(), window.table().codePenWidth);
}

void paintPrintedPage(QPainter& painter, const WindowContent& window) {
    painter.save();
    // Logical dpi over 96: a 600-dpi printer gives 6.25, so 96 pixels print as one inch.
    const double scale = painter.device()->logicalDpiX() / 96.0;
    painter.scale(scale, scale);
    // The clip is set after scaling, so it is in window pixels and cuts anything beyond the client
    // area.
    painter.setClipRect(QRect(QPoint(0, 0), window.pixelSize()));
    paintWindow(painter, window);
    painter.restore();
}

}  // namespace tarvel
