#pragma once
// A dialog that asks for one number in a unit: a labelled spin box that
// shows its unit, a line saying the range it takes, and OK, which stays
// unavailable while the text is not a number in that range.

#include <QDialog>
#include <optional>

class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;

namespace tarvel {

struct NumberQuestion {
    QString title;  // the dialog's title
    QString label;  // names the number with its unit: "Sail area, m²"
    QString unit;   // shown after the number: "m²"
    double minimum;
    double maximum;
    int decimals;
    double value;  // at the start
};

class NumberDialog : public QDialog {
    Q_OBJECT
public:
    NumberDialog(const NumberQuestion& question, QWidget* parent);

    QDoubleSpinBox* spinBox() { return spinBox_; }
    // The number given, or nothing when the dialog was cancelled.
    static std::optional<double> ask(const NumberQuestion& question, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textEdited();

    QDoubleSpinBox* spinBox_ = nullptr;
    QLabel* range_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace tarvel
