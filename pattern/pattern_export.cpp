#include "pattern_export.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "atomic_file.h"
#include "export_dialog.h"
#include "pattern_writers.h"

namespace tarvel {

std::optional<PatternFormat> patternFormatOfFile(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == "svg") return PatternFormat::Svg;
    if (extension == "dxf") return PatternFormat::Dxf;
    return std::nullopt;
}

QString patternFileExtension(PatternFormat format) { return format == PatternFormat::Svg ? "svg" : "dxf"; }

bool writeCuttingPattern(const CuttingPattern& pattern, PatternFormat format, QIODevice& device) {
    return format == PatternFormat::Svg ? writeCuttingPatternSvg(pattern, device)
                                        : writeCuttingPatternDxf(pattern, device);
}

std::optional<QString> saveCuttingPattern(const QString& path, PatternFormat format, const CuttingPattern& pattern) {
    return writeFileAtomically(path, [&](QIODevice& file) { return writeCuttingPattern(pattern, format, file); });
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
    if (const std::optional<QString> reason = saveCuttingPattern(path, format, pattern)) {
        const QString message = QString("Could not write %1: %2").arg(QDir::toNativeSeparators(path), *reason);
        QMessageBox::warning(parent, exportDialogTitle, message);
    }
}

}  // namespace tarvel
