#pragma once
// The type of the printed pattern's pages: the pages' face (page_font.h) at
// one size on one device.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

class QPainter;
class QPaintDevice;

namespace tarvel {

// Device pixels per millimetre of paper.
double devicePixelsPerMm(const QPaintDevice& device);

// Capital letters `capitalHeightPx` device pixels tall. Widths are the sums
// of the letters' advances, measured once each: a page of a thousand-page
// pattern does not lay its words out twice.
class PatternTextStyle {
public:
    PatternTextStyle(const QPaintDevice& device, double capitalHeightPx, bool bold = false);

    double width(const QString& text) const;

    // One line from its baseline's left end, or centred on `centre` both ways.
    void draw(QPainter& painter, QPointF baselineStart, const QString& text) const;
    void drawCentred(QPainter& painter, QPointF centre, const QString& text) const;

private:
    QFont font_;
    QFontMetricsF metrics_;
    double capital_;
    mutable QHash<char16_t, double> advances_;
};

}  // namespace tarvel
