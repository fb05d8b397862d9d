#pragma once
// A painted window as assistive technology sees it: its labels with
// something to read, each a child of its own (label_accessible.h), with its
// child widgets (the height field) in their places among them, in the
// window's reading order (reading_order.h).

#include <QAccessibleWidget>
#include <vector>

#include "reading_order.h"

namespace tarvel {

class ElementView;

class ElementViewAccessible : public QAccessibleWidget {
public:
    explicit ElementViewAccessible(ElementView* view);
    ~ElementViewAccessible() override;

    // While one of its labels has the keyboard focus, the label is focused,
    // not the view.
    QAccessible::State state() const override;
    QAccessibleInterface* focusChild() const override;

    int childCount() const override { return int(orderedItems().size()); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // The topmost child under a point of the screen.
    QAccessibleInterface* childAt(int x, int y) const override;

    // The child of a label, by its place in the view's elements.
    QAccessibleInterface* labelInterface(int element) const;

private:
    ElementView* view() const;
    QAccessibleInterface* itemInterface(const ReadingItem& item) const;
    const std::vector<ReadingItem>& orderedItems() const;

    mutable std::vector<QAccessible::Id> labelIds_;
    mutable std::vector<ReadingItem> order_;
    mutable int orderedWidgets_ = 0;
};

// Assistive technology is told that a caption of the view changed ...
void tellCaptionChanged(ElementView& view, const QString& label);
// ... and that the label took the keyboard focus.
void tellLabelFocused(ElementView& view, const QString& label);

}  // namespace tarvel
