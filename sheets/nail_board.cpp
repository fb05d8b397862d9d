// The nail board: an instruction sheet for the wooden jig on which bridle
// lines are measured, marked and cut. Four lines lie along the board; the
// three arcs drawn when the sheet is opened fold them into one line around
// the start point dowel (left) and the mid point dowel on the slider (right).
// The sheet shows no computed values.
#include "sheets.h"

namespace tarvel::sheets {

namespace {

// In z-order, the first row topmost. In the captions of Label25 and Tip1 the
// plain double quote is the inch sign and the apostrophe the foot sign.
const std::vector<ElementRow> rows = {
    {"Picture2", Kind::PictureBox, {4815, 6885, 2940, 2115}, "border, bg 0x80000005", picture(":/pictures/slider.png")},  // the slider on the ruled stick, 194 x 140 px at natural size
    {"Line25", Kind::Line, {4515, 3855, 5280, 2895}, ""},  // pointer from Label27 to the start of the tape
    {"Label27", Kind::Label, {5280, 2490, 2040, 885}, "border, centre, bg 0x00FFFFC0, fg 0x80000008, Arial 8.25", text("Measuring tape starts at point Z.   Cut off first 19 cm so tape does not interfere with marking area.")},
    {"Line24", Kind::Line, {8490, 1875, 8325, 2250}, ""},  // pointer from Label26 to Label20
    {"Label26", Kind::Label, {8160, 570, 1605, 1305}, "border, centre, bg 0x00FFC0C0, fg 0x80000008, Arial 8.25", text("This Mid Point is calculated automatically in the Cascade and Classic Bridling forms in this program")},
    {"Label25", Kind::Label, {2640, 210, 4860, 720}, "border, centre, bg 0x0080C0FF, fg 0x80000008, Arial 9", text("1.5 \" x 0.5\" wood stock used for board.   An 8' length will allow measurement of 55 sq/m Tarvel if Cascade bridling is used or 14 sq/m Tarvel if Classic bridling used.")},
    {"Label24", Kind::Label, {450, 2865, 300, 345}, "transparent, fg 0x00FFFFFF, MS Sans Serif 12 bold", text("C")},
    {"Shape19", Kind::Shape, {390, 2850, 300, 330}, "fill 0x0000C000 solid"},  // square behind the letter C
    {"Line23", Kind::Line, {330, 4620, 495, 4065}, ""},  // pointer from Label19 to the start dowel
    {"Label13", Kind::Label, {930, 4590, 300, 345}, "transparent, fg 0x00FFFFFF, MS Sans Serif 12 bold", text("E")},
    {"Shape11", Kind::Shape, {885, 4575, 300, 330}, "fill 0x000000FF solid"},  // square behind the letter E
    {"Line21", Kind::Line, {3465, 5130, 3105, 4470}, ""},  // pointer from Label5 to point Fo
    {"Line20", Kind::Line, {4680, 5160, 4260, 4485}, ""},  // pointer from Label4 to point Fi
    {"Label14", Kind::Label, {7710, 4590, 300, 345}, "transparent, fg 0x00FFFFFF, MS Sans Serif 12 bold", text("T")},
    {"Shape12", Kind::Shape, {7635, 4575, 300, 330}, "fill 0x000000FF solid"},  // square behind the letter T
    {"Line19", Kind::Line, {7560, 5235, 7905, 4470}, ""},  // pointer from Label3 to point T
    {"Line18", Kind::Line, {8325, 7650, 7755, 7860}, ""},  // pointer from Tip1 to the photograph
    {"Line17", Kind::Line, {9615, 5325, 9300, 4815}, ""},  // pointer from Tip1 to the slider
    {"Label16", Kind::Label, {4305, 2805, 300, 345}, "transparent, fg 0x00FFFFFF, MS Sans Serif 12 bold", text("Fi")},
    {"Shape14", Kind::Shape, {4275, 2790, 300, 330}, "fill 0x00FF0000 solid"},  // square behind the letters Fi
    {"Label17", Kind::Label, {3060, 2820, 300, 345}, "transparent, fg 0x00FFFFFF, MS Sans Serif 12 bold", text("Fo")},
    {"Shape15", Kind::Shape, {3075, 2805, 300, 330}, "fill 0x00FF0000 solid"},  // square behind the letters Fo
    {"Label12", Kind::Label, {2190, 2760, 300, 345}, "transparent, fg 0x00FFFFFF, MS Sans Serif 12 bold", text("Z")},
    {"Shape10", Kind::Shape, {2130, 2760, 300, 330}, "fill 0x00000000 solid"},  // square behind the letter Z
    {"Line16", Kind::Line, {780, 3450, 780, 3300}, ""},  // dimension end mark at point C
    {"Line15", Kind::Line, {2475, 3450, 2475, 3300}, ""},  // dimension end mark at point Z
    {"Line14", Kind::Line, {4275, 3450, 4275, 3300}, ""},  // dimension end mark at point Fi
    {"Label21", Kind::Label, {1230, 3270, 480, 180}, "centre, bg 0x00FFFFFF, fg 0x80000008, Arial 8.25", text("23 cm")},
    {"Label22", Kind::Label, {2580, 3285, 450, 180}, "centre, bg 0x00FFFFFF, fg 0x80000008, Arial 8.25", text("5 cm")},
    {"Label23", Kind::Label, {3540, 3285, 435, 195}, "centre, bg 0x00FFFFFF, fg 0x80000008, Arial 8.25", text("13 cm")},
    {"Line13", Kind::Line, {780, 3375, 4230, 3375}, ""},  // dimension line from point C to point Fi
    {"Line12", Kind::Line, {405, 2610, 750, 3510}, ""},  // pointer from Label8 to point C
    {"Label15", Kind::Label, {8520, 3030, 300, 345}, "transparent, fg 0x00FFFFFF, MS Sans Serif 12 bold", text("M")},
    {"Shape13", Kind::Shape, {8475, 3030, 300, 330}, "fill 0x000080FF solid"},  // square behind the letter M
    {"Line11", Kind::Line, {8505, 2925, 8895, 3810}, ""},  // pointer from Label20 to the mid point dowel
    {"Line10", Kind::Line, {4755, 2220, 4260, 3435}, ""},  // pointer from Label11 to point Fi
    {"Line9", Kind::Line, {3390, 2220, 3090, 3450}, ""},  // pointer from Label10 to point Fo
    {"Shape16", Kind::Shape, {750, 3510, 75, 975}, "no border, fill 0x0000C000 solid"},  // point C: strip across all four lines
    {"Line8", Kind::Line, {2445, 3450, 2055, 1920}, ""},  // pointer from Label9 to point Z
    {"Line7", Kind::Line, {7020, 3810, 7335, 4230}, "width 8, colour 0x00FFFFFF"},  // break mark, middle stroke
    {"Line6", Kind::Line, {7350, 4275, 6930, 4590}, "width 8, colour 0x00FFFFFF"},  // break mark, lower stroke
    {"Line5", Kind::Line, {7470, 3285, 7005, 3780}, "width 8, colour 0x00FFFFFF"},  // break mark, upper stroke
    {"Label20", Kind::Label, {8100, 2235, 570, 705}, "border, centre, bg 0x00FFC0C0, fg 0x80000008, Arial 8.25", text("Mid Point Dowel")},
    {"Label19", Kind::Label, {90, 4635, 555, 705}, "border, centre, bg 0x00C0FFFF, fg 0x80000008, Arial 8.25", text("Start Point Dowel")},
    {"PrintfrmNailBoard", Kind::Label, {30, 8700, 1755, 285}, "border, centre, bg 0x00C0C0FF, fg 0x80000008, Arial 9.75", text("PRINT THIS PAGE")},
    {"Label11", Kind::Label, {4695, 1275, 1380, 885}, "border, centre, bg 0x00FFC0C0, fg 0x80000008, Arial 8.25", text("Point where loop end exits braid.   Mark all 4 lines in BLUE")},
    {"Label10", Kind::Label, {3165, 1260, 1380, 885}, "border, centre, bg 0x00FFFFC0, fg 0x80000008, Arial 8.25", text("Point where loop end enters braid.  Mark all 4 lines in BLUE")},
    {"Label9", Kind::Label, {1575, 1155, 1245, 705}, "border, centre, bg 0x00FFC0C0, fg 0x80000008, Arial 8.25", text("Zero point of line.  Mark all 4 lines in BLACK")},
    {"Label8", Kind::Label, {90, 405, 1245, 2205}, "border, centre, bg 0x00FFFFC0, fg 0x80000008, Arial 8.25", text("Cut all 4 lines at this point to make loop ends.   This is only cut required.   Make a 4mm deep V groove at this point to allow scissors to pass under lines.")},
    {"Label7", Kind::Label, {90, 6285, 1755, 1785}, "border, centre, bg 0x00C0FFC0, fg 0x80000008, Arial 8.25", text("Attach a small piece of corrugated plastic to end of board.   Ensure it extends 1 cm above board.   Make two vertical slits to hold lines while you mark and cut them.")},
    {"Label6", Kind::Label, {750, 5130, 1440, 930}, "border, centre, bg 0x00C0FFC0, fg 0x80000008, Arial 8.25", text("Mark both bottom lines in RED to denote tag end of shorter length.")},
    {"Label5", Kind::Label, {2565, 5130, 1425, 1770}, "border, centre, bg 0x00C0FFFF, fg 0x80000008, Arial 8.25", text(" Poke end of fid out at point Fo and hook loose end which was cut at point C.  Pull through hollow core of braided dacron.")},
    {"Label4", Kind::Label, {4320, 5145, 1425, 1545}, "border, centre, bg 0x00C0FFC0, fg 0x80000008, Arial 8.25", text("Insert fid into braided line at point Fi and snake through hollow core of braided dacron and pop fid out at point Fo.")},
    {"Label3", Kind::Label, {5985, 5235, 2190, 1500}, "border, centre, bg 0x00C0FFFF, fg 0x80000008, Arial 8.25", text(" SHORT SIDE Point.  Mark both bottom lines in RED to indicate point where primary ties to secondary.   This value is shown in Cascade and Classic bridling calculations.")},
    {"Shape8", Kind::Shape, {480, 3780, 255, 390}, "circle, fill 0x000080FF solid"},  // start point dowel
    {"Tip1", Kind::Label, {8310, 5325, 1545, 3210}, "border, centre, bg 0x00C0FFC0, fg 0x80000008, Arial 8.25", text("This board slides along ruled stick.   It is the only moving part.   Notch out underside of slider about 1 mm less than depth of ruled stick.   Attach metal plate to bottom with 2\" carraige bolts with wing nuts on top.   When wing nuts are tightened the slider is held secure.")},
    {"Line4", Kind::Line, {60, 4305, 8955, 4305}, "width 2"},  // fourth (bottom) line
    {"Line3", Kind::Line, {600, 4185, 8955, 4185}, "width 2"},  // third line
    {"Line2", Kind::Line, {600, 3765, 8955, 3765}, "width 2"},  // second line
    {"Line1", Kind::Line, {60, 3645, 8955, 3645}, "width 2"},  // first (top) line
    {"Shape7", Kind::Shape, {870, 4110, 135, 360}, "no border, fill 0x000000FF solid"},  // point E: strip across the bottom two lines
    {"Shape6", Kind::Shape, {2400, 3495, 135, 975}, "no border, fill 0x00000000 solid"},  // point Z: strip across all four lines
    {"Shape5", Kind::Shape, {4200, 3495, 135, 975}, "no border, fill 0x00FF0000 solid"},  // point Fi: strip across all four lines
    {"Label2", Kind::Label, {0, 0, 2520, 300}, "border, centre, bg 0x00C0FFC0, fg 0x80000008, Arial 12 bold", text("Tarvel Halden Nail Board")},
    {"Shape4", Kind::Shape, {3030, 3510, 135, 975}, "no border, fill 0x00FF0000 solid"},  // point Fo: strip across all four lines
    {"Shape9", Kind::Shape, {7875, 4110, 135, 360}, "no border, fill 0x000000FF solid"},  // point T: strip across the bottom two lines
    {"Line22", Kind::Line, {1275, 5115, 930, 4455}, ""},  // pointer from Label6 to point E
    {"Shape3", Kind::Shape, {8835, 3795, 255, 390}, "circle, fill 0x000080FF solid"},  // mid point dowel
    {"Shape18", Kind::Shape, {9060, 3090, 135, 285}, "oval, fill 0x00808080 solid"},  // upper bolt of the slider
    {"Shape17", Kind::Shape, {9060, 4530, 135, 285}, "oval, fill 0x00808080 solid"},  // lower bolt of the slider
    {"Shape2", Kind::Shape, {8955, 2970, 345, 1980}, "border width 2, fill 0x00C0E0FF solid"},  // the slider
    {"Label1", Kind::Label, {4395, 3855, 5355, 240}, "border, bg 0x0080FFFF, fg 0x80000008", text("19 20 21 22 23 24 25 26 27 28 29 30   222 223 224 225 226 227 228 229")},  // the measuring tape, in the sheet's own font
    {"Shape1", Kind::Shape, {240, 3495, 9525, 990}, "border width 2, fill 0x00C0E0FF solid"},  // the board
};

// Pixels of the client area, drawn in the window text colour after the sheet
// is shown, in this order; pi is taken as 3.1415.
const std::vector<CodeArc> openingArcs = {
    {594, 261, 18, 1.5 * 3.1415, 0.5 * 3.1415},  // right half circle: first and third lines at the mid point dowel
    {594, 269, 18, 1.5 * 3.1415, 0.5 * 3.1415},  // right half circle: second and fourth lines at the mid point dowel
    {40, 265, 14, 0.5 * 3.1415, 1.5 * 3.1415},   // left half circle: second and third lines at the start dowel
};

}  // namespace

const WindowTable& frmNailBoard() {
    static const WindowTable spec{"frmNailBoard",
                                 "Tarvel - Nail Board for Fast Bridle Making",
                                 9900,
                                 9030,
                                 false,
                                 "PrintfrmNailBoard",
                                 rows,
                                 openingArcs,
                                 2};
    return spec;
}

}  // namespace tarvel::sheets
