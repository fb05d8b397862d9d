#pragma once
// The cutting pattern drawn with a QPainter: the one drawing of the pattern
// that every page of the tiled pattern shows, at true size on a tile and
// reduced on the assembly map.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QTransform>
#include <map>

#include "cutting_pattern.h"
#include "pattern_tiles.h"

class QPainter;
class QPaintDevice;

namespace tarvel {

// How thick the lines are on paper, whatever the scale.
struct PatternLineStyle {
    double outlineMm = 0.4;  // sewing and cutting lines
    double markMm = 0.25;    // nose band, darts, ties, notches
    double dashMm = 6;       // the cutting line's dashes and gaps
    double gapMm = 3;
};

// Device pixels per millimetre of paper.
double devicePixelsPerMm(const QPaintDevice& device);

// The program's sans-serif face at one size on one device, whose capital
// letters stand `capitalHeightPx` device pixels tall. Widths are the sums
// of the letters' advances, measured once each: a page of a thousand-page
// pattern does not lay its words out twice.
class PatternTextStyle {
public:
    PatternTextStyle(const QPaintDevice& device, double capitalHeightPx, bool bold = false);

    const QFont& font() const { return font_; }
    double capitalHeight() const { return capital_; }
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

// Draws a cutting pattern, keeping the text styles it has made.
class CuttingPatternPainter {
public:
    explicit CuttingPatternPainter(const CuttingPattern& pattern) : pattern_(pattern) {}

    // Draws the part of the pattern within `visible` (pattern millimetres),
    // mapped to the painter's device by `toDevice`, which keeps right angles
    // and one scale both ways; nothing outside it is drawn. The painter's
    // own transform must be the identity. With no seam allowance the one
    // line is drawn solid.
    void draw(QPainter& painter, const QTransform& toDevice, const PatternRect& visible,
              const PatternLineStyle& style) const;

private:
    const PatternTextStyle& textStyle(const QPaintDevice& device, double capitalHeightPx) const;
    void drawText(QPainter& painter, const PatternText& text, const QTransform& toDevice, double scale) const;

    const CuttingPattern& pattern_;
    mutable std::map<std::pair<int, long long>, PatternTextStyle> styles_;
};

}  // namespace tarvel
