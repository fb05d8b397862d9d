/*
 * Builds the tiling once for a layout and lists the tiles that are printed, which become pages 1
 * onward, while page 0 draws the assembly map. Each tile page is drawn by a short-lived TilePage
 * over the shared tiling, pattern painter and fonts.
 */
#include "tiled_pattern_pages.h"

#include <QPainter>

#include "assembly_map.h"
#include "tile_page.h"
#include "tiled_page_layout.h"

namespace tarvel {

TiledPatternPages::TiledPatternPages(const CuttingPattern& pattern, const QPageLayout& layout)
    : pattern_(pattern), layout_(layout), tiling_(tilePatternForPage(pattern, layout)), patternPainter_(pattern) {
    // printed_ points into tiling_, which nothing changes after this constructor.
    printed_.reserve(tiling_.printedCount());
    for (const PatternTile& tile : tiling_.tiles())
        if (tile.printed()) printed_.push_back(&tile);
}

TiledPatternPages::~TiledPatternPages() = default;

void TiledPatternPages::drawPage(QPainter& painter, int page) const {
    if (page == 0) {
        drawAssemblyMap(painter, pattern_, tiling_, layout_, pageCount(), patternPainter_);
        return;
    }
    // The fonts are sized in device pixels, so they are made again when the device's vertical DPI
    // differs from the one they were made for.
    if (!tileFonts_ || tileFonts_->dotsPerInch != painter.device()->logicalDpiY())
        tileFonts_ = std::make_unique<TilePageFonts>(*painter.device(), tiling_.tileWidthMm());
    TilePage(pattern_, tiling_, patternPainter_, *tileFonts_).draw(painter, tileOnPage(page), page, pageCount());
}

}  // namespace tarvel
