#pragma once
// One tile's page of the tiled pattern: the tile at true size, the strips
// it shares with its printed neighbours (trim lines, registration crosses,
// the neighbour's label), and a note of what the page is.

#include <QRectF>
#include <QSizeF>

#include "cutting_pattern.h"
#include "pattern_painter.h"
#include "pattern_text_style.h"
#include "pattern_tiles.h"

class QPainter;
class QPaintDevice;
class QTransform;

namespace tarvel {

// The type on a tile's page, made once for the device the pages go to.
struct TilePageFonts {
    TilePageFonts(const QPaintDevice& device, double tileWidthMm);

    static constexpr double neighbourCapitalMm = 3.5;
    static constexpr double noteCapitalMm = 2.5;
    int dotsPerInch;
    PatternTextStyle label, neighbour, note;
};

struct PageSide;

class TilePage {
public:
    TilePage(const CuttingPattern& pattern, const PatternTiling& tiling, const CuttingPatternPainter& patternPainter,
             const TilePageFonts& fonts)
        : pattern_(pattern), tiling_(tiling), patternPainter_(patternPainter), fonts_(fonts) {}

    // Draws the tile as page `page` (from 0, the map being page 0) of
    // `pageCount`, the painter's origin at the printable area's corner.
    void draw(QPainter& painter, const PatternTile& tile, int page, int pageCount) const;

private:
    void drawUnderPattern(QPainter& painter, const PatternTile& tile, const QTransform& toDevice) const;
    void drawSharedSide(QPainter& painter, const PatternTile& tile, const PageSide& side,
                        const QTransform& toDevice) const;
    void drawNeighbourLabel(QPainter& painter, const PatternTile& neighbour, const PageSide& side) const;
    void drawNote(QPainter& painter, const PatternTile& tile, int page, int pageCount) const;
    // Where on the page (millimetres from the printable area's corner) a
    // block of notes that size is least in the way of the pattern's words.
    QRectF noteCorner(const PatternTile& tile, QSizeF block) const;

    const CuttingPattern& pattern_;
    const PatternTiling& tiling_;
    const CuttingPatternPainter& patternPainter_;
    const TilePageFonts& fonts_;
};

}  // namespace tarvel
