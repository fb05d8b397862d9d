#pragma once
// One row of the program's table of meanings (sheets/figure_meanings.h):
// what a figure (a value field) or a button of a window stands for. A
// figure's unit is not written here: it is the unit of the quantity the
// figure shows, from the engine's table of quantities.

namespace tarvel {

struct FigureMeaning {
    const char* window;  // "frmSail"
    const char* field;   // "ValueA"
    // "Sail A"; a button's meaning is its group, "CASCADE BRIDLE". Marked
    // for translation in the context "FigureMeaning".
    const char* meaning;
};

}  // namespace tarvel
