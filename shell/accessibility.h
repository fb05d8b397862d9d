#pragma once
// Screen-reader access to the painted windows. Every caption of a window is
// painted by one ElementView, so assistive technology sees the window through
// an accessible interface that offers each label as a child of its own: the
// caption is the child's name, a value field is described by the captions
// around it ("A1 length", "Area, m²"), and the labels that take clicks are
// push buttons whose press action does what a click does. Children come in
// reading order, top to bottom and left to right; lines, shapes and pictures
// are left out.

#include <QString>

namespace tarvel {

class ElementView;
struct SheetElement;

// Installs, once at application start, the accessible interface of every
// ElementView; each view announces the captions that change while it is shown.
void installAccessibility();

// What a value field or a button label stands for, made from the captions
// around it on its window; empty when nothing around it says.
QString describeElement(const ElementView& view, const SheetElement& element);

}  // namespace tarvel
