// The fabric layout sheet: the cutting pattern. Panel A is one rectangle; each
// B panel is cut as two right triangles, and the triangles of the two B panels
// are paired into an upper and a lower rectangle cut along their diagonals.
//
// The area and the sewing length are rewritten in every pass; the sail sheet
// repeats this sheet's sewing length. The eight value boxes A to H are copies
// of the sail sheet's list taken when this sheet is opened from the main
// window, whether or not the sail sheet itself was ever shown.
#include "sheets.h"

namespace tarvel::sheets {

const WindowTable& frmFabric() {
    static const WindowTable spec{
        "frmFabric",
        "Tarvel - FabricLayout",
        6495,  // client width, twips
        9000,  // client height, twips
        true,  // sizable: the user may drag its edges; nothing moves or scales
        "Label2",
        {
            // z-order, topmost first; every shape is an unfilled rectangle with a 2-pixel border
            {"Line3", Kind::Line, {2595, 5145, 6360, 5145}, "width 2"},  // tip line: top edge of the lower rectangle
            {"ValueGDup", Kind::Label, {3885, 5685, 600, 255}, "border, centre, bg 0x00C0C0C0, fg 0x00000000, Arial 9.75", copiedOnOpen("frmSail", "ValueG")},
            {"Line25", Kind::Line, {2505, 6315, 2505, 6555}, ""},  // B: right end mark
            {"Line24", Kind::Line, {120, 6315, 120, 6510}, ""},  // B: left end mark
            {"Line23", Kind::Line, {1590, 6420, 2505, 6420}, ""},  // B: dimension line, right part
            {"Line22", Kind::Line, {135, 6405, 720, 6405}, ""},  // B: dimension line, left part
            {"Line21", Kind::Line, {1440, 1800, 1440, 1680}, ""},  // H: dimension line, lower part
            {"Line20", Kind::Line, {1440, 1560, 1440, 1440}, ""},  // H: dimension line, upper part
            {"Line19", Kind::Line, {6360, 5280, 4110, 5280}, "colour 0x00FF8080"},  // C: dimension line, right part
            {"Line18", Kind::Line, {3300, 5295, 2565, 5295}, "colour 0x00FF8080"},  // C: dimension line, left part
            {"Line17", Kind::Line, {2385, 6240, 2385, 5925}, "colour 0x0000FF00"},  // E: dimension line, lower part
            {"Line16", Kind::Line, {2385, 5640, 2385, 5145}, "colour 0x0000FF00"},  // E: dimension line, upper part
            {"Line6", Kind::Line, {225, 1440, 225, 3375}, "colour 0x000000FF"},  // A: dimension line, upper part
            {"Line15", Kind::Line, {240, 3645, 240, 6210}, "colour 0x000000FF"},  // A: dimension line, lower part
            {"Line14", Kind::Line, {2685, 1425, 2685, 3120}, "colour 0x00FF00FF"},  // D: dimension line, upper part
            {"Line11", Kind::Line, {2685, 3420, 2685, 5145}, "colour 0x00FF00FF"},  // D: dimension line, lower part
            {"Label2", Kind::Label, {15, 8700, 1755, 285}, "border, centre, bg 0x00C0C0FF, fg 0x80000008, Arial 9.75", text("PRINT THIS PAGE")},
            {"ValueSewing", Kind::Label, {2010, 840, 615, 375}, "right, transparent, fg 0x00FF0000, Arial 12 bold", bound(&KiteDimensions::TotalSewingLength, "##0.0")},
            {"SewingLength", Kind::Label, {240, 825, 3135, 330}, "border, bg 0x00E0E0E0, fg 0x00000000, Arial 12 bold", text("Sewing Length           m")},
            {"Squared", Kind::Label, {1560, 495, 375, 345}, "centre, transparent, fg 0x80000008, Arial 9.75 bold", text("2")},
            {"ValueArea", Kind::Label, {795, 510, 615, 375}, "right, transparent, fg 0x00FF0000, Arial 12 bold", sameTextAs("Main", "ValueArea")},
            {"Label1", Kind::Label, {3645, 1680, 1455, 540}, "border, centre, bg 0x00C0E0FF, fg 0x80000008, Arial 9.75", text("   Left B Panel    (Side section)")},
            {"ValueDDup", Kind::Label, {2820, 3165, 600, 255}, "border, right, bg 0x00FF00FF, fg 0x00FFFFFF, Arial 9.75", copiedOnOpen("frmSail", "ValueD")},
            {"Tip5", Kind::Label, {300, 7215, 2175, 795}, "border, centre, bg 0x00C0E0FF, fg 0x80000008, Arial 9.75", text("You must use fabric that is same both sides to use this cutting pattern.")},
            {"Label3", Kind::Label, {0, 0, 2535, 300}, "border, centre, bg 0x00C0FFC0, fg 0x80000008, Arial 12 bold", text("Tarvel Fabric Layout")},
            {"ValueHDup", Kind::Label, {1800, 1500, 615, 255}, "border, centre, bg 0x00E0E0E0, fg 0x00000000, Arial 9.75", copiedOnOpen("frmSail", "ValueH")},
            {"Line2", Kind::Line, {5550, 1440, 5370, 1170}, ""},  // pointer from Tip1 to the upper right triangle
            {"Line1", Kind::Line, {5460, 6240, 5250, 6570}, ""},  // pointer from Tip4 to the lower right triangle
            {"Tip4", Kind::Label, {4845, 6570, 1335, 1020}, "border, centre, bg 0x00C0E0FF, fg 0x80000008, Arial 9.75", text("Flip this panel top for bottom  to make left B lower panel")},
            {"ValueADup", Kind::Label, {375, 3405, 600, 255}, "border, centre, bg 0x000000FF, fg 0x00FFFFFF, Arial 9.75", copiedOnOpen("frmSail", "ValueA")},
            {"Shape4", Kind::Shape, {120, 1800, 2415, 3375}, "border width 2"},  // panel A piece between the nose band and the tip line
            {"Shape2", Kind::Shape, {120, 1440, 2415, 375}, "border width 2"},  // panel A piece: nose band
            {"Tip3", Kind::Label, {2805, 3960, 1455, 540}, "border, centre, bg 0x00C0E0FF, fg 0x80000008, Arial 9.75", text(" Right B Panel  (Side section)")},
            {"Tip2", Kind::Label, {720, 2400, 1455, 540}, "border, centre, bg 0x00C0E0FF, fg 0x80000008, Arial 9.75", text("A Panel  (Middle section)")},
            {"Tip1", Kind::Label, {4455, 150, 1335, 1020}, "border, centre, bg 0x00C0E0FF, fg 0x80000008, Arial 9.75", text("Flip this panel top for bottom to make left B upper panel")},
            {"DimensionH", Kind::Label, {1560, 1470, 255, 300}, "border, centre, bg 0x00E0E0E0, fg 0x00000000, Arial 12 bold", text("H")},
            {"ValueEDup", Kind::Label, {1695, 5685, 600, 255}, "border, centre, bg 0x0000FF00, fg 0x00FFFFFF, Arial 9.75", copiedOnOpen("frmSail", "ValueE")},
            {"ValueFDup", Kind::Label, {4200, 3045, 600, 255}, "border, right, bg 0x0000FFFF, fg 0x00000000, Arial 9.75", copiedOnOpen("frmSail", "ValueF")},
            {"DimensionG", Kind::Label, {3645, 5640, 255, 300}, "border, centre, bg 0x00C0C0C0, fg 0x00000000, Arial 12 bold", text("G")},
            {"DimensionF", Kind::Label, {3960, 3000, 255, 300}, "border, centre, bg 0x0000FFFF, fg 0x00000000, Arial 12 bold", text("F")},
            {"DimensionE", Kind::Label, {2280, 5640, 255, 300}, "border, centre, bg 0x0000FF00, fg 0x00FFFFFF, Arial 12 bold", text("E")},
            {"DimensionD", Kind::Label, {2580, 3120, 255, 300}, "border, centre, bg 0x00FF00FF, fg 0x00FFFFFF, Arial 12 bold", text("D")},
            {"DimensionC(0)", Kind::Label, {3285, 5160, 255, 300}, "border, centre, bg 0x00FF8080, fg 0x00FFFFFF, Arial 12 bold", text("C")},
            {"DimensionB", Kind::Label, {720, 6240, 255, 300}, "border, centre, bg 0x00000000, fg 0x00FFFFFF, Arial 12 bold", text("B")},
            {"DimensionA", Kind::Label, {120, 3360, 255, 300}, "border, centre, bg 0x000000FF, fg 0x00FFFFFF, Arial 12 bold", text("A")},
            {"Line13", Kind::Line, {2565, 6240, 6360, 6240}, "width 2"},  // lower rectangle: bottom edge
            {"Line12", Kind::Line, {6360, 5160, 6360, 6240}, "width 2"},  // lower rectangle: right edge
            {"Line8", Kind::Line, {2610, 6210, 6360, 5160}, "width 2"},  // lower rectangle: diagonal G
            {"Line7", Kind::Line, {6360, 1440, 2565, 1440}, "width 2"},  // upper rectangle: top edge
            {"Line5", Kind::Line, {6360, 5160, 6360, 1440}, "width 2"},  // upper rectangle: right edge
            {"Line4", Kind::Line, {2565, 1440, 6360, 5160}, "width 2"},  // upper rectangle: diagonal F
            {"Shape1", Kind::Shape, {120, 5160, 2415, 1095}, "border width 2"},  // panel A piece below the tip line
            {"Line9", Kind::Line, {2580, 5175, 2580, 6255}, "width 2"},  // lower rectangle: left edge
            {"Line10", Kind::Line, {2580, 5175, 2580, 1455}, "width 2"},  // upper rectangle: left edge
            {"ValueCDup", Kind::Label, {3525, 5205, 600, 255}, "border, centre, bg 0x00FF8080, fg 0x00FFFFFF, Arial 9.75", copiedOnOpen("frmSail", "ValueC")},
            {"ValueBDup", Kind::Label, {960, 6285, 615, 255}, "border, centre, bg 0x00000000, fg 0x00FFFFFF, Arial 9.75", copiedOnOpen("frmSail", "ValueB")},
            {"Area", Kind::Label, {240, 480, 1605, 375}, "border, bg 0x00E0E0E0, fg 0x80000008, Arial 12 bold", text("  Area         m")},
        },
    };
    return spec;
}

}  // namespace tarvel::sheets
