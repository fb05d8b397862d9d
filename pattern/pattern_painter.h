#pragma once
// The cutting pattern drawn with a QPainter: the one drawing of the pattern
// that every page of the tiled pattern shows, at true size on a tile and
// reduced on the assembly map.

#include <QTransform>
#include <map>

#include "cutting_pattern.h"
#include "cutting_strokes.h"
#include "pattern_text_style.h"

class QPainter;

namespace tarvel {

// How thick the lines are on paper, whatever the scale.
struct PatternLineStyle {
    double outlineMm = 0.4;  // sewing and cutting lines
    double markMm = 0.25;    // nose band, darts, ties, notches
    double dashMm = 6;       // the cutting line's dashes and gaps
    double gapMm = 3;
};

// Draws a cutting pattern, keeping the text styles it has made.
class CuttingPatternPainter {
public:
    explicit CuttingPatternPainter(const CuttingPattern& pattern)
        : pattern_(pattern), cuttingStrokes_(cuttingStrokes(pattern)) {}

    // Draws the part of the pattern within `visible` (pattern millimetres),
    // mapped to the painter's device by `toDevice`, which keeps right angles
    // and one scale both ways; nothing outside it is drawn. The painter's
    // own transform must be the identity. With no seam allowance the one
    // line is drawn solid.
    void draw(QPainter& painter, const QTransform& toDevice, const PatternRect& visible,
              const PatternLineStyle& style) const;

private:
    void drawLines(QPainter& painter, const QTransform& toDevice, const PatternRect& visible,
                   const PatternLineStyle& style) const;
    void drawTexts(QPainter& painter, const QTransform& toDevice, const PatternRect& visible) const;
    const PatternTextStyle& textStyle(const QPaintDevice& device, double capitalHeightPx) const;

    const CuttingPattern& pattern_;
    // Each cut once: a cut two pieces share, drawn twice, would fill its own gaps.
    std::vector<CuttingStroke> cuttingStrokes_;
    mutable std::map<std::pair<int, long long>, PatternTextStyle> styles_;
};

}  // namespace tarvel
