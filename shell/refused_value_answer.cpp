/*
 * Attaches to a number field a filter that notes the text before each typed character. Once the
 * field has handled the key, it has the field's window announce the field's range if the text did
 * not change. attach builds that range text once, from the field's bounds, suffix and locale, and
 * the answer object is parented to the field.
 */
#include "refused_value_answer.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLocale>
#include <QSpinBox>
#include <QTimer>

namespace tarvel {

void RefusedValueAnswer::attach(QDoubleSpinBox* field) {
    // The new object is owned by the field through its QObject parent, so no pointer is kept here.
    // The range text is fixed now, so bounds changed later are not announced.
    new RefusedValueAnswer(field, rangeText(field->minimum(), field->maximum(), field->suffix(), field->locale()));
}

void RefusedValueAnswer::attach(QSpinBox* field) {
    new RefusedValueAnswer(field, rangeText(field->minimum(), field->maximum(), field->suffix(), field->locale()));
}

QString RefusedValueAnswer::rangeText(double minimum, double maximum, const QString& suffix, const QLocale& locale) {
    // Shortest form: "5", not the field's "5.0".
    const auto number = [&locale](double v) { return locale.toString(v, 'g', QLocale::FloatingPointShortest); };
    // With minimum 0, maximum 5 and suffix " cm" this gives "0 to 5 cm"; the suffix is appended as
    // it stands.
    return QCoreApplication::translate("RefusedValueAnswer", "%1 to %2%3")
        .arg(number(minimum), number(maximum), suffix);
}

RefusedValueAnswer::RefusedValueAnswer(QAbstractSpinBox* field, QString range)
    : QObject(field), field_(field), range_(std::move(range)), announcer_(*field->window()) {
    field->installEventFilter(this);
}

// A typed character that leaves the text as it was was refused. The field
// handles the key after this filter: the text is compared once it has.
bool RefusedValueAnswer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::KeyPress && !field_->isReadOnly()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only printable text without Ctrl, Alt or Meta counts as typing, so arrows, Backspace and
        // shortcuts never lead to an announcement.
        const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (typed) {
            const QString before = field_->text();
            // A zero-delay timer runs after the field has processed this key; being tied to this
            // object, it does not fire once the answer is gone.
            QTimer::singleShot(0, this, [this, before] { answerIfRefused(before); });
        }
    }
    // The event is never consumed, so the field still receives every key.
    return QObject::eventFilter(watched, event);
}

void RefusedValueAnswer::answerIfRefused(const QString& textBefore) {
    if (field_->text() == textBefore) announcer_.announce(range_);
}

}  // namespace tarvel
