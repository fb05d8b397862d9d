#pragma once
// The one order in which a window is read: by a screen reader walking the
// window's labels, and by Tab moving through the labels that take clicks.
// Top to bottom, then left to right: a box belongs to the line above when
// its top is above the middle of every box already on that line, so boxes
// of slightly different heights side by side are read as one line.

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace tarvel {

class ElementView;
struct SheetElement;

// The places of `boxes` in reading order.
std::vector<std::size_t> readingOrder(const std::vector<QRect>& boxes);

// Something a window offers to read: one of its labels or a child widget
// (the main window's height field).
struct ReadingItem {
    int element = -1;          // the label's place in the view's elements, or -1 ...
    QPointer<QWidget> widget;  // ... for a child widget
    QRect rect;                // pixels of the view
};

// Labels with something to read: figures, the labels that take clicks and
// captions that are not blank, but for those that only frame a figure.
// Lines, shapes and pictures are drawing.
bool hasSomethingToRead(const ElementView& view, const SheetElement& element);

// The view's labels with something to read and its child widgets, in reading order.
std::vector<ReadingItem> readingOrder(const ElementView& view);

}  // namespace tarvel
