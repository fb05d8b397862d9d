#pragma once
// The sail's cutting pieces at true size: panel A and the four triangles of
// the two B panels, each with its sewing line, its cutting line (the sewing
// line offset outward by the seam allowance, with mitred corners), its marks
// and its labels, laid out on the cloth as the fabric layout sheet shows them.
// Computed once from the unrounded engine figures; the SVG and DXF writers
// only draw what is here. Millimetres, y growing upward: the leading edge of
// the sail is up, and the pieces are seen from the front.

#include <cstddef>
#include <string>
#include <vector>

#include "kite_dimensions.h"

namespace tarvel {

struct PatternPoint {
    double x = 0, y = 0;
};

struct PatternSegment {
    PatternPoint from, to;
};

// One line of text, centred on `centre` both ways, upright; `height` is
// that of a capital letter, in mm.
struct PatternText {
    PatternPoint centre;
    double height = 0;
    std::string text;
};

// The letter of a sail dimension beside the piece's edge that it names.
struct EdgeLetter {
    char letter = 0;
    std::size_t edge = 0;  // sewing edge from vertex `edge` to the next one
    PatternText text;      // "F 150.0": the letter and the edge's drawn length in cm
};

struct PatternPiece {
    std::string name;       // "Panel A", "Upper B panel, right", ...
    std::string countText;  // "cut 1"
    // Closed polygons, counter-clockwise, the last vertex joined to the first.
    // Cutting edge i is sewing edge i moved outward by the seam allowance.
    std::vector<PatternPoint> sewingOutline;
    std::vector<PatternPoint> cuttingOutline;
    std::vector<PatternSegment> marks;  // nose band, darts, ties, notches
    std::vector<PatternText> labels;    // name, count, panel A height, ...
    std::vector<EdgeLetter> edgeLetters;
};

struct CuttingPattern {
    double panelAHeightCm = 0;
    int seamAllowanceMm = 0;
    // Panel A, upper B right, upper B left, lower B right, lower B left.
    std::vector<PatternPiece> pieces;
    // The cloth the layout needs: every cutting line lies within
    // 0 <= x <= clothWidthMm and 0 <= y <= clothLengthMm.
    double clothWidthMm = 0;
    double clothLengthMm = 0;
    // "Cloth needed: ... cm wide x ... cm long" and the seam allowance.
    std::vector<PatternText> notes;
};

constexpr int maxSeamAllowanceMm = 50;
constexpr const char* nothingToCutMessage = "There is nothing to cut at height 0";

// False at height 0, where every piece has no size.
bool hasPiecesToCut(const KiteDimensions& dimensions);

// Throws std::invalid_argument when there is nothing to cut or the allowance
// is outside 0 to maxSeamAllowanceMm.
CuttingPattern computeCuttingPattern(const KiteDimensions& dimensions, int seamAllowanceMm);

// The polygon offset outward by `distance`, each corner mitred: vertex i is
// where the moved edges i-1 and i meet. The polygon is counter-clockwise and
// no two neighbouring edges are parallel.
std::vector<PatternPoint> mitredOffset(const std::vector<PatternPoint>& polygon, double distance);

}  // namespace tarvel
