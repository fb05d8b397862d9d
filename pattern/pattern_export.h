#pragma once
// Exporting the sail's cutting pattern to a file: the File menu's dialog and
// the one saving step that the dialog and the command line share.

#include <QString>
#include <memory>
#include <optional>

#include "cutting_pattern.h"
#include "tiled_pattern.h"

class QIODevice;
class QProgressDialog;
class QWidget;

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

// A progress dialog over the pages of a long job, with its page count and
// Cancel; it appears only once the job has taken a moment.
class PageProgressDialog {
public:
    // `doing` holds %1 for the pages done and %2 for all of them.
    PageProgressDialog(QWidget* parent, const QString& title, const QString& doing, int pageCount);
    ~PageProgressDialog();
    // Shows the progress and lets the user act; false once Cancel was pressed.
    bool pageDone(int pagesDone, int pageCount);

private:
    std::unique_ptr<QProgressDialog> dialog_;
    QString doing_;
};

// The tiled pattern saved under a progress dialog: Cancel leaves no file.
TiledSaveOutcome saveTiledPatternWithProgress(QWidget* parent, const QString& path, const CuttingPattern& pattern,
                                              const TiledPaper& paper);

// The File menu's "Export Cutting Pattern…" for the current height: asks for
// the format and the seam allowance (and for a tiled PDF the paper), then
// for the file, and saves it, a tiled PDF under a progress dialog that can
// cancel it; reports in a message box when there is nothing to cut or the
// file cannot be written.
void exportCuttingPattern(QWidget* parent, double panelAHeightCm);

}  // namespace tarvel
