#pragma once
// The one painter of every window, on screen and in print. It works in
// pixels at 96 dpi (15 twips each); a printer scales the painter to its own
// resolution, so the page is drawn again from the table, not grabbed.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRectF>
#include <functional>
#include <vector>

#include "sheet_element.h"

class QPainter;

namespace tarvel {

constexpr double TwipsPerPixel = 15;

QColor toQColor(Colour colour);
// A box in twips as whole pixels, edges rounded separately.
QRect pixelRect(const QRect& twips);
QFont qtFont(const FontStyle& font);
// Decodes a picture off the UI thread, for the paint that will show it;
// painting a picture whose decoding has not started decodes it there.
void startDecodingPicture(const char* resourcePath);
// Maps the faces the tables name to installed ones with the same metrics.
void installFontSubstitutions();

struct WindowPicture {
    Colour background;
    QSize pixelSize;
    const std::vector<SheetElement>* elements;
    std::function<QString(const SheetElement&)> caption;
    const std::vector<CodeArc>* arcs;
    int arcPenWidth;
};

void paintWindow(QPainter& painter, const WindowPicture& window);

// The lines a label shows, laid out in its text area.
QStringList labelLines(const SheetElement& label, const QString& caption);

// One shown line of a label: its text and where its text box stands, in pixels.
struct PlacedLine {
    QString text;
    QRectF rect;
    double baseline;
};
// The lines of a label placed as they are painted, those below the box left out.
std::vector<PlacedLine> placedLabelLines(const SheetElement& label, const QString& caption);
// The label's text area in pixels: its box, inside the frame if it has one.
QRect labelTextArea(const SheetElement& label);

}  // namespace tarvel
