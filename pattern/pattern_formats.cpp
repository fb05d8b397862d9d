/*
 * Maps the three formats to and from their file extensions and sends each format to its writer.
 * Saving writes SVG and DXF into a device through writeFileAtomically. A tiled PDF goes through
 * saveTiledPattern instead, and only its reason is kept.
 */
#include "pattern_formats.h"

#include <QFileInfo>
#include <stdexcept>

#include "atomic_file.h"
#include "pattern_writers.h"
#include "tiled_pattern.h"

namespace tarvel {

std::optional<PatternFormat> patternFormatOfFile(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    // The match is on the last suffix only: "kite.svg.pdf" is a tiled PDF, and a name without a
    // suffix gives nothing.
    for (PatternFormat format : {PatternFormat::Svg, PatternFormat::Dxf, PatternFormat::TiledPdf})
        if (extension == patternFileExtension(format)) return format;
    return std::nullopt;
}

QString patternFileExtension(PatternFormat format) {
    switch (format) {
    case PatternFormat::Svg: return "svg";
    case PatternFormat::Dxf: return "dxf";
    case PatternFormat::TiledPdf: return "pdf";
    }
    // Reached only with a value outside the enum's three, such as one cast from an integer.
    throw std::invalid_argument("not a pattern format");
}

bool writeCuttingPattern(const CuttingPattern& pattern, PatternFormat format, QIODevice& device,
                         const TiledPaper& paper) {
    switch (format) {
    case PatternFormat::Svg: return writeCuttingPatternSvg(pattern, device);
    case PatternFormat::Dxf: return writeCuttingPatternDxf(pattern, device);
    case PatternFormat::TiledPdf: return writeTiledPatternPdf(pattern, paper, device);
    }
    throw std::invalid_argument("not a pattern format");
}

std::optional<QString> saveCuttingPattern(const QString& path, PatternFormat format, const CuttingPattern& pattern,
                                          const TiledPaper& paper) {
    if (format == PatternFormat::TiledPdf) return saveTiledPattern(path, pattern, paper).reason;
    return writeFileAtomically(path, [&](QIODevice& file) { return writeCuttingPattern(pattern, format, file); });
}

}  // namespace tarvel
