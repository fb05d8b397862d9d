#include "number_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "refused_value_answer.h"

namespace tarvel {

NumberDialog::NumberDialog(const NumberQuestion& question, QWidget* parent) : QDialog(parent) {
    setWindowTitle(question.title);
    spinBox_ = new QDoubleSpinBox(this);
    spinBox_->setObjectName("NumberField");
    spinBox_->setDecimals(question.decimals);
    spinBox_->setRange(question.minimum, question.maximum);
    spinBox_->setValue(question.value);
    spinBox_->setSuffix(' ' + question.unit);
    spinBox_->setAccelerated(true);
    auto* label = new QLabel(question.label, this);
    label->setBuddy(spinBox_);
    const QString range = tr("From %1 to %2 %3")
                              .arg(locale().toString(question.minimum, 'f', question.decimals),
                                   locale().toString(question.maximum, 'f', question.decimals), question.unit);
    range_ = new QLabel(range, this);
    spinBox_->setAccessibleName(question.label);
    spinBox_->setAccessibleDescription(range);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The spin box tells of a changed number only; its editor of every text.
    connect(spinBox_->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, &NumberDialog::textEdited);
    spinBox_->installEventFilter(this);
    RefusedValueAnswer::attach(spinBox_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(spinBox_);
    layout->addWidget(range_);
    layout->addWidget(buttons_);
    spinBox_->selectAll();
    spinBox_->setFocus();
}

// A text out of range, or not a number, is not taken: OK waits for a good one.
void NumberDialog::textEdited() { buttons_->button(QDialogButtonBox::Ok)->setEnabled(spinBox_->hasAcceptableInput()); }

// Enter on a text that is not taken would have the spin box put its previous
// number back and the dialog accept that: the key does nothing instead.
bool NumberDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == spinBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !spinBox_->hasAcceptableInput()) return true;
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<double> NumberDialog::ask(const NumberQuestion& question, QWidget* parent) {
    NumberDialog dialog(question, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.spinBox()->value();
}

}  // namespace tarvel
