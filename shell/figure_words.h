#pragma once
// What a screen reader is told of a figure (a value field) or of a button
// whose caption alone does not say enough: a description of what it stands
// for ("Sail A, cm") and, for a figure, the words it is spoken in ("Sail A
// 100.0 centimetres"). Orca reads an object's text, not its description,
// when it reviews a window line by line, so a figure offers both.

#include <QString>

namespace tarvel {

class ElementView;
struct SheetElement;

// "Sail A, cm", "Area, m²", "CASCADE BRIDLE", "Number of lines"; empty for other labels.
QString describeElement(const ElementView& view, const SheetElement& element);

// "Area 1.2 square metres", a count "2 lines"; a figure without a meaning
// is its caption alone; empty for labels that are neither.
QString spokenFigure(const ElementView& view, const SheetElement& element);

// A unit symbol of the engine's table of quantities in words: "cm" is
// "centimetres", "m²" "square metres". A symbol without words ends the program.
QString unitWords(const QString& unitSymbol);

}  // namespace tarvel
