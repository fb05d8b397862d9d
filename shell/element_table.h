#pragma once
// The element table: how every window of the program is written down as
// plain constant data. One row per element, in z-order, the first row topmost.
// A row reads like the design drawing it comes from:
//
//   {"ValueB", Kind::Label, {8700, 1680, 495, 255},
//    "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailB, "##0.0")},
//
// Geometry is in twips (1/1440 inch, 15 twips = 1 pixel at 96 dpi): left, top,
// width, height for boxes; x1, y1, x2, y2 for lines. The style text lists only
// what differs from the defaults of the element's kind (see SheetElement).

#include <vector>

#include "kite_dimensions.h"

namespace tarvel {

enum class Kind { Label, Line, Shape, Image, PictureBox, TextBox };

// When a field that shows another field's text takes that text.
enum class CopyWhen {
    EveryPass,  // in every pass, after the source has been written
    OnOpen,     // only when the sheet is opened from the main window
};

// What an element shows: a fixed caption, a quantity in a display pattern,
// the text of another named field, or a picture. Build it with the helpers below.
struct Content {
    const char* caption = "";            // fixed caption, or the initial caption of a field
    Quantity quantity = nullptr;         // bound quantity ...
    const char* pattern = nullptr;       // ... and its display pattern, "##0.0", "#0.0" or "##0"
    const char* sourceWindow = nullptr;  // a copy names its source window ...
    const char* sourceField = nullptr;   // ... and the field there
    CopyWhen copyWhen = CopyWhen::EveryPass;
    const char* picture = nullptr;  // resource path of an image or picture box
};

constexpr Content text(const char* caption) { return Content{caption}; }
constexpr Content bound(Quantity quantity, const char* pattern, const char* initial = "0.0") {
    return Content{initial, quantity, pattern};
}
// Shows, after every pass, exactly the text of `field` on `window`.
constexpr Content sameTextAs(const char* window, const char* field, const char* initial = "0.0") {
    return Content{initial, nullptr, nullptr, window, field, CopyWhen::EveryPass};
}
// Takes the text of `field` on `window` each time its own sheet is opened.
constexpr Content copiedOnOpen(const char* window, const char* field, const char* initial = "0.0") {
    return Content{initial, nullptr, nullptr, window, field, CopyWhen::OnOpen};
}
constexpr Content picture(const char* resourcePath) {
    return Content{"", nullptr, nullptr, nullptr, nullptr, CopyWhen::EveryPass, resourcePath};
}

struct ElementRow {
    const char* name;  // with its index for array members: "Qty2(4)", "DimensionK(0)"
    Kind kind;
    int geometry[4];    // twips: left, top, width, height; for a line x1, y1, x2, y2
    const char* style;  // e.g. "border, centre, bg 0x00C0FFC0, fg 0x80000008, Arial 12 bold"
    Content content = {};
};

// A circular arc drawn by code when its sheet is opened, in pixels of the
// client area. Angles in radians from 3 o'clock, counter-clockwise on screen.
struct CodeArc {
    double centreX, centreY, radius, fromAngle, toAngle;
};

struct WindowTable {
    const char* name;        // "frmSail"
    const char* caption;     // "Tarvel - Sail Layout"
    int clientWidth;         // twips
    int clientHeight;        // twips
    bool sizable;            // false: fixed single frame
    const char* printLabel;  // the "PRINT THIS PAGE" label, clicked to print; may be empty
    std::vector<ElementRow> rows;
    std::vector<CodeArc> openingArcs = {};  // drawn after the sheet is shown
    int codePenWidth = 1;                   // pixels, for the arcs
    unsigned background = 0x00FFFFFF;       // 0x00BBGGRR
};

}  // namespace tarvel
