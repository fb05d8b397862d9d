#pragma once
// Saving the bridle line cut list: a PDF for the workshop, CSV for a
// spreadsheet or JSON for a script, chosen by the file's extension, written
// all or nothing.

#include <QString>
#include <optional>

namespace tarvel {

enum class LineCutListFormat { Pdf, Csv, Json };

// By the name's extension, in any case: .pdf, .csv, .json; nothing otherwise.
std::optional<LineCutListFormat> lineCutListFormatOfFile(const QString& path);

// Writes the list at an accepted height (0 to 800 cm) with the allowance at
// each end of every line (0 to 30 cm). Nothing on success, otherwise the
// reason in words; where a PDF's face is missing (page_font.h) nothing is
// written.
std::optional<QString> saveLineCutList(const QString& path, LineCutListFormat format, double panelAHeightCm,
                                       double allowanceCm);

}  // namespace tarvel
