#pragma once
// One row of the program's table of meanings (sheets/figure_meanings.h):
// what a figure (a value field) or a button of a window stands for. A
// figure's unit is not written here: it is the unit of the quantity the
// figure shows, from the engine's table of quantities.
//
// Two kinds of fixed caption are listed too. A count ("2" in a QUANTITY
// column) is read with what it counts: "2 lines". A caption that frames a
// figure only to name it and its unit ("Area  m" with its "2" of m², "A =
// cm") is not read at all: the figure it frames says the same in words, and
// read both ways a screen reader said "Area m Area 2.7 square metres 2".

namespace tarvel {

enum class Reading {
    Figure,       // a figure, or a button's group
    Count,        // a fixed number: `meaning` is what it counts, "lines"
    FramingUnit,  // a caption that repeats the meaning and unit of the figure it frames
};

struct FigureMeaning {
    const char* window;  // "frmSail"
    const char* field;   // "ValueA"
    // "Sail A"; a button's meaning is its group, "CASCADE BRIDLE"; empty for
    // a framing caption. Marked for translation in the context "FigureMeaning".
    const char* meaning;
    Reading reading = Reading::Figure;
};

}  // namespace tarvel
