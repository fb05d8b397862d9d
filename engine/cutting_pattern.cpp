#include "cutting_pattern.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace tarvel {

namespace {

using Transform = std::function<PatternPoint(PatternPoint)>;

PatternPoint operator+(PatternPoint a, PatternPoint b) { return {a.x + b.x, a.y + b.y}; }
PatternPoint operator-(PatternPoint a, PatternPoint b) { return {a.x - b.x, a.y - b.y}; }
PatternPoint operator*(PatternPoint a, double k) { return {a.x * k, a.y * k}; }
double dot(PatternPoint a, PatternPoint b) { return a.x * b.x + a.y * b.y; }
double length(PatternPoint a) { return std::hypot(a.x, a.y); }
PatternPoint unit(PatternPoint a) { return a * (1 / length(a)); }

// The outward normal of an edge of a counter-clockwise polygon.
PatternPoint outwardNormal(PatternPoint from, PatternPoint to) {
    const PatternPoint d = unit(to - from);
    return {d.y, -d.x};
}

PatternPoint vertex(const std::vector<PatternPoint>& polygon, std::size_t i) { return polygon[i % polygon.size()]; }

struct Box {
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    void add(PatternPoint p) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
};

Box cuttingBox(const std::vector<const PatternPiece*>& pieces) {
    Box box;
    for (const PatternPiece* piece : pieces)
        for (PatternPoint p : piece->cuttingOutline) box.add(p);
    return box;
}

void transformPiece(PatternPiece& piece, const Transform& f) {
    for (PatternPoint& p : piece.sewingOutline) p = f(p);
    for (PatternPoint& p : piece.cuttingOutline) p = f(p);
    for (PatternSegment& s : piece.marks) s = {f(s.from), f(s.to)};
}

void move(PatternPiece& piece, PatternPoint by) {
    transformPiece(piece, [by](PatternPoint p) { return p + by; });
}

// A half turn about `centre`: the piece of the other side's panel as it lies
// upside down in the layout (flipped top for bottom, it is that panel's piece).
PatternPiece halfTurn(const PatternPiece& piece, PatternPoint centre) {
    PatternPiece turned = piece;
    transformPiece(turned, [centre](PatternPoint p) { return PatternPoint{2 * centre.x - p.x, 2 * centre.y - p.y}; });
    return turned;
}

// A notch: across the edge at `at`, from the cutting line to a little inside
// the sewing line, so that it shows with any allowance, 0 included.
PatternSegment notch(PatternPoint at, PatternPoint outward, double allowance, double inside) {
    return {at + outward * allowance, at - outward * inside};
}

double notchDepth(double smallestSide) { return std::min(5.0, smallestSide / 20); }

PatternPiece makePiece(std::string name, std::vector<PatternPoint> outline, double allowance) {
    PatternPiece piece;
    piece.name = std::move(name);
    piece.countText = "cut 1";
    piece.sewingOutline = std::move(outline);
    piece.cuttingOutline = mitredOffset(piece.sewingOutline, allowance);
    return piece;
}

// Panel A with its bottom left corner at the origin, the leading edge on top.
PatternPiece makePanelA(const KiteDimensions& d, double allowance) {
    const double width = d.SailB * 10, height = d.SailA * 10;
    const double band = d.SailH * 10, dartWidth = d.SailK * 10, space = d.SailL * 10;
    PatternPiece piece = makePiece("Panel A", {{0, 0}, {width, 0}, {width, height}, {0, height}}, allowance);

    const double bandLine = height - band;
    piece.marks.push_back({{0, bandLine}, {width, bandLine}});
    // The darts are folded along the V and stitched, not cut away.
    for (int i = 1; i <= 4; ++i) {
        const PatternPoint point{i * space, bandLine};
        piece.marks.push_back({{point.x - dartWidth / 2, height}, point});
        piece.marks.push_back({point, {point.x + dartWidth / 2, height}});
    }
    // Six ties across the band: one at each dart, and one just inside each
    // side, in from it by the share of the width the sail layout sheet shows.
    const double tieInset = width * 3 / 160;
    for (double x : {tieInset, space, 2 * space, 3 * space, 4 * space, width - tieInset})
        piece.marks.push_back({{x, bandLine}, {x, height}});
    // Where the seams turn from the upper to the lower B triangle.
    const double tipLine = height - d.SailD * 10;
    const double depth = notchDepth(width);
    piece.marks.push_back(notch({0, tipLine}, {-1, 0}, allowance, depth));
    piece.marks.push_back(notch({width, tipLine}, {1, 0}, allowance, depth));
    return piece;
}

// The upper triangle of the right B panel: the right angle at the seam's
// point on the tip line (the origin), the tip to the right, the top corner up.
PatternPiece makeUpperRight(const KiteDimensions& d, double allowance) {
    const double across = d.SailC * 10, seam = d.SailD * 10;
    PatternPiece piece = makePiece("Upper B panel, right", {{0, 0}, {across, 0}, {0, seam}}, allowance);
    // Segment N on edge F, centred M from the top corner.
    const PatternPoint top{0, seam}, tip{across, 0};
    const PatternPoint along = unit(tip - top), outward = outwardNormal(tip, top);
    const double middle = d.SailM * 10, half = d.SailN * 10 / 2;
    const double depth = notchDepth(std::min(across, seam));
    for (double distance : {middle - half, middle + half})
        piece.marks.push_back(notch(top + along * distance, outward, allowance, depth));
    return piece;
}

// The lower triangle of the right B panel: the bottom corner at the origin,
// the right angle at the seam's point on the tip line above it.
PatternPiece makeLowerRight(const KiteDimensions& d, double allowance) {
    const double across = d.SailC * 10, seam = d.SailE * 10;
    return makePiece("Lower B panel, right", {{0, 0}, {across, seam}, {0, seam}}, allowance);
}

// Fitting text into a piece: `height` is that of a capital letter; a line
// of n characters is taken as 0.8 n heights wide, lines stand 1.9 apart.
constexpr double characterWidth = 0.8;
constexpr double lineSpacing = 1.9;
constexpr double largestTextHeight = 50;
constexpr double largestLetterHeight = 30;

std::size_t longestLine(const std::vector<std::string>& lines) {
    std::size_t longest = 1;
    for (const std::string& line : lines) longest = std::max(longest, line.size());
    return longest;
}

void addTextBlock(std::vector<PatternText>& texts, const std::vector<std::string>& lines, PatternPoint centre,
                  double height) {
    const double top = centre.y + (lines.size() - 1) * lineSpacing * height / 2;
    for (std::size_t i = 0; i < lines.size(); ++i)
        texts.push_back({{centre.x, top - i * lineSpacing * height}, height, lines[i]});
}

// The tallest text whose block fits a box of the given size.
double heightToFit(const std::vector<std::string>& lines, double width, double height) {
    return std::min(
        {width / (characterWidth * longestLine(lines)), height / (lineSpacing * lines.size()), largestTextHeight});
}

// How far an upright box of the given half sizes reaches across a line
// with this unit normal.
double reachAcross(PatternPoint normal, double halfWidth, double halfHeight) {
    return std::abs(normal.x) * halfWidth + std::abs(normal.y) * halfHeight;
}

// The letter beside edge `edge`, just inside the piece, clear of the edge.
// Returns how far into the piece the letter reaches from the edge.
double addEdgeLetter(PatternPiece& piece, char letter, std::size_t edge, double lengthCm, double height) {
    const PatternPoint from = vertex(piece.sewingOutline, edge), to = vertex(piece.sewingOutline, edge + 1);
    const PatternPoint inward = outwardNormal(from, to) * -1;
    std::string text = std::string(1, letter) + " = " + displayText(lengthCm, DisplayPattern::OneDecimal) + " cm";
    const double reach = reachAcross(inward, characterWidth * text.size() * height / 2, height / 2);
    const double gap = 0.5 * height;
    piece.edgeLetters.push_back({letter, edge, {(from + to) * 0.5 + inward * (gap + reach), height, std::move(text)}});
    return gap + 2 * reach;
}

double edgeLengthCm(const PatternPiece& piece, std::size_t edge) {
    return length(vertex(piece.sewingOutline, edge + 1) - vertex(piece.sewingOutline, edge)) / 10;
}

std::vector<std::string> pieceLines(const PatternPiece& piece, const std::string& heightText, bool flipped) {
    std::vector<std::string> lines{piece.name, piece.countText, "Panel A height " + heightText + " cm"};
    if (flipped) lines.push_back("flip top for bottom");
    return lines;
}

void labelPanelA(PatternPiece& piece, const KiteDimensions& d, const std::string& heightText, double letterHeight) {
    const PatternPoint bottomLeft = piece.sewingOutline[0];
    const double width = d.SailB * 10, height = d.SailA * 10;
    addEdgeLetter(piece, 'A', 3, d.SailA, letterHeight);
    addEdgeLetter(piece, 'B', 0, d.SailB, letterHeight);
    // The name in the part between the nose band and the tip line, clear of
    // the letter A at the middle of the left side.
    const double bandLine = height - d.SailH * 10, tipLine = std::max(height - d.SailD * 10, height / 2);
    const std::vector<std::string> lines = pieceLines(piece, heightText, false);
    const double textHeight = heightToFit(lines, 0.7 * width, 0.8 * (bandLine - tipLine));
    addTextBlock(piece.labels, lines, bottomLeft + PatternPoint{width / 2, (bandLine + tipLine) / 2}, textHeight);
}

// A triangle's letters beside its edges, and its name where the largest
// block of text fits clear of the edges and the letters: of the points of a
// fine grid over the triangle, the one that allows the tallest text.
void labelTriangle(PatternPiece& piece, const std::string& heightText, bool flipped, const char letters[3],
                   const double definingLengthsCm[3], double letterHeight) {
    double besideEdge[3];
    for (std::size_t edge = 0; edge < 3; ++edge) {
        // A length of 0 stands for the hypotenuse: it is what the two legs
        // make it, which the engine's rounded diagonal is not quite.
        const double lengthCm = definingLengthsCm[edge] > 0 ? definingLengthsCm[edge] : edgeLengthCm(piece, edge);
        besideEdge[edge] = addEdgeLetter(piece, letters[edge], edge, lengthCm, letterHeight);
    }
    const std::vector<std::string> lines = pieceLines(piece, heightText, flipped);
    const double halfWidth = characterWidth * longestLine(lines) / 2, halfHeight = lineSpacing * lines.size() / 2;
    const std::vector<PatternPoint>& t = piece.sewingOutline;
    PatternPoint inward[3];
    double blockReach[3];
    for (std::size_t edge = 0; edge < 3; ++edge) {
        inward[edge] = outwardNormal(t[edge], vertex(t, edge + 1)) * -1;
        blockReach[edge] = reachAcross(inward[edge], halfWidth, halfHeight);
    }
    PatternPoint best = (t[0] + t[1] + t[2]) * (1.0 / 3);
    double bestHeight = 0;
    constexpr int steps = 24;
    for (int i = 1; i < steps; ++i)
        for (int j = 1; i + j < steps; ++j) {
            const PatternPoint centre =
                t[0] + (t[1] - t[0]) * (double(i) / steps) + (t[2] - t[0]) * (double(j) / steps);
            double height = largestTextHeight;
            for (std::size_t edge = 0; edge < 3; ++edge) {
                const double room = dot(centre - t[edge], inward[edge]) - besideEdge[edge];
                height = std::min(height, room / blockReach[edge]);
            }
            if (height > bestHeight) bestHeight = height, best = centre;
        }
    addTextBlock(piece.labels, lines, best, std::max(bestHeight, 0.0) * 0.9);
}

}  // namespace

bool hasPiecesToCut(const KiteDimensions& dimensions) { return dimensions.PanelAHeight > 0; }

std::vector<PatternPoint> mitredOffset(const std::vector<PatternPoint>& polygon, double distance) {
    const std::size_t n = polygon.size();
    if (n < 3) throw std::invalid_argument("a polygon needs at least three vertices");
    std::vector<PatternPoint> offset;
    offset.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const PatternPoint before = outwardNormal(vertex(polygon, i + n - 1), polygon[i]);
        const PatternPoint after = outwardNormal(polygon[i], vertex(polygon, i + 1));
        // The corner moves along the sum of the normals, as far as it takes
        // to be `distance` from both edges' lines.
        const double join = 1 + dot(before, after);
        if (join < 1e-12) throw std::invalid_argument("a polygon edge turns straight back");
        offset.push_back(polygon[i] + (before + after) * (distance / join));
    }
    return offset;
}

CuttingPattern computeCuttingPattern(const KiteDimensions& d, int seamAllowanceMm) {
    if (!hasPiecesToCut(d)) throw std::invalid_argument(nothingToCutMessage);
    if (seamAllowanceMm < 0 || seamAllowanceMm > maxSeamAllowanceMm)
        throw std::invalid_argument("the seam allowance must be 0 to 50 mm");
    const double allowance = seamAllowanceMm;
    const double across = d.SailC * 10, upperSeam = d.SailD * 10, lowerSeam = d.SailE * 10;

    PatternPiece panelA = makePanelA(d, allowance);

    // Each pair of triangles fills a rectangle, cut along its diagonal; the
    // two pieces move apart, each by its allowance, so that their cutting
    // lines meet on the diagonal and nothing is shared.
    PatternPiece upperRight = makeUpperRight(d, allowance);
    PatternPiece upperLeft = halfTurn(upperRight, {across / 2, upperSeam / 2});
    upperLeft.name = "Upper B panel, left";
    const PatternPoint awayFromF = unit({upperSeam, across}) * allowance;  // towards the upper left piece
    move(upperRight, awayFromF * -1);
    move(upperLeft, awayFromF);

    PatternPiece lowerRight = makeLowerRight(d, allowance);
    PatternPiece lowerLeft = halfTurn(lowerRight, {across / 2, lowerSeam / 2});
    lowerLeft.name = "Lower B panel, left";
    const PatternPoint awayFromG = unit({-lowerSeam, across}) * allowance;  // towards the lower right piece
    move(lowerRight, awayFromG);
    move(lowerLeft, awayFromG * -1);

    // Panel A at the left, the upper pair beside it with their tops level,
    // the lower pair under the upper pair: the fabric layout sheet's order.
    const Box a = cuttingBox({&panelA});
    move(panelA, {-a.minX, -a.maxY});
    const Box upper = cuttingBox({&upperRight, &upperLeft});
    const PatternPoint upperMove{a.maxX - a.minX - upper.minX, -upper.maxY};
    move(upperRight, upperMove);
    move(upperLeft, upperMove);
    const Box upperPlaced = cuttingBox({&upperRight, &upperLeft});
    const Box lower = cuttingBox({&lowerRight, &lowerLeft});
    const PatternPoint lowerMove{upperPlaced.minX - lower.minX, upperPlaced.minY - lower.maxY};
    move(lowerRight, lowerMove);
    move(lowerLeft, lowerMove);

    CuttingPattern pattern;
    pattern.panelAHeightCm = d.PanelAHeight;
    pattern.seamAllowanceMm = seamAllowanceMm;
    pattern.pieces = {std::move(panelA), std::move(upperRight), std::move(upperLeft), std::move(lowerRight),
                      std::move(lowerLeft)};
    std::vector<const PatternPiece*> all;
    for (const PatternPiece& piece : pattern.pieces) all.push_back(&piece);
    const Box cloth = cuttingBox(all);
    for (PatternPiece& piece : pattern.pieces) move(piece, {-cloth.minX, -cloth.minY});
    pattern.clothWidthMm = cloth.maxX - cloth.minX;
    pattern.clothLengthMm = cloth.maxY - cloth.minY;

    const std::string heightText = displayText(d.PanelAHeight, DisplayPattern::Whole);
    // One size of letter for every edge: as large as the shortest edge, E,
    // comfortably takes.
    const double letterHeight = std::min(largestLetterHeight, lowerSeam / 20);
    labelPanelA(pattern.pieces[0], d, heightText, letterHeight);
    const char upperLetters[3] = {'C', 'F', 'D'};
    const double upperLengths[3] = {d.SailC, 0, d.SailD};
    const char lowerLetters[3] = {'G', 'C', 'E'};
    const double lowerLengths[3] = {0, d.SailC, d.SailE};
    labelTriangle(pattern.pieces[1], heightText, false, upperLetters, upperLengths, letterHeight);
    labelTriangle(pattern.pieces[2], heightText, true, upperLetters, upperLengths, letterHeight);
    labelTriangle(pattern.pieces[3], heightText, false, lowerLetters, lowerLengths, letterHeight);
    labelTriangle(pattern.pieces[4], heightText, true, lowerLetters, lowerLengths, letterHeight);

    // The cloth and the allowance, in panel A below the tip line. The cloth
    // is given rounded up to the next millimetre so that it is enough.
    auto cm = [](double mm) { return displayText(std::ceil(mm - 1e-6) / 10, DisplayPattern::OneDecimal); };
    const std::vector<std::string> notes{
        "Cloth needed: " + cm(pattern.clothWidthMm) + " cm wide x " + cm(pattern.clothLengthMm) + " cm long",
        "Seam allowance " + displayText(seamAllowanceMm / 10.0, DisplayPattern::OneDecimal) + " cm"};
    const PatternPoint bottomLeft = pattern.pieces[0].sewingOutline[0];
    const double lowerPart = d.SailA * 10 - upperSeam;
    addTextBlock(pattern.notes, notes, bottomLeft + PatternPoint{d.SailB * 10 / 2, lowerPart / 2},
                 heightToFit(notes, 0.85 * d.SailB * 10, 0.6 * lowerPart));
    return pattern;
}

}  // namespace tarvel
