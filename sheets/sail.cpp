// The sail layout sheet: the plan of the sail, not to scale, with the letters
// of every sail dimension, the list of all fourteen lengths, the sail area and
// the total sewing length.
//
// The list, the area and the sewing length are rewritten in every pass. The
// value boxes of the drawing (ValueADup ... ValueNDup) are copies of the list
// taken only when the sheet is opened from the main window, so they show the
// list as it stood at that moment.
#include "sheets.h"

namespace tarvel::sheets {

const WindowTable& frmSail() {
    static const WindowTable spec{
        "frmSail",
        "Tarvel - Sail Layout",
        9435,  // client width, twips
        9030,  // client height, twips
        false,  // fixed single border
        "Label2",
        {
            // z-order, topmost first
            {"Line54", Kind::Line, {3825, 2400, 2955, 1950}, ""},  // pointer from Label3 to the second tie
            {"Line53", Kind::Line, {5715, 2640, 5715, 2310}, "width 2, colour 0x00FF8080"},  // tie at the right side of panel A
            {"Line52", Kind::Line, {5280, 2640, 5280, 2295}, "width 2, colour 0x00FF8080"},  // tie at the fourth dart
            {"Line51", Kind::Line, {4815, 2640, 4815, 2295}, "width 2, colour 0x00FF8080"},  // tie at the third dart
            {"Line50", Kind::Line, {4328, 2640, 4328, 2295}, "width 2, colour 0x00FF8080"},  // tie at the second dart
            {"Line49", Kind::Line, {3840, 2640, 3840, 2295}, "width 2, colour 0x00FF8080"},  // tie at the first dart
            {"Line48", Kind::Line, {3405, 2640, 3405, 2295}, "width 2, colour 0x00FF8080"},  // tie at the left side of panel A
            {"Label3", Kind::Label, {1035, 1380, 1920, 1035}, "border, centre, bg 0x00FFC0C0, fg 0x80000008, Arial 9.75", text("T measurement is for 6 ties that attach across nose to hold cupped shape")},
            {"Line47", Kind::Line, {6240, 2850, 6435, 3075}, "width 2, colour 0x00C0C0C0"},  // segment N of edge F
            {"Line46", Kind::Line, {6270, 2955, 6045, 3375}, ""},  // pointer from segment N to DimensionN
            {"Tip4", Kind::Label, {3105, 75, 2010, 540}, "border, centre, bg 0x00C0E0FF, fg 0x80000008, Arial 9.75", text("Nose Section detail (Tie Length = T)")},
            {"Line45", Kind::Line, {1860, 4020, 720, 7935}, ""},  // pointer from Label25 to the left upper outer edge
            {"Label2", Kind::Label, {30, 8730, 1755, 285}, "border, centre, bg 0x00C0C0FF, fg 0x80000008, Arial 9.75", text("PRINT THIS PAGE")},
            {"Line10", Kind::Line, {3360, 7095, 5760, 7095}, "width 3"},  // edge B: lower edge of panel A
            {"Line44", Kind::Line, {3360, 6420, 780, 7860}, ""},  // pointer from Label25 to the left seam
            {"Line43", Kind::Line, {735, 7860, 690, 6195}, ""},  // pointer from Label25 to the left lower outer edge
            {"Label25", Kind::Label, {465, 7875, 5370, 585}, "border, centre, bg 0x00C0E0FF, fg 0x80000008, Arial 9.75 bold", text("Sew a 200lb. dacron line (or equivalent) into perimeter of kite and in seams of side panels to middle panel.")},
            {"ValueB", Kind::Label, {8700, 1680, 495, 255}, "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailB, "##0.0")},
            {"LabelA", Kind::Label, {8100, 1440, 615, 375}, "right, transparent, fg 0x80000008, Arial 9.75", text("A =")},
            {"LabelB", Kind::Label, {8100, 1680, 615, 375}, "right, transparent, fg 0x80000008, Arial 9.75", text("B =")},
            {"LabelC", Kind::Label, {8100, 1920, 615, 375}, "right, transparent, fg 0x80000008, Arial 9.75", text("C =")},
            {"LabelD", Kind::Label, {8100, 2160, 615, 375}, "right, transparent, fg 0x80000008, Arial 9.75", text("D =")},
            {"LabelE", Kind::Label, {8100, 2400, 615, 375}, "right, transparent, fg 0x80000008, Arial 9.75", text("E =")},
            {"LabelF", Kind::Label, {8100, 2640, 615, 375}, "right, transparent, fg 0x80000008, Arial 9.75", text("F =")},
            {"LabelG", Kind::Label, {8100, 2880, 615, 375}, "right, transparent, fg 0x80000008, Arial 9.75", text("G =")},
            {"LabelH", Kind::Label, {8100, 3120, 615, 375}, "right, transparent, fg 0x80000008, Arial 9.75", text("H =")},
            {"LabelI", Kind::Label, {8100, 3360, 615, 270}, "right, transparent, fg 0x80000008, Arial 9.75", text("I  =")},
            {"LabelK", Kind::Label, {8100, 3600, 615, 375}, "right, transparent, fg 0x80000008, Arial 9.75", text("K =")},
            {"LabelL", Kind::Label, {8100, 3840, 615, 375}, "right, transparent, fg 0x80000008, Arial 9.75", text("L =")},
            {"LabelM", Kind::Label, {8100, 4080, 615, 375}, "right, transparent, fg 0x80000008, Arial 9.75", text("M =")},
            {"LabelN", Kind::Label, {8100, 4320, 615, 375}, "right, transparent, fg 0x80000008, Arial 9.75", text("N =")},
            {"LabelT", Kind::Label, {8100, 4560, 615, 255}, "right, transparent, fg 0x80000008, Arial 9.75", text("T =")},
            {"ValueC", Kind::Label, {8580, 1920, 615, 255}, "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailC, "##0.0")},
            {"ValueD", Kind::Label, {8580, 2160, 615, 255}, "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailD, "##0.0")},
            {"ValueE", Kind::Label, {8580, 2400, 615, 255}, "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailE, "##0.0")},
            {"ValueF", Kind::Label, {8580, 2640, 615, 255}, "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailF, "##0.0")},
            {"ValueG", Kind::Label, {8580, 2880, 615, 255}, "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailG, "##0.0")},
            {"ValueH", Kind::Label, {8580, 3120, 615, 255}, "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailH, "##0.0")},
            {"ValueI", Kind::Label, {8580, 3360, 615, 255}, "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailI, "##0.0")},
            {"ValueK", Kind::Label, {8580, 3600, 615, 255}, "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailK, "##0.0")},
            {"ValueL", Kind::Label, {8580, 3840, 615, 255}, "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailL, "##0.0")},
            {"ValueM", Kind::Label, {8580, 4080, 615, 255}, "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailM, "##0.0")},
            {"ValueN", Kind::Label, {8580, 4320, 615, 255}, "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailN, "##0.0")},
            {"ValueT", Kind::Label, {8580, 4560, 615, 255}, "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailT, "##0.0")},
            {"Sail", Kind::Label, {8220, 1080, 1095, 375}, "border, centre, bg 0x000080FF, fg 0x80000008, Arial 14.25 bold", text("S a i l")},
            {"ValueA", Kind::Label, {8700, 1440, 495, 255}, "right, transparent, fg 0x00000000, Arial 9.75", bound(&KiteDimensions::SailA, "##0.0")},
            {"Line42", Kind::Line, {3720, 2295, 3840, 2655}, ""},  // first dart, left side
            {"Line41", Kind::Line, {4200, 2295, 4320, 2655}, ""},  // second dart, left side
            {"Line40", Kind::Line, {3840, 2655, 3960, 2295}, ""},  // first dart, right side
            {"Line39", Kind::Line, {4320, 2655, 4440, 2295}, ""},  // second dart, right side
            {"Line38", Kind::Line, {5160, 2295, 5280, 2655}, ""},  // fourth dart, left side
            {"Line37", Kind::Line, {5280, 2655, 5400, 2295}, ""},  // fourth dart, right side
            {"Line36", Kind::Line, {4680, 2295, 4800, 2655}, ""},  // third dart, left side
            {"Line35", Kind::Line, {4800, 2655, 4920, 2295}, ""},  // third dart, right side
            {"ValueArea", Kind::Label, {585, 435, 615, 375}, "right, transparent, fg 0x00FF0000, Arial 12 bold", sameTextAs("Main", "ValueArea")},
            {"Squared", Kind::Label, {1305, 420, 375, 345}, "centre, transparent, fg 0x80000008, Arial 9.75 bold", text("2")},
            {"ValueSewing", Kind::Label, {1695, 825, 615, 375}, "right, transparent, fg 0x00FF0000, Arial 12 bold", sameTextAs("frmFabric", "ValueSewing")},
            {"Line32", Kind::Line, {3840, 2295, 5160, 975}, ""},  // leader from the nose band to the nose detail
            {"Line34", Kind::Line, {9480, 975, 5220, 960}, "width 2"},  // lower border of the nose detail
            {"Line33", Kind::Line, {5205, 990, 5205, 30}, "width 2"},  // left border of the nose detail
            {"DimensionK(4)", Kind::Label, {5265, 375, 195, 225}, "border, centre, bg 0x00E0E0E0, fg 0x80000008, Arial 9 bold", text("H")},  // detail: depth of the band
            {"DimensionK(3)", Kind::Label, {8520, 120, 195, 225}, "border, centre, bg 0x00E0E0E0, fg 0x80000008, Arial 9 bold", text("K")},  // detail: opening of the fourth dart
            {"DimensionK(2)", Kind::Label, {7680, 120, 195, 225}, "border, centre, bg 0x00E0E0E0, fg 0x80000008, Arial 9 bold", text("K")},  // detail: opening of the third dart
            {"DimensionK(1)", Kind::Label, {6015, 120, 195, 225}, "border, centre, bg 0x00E0E0E0, fg 0x80000008, Arial 9 bold", text("K")},  // detail: opening of the first dart
            {"DimensionL(4)", Kind::Label, {5670, 600, 195, 225}, "border, centre, bg 0x00E0E0E0, fg 0x80000008, Arial 9 bold", text("L")},  // detail: left side to the first dart
            {"DimensionL(3)", Kind::Label, {8955, 600, 195, 225}, "border, centre, bg 0x00E0E0E0, fg 0x80000008, Arial 9 bold", text("L")},  // detail: fourth dart to the right side
            {"DimensionL(2)", Kind::Label, {8115, 600, 195, 225}, "border, centre, bg 0x00E0E0E0, fg 0x80000008, Arial 9 bold", text("L")},  // detail: third to fourth dart
            {"DimensionL(1)", Kind::Label, {7260, 600, 195, 225}, "border, centre, bg 0x00E0E0E0, fg 0x80000008, Arial 9 bold", text("L")},  // detail: second to third dart
            {"DimensionL(0)", Kind::Label, {6390, 600, 195, 225}, "border, centre, bg 0x00E0E0E0, fg 0x80000008, Arial 9 bold", text("L")},  // detail: first to second dart
            {"DimensionK(0)", Kind::Label, {6840, 120, 195, 225}, "border, centre, bg 0x00E0E0E0, fg 0x80000008, Arial 9 bold", text("K")},  // detail: opening of the second dart
            {"Line31", Kind::Line, {5355, 240, 9315, 240}, ""},  // detail: leading edge
            {"Line30", Kind::Line, {9315, 240, 9315, 720}, ""},  // detail: right side
            {"Line29", Kind::Line, {5355, 240, 5355, 720}, ""},  // detail: left side
            {"Line28", Kind::Line, {8835, 240, 8595, 720}, ""},  // detail: fourth dart, right side
            {"Line27", Kind::Line, {8355, 240, 8595, 720}, ""},  // detail: fourth dart, left side
            {"Line26", Kind::Line, {7995, 240, 7755, 720}, ""},  // detail: third dart, right side
            {"Line25", Kind::Line, {7515, 240, 7755, 720}, ""},  // detail: third dart, left side
            {"Line24", Kind::Line, {7155, 240, 6915, 720}, ""},  // detail: second dart, right side
            {"Line23", Kind::Line, {6675, 240, 6915, 720}, ""},  // detail: second dart, left side
            {"Line22", Kind::Line, {6315, 240, 6075, 720}, ""},  // detail: first dart, right side
            {"Line21", Kind::Line, {5835, 240, 6075, 720}, ""},  // detail: first dart, left side
            {"Line20", Kind::Line, {5355, 720, 9315, 720}, ""},  // detail: lower line of the band
            {"ValueDDup", Kind::Label, {6000, 3975, 600, 300}, "border, centre, bg 0x00FF80FF, fg 0x00000000, Arial 9.75", copiedOnOpen("frmSail", "ValueD")},
            {"ValueMDup", Kind::Label, {6360, 2295, 600, 300}, "border, centre, bg 0x000080FF, fg 0x00000000, Arial 9.75", copiedOnOpen("frmSail", "ValueM")},
            {"ValueNDup", Kind::Label, {6105, 3450, 600, 225}, "border, centre, bg 0x00E0E0E0, fg 0x00000000, Arial 9", copiedOnOpen("frmSail", "ValueN")},
            {"DimensionC(0)", Kind::Label, {6600, 5730, 255, 300}, "border, centre, bg 0x00FF8080, fg 0x80000008, Arial 12 bold", text("C")},
            {"Line19", Kind::Line, {5760, 2655, 3360, 2655}, "width 2"},  // lower line of the nose band
            {"Line18", Kind::Line, {3360, 2295, 5760, 2295}, "width 2"},  // leading edge of panel A (top)
            {"DimensionM", Kind::Label, {6120, 2295, 255, 300}, "border, centre, bg 0x000080FF, fg 0x80000008, Arial 12 bold", text("M")},
            {"Line15", Kind::Line, {6000, 2175, 6540, 2865}, ""},  // dimension line M, beside edge F
            {"Line17", Kind::Line, {5760, 2295, 6000, 2175}, ""},  // extension line of M at the top corner
            {"Line16", Kind::Line, {6315, 2955, 6555, 2835}, ""},  // extension line of M at segment N
            {"DimensionN", Kind::Label, {5925, 3450, 195, 225}, "border, centre, bg 0x00E0E0E0, fg 0x80000008, Arial 9 bold", text("N")},
            {"Line14", Kind::Line, {6375, 3060, 5760, 3165}, "width 2"},  // wedge side from the lower end of segment N to the seam
            {"Line13", Kind::Line, {6225, 2850, 5760, 3135}, "width 2"},  // wedge side from the upper end of segment N to the seam
            {"ValueEDup", Kind::Label, {5760, 6375, 600, 300}, "border, centre, bg 0x0000FF00, fg 0x00000000, Arial 9.75", copiedOnOpen("frmSail", "ValueE")},
            {"Line12", Kind::Line, {3360, 6015, 5760, 6015}, "width 3, colour 0x00000000"},  // tip line across panel A
            {"Line11", Kind::Line, {5760, 6015, 5760, 7095}, "width 3, colour 0x0000FF00"},  // edge E: right seam below the tip line
            {"Line6", Kind::Line, {5760, 2535, 5400, 2055}, ""},  // pointer from the nose band to DimensionH
            {"ValueFDup", Kind::Label, {7320, 3735, 600, 300}, "border, centre, bg 0x0080FFFF, fg 0x00000000, Arial 9.75", copiedOnOpen("frmSail", "ValueF")},
            {"Label1", Kind::Label, {0, 0, 2175, 300}, "border, centre, bg 0x00C0FFC0, fg 0x80000008, Arial 12 bold", text("Tarvel Sail Layout")},
            {"ValueADup", Kind::Label, {3600, 4215, 600, 300}, "border, centre, bg 0x000000FF, fg 0x00000000, Arial 9.75", copiedOnOpen("frmSail", "ValueA")},
            {"ValueBDup", Kind::Label, {5040, 7095, 615, 300}, "border, centre, bg 0x00000000, fg 0x00FFFFFF, Arial 9.75", copiedOnOpen("frmSail", "ValueB")},
            {"DimensionB", Kind::Label, {4800, 7095, 255, 300}, "border, centre, bg 0x00000000, fg 0x00FFFFFF, Arial 12 bold", text("B")},
            {"DimensionG", Kind::Label, {6960, 6495, 255, 300}, "border, centre, bg 0x00C0C0C0, fg 0x80000008, Arial 12 bold", text("G")},
            {"DimensionF", Kind::Label, {7080, 3735, 255, 300}, "border, centre, bg 0x0080FFFF, fg 0x80000008, Arial 12 bold", text("F")},
            {"ValueHDup", Kind::Label, {5520, 1815, 615, 300}, "border, centre, bg 0x00E0E0E0, fg 0x00000000, Arial 9.75", copiedOnOpen("frmSail", "ValueH")},
            {"Line5", Kind::Line, {3360, 7095, 105, 6015}, "width 2"},  // left B panel: lower outer edge
            {"Line2", Kind::Line, {3375, 2295, 75, 6015}, "width 2"},  // left B panel: upper outer edge
            {"Line1", Kind::Line, {105, 6015, 3360, 6015}, "width 3"},  // left B panel: tip line
            {"ValueCDup", Kind::Label, {6840, 5730, 600, 300}, "border, centre, bg 0x00FF8080, fg 0x00000000, Arial 9.75", copiedOnOpen("frmSail", "ValueC")},
            {"ValueGDup", Kind::Label, {7200, 6495, 600, 300}, "border, centre, bg 0x00C0C0C0, fg 0x00000000, Arial 9.75", copiedOnOpen("frmSail", "ValueG")},
            {"Line3", Kind::Line, {5760, 6015, 8940, 6015}, "width 3, colour 0x00FF8080"},  // edge C: tip line of the right B panel
            {"Line4", Kind::Line, {5760, 2295, 8985, 6015}, "width 2, colour 0x0000C0C0"},  // edge F: upper outer edge of the right B panel
            {"Line8", Kind::Line, {5760, 7095, 8940, 6015}, "width 2, colour 0x00808080"},  // edge G: lower outer edge of the right B panel
            {"DimensionD", Kind::Label, {5760, 3975, 255, 300}, "border, centre, bg 0x00FF80FF, fg 0x80000008, Arial 12 bold", text("D")},
            {"DimensionE", Kind::Label, {5520, 6375, 255, 300}, "border, centre, bg 0x0000FF00, fg 0x80000008, Arial 12 bold", text("E")},
            {"DimensionH", Kind::Label, {5280, 1815, 255, 300}, "border, centre, bg 0x00E0E0E0, fg 0x80000008, Arial 12 bold", text("H")},
            {"Tip2", Kind::Label, {4080, 3255, 1455, 540}, "border, centre, bg 0x00C0E0FF, fg 0x80000008, Arial 9.75", text("A Panel  (Middle section)")},
            {"Tip3", Kind::Label, {6120, 4815, 1455, 540}, "border, centre, bg 0x00FFFFC0, fg 0x80000008, Arial 9.75", text("    B Panel     (Side sections)")},
            {"Line9", Kind::Line, {5760, 6015, 5760, 2295}, "width 4, colour 0x00FF80FF"},  // edge D: right seam above the tip line
            {"Line7", Kind::Line, {3360, 7095, 3360, 2295}, "width 3, colour 0x000000FF"},  // edge A: left seam of panel A, full height
            {"DimensionA", Kind::Label, {3360, 4215, 255, 300}, "border, centre, bg 0x000000FF, fg 0x80000008, Arial 12 bold", text("A")},
            {"Area", Kind::Label, {0, 420, 1620, 330}, "border, bg 0x00E0E0E0, fg 0x80000008, Arial 12 bold", text("  Area         m")},
            {"SewingLength", Kind::Label, {0, 810, 2610, 330}, "border, bg 0x00E0E0E0, fg 0x00000000, Arial 12 bold", text("Sewing Length          m")},
            {"Shape1", Kind::Shape, {8220, 1440, 1095, 3375}, "border colour 0x00000000, fill 0x00C0FFFF solid"},  // background of the list
        },
    };
    return spec;
}

}  // namespace tarvel::sheets
