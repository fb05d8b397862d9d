#include "pattern_export.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>

#include "atomic_file.h"
#include "export_dialog.h"
#include "pattern_writers.h"

namespace tarvel {

std::optional<PatternFormat> patternFormatOfFile(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == "svg") return PatternFormat::Svg;
    if (extension == "dxf") return PatternFormat::Dxf;
    if (extension == "pdf") return PatternFormat::TiledPdf;
    return std::nullopt;
}

QString patternFileExtension(PatternFormat format) {
    switch (format) {
    case PatternFormat::Svg: return "svg";
    case PatternFormat::Dxf: return "dxf";
    case PatternFormat::TiledPdf: return "pdf";
    }
    return {};
}

bool writeCuttingPattern(const CuttingPattern& pattern, PatternFormat format, QIODevice& device,
                         const TiledPaper& paper) {
    switch (format) {
    case PatternFormat::Svg: return writeCuttingPatternSvg(pattern, device);
    case PatternFormat::Dxf: return writeCuttingPatternDxf(pattern, device);
    case PatternFormat::TiledPdf: return writeTiledPatternPdf(pattern, paper, device);
    }
    return false;
}

std::optional<QString> saveCuttingPattern(const QString& path, PatternFormat format, const CuttingPattern& pattern,
                                          const TiledPaper& paper) {
    if (format == PatternFormat::TiledPdf) return saveTiledPattern(path, pattern, paper).reason;
    return writeFileAtomically(path, [&](QIODevice& file) { return writeCuttingPattern(pattern, format, file); });
}

PageProgressDialog::PageProgressDialog(QWidget* parent, const QString& title, const QString& doing, int pageCount)
    : dialog_(std::make_unique<QProgressDialog>(parent)), doing_(doing) {
    dialog_->setWindowTitle(title);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setRange(0, pageCount);
    dialog_->setLabelText(doing_.arg(0).arg(pageCount));
    // Shown only when the pages take a while: a short pattern just appears.
    dialog_->setMinimumDuration(500);
    dialog_->setValue(0);
}

PageProgressDialog::~PageProgressDialog() = default;

bool PageProgressDialog::pageDone(int pagesDone, int pageCount) {
    dialog_->setMaximum(pageCount);
    dialog_->setLabelText(doing_.arg(pagesDone).arg(pageCount));
    // A modal progress dialog handles the user's clicks while it is told.
    dialog_->setValue(pagesDone);
    return !dialog_->wasCanceled();
}

TiledSaveOutcome saveTiledPatternWithProgress(QWidget* parent, const QString& path, const CuttingPattern& pattern,
                                              const TiledPaper& paper) {
    const int pageCount = TiledPatternPages(pattern, tiledPageLayout(paper)).pageCount();
    PageProgressDialog progress(parent, exportDialogTitle, "Writing page %1 of %2…", pageCount);
    return saveTiledPattern(path, pattern, paper,
                            [&progress](int done, int count) { return progress.pageDone(done, count); });
}

void exportCuttingPattern(QWidget* parent, double panelAHeightCm) {
    const KiteDimensions dimensions = computeKiteDimensions(panelAHeightCm);
    if (!hasPiecesToCut(dimensions)) {
        QMessageBox::information(parent, exportDialogTitle, nothingToCutMessage);
        return;
    }
    ExportPatternDialog choices(parent);
    if (choices.exec() != QDialog::Accepted) return;
    const PatternFormat format = choices.format();
    const QString extension = patternFileExtension(format);
    const QString height = QString::fromStdString(displayText(panelAHeightCm, DisplayPattern::Whole));
    const QString suggested = QDir::home().filePath(QString("tarvel-pattern-%1cm.%2").arg(height, extension));
    const QString filter = extension.toUpper() + " files (*." + extension + ")";
    QString path = QFileDialog::getSaveFileName(parent, exportDialogTitle, suggested, filter);
    if (path.isEmpty()) return;
    if (patternFormatOfFile(path) != format) path += '.' + extension;

    const CuttingPattern pattern = computeCuttingPattern(dimensions, choices.seamAllowanceMm());
    std::optional<QString> reason;
    if (format == PatternFormat::TiledPdf) {
        const TiledSaveOutcome outcome = saveTiledPatternWithProgress(parent, path, pattern, choices.paper());
        reason = outcome.reason;
    } else {
        reason = saveCuttingPattern(path, format, pattern);
    }
    if (reason) {
        const QString message = QString("Could not write %1: %2").arg(QDir::toNativeSeparators(path), *reason);
        QMessageBox::warning(parent, exportDialogTitle, message);
    }
}

}  // namespace tarvel
