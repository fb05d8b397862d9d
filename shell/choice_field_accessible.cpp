#include "choice_field_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>

#include "announcer.h"

namespace tarvel {

namespace {

// Tells a new choice made from the keyboard on the closed field. Choices
// made in the open list are spoken by the list itself as the user moves.
class ChoiceAnnouncement : public QObject {
public:
    explicit ChoiceAnnouncement(QComboBox* field) : QObject(field), announcer_(*field->window()) {
        connect(field, &QComboBox::currentIndexChanged, this, [this, field] {
            if (field->hasFocus() && !field->view()->isVisible()) announcer_.announce(field->currentText());
        });
    }

private:
    Announcer announcer_;
};

}  // namespace

ChoiceFieldAccessible::ChoiceFieldAccessible(QComboBox* field) : QAccessibleWidget(field, QAccessible::ComboBox) {
    new ChoiceAnnouncement(field);
}

QAccessibleInterface* ChoiceFieldAccessible::create(const QString&, QObject* object) {
    auto* field = qobject_cast<QComboBox*>(object);
    if (!field || field->isEditable()) return nullptr;
    return new ChoiceFieldAccessible(field);
}

QComboBox* ChoiceFieldAccessible::field() const { return static_cast<QComboBox*>(object()); }

QString ChoiceFieldAccessible::readText() const { return field()->currentText(); }

void* ChoiceFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

}  // namespace tarvel
