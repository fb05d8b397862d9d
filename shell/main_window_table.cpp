// The main window's drawing, as a table in z-order, the first row topmost.
#include "main_window_table.h"

namespace tarvel {

namespace {

// Label8's caption. Leading spaces and long runs of spaces place the words; when the caption is
// wider than the label's text area, label layout breaks at a run of spaces and drops it, so the
// next part starts its own line while the first line keeps its leading spaces.
#define LABEL8_TEXT "                www.tarvel.example/plans                 for details on construction"
// Label1's caption, which ends in "or" and is continued by Label8's. Label1's box runs from 7305
// to 8160 and Label8's starts at 8100; Label8 comes earlier in the table, so it is drawn over the
// overlap.
#define LABEL1_TEXT "                        Visit                         www.tarvel.example/sewing or"

// clang-format off
const WindowTable mainSpec{
    "Main",
    "Tarvel Kite Calculator                            Version 1.0.0",
    5160,
    8745,
    false,
    "",
    {
        {"Answer", Kind::TextBox, {3855, 360, 550, 390}, "right, bg 0x0000FFFF, Arial 14.25 bold, multi-line, I-beam mouse pointer"},
        {"Label8", Kind::Label, {285, 8100, 4695, 570}, "centre, transparent, fg 0x00FFFF80, Arial 11.25 bold", text(LABEL8_TEXT)},
        {"NailBoard", Kind::Label, {3495, 1950, 1740, 270}, "border, centre, bg 0x0000C0C0, fg 0x80000008, Arial 9.75 bold", text("NAIL BOARD")},
        {"Label7", Kind::Label, {3105, 360, 705, 435}, "centre, transparent, fg 0x00000000, Arial 8.25", text("Maximum 800 cm")},
        {"Label6", Kind::Label, {4365, 450, 525, 300}, "centre, transparent, fg 0x00000000, Arial 14.25 bold", text(" cm")},
        {"Label5", Kind::Label, {30, 4380, 1710, 315}, "centre, transparent, fg 0x00FFFFFF, Arial 12", text("BACK VIEW")},
        {"Label4", Kind::Label, {1590, 3840, 1710, 315}, "centre, transparent, fg 0x00FFFFFF, Arial 12", text("FLYERS VIEW")},
        {"Line3", Kind::Line, {0, 1200, 3435, 1200}, "width 5"},
        {"Line2", Kind::Line, {3465, 4290, 3465, 1230}, "width 5"},
        {"Line1", Kind::Line, {15, 4305, 5160, 4305}, "width 5"},
        {"CascadeBridle", Kind::Label, {3555, 2700, 1575, 270}, "border, centre, bg 0x00C0C0C0, fg 0x80000008, Arial 9.75 bold", text("CALCULATIONS")},
        {"ClassicBridling", Kind::Label, {3555, 3990, 1575, 270}, "border, centre, bg 0x00FFFF00, fg 0x80000008, Arial 9.75 bold", text("BRIDLING")},
        {"ClassicBridle", Kind::Label, {3555, 3735, 1575, 270}, "border, centre, bg 0x00C0C000, fg 0x80000008, Arial 9.75 bold", text("CALCULATIONS")},
        {"CascadeBridling", Kind::Label, {3555, 2955, 1575, 270}, "border, centre, bg 0x00E0E0E0, fg 0x80000008, Arial 9.75 bold", text("BRIDLING")},
        {"BridleConnection", Kind::Label, {3495, 1695, 1740, 270}, "border, centre, bg 0x008080FF, fg 0x80000008, Arial 9.75 bold", text("BRIDLE HOOKUP")},
        {"SailShape", Kind::Label, {3480, 1440, 1740, 270}, "border, centre, bg 0x0080FF80, fg 0x80000008, Arial 9.75 bold", text("SAIL LAYOUT")},
        {"Layout", Kind::Label, {3480, 1185, 1740, 270}, "border, centre, bg 0x00C0FFC0, fg 0x80000008, Arial 9.75 bold", text("FABRIC LAYOUT")},
        {"Label1", Kind::Label, {210, 7305, 4695, 855}, "centre, transparent, fg 0x00FFFF80, Arial 11.25 bold", text(LABEL1_TEXT)},
        {"Image2", Kind::Image, {0, 0, 3030, 1200}, "border", picture(":/pictures/banner.png")},
        {"EnterHeight", Kind::Label, {3030, 0, 2145, 825}, "border, centre, bg 0x00C0C000, fg 0x00000000, Arial 14.25 bold", text("Panel A Height")},
        {"Squared", Kind::Label, {4605, 840, 375, 345}, "centre, transparent, fg 0x80000008, Arial 9.75 bold", text("2")},
        {"ValueArea", Kind::Label, {3855, 825, 615, 375}, "right, transparent, fg 0x00FF0000, Arial 14.25 bold", bound(&KiteDimensions::SailArea, "#0.0")},
        {"Area", Kind::Label, {3000, 810, 2175, 390}, "border, bg 0x00E0E0E0, fg 0x80000008, Arial 14.25 bold", text("  Area         m")},
        {"Label2", Kind::Label, {3495, 3240, 1725, 1050}, "border, centre, bg 0x00808000, fg 0x80000008, Arial 9.75 bold", text("CLASSIC   BRIDLE")},
        {"Label3", Kind::Label, {3495, 2220, 1710, 1050}, "border, centre, bg 0x00808080, fg 0x80000008, Arial 9.75 bold", text("CASCADE BRIDLE")},
        {"Image1", Kind::Image, {0, 4320, 5175, 4605}, "stretch", picture(":/pictures/back_view.png")},
        {"TarvelImage", Kind::Image, {0, 1155, 3480, 4920}, "stretch", picture(":/pictures/flyers_view.png")},
    },
    {},
    1,
    0x00FFFFC0,
};
// clang-format on

}  // namespace

// mainSpec sits in an unnamed namespace for the whole run of the program, so the reference
// returned here stays valid. MainWindow takes its window title from this table's caption and
// builds its ElementView from the table.
const WindowTable& mainWindowTable() { return mainSpec; }

}  // namespace tarvel
