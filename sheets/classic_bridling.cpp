// The classic bridling sheet: how the 18 lines of one side are gathered.
// Each row on the left (a name box and a value box, red for the A lines, blue
// for the B lines) has a line of its colour running to one of the two Q
// gathering points; from each Q point a flying line runs off to the right.
// The line lengths are the very texts of the calculations sheet.
//
// Labels without an `fg` of their own draw their text in the window text
// colour on this sheet, so every label row names its text colour.
#include "sheets.h"

namespace tarvel::sheets {

namespace {

const std::vector<ElementRow> classicBridlingRows = {
    {"Label32", Kind::Label, {7800, 2280, 1905, 315}, "border, centre, bg 0x00C0E0FF, fg 0x80000008, Arial 9.75 bold", text("Power Flying Line")},
    {"Line14", Kind::Line, {9120, 3000, 8760, 2520}, ""},  // pointer: power flying line to its name
    {"Label27", Kind::Label, {7995, 6960, 1905, 315}, "border, centre, bg 0x00C0E0FF, fg 0x80000008, Arial 9.75 bold", text("Brake Flying Line")},
    {"Line13", Kind::Line, {9120, 6360, 8760, 6960}, ""},  // pointer: brake flying line to its name
    {"Shape1", Kind::Shape, {8325, 6315, 1635, 90}, "border colour 0x0000FF00, border width 2, fill 0x00000000 solid"},  // brake flying line
    {"Shape3", Kind::Shape, {8385, 3060, 1575, 90}, "border colour 0x0000FF00, border width 2, fill 0x00000000 solid"},  // power flying line
    {"Label24", Kind::Label, {5505, 4170, 2925, 1755}, "border, centre, bg 0x00C0E0FF, fg 0x80000008, Arial 9.75 bold", text("The Q points are the gathering points for the parachute cord connections for both the top and bottom flying lines.  The bridle line loops and the Q line will form a reef knot.")},
    {"Label2", Kind::Label, {30, 8700, 1755, 285}, "border, centre, bg 0x00C0C0FF, fg 0x80000008, Arial 9.75", text("PRINT THIS PAGE")},
    {"Label23", Kind::Label, {8010, 6315, 345, 270}, "centre, transparent, fg 0x00FFFFFF, Arial 9.75 bold", text("B")},
    {"Label3", Kind::Label, {7845, 6120, 480, 465}, "border, bg 0x00FF00FF, fg 0x00FFFFFF, Arial 15.75", text("Q")},
    {"Label22", Kind::Label, {8070, 3075, 345, 270}, "centre, transparent, fg 0x00FFFFFF, Arial 9.75 bold", text("T")},
    {"Line12", Kind::Line, {7815, 6315, 1545, 6585}, "colour 0x000000FF"},  // A12 to the lower Q
    {"Line11", Kind::Line, {1605, 7260, 7845, 6285}, "colour 0x00FF0000"},  // B6 to the lower Q
    {"Line10", Kind::Line, {1575, 5790, 7845, 3030}, "colour 0x00FF0000"},  // B4 to the upper Q
    {"Line9", Kind::Line, {1530, 5145, 7845, 3015}, "colour 0x00FF0000"},  // B2 to the upper Q
    {"Line8", Kind::Line, {1545, 4530, 7860, 3030}, "colour 0x000000FF"},  // A10 to the upper Q
    {"Line7", Kind::Line, {1515, 4215, 7845, 3030}, "colour 0x000000FF"},  // A9 to the upper Q
    {"Line6", Kind::Line, {1545, 3915, 7830, 3030}, "colour 0x000000FF"},  // A8 to the upper Q
    {"Line4", Kind::Line, {1560, 3225, 7815, 3015}, "colour 0x000000FF"},  // A6 to the upper Q
    {"Line2", Kind::Line, {1545, 2610, 7845, 3030}, "colour 0x000000FF"},  // A4 to the upper Q
    {"Line1", Kind::Line, {1590, 1920, 7920, 3045}, "colour 0x000000FF"},  // A2 to the upper Q
    {"Squared", Kind::Label, {4575, 75, 375, 345}, "centre, transparent, fg 0x80000008, Arial 9.75 bold", text("2")},
    {"ValueArea", Kind::Label, {3840, 90, 615, 375}, "right, transparent, fg 0x00FF0000, Arial 12 bold", sameTextAs("Main", "ValueArea")},
    {"Q", Kind::Label, {7905, 2880, 465, 450}, "border, bg 0x00FF00FF, fg 0x00FFFFFF, Arial 15.75", text("Q")},
    {"Line5", Kind::Line, {7905, 3030, 1620, 1635}, "colour 0x000000FF"},  // A1 to the upper Q
    {"Line16", Kind::Line, {1545, 2325, 7830, 3030}, "colour 0x000000FF"},  // A3 to the upper Q
    {"Line25", Kind::Line, {1575, 2910, 7815, 3030}, "colour 0x000000FF"},  // A5 to the upper Q
    {"Line26", Kind::Line, {1575, 3600, 7815, 3030}, "colour 0x000000FF"},  // A7 to the upper Q
    {"Line28", Kind::Line, {1545, 4860, 7770, 3045}, "colour 0x00FF0000"},  // B1 to the upper Q
    {"Line29", Kind::Line, {1575, 5505, 7800, 3045}, "colour 0x00FF0000"},  // B3 to the upper Q
    {"Line34", Kind::Line, {7845, 6300, 1575, 6300}, "colour 0x000000FF"},  // A11 to the lower Q
    {"Line35", Kind::Line, {1605, 6960, 7845, 6300}, "colour 0x00FF0000"},  // B5 to the lower Q
    {"Label1", Kind::Label, {0, 0, 2850, 300}, "border, centre, bg 0x00C0FFC0, fg 0x80000008, Arial 12 bold", text("Tarvel Classic Bridling")},
    {"Label11", Kind::Label, {90, 1470, 525, 300}, "border, centre, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", text("A1")},
    {"Label12", Kind::Label, {90, 5640, 525, 300}, "border, centre, bg 0x00FF0000, fg 0x00FFFFFF, Arial 12 bold", text("B4")},
    {"Label4", Kind::Label, {120, 7110, 525, 300}, "border, centre, bg 0x00FF0000, fg 0x00FFFFFF, Arial 12 bold", text("B6")},
    {"Label5", Kind::Label, {120, 6825, 525, 300}, "border, centre, bg 0x00FF0000, fg 0x00FFFFFF, Arial 12 bold", text("B5")},
    {"Label6", Kind::Label, {90, 1755, 525, 300}, "border, centre, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", text("A2")},
    {"Label7", Kind::Label, {90, 2150, 525, 300}, "border, centre, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", text("A3")},
    {"Label8", Kind::Label, {90, 2430, 525, 300}, "border, centre, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", text("A4")},
    {"Label9", Kind::Label, {90, 2790, 525, 300}, "border, centre, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", text("A5")},
    {"Label10", Kind::Label, {90, 3070, 525, 300}, "border, centre, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", text("A6")},
    {"Label13", Kind::Label, {90, 3435, 525, 300}, "border, centre, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", text("A7")},
    {"Label14", Kind::Label, {90, 3720, 525, 300}, "border, centre, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", text("A8")},
    {"Label15", Kind::Label, {90, 4080, 525, 300}, "border, centre, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", text("A9")},
    {"Label16", Kind::Label, {90, 4365, 525, 300}, "border, centre, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", text("A10")},
    {"Label17", Kind::Label, {90, 4725, 525, 300}, "border, centre, bg 0x00FF0000, fg 0x00FFFFFF, Arial 12 bold", text("B1")},
    {"Label18", Kind::Label, {90, 4995, 525, 300}, "border, centre, bg 0x00FF0000, fg 0x00FFFFFF, Arial 12 bold", text("B2")},
    {"Label19", Kind::Label, {90, 5355, 525, 300}, "border, centre, bg 0x00FF0000, fg 0x00FFFFFF, Arial 12 bold", text("B3")},
    {"Label20", Kind::Label, {105, 6150, 525, 300}, "border, centre, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", text("A11")},
    {"Label21", Kind::Label, {105, 6435, 525, 300}, "border, centre, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", text("A12")},
    {"ValueA1", Kind::Label, {600, 1470, 735, 300}, "border, right, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueA1")},
    {"ValueA2", Kind::Label, {600, 1755, 735, 300}, "border, right, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueA2")},
    {"ValueA3", Kind::Label, {600, 2150, 735, 300}, "border, right, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueA3")},
    {"ValueA4", Kind::Label, {600, 2430, 735, 300}, "border, right, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueA4")},
    {"ValueA5", Kind::Label, {600, 2790, 735, 300}, "border, right, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueA5")},
    {"ValueA6", Kind::Label, {600, 3075, 735, 300}, "border, right, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueA6")},
    {"ValueA7", Kind::Label, {600, 3435, 735, 300}, "border, right, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueA7")},
    {"ValueA8", Kind::Label, {600, 3720, 735, 300}, "border, right, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueA8")},
    {"ValueA9", Kind::Label, {600, 4080, 735, 300}, "border, right, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueA9")},
    {"ValueA10", Kind::Label, {600, 4365, 735, 300}, "border, right, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueA10")},
    {"ValueA11", Kind::Label, {600, 6150, 735, 300}, "border, right, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueA11")},
    {"ValueA12", Kind::Label, {600, 6435, 735, 300}, "border, right, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueA12")},
    {"ValueB1", Kind::Label, {600, 4725, 735, 300}, "border, right, bg 0x00FF0000, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueB1")},
    {"ValueB2", Kind::Label, {600, 4995, 735, 300}, "border, right, bg 0x00FF0000, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueB2")},
    {"ValueB3", Kind::Label, {600, 5355, 735, 300}, "border, right, bg 0x00FF0000, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueB3")},
    {"ValueB4", Kind::Label, {600, 5640, 735, 300}, "border, right, bg 0x00FF0000, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueB4")},
    {"ValueB6", Kind::Label, {600, 7110, 735, 300}, "border, right, bg 0x00FF0000, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueB6")},
    {"ValueB5", Kind::Label, {600, 6825, 735, 300}, "border, right, bg 0x00FF0000, fg 0x00FFFFFF, Arial 12 bold", sameTextAs("frmClassic", "ValueB5")},
    {"Answer", Kind::Label, {5910, 90, 735, 330}, "right, transparent, fg 0x00FF0000, Arial 12 bold", bound(&KiteDimensions::PanelAHeight, "##0", "000")},
    {"Label25", Kind::Label, {315, 570, 7830, 585}, "border, centre, bg 0x00C0E0FF, fg 0x80000008, Arial 9.75 bold", text("You can tie the loops directly to the sail or loop line back through its core at least 13 cm.  Make sure loop goes around heavy cord sewn into perimeter of sail.")},
    {"Line3", Kind::Line, {1920, 1155, 1560, 1605}, ""},  // pointer: instruction box to the start of line A1
    {"Line21", Kind::Line, {7095, 4200, 7920, 3240}, ""},  // pointer: Q note to the upper Q
    {"Line31", Kind::Line, {7665, 5910, 8055, 6135}, ""},  // pointer: Q note to the lower Q
    {"Area", Kind::Label, {3090, 60, 1935, 375}, "border, bg 0x00E0E0E0, fg 0x80000008, Arial 12 bold", text("  Area            m")},
    {"Label26", Kind::Label, {5580, 75, 1500, 375}, "border, bg 0x00E0E0E0, fg 0x80000008, Arial 12 bold", text("  A =          cm")},
};

}  // namespace

// The caption's double "l" is the window's own spelling.
const WindowTable& frmClassicBridling() {
    static const WindowTable spec{"frmClassicBridling", "Tarvel - Classic Bridlling", 9990, 9000,
                                 true, "Label2", classicBridlingRows};
    return spec;
}

}  // namespace tarvel::sheets
