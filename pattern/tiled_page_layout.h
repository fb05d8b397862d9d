#pragma once
// The pages the tiled pattern is printed on: the paper, its margins, and
// the tiles that fit its printable area.

#include <QPageLayout>
#include <QRectF>
#include <QString>

#include "cutting_pattern.h"
#include "pattern_tiles.h"

namespace tarvel {

enum class Paper { A4, Letter };

struct TiledPaper {
    Paper size = Paper::A4;
    bool landscape = false;
};

constexpr double tiledPageMarginMm = 10;

// The paper's page with margins of tiledPageMarginMm all round (a little
// more: 29 pt, for Qt lays pages out in whole points).
QPageLayout tiledPageLayout(const TiledPaper& paper);
// The layout with every margin raised to at least tiledPageMarginMm, so that
// nothing falls into a printer's unprintable border.
QPageLayout withTiledPageMargins(const QPageLayout& layout);
// The page's printable area as the page has it, in whole points.
QRectF printableAreaMm(const QPageLayout& layout);
// The tiles for pages of this layout: each the size of its printable area.
PatternTiling tilePatternForPage(const CuttingPattern& pattern, const QPageLayout& layout);

}  // namespace tarvel
