#pragma once
// The cutting layout at true size cut into tiles the size of a printed
// page's printable area, for a pattern printed on a home printer and taped
// together. Neighbouring tiles overlap by a strip printed on both pages.
// The trim line is the strip's edge where the right or lower page begins:
// that page is cut there and laid on its neighbour, registration crosses
// on crosses. Tiles that hold no part of any piece are not printed.
// Millimetres in the pattern's own coordinates (y growing upward).

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "cutting_pattern.h"
#include "pattern_geometry.h"

namespace tarvel {

enum class TileSide { Top, Right, Bottom, Left };
constexpr std::array<TileSide, 4> tileSides{TileSide::Top, TileSide::Right, TileSide::Bottom, TileSide::Left};

struct PatternTile {
    int column = 0, row = 0;  // from 0; column 0 at the left, row 0 at the top
    std::string label;        // "B3": the column's letters and the row's number
    PatternRect area;         // the whole tile, its overlap strips included
    // Indices into CuttingPattern::pieces of the pieces whose cutting line
    // or inside reaches into the tile; none for a tile that is not printed.
    std::vector<std::size_t> pieces;

    bool printed() const { return !pieces.empty(); }
};

// A registration cross in an overlap strip: the same point of the pattern
// on both pages that share the strip.
struct RegistrationCross {
    PatternPoint centre;
    double armMm = 0;  // from the centre to the end of each arm
};

class PatternTiling {
public:
    double tileWidthMm() const { return tileWidth_; }
    double tileHeightMm() const { return tileHeight_; }
    double overlapMm() const { return overlap_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // Row by row from the top, each row from the left.
    const std::vector<PatternTile>& tiles() const { return tiles_; }
    const PatternTile& at(int column, int row) const;
    std::size_t printedCount() const { return printedCount_; }

    // The tile across `side`, when there is one and it is printed.
    const PatternTile* printedNeighbour(const PatternTile& tile, TileSide side) const;
    // The strip along `side` that the tile shares with the tile across it
    // (printed or not); empty (zero width) at the edge of the grid.
    PatternRect overlapStrip(const PatternTile& tile, TileSide side) const;
    // Where the two pages are trimmed and laid edge to line: the strip's
    // edge that is the outer edge of the right or lower tile.
    double trimLine(const PatternTile& tile, TileSide side) const;
    std::vector<RegistrationCross> registrationCrosses(const PatternTile& tile, TileSide side) const;

private:
    friend PatternTiling tileCuttingPattern(const CuttingPattern&, double, double, double);

    double tileWidth_ = 0, tileHeight_ = 0, overlap_ = 0;
    double gridTop_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<PatternTile> tiles_;
    std::size_t printedCount_ = 0;
};

constexpr double tileOverlapMm = 10;

// The pattern's cloth cut into tiles of the given size, the first one at the
// cloth's top left corner, as many as cover the cloth. Throws
// std::invalid_argument for a tile no larger than three overlaps either way.
PatternTiling tileCuttingPattern(const CuttingPattern& pattern, double tileWidthMm, double tileHeightMm,
                                 double overlapMm = tileOverlapMm);

// "A" to "Z", then "AA", "AB", ... for the column counted from 0.
std::string tileColumnName(int column);

}  // namespace tarvel
