/*
 * Lays a grid of overlapping tiles over the cloth from its top left corner, noting for each tile
 * which pieces' cutting outlines reach into it. tileCuttingPattern fills PatternTiling's private
 * fields through friendship; the accessors then derive neighbours, strips, trim lines and crosses
 * from each tile's column and row and the stored overlap. Tiles are held row by row from the top,
 * which at() relies on.
 */
#include "pattern_tiles.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarvel {

namespace {

// How many tiles of `size`, each after the first starting `size - overlap`
// after the one before, cover `length`.
int tilesAlong(double length, double size, double overlap) {
    // Each extra tile adds size minus overlap: 500 mm with 200 mm tiles and a 10 mm overlap gives
    // 1 + ceil(300 / 190) = 3 tiles, covering 580 mm.
    if (length <= size) return 1;
    // A hair's breadth over a whole number of steps is rounding, not cloth.
    return 1 + int(std::ceil((length - size) / (size - overlap) - 1e-9));
}

}  // namespace

std::string tileColumnName(int column) {
    if (column < 0) throw std::invalid_argument("a column counts from 0");
    // Bijective base 26: Z is followed by AA, not by BA.
    std::string name;
    // n counts columns from 1; each pass takes its last digit, 1 to 26, as a letter: column 27
    // gives n = 28, digit B, then n = 1, digit A, so "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26) name.insert(name.begin(), char('A' + (n - 1) % 26));
    return name;
}

PatternTiling tileCuttingPattern(const CuttingPattern& pattern, double tileWidthMm, double tileHeightMm,
                                 double overlapMm) {
    // The negated comparisons make a NaN size or overlap fail as well; infinite sizes pass them,
    // so they are tested apart.
    if (!(overlapMm >= 0) || !(tileWidthMm > 3 * overlapMm) || !(tileHeightMm > 3 * overlapMm) ||
        !std::isfinite(tileWidthMm) || !std::isfinite(tileHeightMm))
        throw std::invalid_argument("a tile must be larger than three overlaps either way");
    PatternTiling tiling;
    tiling.tileWidth_ = tileWidthMm;
    tiling.tileHeight_ = tileHeightMm;
    tiling.overlap_ = overlapMm;
    tiling.gridTop_ = pattern.clothLengthMm;
    tiling.columns_ = tilesAlong(pattern.clothWidthMm, tileWidthMm, overlapMm);
    tiling.rows_ = tilesAlong(pattern.clothLengthMm, tileHeightMm, overlapMm);
    tiling.tiles_.reserve(std::size_t(tiling.columns_) * tiling.rows_);
    for (int row = 0; row < tiling.rows_; ++row)
        for (int column = 0; column < tiling.columns_; ++column) {
            PatternTile tile;
            tile.column = column;
            tile.row = row;
            tile.label = tileColumnName(column) + std::to_string(row + 1);
            // Each tile starts one step past the one before, so neighbours share an overlap-wide
            // strip: with 200 mm tiles and 10 mm overlap, column 1 spans 190 to 390.
            tile.area.left = column * (tileWidthMm - overlapMm);
            tile.area.right = tile.area.left + tileWidthMm;
            tile.area.top = tiling.gridTop_ - row * (tileHeightMm - overlapMm);
            tile.area.bottom = tile.area.top - tileHeightMm;
            // A piece touching the tile only along its edge still counts, since the rect test
            // includes edges.
            for (std::size_t i = 0; i < pattern.pieces.size(); ++i)
                if (polygonMeetsRect(pattern.pieces[i].cuttingOutline, tile.area)) tile.pieces.push_back(i);
            if (tile.printed()) ++tiling.printedCount_;
            tiling.tiles_.push_back(std::move(tile));
        }
    return tiling;
}

const PatternTile& PatternTiling::at(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        throw std::out_of_range("no tile at column " + std::to_string(column) + ", row " + std::to_string(row));
    return tiles_[std::size_t(row) * columns_ + column];
}

const PatternTile* PatternTiling::printedNeighbour(const PatternTile& tile, TileSide side) const {
    int column = tile.column, row = tile.row;
    switch (side) {
    case TileSide::Top: --row; break;
    case TileSide::Right: ++column; break;
    case TileSide::Bottom: ++row; break;
    case TileSide::Left: --column; break;
    }
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return nullptr;
    const PatternTile& neighbour = at(column, row);
    return neighbour.printed() ? &neighbour : nullptr;
}

PatternRect PatternTiling::overlapStrip(const PatternTile& tile, TileSide side) const {
    PatternRect strip = tile.area;
    // A side on the grid's outer border has no tile to share with, so its strip keeps the tile's
    // edge but has zero width.
    const bool atEdge = (side == TileSide::Top && tile.row == 0) || (side == TileSide::Left && tile.column == 0) ||
                        (side == TileSide::Bottom && tile.row == rows_ - 1) ||
                        (side == TileSide::Right && tile.column == columns_ - 1);
    const double width = atEdge ? 0 : overlap_;
    switch (side) {
    case TileSide::Top: strip.bottom = strip.top - width; break;
    case TileSide::Right: strip.left = strip.right - width; break;
    case TileSide::Bottom: strip.top = strip.bottom + width; break;
    case TileSide::Left: strip.right = strip.left + width; break;
    }
    return strip;
}

double PatternTiling::trimLine(const PatternTile& tile, TileSide side) const {
    switch (side) {
    case TileSide::Top: return tile.area.top;
    // The right and bottom trims lie one overlap inside the tile, where the next tile begins:
    // column 0 of 200 mm tiles trims at 190.
    case TileSide::Right: return tile.area.right - overlap_;
    case TileSide::Bottom: return tile.area.bottom + overlap_;
    case TileSide::Left: return tile.area.left;
    }
    return 0;
}

std::vector<RegistrationCross> PatternTiling::registrationCrosses(const PatternTile& tile, TileSide side) const {
    const PatternRect strip = overlapStrip(tile, side);
    // Border strips have zero width and get no crosses.
    if (strip.width() <= 0 || strip.height() <= 0) return {};
    // At a quarter, half and three quarters of the shared edge: the same
    // points for both tiles, clear of the corners where strips cross.
    const double arm = overlap_ * 0.4;
    std::vector<RegistrationCross> crosses;
    for (double share : {0.25, 0.5, 0.75}) {
        const bool across = side == TileSide::Top || side == TileSide::Bottom;
        // Top and bottom strips spread their crosses along the width at mid-height; left and right
        // ones spread them along the height.
        const PatternPoint centre =
            across ? PatternPoint{strip.left + share * strip.width(), (strip.top + strip.bottom) / 2}
                   : PatternPoint{(strip.left + strip.right) / 2, strip.bottom + share * strip.height()};
        crosses.push_back({centre, arm});
    }
    return crosses;
}

}  // namespace tarvel
