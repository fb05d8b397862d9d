/*
 * Gathers what both pattern commands need before they write or print. It first checks that the
 * height gives any pieces, then runs the export dialog for the allowances, format and paper. It
 * then computes the pattern, laid out on a roll when a roll width was chosen.
 */
#include "pattern_command.h"

#include <QMessageBox>

#include "pattern_title.h"
#include "roll_layout.h"

namespace tarvel {

std::optional<PatternCommandStart> startPatternCommand(QWidget* parent, double panelAHeightCm,
                                                       ExportPatternDialog::Purpose purpose) {
    const KiteDimensions dimensions = computeKiteDimensions(panelAHeightCm);
    // The allowance is not chosen yet; any in range asks whether there are pieces.
    if (const std::optional<PatternProblem> problem = cuttingPatternProblem(dimensions, 0, 0)) {
        QMessageBox::information(parent, ExportPatternDialog::title(purpose), patternProblemText(*problem));
        return std::nullopt;
    }
    ExportPatternDialog choices(parent, purpose, panelAHeightCm);
    if (choices.exec() != QDialog::Accepted) return std::nullopt;
    CuttingPattern pattern = computeCuttingPattern(dimensions, choices.seamAllowanceMm(), choices.hemAllowanceMm());
    // A roll width of zero or less leaves the pieces where the computed pattern put them.
    if (choices.rollWidthCm() > 0) pattern = layOutOnRoll(pattern, choices.rollWidthCm());
    return PatternCommandStart{choices.format(), choices.paper(), std::move(pattern)};
}

}  // namespace tarvel
