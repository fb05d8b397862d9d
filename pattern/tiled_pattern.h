#pragma once
// The cutting pattern at true size over the pages of a home printer: first
// an assembly map with the test squares, then one page per tile that holds
// part of a piece. The same pages go to a PDF file and to a printer; they
// are drawn and handed on one at a time, so that a pattern of a thousand
// pages needs no more memory than one of ten.

#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "cutting_pattern.h"
#include "pattern_painter.h"
#include "pattern_tiles.h"

class QIODevice;
class QPainter;
class QPagedPaintDevice;

namespace tarvel {

enum class Paper { A4, Letter };

struct TiledPaper {
    Paper size = Paper::A4;
    bool landscape = false;
};

constexpr double tiledPageMarginMm = 10;
constexpr const char* measureSquaresLine =
    "Measure the squares: if they are not exactly 10 cm and 4 in, print at 100 % / actual size";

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
// "Tarvel cutting pattern, panel A height 150 cm"
QString tiledPatternTitle(const CuttingPattern& pattern);

// The pages of the tiled pattern for one page layout (margins already as
// withTiledPageMargins leaves them).
class TiledPatternPages {
public:
    TiledPatternPages(const CuttingPattern& pattern, const QPageLayout& layout);
    ~TiledPatternPages();

    const PatternTiling& tiling() const { return tiling_; }
    const QPageLayout& pageLayout() const { return layout_; }
    // The assembly map and the printed tiles.
    int pageCount() const { return int(printed_.size()) + 1; }
    // The tile on page `page` (from 0; page 0 is the map).
    const PatternTile& tileOnPage(int page) const { return *printed_.at(std::size_t(page) - 1); }

    // Draws page `page` with a painter on a device of the layout, whose
    // origin is the top left corner of the printable area.
    void drawPage(QPainter& painter, int page) const;

private:
    void drawMap(QPainter& painter) const;
    void drawTile(QPainter& painter, int page) const;
    // Where on a tile's page (millimetres from the printable area's corner)
    // a block of notes that size is least in the way of the pattern's words.
    QRectF noteCorner(const PatternTile& tile, QSizeF block) const;

    struct TileType;

    const CuttingPattern& pattern_;
    QPageLayout layout_;
    PatternTiling tiling_;
    std::vector<const PatternTile*> printed_;
    CuttingPatternPainter patternPainter_;
    mutable std::unique_ptr<TileType> type_;
};

// Told after each page has been handed to the device, with the number of
// pages done and of all pages; false stops the drawing there.
using PageProgress = std::function<bool(int pagesDone, int pageCount)>;

// Draws the whole tiled pattern onto a device at its page size, its margins
// raised as withTiledPageMargins does: page by page. False when painting
// could not begin or `progress` stopped it.
bool drawTiledPattern(const CuttingPattern& pattern, QPagedPaintDevice& device, const PageProgress& progress = {});

// The tiled pattern as a PDF written into `device` as the pages are drawn.
bool writeTiledPatternPdf(const CuttingPattern& pattern, const TiledPaper& paper, QIODevice& device,
                          const PageProgress& progress = {});

// How writing the tiled pattern to a file ended.
struct TiledSaveOutcome {
    bool cancelled = false;         // `progress` stopped it: nothing written
    std::optional<QString> reason;  // the file could not be written, in words
    bool saved() const { return !cancelled && !reason; }
};

// Writes the tiled pattern to `path`, all or nothing: a cancelled or failed
// write leaves no file and an existing file as it was.
TiledSaveOutcome saveTiledPattern(const QString& path, const CuttingPattern& pattern, const TiledPaper& paper,
                                  const PageProgress& progress = {});

}  // namespace tarvel
