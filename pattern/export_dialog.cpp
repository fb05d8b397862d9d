#include "export_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <cmath>

namespace tarvel {

ExportPatternDialog::ExportPatternDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(exportDialogTitle);
    format_ = new QComboBox(this);
    format_->addItem("SVG (drawing programs, browsers)", QVariant::fromValue(int(PatternFormat::Svg)));
    format_->addItem("DXF (plotters and cutters)", QVariant::fromValue(int(PatternFormat::Dxf)));
    format_->setAccessibleName("Format");
    allowance_ = new QDoubleSpinBox(this);
    allowance_->setRange(0, maxSeamAllowanceMm / 10.0);
    allowance_->setDecimals(1);
    allowance_->setSingleStep(0.1);
    allowance_->setValue(1.0);
    allowance_->setSuffix(" cm");
    allowance_->setAccessibleName("Seam allowance");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow("&Format:", format_);
    form->addRow("&Seam allowance:", allowance_);
    form->addRow(buttons);
}

PatternFormat ExportPatternDialog::format() const { return PatternFormat(format_->currentData().toInt()); }

int ExportPatternDialog::seamAllowanceMm() const { return int(std::lround(allowance_->value() * 10)); }

}  // namespace tarvel
