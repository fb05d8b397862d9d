// The classic bridle calculations sheet: the cutting list of the 36-line
// classic bridle. Each of the 18 lines A1 to A12 and B1 to B6 with its mid
// point, quantity (always 2) and length, the spacings of the attachment points
// under the table, and the total length of line at the top, in metres.
//
// Labels without an `fg` of their own draw their text in the window text
// colour on this sheet, so every label row names its text colour.
#include "sheets.h"

namespace tarvel::sheets {

namespace {

// Each row gives a name, a kind, four numbers, a style string and, for labels, where the text
// comes from. For Line rows the four numbers are two end points, as Line6 shows by running from x
// 45 to x 4845 at a fixed y of 5340. For labels and shapes they are a corner, a width and a
// height: Shape2 starts at y 1230 and, being 3105 high, reaches 4335, just past the top of Shape3
// at 4320. The cutting list rows step 255 down from A1 at 1275 to B6 at 5610, which is 1275 plus
// 17 steps.
const std::vector<ElementRow> classicRows = {
    {"Line24", Kind::Line, {45, 6270, 2910, 6270}, ""},
    {"Line8", Kind::Line, {1530, 5865, 1530, 900}, ""},
    {"Line6", Kind::Line, {45, 5340, 4845, 5340}, ""},
    {"Line5", Kind::Line, {60, 4845, 4860, 4845}, ""},
    {"Line4", Kind::Line, {30, 3840, 4830, 3840}, ""},
    {"Line3", Kind::Line, {45, 3330, 4845, 3330}, ""},
    {"Line2", Kind::Line, {45, 2805, 4845, 2805}, ""},
    {"Line1", Kind::Line, {60, 2295, 4860, 2295}, ""},
    {"A6MidPoint", Kind::Label, {450, 2550, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA6MidPoint, "##0.0")},
    {"A7MidPoint", Kind::Label, {450, 2805, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA7MidPoint, "##0.0")},
    {"A8MidPoint", Kind::Label, {450, 3060, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA8MidPoint, "##0.0")},
    {"A9MidPoint", Kind::Label, {450, 3315, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA9MidPoint, "##0.0")},
    {"A10MidPoint", Kind::Label, {450, 3570, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA10MidPoint, "##0.0")},
    {"A11MidPoint", Kind::Label, {450, 3825, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA11MidPoint, "##0.0")},
    {"A12MidPoint", Kind::Label, {450, 4080, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA12MidPoint, "##0.0")},
    {"B1MidPoint", Kind::Label, {450, 4335, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicB1MidPoint, "##0.0")},
    {"B2MidPoint", Kind::Label, {450, 4590, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicB2MidPoint, "##0.0")},
    {"B3MidPoint", Kind::Label, {450, 4845, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicB3MidPoint, "##0.0")},
    {"B4MidPoint", Kind::Label, {450, 5100, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicB4MidPoint, "##0.0")},
    {"B5MidPoint", Kind::Label, {450, 5355, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicB5MidPoint, "##0.0")},
    {"B6MidPoint", Kind::Label, {450, 5610, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicB6MidPoint, "##0.0")},
    {"A5MidPoint", Kind::Label, {450, 2295, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA5MidPoint, "##0.0")},
    {"A4MidPoint", Kind::Label, {450, 2040, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA4MidPoint, "##0.0")},
    {"A3MidPoint", Kind::Label, {450, 1785, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA3MidPoint, "##0.0")},
    {"A2MidPoint", Kind::Label, {450, 1530, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA2MidPoint, "##0.0")},
    {"A1MidPoint", Kind::Label, {450, 1275, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA1MidPoint, "##0.0")},
    {"Label4", Kind::Label, {165, 945, 4575, 375}, "transparent, fg 0x80000008, Arial 12 bold", text("  MIDPOINT  QUANTITY   LINE   LENGTH")},
    {"Label2", Kind::Label, {30, 8730, 1755, 285}, "border, centre, bg 0x00C0C0FF, fg 0x80000008, Arial 9.75", text("PRINT THIS PAGE")},
    {"ValueBridle", Kind::Label, {5145, 15, 735, 375}, "right, transparent, fg 0x00FF0000, Arial 12 bold", bound(&KiteDimensions::ClassicBridleTotal, "##0.0")},
    {"Qty2(17)", Kind::Label, {1980, 5610, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(16)", Kind::Label, {1980, 5355, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(15)", Kind::Label, {1980, 5100, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(14)", Kind::Label, {1980, 4845, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(13)", Kind::Label, {1980, 4590, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(12)", Kind::Label, {1980, 4335, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(11)", Kind::Label, {1980, 4080, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(10)", Kind::Label, {1980, 3825, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(9)", Kind::Label, {1980, 3570, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(8)", Kind::Label, {1980, 3315, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(7)", Kind::Label, {1980, 3060, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(6)", Kind::Label, {1980, 2805, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(5)", Kind::Label, {1980, 2550, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(4)", Kind::Label, {1980, 2295, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(3)", Kind::Label, {1980, 2040, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(1)", Kind::Label, {1980, 1785, 255, 240}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(0)", Kind::Label, {1980, 1530, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"Qty2(2)", Kind::Label, {1980, 1275, 255, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("2")},
    {"ValueB6", Kind::Label, {3870, 5610, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicB6, "##0.0")},
    {"ValueB5", Kind::Label, {3870, 5355, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicB5, "##0.0")},
    {"ValueB4", Kind::Label, {3870, 5100, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicB4, "##0.0")},
    {"ValueB3", Kind::Label, {3870, 4845, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicB3, "##0.0")},
    {"ValueB2", Kind::Label, {3870, 4590, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicB2, "##0.0")},
    {"ValueB1", Kind::Label, {3870, 4335, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicB1, "##0.0")},
    {"LabelB6(1)", Kind::Label, {2880, 5610, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("B  6 =")},
    {"LabelB5(1)", Kind::Label, {2880, 5355, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("B  5 =")},
    {"LabelB4(1)", Kind::Label, {2880, 5100, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("B  4 =")},
    {"LabelB3(1)", Kind::Label, {2880, 4845, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("B  3 =")},
    {"LabelB2(1)", Kind::Label, {2880, 4590, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("B  2 =")},
    {"LabelB1(1)", Kind::Label, {2880, 4335, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("B  1 =")},
    {"SpacingBB", Kind::Label, {1770, 6300, 735, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicSpacingBB, "##0.0")},
    {"LabelBB", Kind::Label, {60, 6285, 1500, 315}, "centre, transparent, fg 0x80000008, Arial 12 bold", text("B-B Space =")},
    {"Line19", Kind::Line, {30, 1800, 4830, 1800}, ""},
    {"Line9", Kind::Line, {2910, 5910, 2910, 945}, ""},
    {"ValueA4", Kind::Label, {3870, 2040, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA4, "##0.0")},
    {"ValueA12", Kind::Label, {3870, 4080, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA12, "##0.0")},
    {"ValueA11", Kind::Label, {3870, 3825, 600, 375}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA11, "##0.0")},
    {"ValueA10", Kind::Label, {3870, 3570, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA10, "##0.0")},
    {"ValueA9", Kind::Label, {3870, 3315, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA9, "##0.0")},
    {"ValueA8", Kind::Label, {3870, 3060, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA8, "##0.0")},
    {"ValueA7", Kind::Label, {3870, 2805, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA7, "##0.0")},
    {"ValueA6", Kind::Label, {3870, 2550, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA6, "##0.0")},
    {"ValueA5", Kind::Label, {3870, 2295, 600, 375}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA5, "##0.0")},
    {"ValueA3", Kind::Label, {3870, 1785, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA3, "##0.0")},
    {"ValueA2", Kind::Label, {3870, 1530, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA2, "##0.0")},
    {"ValueA1", Kind::Label, {3870, 1275, 600, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicA1, "##0.0")},
    {"LabelA12(0)", Kind::Label, {2880, 4080, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("A12 =")},
    {"LabelA11(0)", Kind::Label, {2880, 3825, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("A11 =")},
    {"LabelA10(0)", Kind::Label, {2880, 3570, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("A10 =")},
    {"LabelA9(0)", Kind::Label, {2880, 3315, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("A  9 =")},
    {"LabelA8(0)", Kind::Label, {2880, 3060, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("A  8 =")},
    {"LabelA7(0)", Kind::Label, {2880, 2805, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("A  7 =")},
    {"LabelA6(0)", Kind::Label, {2880, 2550, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("A  6 =")},
    {"LabelA5(0)", Kind::Label, {2880, 2295, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("A  5 =")},
    {"LabelA4(0)", Kind::Label, {2880, 2040, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("A  4 =")},
    {"LabelA3(0)", Kind::Label, {2880, 1785, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("A  3 =")},
    {"LabelA2(0)", Kind::Label, {2880, 1530, 750, 375}, "right, transparent, fg 0x80000008, Arial 12 bold", text("A  2 =")},
    {"LabelA1(0)", Kind::Label, {2880, 1275, 750, 270}, "right, transparent, fg 0x80000008, Arial 12 bold", text("A  1 =")},
    {"Bridle", Kind::Label, {30, 450, 6855, 375}, "border, centre, bg 0x000080FF, fg 0x80000008, Arial 14.25 bold", text("Classic Bridle (36 lines)")},
    {"SpacingAA", Kind::Label, {1680, 5970, 855, 240}, "right, transparent, fg 0x00000000, Arial 12 bold", bound(&KiteDimensions::ClassicSpacingAA, "##0.0")},
    {"LabelAA", Kind::Label, {60, 5955, 1500, 375}, "centre, transparent, fg 0x80000008, Arial 12 bold", text("A-A Space =")},
    {"Label1", Kind::Label, {0, 0, 2535, 300}, "border, centre, bg 0x00C0FFC0, fg 0x80000008, Arial 12 bold", text("Tarvel Classic Bridle")},
    {"Shape2", Kind::Shape, {30, 1230, 4830, 3105}, "border colour 0x00000000, opaque bg 0x00FFFFFF, fill 0x00C0FFC0 solid"},
    {"Shape3", Kind::Shape, {30, 4320, 4830, 1590}, "border colour 0x00000000, fill 0x00FFFFC0 solid"},
    {"LabelA3(1)", Kind::Label, {2985, 0, 3165, 330}, "border, transparent, fg 0x80000008, Arial 12 bold", text(" Total Bridle Length           m")},
    {"Shape5", Kind::Shape, {30, 930, 4830, 345}, "border colour 0x00000000, fill 0x00E0E0E0 solid"},
    {"Shape8", Kind::Shape, {30, 5880, 2895, 765}, "border colour 0x00000000, fill 0x00C0C0FF solid"},
};

}  // namespace

// Returns a function-local static, so the table is built on the first call only, with the one-time
// initialisation C++ guarantees even across threads, and every later call gets that same object.
// The bound rows in classicRows hold no numbers themselves: each names a KiteDimensions member and
// the pattern ##0.0, which asks for one digit after the decimal point and at least one digit
// before it, so a length under one metre still shows its leading 0.
const WindowTable& frmClassic() {
    // The first argument, frmClassic, is the window name that the bridling sheet passes to
    // sameTextAs, together with the row names ValueA1 to ValueB6. Renaming this window or those
    // rows therefore breaks the link through which that sheet copies its 18 lengths. Label2
    // likewise refers by name to the PRINT THIS PAGE row. The two sizes just clear the farthest
    // row edges: the Bridle title ends at 30 + 6855 = 6885 across, and Label2 ends at 8730 + 285 =
    // 9015 down.
    static const WindowTable spec{"frmClassic", "Tarvel - Classic Bridle Calculations", 6975, 9030,
                                 false, "Label2", classicRows};
    // The caller receives a reference, not a copy, to a table that lives until the program ends,
    // so it may keep that reference. The table is const, so nothing can change the layout once it
    // is built.
    return spec;
}

}  // namespace tarvel::sheets
