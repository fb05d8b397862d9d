#pragma once
// The small dialog before the save dialog: the file format, the seam and the
// hem allowance (each 0 to 5 cm in millimetre steps, 1 cm and 2 cm unless the
// user changes them),
// and for the tiled PDF the paper and its orientation (the paper of the
// user's region unless changed: Letter in the United States, A4 elsewhere).
// Before printing the pattern, the allowances alone.

#include <QDialog>

#include "pattern_formats.h"
#include "tiled_page_layout.h"

class QComboBox;
class QDoubleSpinBox;

namespace tarvel {

class ExportPatternDialog : public QDialog {
    Q_OBJECT
public:
    // Printing asks for the allowances alone.
    enum class Purpose { Export, Print };

    explicit ExportPatternDialog(QWidget* parent = nullptr, Purpose purpose = Purpose::Export);

    // "Export Cutting Pattern", "Print Cutting Pattern": the title of the
    // dialog and of every box the command shows.
    static QString title(Purpose purpose);

    PatternFormat format() const;
    int seamAllowanceMm() const;
    int hemAllowanceMm() const;
    TiledPaper paper() const;

    QComboBox* formatField() const { return format_; }
    QDoubleSpinBox* seamAllowanceField() const { return allowance_; }
    QDoubleSpinBox* hemAllowanceField() const { return hemAllowance_; }
    QComboBox* paperField() const { return paper_; }
    QComboBox* orientationField() const { return orientation_; }

private:
    void makeFields();
    void layOut(Purpose purpose);

    QDoubleSpinBox* allowanceField(double cm);

    QComboBox* format_;
    QDoubleSpinBox* allowance_;
    QDoubleSpinBox* hemAllowance_;
    QComboBox* paper_;
    QComboBox* orientation_;
};

}  // namespace tarvel
