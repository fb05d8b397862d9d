#pragma once
// The small dialog before the save dialog: the file format and the seam
// allowance (0 to 5 cm in millimetre steps, 1 cm unless the user changes it).

#include <QDialog>

#include "pattern_export.h"

class QComboBox;
class QDoubleSpinBox;

namespace tarvel {

constexpr const char* exportDialogTitle = "Export Cutting Pattern";

class ExportPatternDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportPatternDialog(QWidget* parent = nullptr);

    PatternFormat format() const;
    int seamAllowanceMm() const;

    QComboBox* formatField() const { return format_; }
    QDoubleSpinBox* seamAllowanceField() const { return allowance_; }

private:
    QComboBox* format_;
    QDoubleSpinBox* allowance_;
};

}  // namespace tarvel
