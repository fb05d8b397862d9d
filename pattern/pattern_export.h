#pragma once
// The File menu's "Export Cutting Pattern…".

#include <QString>

#include "cutting_pattern.h"
#include "tiled_pattern.h"

class QWidget;

namespace tarvel {

// The tiled pattern saved under a progress dialog: Cancel leaves no file.
TiledSaveOutcome saveTiledPatternWithProgress(QWidget* parent, const QString& path, const CuttingPattern& pattern,
                                              const TiledPaper& paper);

// For the current height: asks for the format and the seam allowance (and
// for a tiled PDF the paper), then for the file, and saves it, a tiled PDF
// under a progress dialog that can cancel it; reports in a message box when
// there is nothing to cut or the file cannot be written.
void exportCuttingPattern(QWidget* parent, double panelAHeightCm);

}  // namespace tarvel
