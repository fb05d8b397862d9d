#pragma once
// One element of a window, with every property its kind uses. Rows of an
// element table are parsed into these once, when the window is built.

#include <QLine>
#include <QRect>
#include <QString>
#include <optional>

#include "colour_scheme.h"
#include "element_table.h"

namespace tarvel {

enum class Align { Left, Right, Centre };
enum class ShapeKind { Rectangle, Oval, Circle };

struct FontStyle {
    QString face;
    double points = 8.25;
    bool bold = false;
};

struct SheetElement {
    QString name;
    Kind kind = Kind::Label;
    QRect box;   // twips; labels, shapes, images, picture boxes, text boxes
    QLine line;  // twips; lines

    // label
    bool opaque = true;
    Colour backColour = ButtonFace;
    Colour foreColour = ButtonText;
    bool frame = false;  // also an image's frame; a picture box always has one
    Align align = Align::Left;
    std::optional<FontStyle> font;  // none: the window's font

    // line
    Colour lineColour = WindowText;
    int lineWidth = 1;  // pixels

    // shape
    ShapeKind shape = ShapeKind::Rectangle;
    Colour borderColour = WindowText;
    int borderWidth = 1;  // pixels
    bool borderDrawn = true;
    bool interiorOpaque = false;
    Colour interiorColour = WindowBackground;
    bool solidFill = false;
    Colour fillColour = 0x00000000;

    // image
    bool stretch = false;

    // text box
    bool multiLine = false;

    Content content;
    std::optional<DisplayPattern> displayPattern;  // a bound field's, parsed from its content

    bool isValueField() const { return content.quantity != nullptr || content.sourceField != nullptr; }
};

// Parses a row's style text over the defaults of its kind. Throws
// std::invalid_argument naming the row for an unknown word or a bad pattern.
SheetElement parseElementRow(const ElementRow& row);

// The font a window uses for labels without one of their own.
FontStyle defaultDialogFont();

}  // namespace tarvel
