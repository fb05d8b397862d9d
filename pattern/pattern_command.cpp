#include "pattern_command.h"

#include <QMessageBox>

#include "pattern_title.h"

namespace tarvel {

std::optional<PatternCommandStart> startPatternCommand(QWidget* parent, double panelAHeightCm,
                                                       ExportPatternDialog::Purpose purpose) {
    const KiteDimensions dimensions = computeKiteDimensions(panelAHeightCm);
    // The allowance is not chosen yet; any in range asks whether there are pieces.
    if (const std::optional<PatternProblem> problem = cuttingPatternProblem(dimensions, 0, 0)) {
        QMessageBox::information(parent, ExportPatternDialog::title(purpose), patternProblemText(*problem));
        return std::nullopt;
    }
    ExportPatternDialog choices(parent, purpose);
    if (choices.exec() != QDialog::Accepted) return std::nullopt;
    return PatternCommandStart{choices.format(), choices.paper(),
                               computeCuttingPattern(dimensions, choices.seamAllowanceMm(), choices.hemAllowanceMm())};
}

}  // namespace tarvel
