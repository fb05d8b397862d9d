#pragma once
// Screen-reader access to the painted windows. Every caption of a window is
// painted by one ElementView, so assistive technology sees the window through
// an accessible interface that offers each label as a child of its own: the
// caption is the child's name, and the labels that take clicks are push
// buttons, focusable from the keyboard, whose press action does what a click
// does. Children come in reading order, top to bottom and left to right;
// lines, shapes and pictures are left out.
//
// What a figure means cannot be read off the drawing reliably, so it comes
// from one table of meanings kept with the windows' tables. A figure is
// described by its meaning and unit ("Sail A, cm") and offers, as its text,
// the words a screen reader speaks ("Sail A 100.0 centimetres"): Orca reads
// an object's text, not its description, when it reviews a window line by
// line.

#include <QString>
#include <vector>

class QWidget;

namespace tarvel {

class ElementView;
struct SheetElement;

enum class FigureUnit { None, Centimetres, Metres, SquareMetres };

// What one figure (a value field) or one button of a window stands for. A
// button's meaning is its group ("CASCADE BRIDLE"); it has no unit.
struct FigureMeaning {
    const char* window;   // "frmSail"
    const char* field;    // "ValueA"
    const char* meaning;  // "Sail A"
    FigureUnit unit;
};

// Installs, once at application start, the accessible interface of every
// ElementView with the meanings of the program's figures; each view
// announces the captions that change while it is shown. A meaning given
// twice ends the program.
void installAccessibility(const std::vector<FigureMeaning>& meanings);

// What a value field or a button stands for, as its accessible description:
// "Sail A, cm", "Area, m²", "CASCADE BRIDLE"; empty for other labels.
QString describeElement(const ElementView& view, const SheetElement& element);

// A figure as spoken: its meaning, its caption and its unit in words,
// "Area 1.2 square metres"; empty for labels that are no figures.
QString spokenFigure(const ElementView& view, const SheetElement& element);

// Has screen readers speak a message now, as a notification of `window`
// (Orca says "notification" and the message). Qt 6.4 cannot tell Orca of a
// changed name or description in words Orca can speak, so this is the way to
// tell of something that changed outside the focused object.
void announce(QWidget& window, const QString& message);

// "centimetres", "square metres"...; "cm", "m²"...
QString unitWords(FigureUnit unit);
QString unitSymbol(FigureUnit unit);

}  // namespace tarvel
