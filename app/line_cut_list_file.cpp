/*
 * Picks the cut list's format from the file's suffix and writes the list for a panel A height and
 * line allowance in that format. The dimensions and cut list are computed first, then the file is
 * written through writeFileAtomically, with PDF drawn onto the device and CSV and JSON built as
 * text first. A PDF is refused before any computing if its page font is missing; the result is a
 * failure reason, or nothing on success.
 */
#include "line_cut_list_file.h"

#include <QFileInfo>
#include <QIODevice>
#include <string>

#include "atomic_file.h"
#include "line_cut_list_pdf.h"
#include "line_cut_list_text.h"
#include "page_font.h"

namespace tarvel {

std::optional<LineCutListFormat> lineCutListFormatOfFile(const QString& path) {
    // The suffix is compared in lower case, so "LIST.CSV" is CSV; any other suffix, or none, gives
    // nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "pdf") return LineCutListFormat::Pdf;
    if (suffix == "csv") return LineCutListFormat::Csv;
    if (suffix == "json") return LineCutListFormat::Json;
    return std::nullopt;
}

std::optional<QString> saveLineCutList(const QString& path, LineCutListFormat format, double panelAHeightCm,
                                       double allowanceCm) {
    if (format == LineCutListFormat::Pdf)
        if (std::optional<QString> missing = missingPageFont()) return missing;
    const KiteDimensions record = computeKiteDimensions(panelAHeightCm);
    const LineCutList list = computeLineCutList(record, allowanceCm);
    return writeFileAtomically(path, [&](QIODevice& file) {
        if (format == LineCutListFormat::Pdf) return writeLineCutListPdf(file, list, record.SailArea);
        const std::string text = format == LineCutListFormat::Csv ? lineCutListCsv(list, record.SailArea)
                                                                  : lineCutListJson(list, record.SailArea);
        // Success needs every byte written; a short write makes the lambda return false.
        return file.write(text.data(), qint64(text.size())) == qint64(text.size());
    });
}

}  // namespace tarvel
