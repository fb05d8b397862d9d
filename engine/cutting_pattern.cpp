// The layout on the cloth: the pieces placed as the fabric layout sheet
// shows them, then labelled, then the notes on the cloth and allowance.
#include "cutting_pattern.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "length_units.h"
#include "piece_labels.h"
#include "piece_shapes.h"
#include "sewing_marks.h"
#include "text_fitting.h"

namespace tarvel {

namespace {

constexpr double largestLetterHeight = 30;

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

// A pair of triangles of one rectangle `across` wide and `seam` tall, cut
// along its diagonal: the right piece and the left one, the right turned
// over. The two move apart, each by its allowance, so that their cutting
// lines meet on the diagonal and nothing is shared. `apart` is the
// diagonal's normal pointing from the right piece to the left one.
std::pair<PatternPiece, PatternPiece> trianglePair(PatternPiece right, std::string leftName, double across, double seam,
                                                   PatternPoint apart, double allowance) {
    PatternPiece left = halfTurn(right, {across / 2, seam / 2});
    left.name = std::move(leftName);
    const PatternPoint away = unit(apart) * allowance;
    movePiece(right, away * -1);
    movePiece(left, away);
    return {std::move(right), std::move(left)};
}

// Panel A at the left, the upper pair beside it with their tops level, the
// lower pair under the upper pair: the fabric layout sheet's order. Then
// the whole moved onto the cloth, its lower left corner at the origin.
void placeOnCloth(CuttingPattern& pattern) {
    PatternPiece& panelA = pattern.piece(PieceId::PanelA);
    PatternPiece& upperRight = pattern.piece(PieceId::UpperBRight);
    PatternPiece& upperLeft = pattern.piece(PieceId::UpperBLeft);
    PatternPiece& lowerRight = pattern.piece(PieceId::LowerBRight);
    PatternPiece& lowerLeft = pattern.piece(PieceId::LowerBLeft);
    const Box a = cuttingBox({&panelA});
    movePiece(panelA, {-a.minX, -a.maxY});
    const Box upper = cuttingBox({&upperRight, &upperLeft});
    const PatternPoint upperMove{a.maxX - a.minX - upper.minX, -upper.maxY};
    movePiece(upperRight, upperMove);
    movePiece(upperLeft, upperMove);
    const Box upperPlaced = cuttingBox({&upperRight, &upperLeft});
    const Box lower = cuttingBox({&lowerRight, &lowerLeft});
    const PatternPoint lowerMove{upperPlaced.minX - lower.minX, upperPlaced.minY - lower.maxY};
    movePiece(lowerRight, lowerMove);
    movePiece(lowerLeft, lowerMove);

    std::vector<const PatternPiece*> all;
    for (const PatternPiece& piece : pattern.pieces) all.push_back(&piece);
    const Box cloth = cuttingBox(all);
    for (PatternPiece& piece : pattern.pieces) movePiece(piece, {-cloth.minX, -cloth.minY});
    pattern.clothWidthMm = cloth.maxX - cloth.minX;
    pattern.clothLengthMm = cloth.maxY - cloth.minY;
}

void labelPieces(CuttingPattern& pattern, const KiteDimensions& d) {
    const std::string heightText = displayText(d.PanelAHeight, DisplayPattern::Whole);
    // One size of letter for every edge: as large as the shortest edge, E,
    // comfortably takes.
    const double letterHeight = std::min(largestLetterHeight, millimetres(d.SailE) / 20);
    labelPanelA(pattern.piece(PieceId::PanelA), d, heightText, letterHeight);
    const TriangleEdges upper{{&KiteDimensions::SailC, &KiteDimensions::SailF, &KiteDimensions::SailD}};
    const TriangleEdges lower{{&KiteDimensions::SailG, &KiteDimensions::SailC, &KiteDimensions::SailE}};
    labelTriangle(pattern.piece(PieceId::UpperBRight), d, upper, heightText, false, letterHeight);
    labelTriangle(pattern.piece(PieceId::UpperBLeft), d, upper, heightText, true, letterHeight);
    labelTriangle(pattern.piece(PieceId::LowerBRight), d, lower, heightText, false, letterHeight);
    labelTriangle(pattern.piece(PieceId::LowerBLeft), d, lower, heightText, true, letterHeight);
}

// The cloth and the allowance, in panel A below the tip line. The cloth is
// given rounded up to the next millimetre so that it is enough.
void addNotes(CuttingPattern& pattern, const KiteDimensions& d) {
    auto cm = [](double mm) { return displayText(centimetres(std::ceil(mm - 1e-6)), DisplayPattern::OneDecimal); };
    const std::vector<std::string> notes{
        "Cloth needed: " + cm(pattern.clothWidthMm) + " cm wide x " + cm(pattern.clothLengthMm) + " cm long",
        "Seam allowance " + displayText(centimetres(pattern.seamAllowanceMm), DisplayPattern::OneDecimal) + " cm",
        "Hem allowance " + displayText(centimetres(pattern.hemAllowanceMm), DisplayPattern::OneDecimal) + " cm"};
    const PatternPoint bottomLeft = pattern.piece(PieceId::PanelA).sewingOutline[0];
    const double width = millimetres(d.SailB), lowerPart = millimetres(d.SailA) - millimetres(d.SailD);
    addTextBlock(pattern.notes, notes, bottomLeft + PatternPoint{width / 2, lowerPart / 2},
                 textHeightToFit(notes, millimetres(0.85 * d.SailB), 0.6 * lowerPart));
}

// The notches and grain lines, once every word is in place: the grain lines
// keep clear of the words. Panel A's grain runs along its height, each
// triangle's along its leg on the seam to panel A.
void addPiecesSewingMarks(CuttingPattern& pattern, const Allowances& allowances) {
    std::vector<PatternRect> texts;
    forEachText(pattern, [&texts](const PatternText& text) { texts.push_back(textBox(text, drawnTextAtMost)); });
    constexpr std::size_t panelAHeight = 1, triangleLegOnPanelA = 2;
    for (std::size_t id = 0; id < pattern.pieces.size(); ++id)
        addSewingMarks(pattern.pieces[id], allowances,
                       id == std::size_t(PieceId::PanelA) ? panelAHeight : triangleLegOnPanelA, texts);
}

}  // namespace

std::optional<PatternProblem> cuttingPatternProblem(const KiteDimensions& dimensions, int seamAllowanceMm,
                                                    int hemAllowanceMm) {
    auto outOfRange = [](int mm) { return mm < 0 || mm > maxSeamAllowanceMm; };
    if (!(dimensions.PanelAHeight > 0)) return PatternProblem::NothingToCut;
    if (outOfRange(seamAllowanceMm)) return PatternProblem::SeamAllowanceOutOfRange;
    if (outOfRange(hemAllowanceMm)) return PatternProblem::HemAllowanceOutOfRange;
    return std::nullopt;
}

CuttingPattern computeCuttingPattern(const KiteDimensions& d, int seamAllowanceMm, int hemAllowanceMm) {
    if (const std::optional<PatternProblem> problem = cuttingPatternProblem(d, seamAllowanceMm, hemAllowanceMm))
        throw std::invalid_argument(*problem == PatternProblem::NothingToCut
                                        ? "computeCuttingPattern: no pieces at height 0"
                                        : "computeCuttingPattern: an allowance outside 0 to 50 mm");
    const Allowances allowances{double(seamAllowanceMm), double(hemAllowanceMm)};
    // The pairs' diagonals are their hypotenuses: hemmed.
    const double allowance = allowances.hemMm;
    const double across = millimetres(d.SailC), upperSeam = millimetres(d.SailD), lowerSeam = millimetres(d.SailE);
    auto [upperRight, upperLeft] = trianglePair(makeUpperBRight(d, allowances), "Upper B panel, left", across,
                                                upperSeam, {upperSeam, across}, allowance);
    // The lower pair's diagonal runs the other way, and so does its normal.
    auto [lowerRight, lowerLeft] = trianglePair(makeLowerBRight(d, allowances), "Lower B panel, left", across,
                                                lowerSeam, {lowerSeam, -across}, allowance);

    CuttingPattern pattern;
    pattern.panelAHeightCm = d.PanelAHeight;
    pattern.seamAllowanceMm = seamAllowanceMm;
    pattern.hemAllowanceMm = hemAllowanceMm;
    pattern.pieces = {makePanelA(d, allowances), std::move(upperRight), std::move(upperLeft), std::move(lowerRight),
                      std::move(lowerLeft)};
    placeOnCloth(pattern);
    labelPieces(pattern, d);
    addNotes(pattern, d);
    addPiecesSewingMarks(pattern, allowances);
    return pattern;
}

void forEachText(const CuttingPattern& pattern, const TextVisitor& visit) {
    for (const PatternPiece& piece : pattern.pieces) forEachText(piece, visit);
    for (const PatternText& note : pattern.notes) visit(note);
}

}  // namespace tarvel
