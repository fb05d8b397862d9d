#pragma once
// The start that the File menu's two pattern commands, export and print,
// share: the pattern for the current height and what the user chose for it.

#include <optional>

#include "cutting_pattern.h"
#include "export_dialog.h"

class QWidget;

namespace tarvel {

struct PatternCommandStart {
    PatternFormat format = PatternFormat::Svg;  // export only
    TiledPaper paper;                           // export of a tiled PDF only
    CuttingPattern pattern;                     // at the seam allowance chosen
};

// Says so in a message box when there is no pattern at this height;
// otherwise asks for the seam allowance (and for an export the format and
// paper) and computes the pattern. Nothing when there was nothing to cut
// or the user cancelled.
std::optional<PatternCommandStart> startPatternCommand(QWidget* parent, double panelAHeightCm,
                                                       ExportPatternDialog::Purpose purpose);

}  // namespace tarvel
