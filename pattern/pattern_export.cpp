#include "pattern_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "page_progress_dialog.h"
#include "pattern_command.h"
#include "pattern_formats.h"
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
    QString path = QFileDialog::getSaveFileName(parent, exportTitle(), suggested, filter);
    if (!path.isEmpty() && patternFormatOfFile(path) != format) path += '.' + extension;
    return path;
}

}  // namespace

TiledSaveOutcome saveTiledPatternWithProgress(QWidget* parent, const QString& path, const CuttingPattern& pattern,
                                              const TiledPaper& paper) {
    const int pageCount = TiledPatternPages(pattern, tiledPageLayout(paper)).pageCount();
    PageProgressDialog progress(parent, exportTitle(),
                                QCoreApplication::translate("PatternExport", "Writing page %1 of %2…"), pageCount);
    return saveTiledPattern(path, pattern, paper,
                            [&progress](int done, int count) { return progress.pageDone(done, count); });
}

void exportCuttingPattern(QWidget* parent, double panelAHeightCm) {
    const std::optional<PatternCommandStart> start =
        startPatternCommand(parent, panelAHeightCm, ExportPatternDialog::Purpose::Export);
    if (!start) return;
    const QString path = askForPatternFile(parent, panelAHeightCm, start->format);
    if (path.isEmpty()) return;
    const std::optional<QString> reason =
        start->format == PatternFormat::TiledPdf
            ? saveTiledPatternWithProgress(parent, path, start->pattern, start->paper).reason
            : saveCuttingPattern(path, start->format, start->pattern);
    if (reason) {
        const QString message = QCoreApplication::translate("PatternExport", "Could not write %1: %2")
                                    .arg(QDir::toNativeSeparators(path), *reason);
        QMessageBox::warning(parent, exportTitle(), message);
    }
}

}  // namespace tarvel
