/*
 * Formats the pattern's figures and problems as the text the user and every drawing see. The
 * height is given in whole centimetres and the allowances are converted from millimetres to
 * centimetres with one decimal. Each pattern problem becomes its translated sentence.
 */
#include "pattern_title.h"

#include <QCoreApplication>
#include <stdexcept>

#include "length_units.h"

namespace tarvel {

QString cuttingPatternTitle(const CuttingPattern& pattern) {
    return QCoreApplication::translate("CuttingPattern", "Tarvel cutting pattern, panel A height %1 cm")
        .arg(patternHeightText(pattern));
}

QString patternHeightText(const CuttingPattern& pattern) {
    return QString::fromStdString(displayText(pattern.panelAHeightCm, DisplayPattern::Whole));
}

QString patternSeamAllowanceText(const CuttingPattern& pattern) {
    // The allowance is held in millimetres; 10 mm is written "1.0".
    return QString::fromStdString(displayText(centimetres(pattern.seamAllowanceMm), DisplayPattern::OneDecimal));
}

QString patternHemAllowanceText(const CuttingPattern& pattern) {
    return QString::fromStdString(displayText(centimetres(pattern.hemAllowanceMm), DisplayPattern::OneDecimal));
}

QString patternProblemText(PatternProblem problem) {
    switch (problem) {
    case PatternProblem::NothingToCut:
        return QCoreApplication::translate("CuttingPattern", "There is nothing to cut at height 0");
    case PatternProblem::SeamAllowanceOutOfRange:
        return QCoreApplication::translate("CuttingPattern", "The seam allowance must be 0 to 5 cm");
    case PatternProblem::HemAllowanceOutOfRange:
        return QCoreApplication::translate("CuttingPattern", "The hem allowance must be 0 to 5 cm");
    }
    // Reached only for a value outside the enum's three cases, which the switch leaves without a
    // return.
    throw std::logic_error("a pattern problem without words");
}

}  // namespace tarvel
