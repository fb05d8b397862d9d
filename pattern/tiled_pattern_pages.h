#pragma once
// The pages of the tiled pattern for one page layout: first an assembly map
// with the test squares, then one page per tile that holds part of a piece.

#include <QPageLayout>
#include <memory>
#include <vector>

#include "cutting_pattern.h"
#include "pattern_painter.h"
#include "pattern_tiles.h"

class QPainter;

namespace tarvel {

struct TilePageFonts;

class TiledPatternPages {
public:
    // `layout` with its margins already as withTiledPageMargins leaves them.
    TiledPatternPages(const CuttingPattern& pattern, const QPageLayout& layout);
    ~TiledPatternPages();

    const QPageLayout& pageLayout() const { return layout_; }
    // The assembly map and the printed tiles.
    int pageCount() const { return int(printed_.size()) + 1; }
    // The tile on page `page` (from 0; page 0 is the map).
    const PatternTile& tileOnPage(int page) const { return *printed_.at(std::size_t(page) - 1); }

    // Draws page `page` with a painter on a device of the layout, whose
    // origin is the top left corner of the printable area.
    void drawPage(QPainter& painter, int page) const;

private:
    const CuttingPattern& pattern_;
    QPageLayout layout_;
    PatternTiling tiling_;
    std::vector<const PatternTile*> printed_;
    CuttingPatternPainter patternPainter_;
    // Made for the device of the first tile drawn, again for another.
    mutable std::unique_ptr<TilePageFonts> tileFonts_;
};

}  // namespace tarvel
