#pragma once
// A drop-down list of fixed choices (a QComboBox that takes no typing) as a
// screen reader needs it: its name stays its label ("Format"), its current
// choice is its text, which Orca reads as the value when the field gets the
// focus, and a new choice made while it has the focus (Up, Down, a typed
// first letter) is announced. Qt's own interface puts the current choice in
// the name and offers no text, and Orca then speaks neither value nor change.

#include <QAccessibleWidget>

#include "read_only_text_interface.h"

class QComboBox;

namespace tarvel {

class ChoiceFieldAccessible : public QAccessibleWidget, public ReadOnlyTextInterface {
public:
    explicit ChoiceFieldAccessible(QComboBox* field);

    // For every QComboBox that takes no typing; nullptr for any other object.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    // The open list is a window of its own that Qt makes accessible by itself.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    using QAccessibleWidget::text;
    using ReadOnlyTextInterface::text;

protected:
    // ---- text: the current choice
    QString readText() const override;
    QRect textRect() const override { return rect(); }

private:
    QComboBox* field() const;
};

}  // namespace tarvel
