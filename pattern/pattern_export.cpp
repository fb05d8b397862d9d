/*
 * Runs the export command in order. The shared start gives the pattern and the user's choices, a
 * save dialog gives the path, and the file is written; a tiled PDF is written under a progress
 * dialog whose Cancel stops it. A failure reason goes to a warning box, and only a saved file is
 * confirmed, with its page count when it is a tiled PDF.
 */
#include "pattern_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

#include "page_progress_dialog.h"
#include "pattern_command.h"
#include "pattern_formats.h"
#include "save_confirmation.h"
#include "save_file_dialog.h"
#include "tiled_pattern_pages.h"

namespace tarvel {

namespace {

QString exportTitle() { return ExportPatternDialog::title(ExportPatternDialog::Purpose::Export); }

// The file to write, asked for in a save dialog; its extension added when
// the name the user gave has another. Empty when the user cancelled.
QString askForPatternFile(QWidget* parent, double panelAHeightCm, PatternFormat format) {
    const QString extension = patternFileExtension(format);
    const QString height = QString::fromStdString(displayText(panelAHeightCm, DisplayPattern::Whole));
    const QString suggested = QDir::home().filePath(QString("tarvel-pattern-%1cm.%2").arg(height, extension));
    const QString filter =
        QCoreApplication::translate("PatternExport", "%1 files (*.%2)").arg(extension.toUpper(), extension);
    QString path = askSaveFileName(parent, exportTitle(), suggested, filter);
    // An unknown extension also counts as another: "kite.txt" chosen for SVG becomes
    // "kite.txt.svg", while "kite.SVG" is kept as it is, since the format check ignores case.
    if (!path.isEmpty() && patternFormatOfFile(path) != format) path += '.' + extension;
    return path;
}

// A tiled PDF may be cancelled; the other files are written at once.
TiledSaveOutcome writePatternFile(QWidget* parent, const QString& path, const PatternCommandStart& start) {
    if (start.format == PatternFormat::TiledPdf)
        return saveTiledPatternWithProgress(parent, path, start.pattern, start.paper);
    // The outcome's reason is the save's own, empty when the file was written.
    return {false, saveCuttingPattern(path, start.format, start.pattern)};
}

int pageCount(const PatternCommandStart& start) {
    // The count is worked out again from the paper and the pattern, only to tell the user how many
    // pages were saved.
    return TiledPatternPages(start.pattern, tiledPageLayout(start.paper)).pageCount();
}

}  // namespace

TiledSaveOutcome saveTiledPatternWithProgress(QWidget* parent, const QString& path, const CuttingPattern& pattern,
                                              const TiledPaper& paper) {
    const int pageCount = TiledPatternPages(pattern, tiledPageLayout(paper)).pageCount();
    PageProgressDialog progress(parent, exportTitle(),
                                QCoreApplication::translate("PatternExport", "Writing page %1 of %2…"), pageCount);
    // Each page written reports to the dialog, and its false return once Cancel is pressed is
    // handed back to the writer to stop it.
    return saveTiledPattern(path, pattern, paper,
                            [&progress](int done, int count) { return progress.pageDone(done, count); });
}

void exportCuttingPattern(QWidget* parent, double panelAHeightCm) {
    const std::optional<PatternCommandStart> start =
        startPatternCommand(parent, panelAHeightCm, ExportPatternDialog::Purpose::Export);
    if (!start) return;
    const QString path = askForPatternFile(parent, panelAHeightCm, start->format);
    if (path.isEmpty()) return;
    const TiledSaveOutcome outcome = writePatternFile(parent, path, *start);
    // A reason is reported before anything else; when there is neither a reason nor a saved file,
    // the command ends without a message.
    if (outcome.reason) {
        const QString message = QCoreApplication::translate("PatternExport", "Could not write %1: %2")
                                    .arg(QDir::toNativeSeparators(path), *outcome.reason);
        QMessageBox::warning(parent, exportTitle(), message);
    } else if (outcome.saved()) {
        confirmSaved(parent, path, start->format == PatternFormat::TiledPdf ? pageCount(*start) : 0);
    }
}

}  // namespace tarvel
