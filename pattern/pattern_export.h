#pragma once
// Exporting the sail's cutting pattern to a file: the File menu's dialog and
// the one saving step that the dialog and the command line share.

#include <QString>
#include <optional>

#include "cutting_pattern.h"

class QIODevice;
class QWidget;

namespace tarvel {

enum class PatternFormat { Svg, Dxf };

// By the file name's extension, ".svg" or ".dxf" in any case.
std::optional<PatternFormat> patternFormatOfFile(const QString& path);
QString patternFileExtension(PatternFormat format);  // "svg", "dxf"

bool writeCuttingPattern(const CuttingPattern& pattern, PatternFormat format, QIODevice& device);

// Writes the pattern to `path`, all or nothing. Nothing on success,
// otherwise the reason in words.
std::optional<QString> saveCuttingPattern(const QString& path, PatternFormat format, const CuttingPattern& pattern);

// The File menu's "Export Cutting Pattern…" for the current height: asks for
// the format and the seam allowance, then for the file, and saves it;
// reports in a message box when there is nothing to cut or the file cannot
// be written.
void exportCuttingPattern(QWidget* parent, double panelAHeightCm);

}  // namespace tarvel
