#pragma once
// The cutting pattern's file formats, and saving the pattern in one of them:
// the one saving step that the File menu and the command line share.

#include <QString>
#include <optional>

#include "cutting_pattern.h"
#include "tiled_page_layout.h"

class QIODevice;

namespace tarvel {

// SVG and DXF at true size in one piece; the PDF tiled over printer pages.
enum class PatternFormat { Svg, Dxf, TiledPdf };

// By the file name's extension, ".svg", ".dxf" or ".pdf" in any case.
std::optional<PatternFormat> patternFormatOfFile(const QString& path);
QString patternFileExtension(PatternFormat format);  // "svg", "dxf", "pdf"

// `paper` is that of the tiled PDF; the other formats have none.
bool writeCuttingPattern(const CuttingPattern& pattern, PatternFormat format, QIODevice& device,
                         const TiledPaper& paper = {});

// Writes the pattern to `path`, all or nothing. Nothing on success,
// otherwise the reason in words.
std::optional<QString> saveCuttingPattern(const QString& path, PatternFormat format, const CuttingPattern& pattern,
                                          const TiledPaper& paper = {});

}  // namespace tarvel
