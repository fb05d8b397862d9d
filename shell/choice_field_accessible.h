#pragma once
// A drop-down list of fixed choices (a QComboBox that takes no typing) as a
// screen reader needs it: its name stays its label ("Format"), its current
// choice is its text, which Orca reads as the value when the field gets the
// focus, and a new choice made while it has the focus (Up, Down, a typed
// first letter) is announced. Qt's own interface puts the current choice in
// the name and offers no text, and Orca then speaks neither value nor change.

#include <QAccessibleWidget>

class QComboBox;

namespace tarvel {

class ChoiceFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChoiceFieldAccessible(QComboBox* field);

    // For every QComboBox that takes no typing; nullptr for any other object.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    // The open list is a window of its own that Qt makes accessible by itself.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // ---- text: the current choice, read only, no caret or selection
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    using QAccessibleWidget::text;
    int characterCount() const override { return int(currentChoice().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint& point) const override { return rect().contains(point) ? 0 : -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override;

private:
    QComboBox* field() const;
    QString currentChoice() const;
};

}  // namespace tarvel
