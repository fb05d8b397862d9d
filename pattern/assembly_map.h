#pragma once
// The first page of the tiled pattern: how the pages go together. A heading
// with the pattern's title and how to assemble it, the whole grid of pages
// over the reduced pattern (the pages not printed greyed and crossed out),
// and two test squares to check the print's scale with a ruler.

#include <QPageLayout>
#include <QString>

#include "cutting_pattern.h"
#include "pattern_painter.h"
#include "pattern_tiles.h"

class QPainter;

namespace tarvel {

// "Measure the squares: if they are not exactly 10 cm and 4 in, print at
// 100 % / actual size"
QString measureSquaresLine();

// Draws the map onto a page of `layout`, the painter's origin at the
// printable area's top left corner; `pageCount` counts the map too.
void drawAssemblyMap(QPainter& painter, const CuttingPattern& pattern, const PatternTiling& tiling,
                     const QPageLayout& layout, int pageCount, const CuttingPatternPainter& patternPainter);

}  // namespace tarvel
