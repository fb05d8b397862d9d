#pragma once
// The small dialog before the save dialog: the file format, the seam and the
// hem allowance (each 0 to 5 cm in millimetre steps, 1 cm and 2 cm unless the
// user changes them),
// and for the tiled PDF the paper and its orientation (the paper of the
// user's region unless changed: Letter in the United States, A4 elsewhere).
// Before printing the pattern, the allowances alone. For both, whether to lay
// the pieces out on a roll of cloth and its width (50 to 320 cm, 150 unless
// changed), with the cloth that takes.

#include <QDialog>

#include "pattern_formats.h"
#include "tiled_page_layout.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace tarvel {

class RollClothLabel;

class ExportPatternDialog : public QDialog {
    Q_OBJECT
public:
    // Printing asks for the allowances alone.
    enum class Purpose { Export, Print };

    // The cloth on a roll is shown for panel A `panelAHeightCm` tall (none at 0).
    explicit ExportPatternDialog(QWidget* parent = nullptr, Purpose purpose = Purpose::Export,
                                 double panelAHeightCm = 0);

    // "Export Cutting Pattern", "Print Cutting Pattern": the title of the
    // dialog and of every box the command shows.
    static QString title(Purpose purpose);

    PatternFormat format() const;
    int seamAllowanceMm() const;
    int hemAllowanceMm() const;
    TiledPaper paper() const;
    // The roll's width, 0 when the pieces are laid out as the fabric layout sheet shows.
    int rollWidthCm() const;

    QComboBox* formatField() const { return format_; }
    QDoubleSpinBox* seamAllowanceField() const { return allowance_; }
    QDoubleSpinBox* hemAllowanceField() const { return hemAllowance_; }
    QComboBox* paperField() const { return paper_; }
    QComboBox* orientationField() const { return orientation_; }
    QCheckBox* onRollField() const { return onRoll_; }
    QSpinBox* rollWidthField() const { return rollWidth_; }
    RollClothLabel* clothLine() const { return cloth_; }

private:
    void makeFields();
    void layOut(Purpose purpose);

    QDoubleSpinBox* allowanceField(double cm);

    QComboBox* format_;
    QDoubleSpinBox* allowance_;
    QDoubleSpinBox* hemAllowance_;
    QComboBox* paper_;
    QComboBox* orientation_;
    QCheckBox* onRoll_;
    QSpinBox* rollWidth_;
    RollClothLabel* cloth_;
};

}  // namespace tarvel
