#pragma once
// Every line of the two bridles in one table: its name as the bridle sheets
// give it, the quantity of KiteDimensions the sheets show as its length, how
// many of it are made, and the kind of line it is cut from. The cut list
// reads its lines from here, and a test holds the table to the sheets'
// figures at every height.

#include <vector>

#include "kite_dimensions.h"

namespace tarvel {

enum class Bridle { Classic, Cascade };

// The kinds of line a builder buys; each has its own total on the sheets.
enum class LineKind {
    ClassicLine,       // every line of the classic bridle
    CascadePrimary,    // the A and B primaries
    CascadeSecondary,  // the branch lines A1 to B6
};

struct BridleLine {
    Bridle bridle;
    LineKind kind;
    const char* name;         // "A1", "B6", "A primary"
    Quantity finishedLength;  // cm, the figure the sheets show
    int count;                // how many the sheets' QUANTITY column makes
};

struct LineKindTotal {
    LineKind kind;
    Bridle bridle;
    const char* name;      // "classic bridle line", for files that scripts read
    Quantity sheetTotal;   // m, the total the sheets show for this kind
    double fixedLengthCm;  // the length that does not scale, within sheetTotal
};

// The classic lines A1 to B6, then the cascade branch lines A1 to B6 and
// the two primaries: the order of the sheets' tables.
const std::vector<BridleLine>& bridleLines();

// The three kinds in the order of LineKind.
const std::vector<LineKindTotal>& lineKinds();
const LineKindTotal& lineKind(LineKind kind);

}  // namespace tarvel
