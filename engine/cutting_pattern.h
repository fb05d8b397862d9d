#pragma once
// The sail's cutting pieces at true size: panel A and the four triangles of
// the two B panels, each with its sewing line, its cutting line (the sewing
// line offset outward by each edge's allowance, corners kept close), its marks
// and its labels, laid out on the cloth as the fabric layout sheet shows them.
// Computed once from the unrounded engine figures; the SVG and DXF writers
// only draw what is here. Millimetres, y growing upward: the leading edge of
// the sail is up, and the pieces are seen from the front.

#include <optional>
#include <string>
#include <vector>

#include "kite_dimensions.h"
#include "pattern_geometry.h"
#include "pattern_piece.h"
#include "pattern_text.h"

namespace tarvel {

struct CuttingPattern {
    double panelAHeightCm = 0;
    int seamAllowanceMm = 0;  // on the seams: panel A's sides, the triangles' legs
    int hemAllowanceMm = 0;   // on the outer edges: panel A's top and bottom, the hypotenuses
    // Indexed by PieceId: panel A, upper B right, upper B left, lower B
    // right, lower B left.
    std::vector<PatternPiece> pieces;
    // The cloth the layout needs: every cutting line lies within
    // 0 <= x <= clothWidthMm and 0 <= y <= clothLengthMm.
    double clothWidthMm = 0;
    double clothLengthMm = 0;
    // "Cloth needed: ... cm wide x ... cm long", the seam and the hem allowance.
    std::vector<PatternText> notes;
    // Laid out on a roll this wide (layOutOnRoll), 0 as the fabric layout
    // sheet lays it out. On a roll, the pieces too wide for it are in parts.
    int rollWidthCm = 0;
    int piecesSplit = 0;

    const PatternPiece& piece(PieceId id) const { return pieces.at(std::size_t(id)); }
    PatternPiece& piece(PieceId id) { return pieces.at(std::size_t(id)); }
    // Whether the cutting line lies anywhere off the sewing line.
    bool hasAllowance() const { return seamAllowanceMm > 0 || hemAllowanceMm > 0; }
};

// The largest seam or hem allowance.
constexpr int maxSeamAllowanceMm = 50;

// Why there is no pattern to compute; the caller words it for the user.
enum class PatternProblem {
    NothingToCut,             // at height 0 every piece has no size
    SeamAllowanceOutOfRange,  // not 0 to maxSeamAllowanceMm
    HemAllowanceOutOfRange,   // not 0 to maxSeamAllowanceMm
};

// Nothing when a pattern can be computed for these dimensions and allowances.
std::optional<PatternProblem> cuttingPatternProblem(const KiteDimensions& dimensions, int seamAllowanceMm,
                                                    int hemAllowanceMm);

// The pattern laid out on the cloth. Throws std::invalid_argument when
// cuttingPatternProblem names a problem: the caller asks first.
CuttingPattern computeCuttingPattern(const KiteDimensions& dimensions, int seamAllowanceMm, int hemAllowanceMm);

// Every text of the pattern, in the order every drawing of it writes them:
// each piece's (forEachText of the piece), then the notes.
void forEachText(const CuttingPattern& pattern, const TextVisitor& visit);

}  // namespace tarvel
