/*
 * Builds the dialog that asks for export or print options. makeFields creates every widget, the
 * constructor wires the lambdas that enable fields and refresh the cloth label, and layOut puts
 * everything in a form with OK and Cancel. The order matters: the fields and the cloth label must
 * exist before the lambdas first run and before layOut adds them to the form. The getters read the
 * widgets on demand, turn centimetre fields into whole millimetres, and report a roll width of 0
 * when the roll box is unchecked.
 */
#include "export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLocale>
#include <QSpinBox>
#include <cmath>

#include "length_units.h"
#include "refused_value_answer.h"
#include "roll_cloth_label.h"
#include "roll_layout.h"

namespace tarvel {

QString ExportPatternDialog::title(Purpose purpose) {
    return purpose == Purpose::Export ? tr("Export Cutting Pattern") : tr("Print Cutting Pattern");
}

ExportPatternDialog::ExportPatternDialog(QWidget* parent, Purpose purpose, double panelAHeightCm) : QDialog(parent) {
    setWindowTitle(title(purpose));
    makeFields();
    // Made after makeFields and before layOut, which places it as the last field row; with a panel
    // height of 0, rollMatters never updates it.
    cloth_ = new RollClothLabel(panelAHeightCm, this);
    // The roll's width matters on a roll only; the cloth follows every choice.
    auto rollMatters = [this, panelAHeightCm] {
        rollWidth_->setEnabled(onRoll_->isChecked());
        // rollWidthCm() already gives 0 when the roll box is unchecked, so the label then shows
        // the cloth without a roll.
        if (panelAHeightCm > 0) cloth_->showFor(seamAllowanceMm(), hemAllowanceMm(), rollWidthCm());
    };
    // Runs once before any signal fires, so the unchecked roll box starts with the width field
    // disabled.
    rollMatters();
    connect(onRoll_, &QCheckBox::toggled, this, rollMatters);
    connect(rollWidth_, &QSpinBox::valueChanged, this, rollMatters);
    connect(allowance_, &QDoubleSpinBox::valueChanged, this, rollMatters);
    connect(hemAllowance_, &QDoubleSpinBox::valueChanged, this, rollMatters);
    // The paper matters for the tiled PDF only.
    auto paperMatters = [this] {
        // Compares the PatternFormat stored as item data, not the index, so reordering the items
        // keeps this check right.
        const bool tiled = format() == PatternFormat::TiledPdf;
        paper_->setEnabled(tiled);
        orientation_->setEnabled(tiled);
    };
    // The first item, SVG, is selected at first, so paper and orientation start disabled.
    paperMatters();
    connect(format_, &QComboBox::currentIndexChanged, this, paperMatters);
    layOut(purpose);
}

// 0 to 5 cm in millimetre steps: the field cannot hold any other allowance,
// and says so when a typed key is refused.
QDoubleSpinBox* ExportPatternDialog::allowanceField(double cm) {
    auto* field = new QDoubleSpinBox(this);
    // One decimal in 0.1 steps gives millimetre resolution in a centimetre field.
    field->setRange(0, centimetres(maxSeamAllowanceMm));
    field->setDecimals(1);
    field->setSingleStep(0.1);
    // Set after the range so the default is clamped to the final range.
    field->setValue(cm);
    field->setSuffix(tr(" cm"));
    RefusedValueAnswer::attach(field);
    return field;
}

void ExportPatternDialog::makeFields() {
    format_ = new QComboBox(this);
    format_->addItem(tr("SVG (drawing programs, browsers)"), QVariant::fromValue(int(PatternFormat::Svg)));
    format_->addItem(tr("DXF (plotters and cutters)"), QVariant::fromValue(int(PatternFormat::Dxf)));
    format_->addItem(tr("PDF (tiled, for a home printer)"), QVariant::fromValue(int(PatternFormat::TiledPdf)));
    format_->setAccessibleName(tr("Format"));
    allowance_ = allowanceField(1.0);
    allowance_->setAccessibleName(tr("Seam allowance"));
    hemAllowance_ = allowanceField(2.0);
    hemAllowance_->setAccessibleName(tr("Hem allowance"));
    paper_ = new QComboBox(this);
    paper_->addItem(tr("A4"), QVariant::fromValue(int(Paper::A4)));
    paper_->addItem(tr("Letter"), QVariant::fromValue(int(Paper::Letter)));
    // Index 1 is Letter, chosen only for the US imperial system; every other system gets A4.
    paper_->setCurrentIndex(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? 1 : 0);
    paper_->setAccessibleName(tr("Paper"));
    orientation_ = new QComboBox(this);
    orientation_->addItem(tr("Portrait"));
    orientation_->addItem(tr("Landscape"));
    orientation_->setAccessibleName(tr("Orientation"));
    onRoll_ = new QCheckBox(tr("Lay out on a &roll"), this);
    rollWidth_ = new QSpinBox(this);
    rollWidth_->setRange(smallestRollWidthCm, largestRollWidthCm);
    rollWidth_->setValue(defaultRollWidthCm);
    rollWidth_->setSuffix(tr(" cm"));
    rollWidth_->setAccessibleName(tr("Roll width"));
    RefusedValueAnswer::attach(rollWidth_);
}

void ExportPatternDialog::layOut(Purpose purpose) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Format:"), format_);
    form->addRow(tr("&Seam allowance:"), allowance_);
    form->addRow(tr("&Hem allowance:"), hemAllowance_);
    form->addRow(tr("&Paper:"), paper_);
    form->addRow(tr("&Orientation:"), orientation_);
    form->addRow(onRoll_);
    form->addRow(tr("Roll &width:"), rollWidth_);
    form->addRow(cloth_);
    // A printer prints on its own paper: only the allowances are asked for.
    if (purpose == Purpose::Print) {
        form->setRowVisible(format_, false);
        form->setRowVisible(paper_, false);
        form->setRowVisible(orientation_, false);
    }
    // Added last so the buttons sit below the cloth label.
    form->addRow(buttons);
}

PatternFormat ExportPatternDialog::format() const { return PatternFormat(format_->currentData().toInt()); }

// lround gives the nearest whole millimetre, so a converted value that lands just below an integer
// is not cut down.
int ExportPatternDialog::seamAllowanceMm() const { return int(std::lround(millimetres(allowance_->value()))); }

int ExportPatternDialog::hemAllowanceMm() const { return int(std::lround(millimetres(hemAllowance_->value()))); }

// 0 stands for no roll, and rollMatters passes that on to the cloth label.
int ExportPatternDialog::rollWidthCm() const { return onRoll_->isChecked() ? rollWidth_->value() : 0; }

TiledPaper ExportPatternDialog::paper() const {
    // Orientation index 1 is Landscape, so the flag is true for landscape.
    return {Paper(paper_->currentData().toInt()), orientation_->currentIndex() == 1};
}

}  // namespace tarvel
