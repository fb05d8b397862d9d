/*
 * Paints a window from its element table with QPainter, in 96-dpi pixels of 15 twips each.
 * paintWindow walks the rows from last to first so the first row ends on top, draws picture boxes
 * in a second pass above the rest, skips text boxes and draws the code arcs last. Pictures are
 * decoded on worker threads by startDecodingPicture; a paint that needs one waits for its decode
 * and keeps the pixmap in QPixmapCache.
 */
#include "element_painter.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <cmath>
#include <future>
#include <map>
#include <string>

#include "label_layout.h"

namespace tarvel {

QColor toQColor(Colour colour) {
    if (colour & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (colour) {
        case WindowBackground: return palette.color(QPalette::Base);
        case WindowText: return palette.color(QPalette::Text);
        case ButtonFace: return palette.color(QPalette::Button);
        case ButtonText: return palette.color(QPalette::ButtonText);
        default: return palette.color(QPalette::WindowText);
        }
    }
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

namespace {

// Rounds to the nearest pixel: 8700 twips is 580 px, and 1687 twips (112.47) is 112.
int toPixels(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

std::map<std::string, std::shared_future<QImage>>& pictureDecodes() {
    static std::map<std::string, std::shared_future<QImage>> decodes;
    return decodes;
}

// On a cache miss, starts the decode if none is pending, blocks on its result, then drops the
// pending entry and caches the pixmap; a null path gives an empty pixmap, and a picture evicted
// from the cache is decoded again.
QPixmap pictureNamed(const char* path) {
    QPixmap pixmap;
    if (path && !QPixmapCache::find(path, &pixmap)) {
        startDecodingPicture(path);
        const auto decode = pictureDecodes().find(path);
        pixmap = QPixmap::fromImage(decode->second.get());
        pictureDecodes().erase(decode);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

void drawFrame(QPainter& painter, const QRect& r) {
    // A cosmetic pen (width 0) draws one pixel wide at any scale; shrinking the rect by one keeps
    // the right and bottom lines inside the box.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
}

void paintLabel(QPainter& painter, const SheetElement& e, const QString& caption) {
    const QRect box = pixelRect(e.box);
    if (e.opaque) painter.fillRect(box, toQColor(e.backColour));
    if (e.frame) drawFrame(painter, box);

    painter.save();
    // Text is cut at the text area, so a last line that only partly fits is shown clipped.
    painter.setClipRect(labelTextArea(e), Qt::IntersectClip);
    painter.setFont(qtFont(e.font.value_or(defaultDialogFont())));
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

void paintShape(QPainter& painter, const SheetElement& e) {
    QRectF r = pixelRect(e.box);
    // A circle uses the shorter side, centred: a 40 × 20 px box gives a 20 px circle 10 px in from
    // the left.
    if (e.shape == ShapeKind::Circle) {
        const double d = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    }
    // The border lies inside the box.
    const double inset = e.borderDrawn ? e.borderWidth / 2.0 : 0;
    // Qt strokes on the outline, half the pen on each side, so insetting by half the width keeps
    // the stroke within r: a 4 px border is inset 2 px.
    const QRectF outline = r.adjusted(inset, inset, -inset, -inset);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, e.shape != ShapeKind::Rectangle);
    painter.setPen(Qt::NoPen);
    auto fill = [&](const QColor& c) {
        painter.setBrush(c);
        if (e.shape == ShapeKind::Rectangle) painter.drawRect(r);
        else painter.drawEllipse(r);
    };
    // The interior colour is laid first and the fill colour over it, both on the full box, under
    // the border.
    if (e.interiorOpaque) fill(toQColor(e.interiorColour));
    if (e.solidFill) fill(toQColor(e.fillColour));
    if (e.borderDrawn) {
        painter.setPen(QPen(toQColor(e.borderColour), e.borderWidth));
        painter.setBrush(Qt::NoBrush);
        if (e.shape == ShapeKind::Rectangle) painter.drawRect(outline);
        else painter.drawEllipse(outline);
    }
    painter.restore();
}

void paintImage(QPainter& painter, const SheetElement& e) {
    const QRect box = pixelRect(e.box);
    const QPixmap pixmap = pictureNamed(e.content.picture);
    // Unstretched pictures are drawn at natural size from the box's top-left and are not clipped
    // to the box.
    if (e.stretch) painter.drawPixmap(box, pixmap);
    else painter.drawPixmap(box.topLeft(), pixmap);
    if (e.frame) drawFrame(painter, box);
}

// A windowed picture box: its picture at natural size, cut at its edges.
void paintPictureBox(QPainter& painter, const SheetElement& e) {
    const QRect box = pixelRect(e.box);
    const QRect inside = box.adjusted(1, 1, -1, -1);
    painter.fillRect(box, toQColor(e.backColour));
    painter.save();
    painter.setClipRect(inside, Qt::IntersectClip);
    painter.drawPixmap(inside.topLeft(), pictureNamed(e.content.picture));
    painter.restore();
    // The frame is drawn after the clipped picture so the picture never covers it.
    drawFrame(painter, box);
}

void paintArcs(QPainter& painter, const std::vector<CodeArc>& arcs, int penWidth) {
    constexpr double degreesPerRadian = 180 / 3.14159265358979323846;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(toQColor(WindowText), penWidth));
    painter.setBrush(Qt::NoBrush);
    for (const CodeArc& a : arcs) {
        // Counter-clockwise from the start angle to the end angle.
        double span = a.toAngle - a.fromAngle;
        while (span <= 0) span += 2 * 3.14159265358979323846;
        const QRectF circle(a.centreX - a.radius, a.centreY - a.radius, 2 * a.radius, 2 * a.radius);
        // Qt takes angles in sixteenths of a degree: π/2 radians is 90° and so 1440.
        painter.drawArc(circle, qRound(a.fromAngle * degreesPerRadian * 16), qRound(span * degreesPerRadian * 16));
    }
    painter.restore();
}

}  // namespace

QRect pixelRect(const QRect& twips) {
    const int left = toPixels(twips.x()), top = toPixels(twips.y());
    // Right and bottom are rounded from the far edges, so adjacent boxes meet without gaps: {8700,
    // 1680, 495, 255} gives x 580, y 112, width 33 (613 − 580), height 17.
    return QRect(left, top, toPixels(twips.x() + twips.width()) - left, toPixels(twips.y() + twips.height()) - top);
}

QFont qtFont(const FontStyle& style) {
    QFont font(style.face);
    // Point sizes of the tables are whole pixels at 96 dpi (9.75 pt = 13 px);
    // pixel sizes keep screen and page alike under the printer's scaling.
    font.setPixelSize(static_cast<int>(std::lround(style.points * 96 / 72)));
    font.setBold(style.bold);
    // Whole-pixel glyph advances, as the captions were fitted to their boxes.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void startDecodingPicture(const char* resourcePath) {
    // Does nothing for a null path or one whose decode is already pending; the shared future is
    // collected by pictureNamed.
    if (!resourcePath || pictureDecodes().count(resourcePath)) return;
    const QString path = QString::fromUtf8(resourcePath);
    pictureDecodes().emplace(resourcePath, std::async(std::launch::async, [path] { return QImage(path); }).share());
}

void installFontSubstitutions() {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

QRect labelTextArea(const SheetElement& label) {
    const QRect box = pixelRect(label.box);
    return label.frame ? box.adjusted(1, 1, -1, -1) : box;
}

QStringList labelLines(const SheetElement& label, const QString& caption) {
    const QFontMetricsF metrics(qtFont(label.font.value_or(defaultDialogFont())));
    return layoutLabelLines(caption, labelTextArea(label).width(), metrics);
}

std::vector<PlacedLine> placedLabelLines(const SheetElement& label, const QString& caption) {
    const QRect area = labelTextArea(label);
    const QFontMetricsF metrics(qtFont(label.font.value_or(defaultDialogFont())));
    std::vector<PlacedLine> placed;
    double y = area.top();
    for (const QString& line : layoutLabelLines(caption, area.width(), metrics)) {
        // QRect::bottom() is the last pixel row, so bottom()+1 is the box's lower edge; a line
        // starting above it is kept even if it runs past.
        if (y >= area.bottom() + 1) break;  // below the box: not drawn
        const double w = metrics.horizontalAdvance(line);
        double x = area.left();
        // With a 33 px area and a 20 px line, right alignment puts it at left + 13 and centring at
        // left + 6.5.
        if (label.align == Align::Right) x = area.left() + area.width() - w;
        else if (label.align == Align::Centre) x = area.left() + (area.width() - w) / 2;
        placed.push_back({line, QRectF(x, y, w, metrics.height()), y + metrics.ascent()});
        y += metrics.height();
    }
    return placed;
}

void paintWindow(QPainter& painter, const WindowPicture& window) {
    painter.fillRect(QRect(QPoint(0, 0), window.pixelSize), toQColor(window.background));
    const auto& elements = *window.elements;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        switch (it->kind) {
        case Kind::Label: paintLabel(painter, *it, window.caption(*it)); break;
        case Kind::Line: paintLine(painter, *it); break;
        case Kind::Shape: paintShape(painter, *it); break;
        case Kind::Image: paintImage(painter, *it); break;
        case Kind::PictureBox:
        case Kind::TextBox: break;  // windowed: above everything else
        }
    }
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->kind == Kind::PictureBox) paintPictureBox(painter, *it);
    if (window.arcs) paintArcs(painter, *window.arcs, window.arcPenWidth);
}

}  // namespace tarvel
