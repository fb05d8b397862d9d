#pragma once
// The bridle lines as a builder cuts them: the finished length the sheets
// show, an allowance at each end for the knot or loop, the length to cut,
// how many identical lines are cut together, the metres of each kind of line
// to buy, and the finished lengths to measure the tied bridle against.

#include <string>
#include <vector>

#include "bridle_lines.h"

namespace tarvel {

constexpr double DefaultLineAllowanceCm = 5;
constexpr double MaximumLineAllowanceCm = 30;

// Lines of one kind whose finished lengths the sheets show alike: the
// builder measures to that figure, so they are cut together.
struct CutListRow {
    Bridle bridle;
    LineKind kind;
    std::vector<std::string> names;  // in the sheets' order: "A2", "A3", ...
    double finishedCm;
    double cuttingCm;  // finishedCm + 2 × the allowance
    int count;         // lines cut to this length
};

struct LineToBuy {
    LineKind kind;
    int lineCount;
    double cutLinesM;  // the lines as cut, allowances included
    double fixedM;     // the length the sheets' total adds that does not scale
    double totalM;     // the sheets' total plus every allowance
};

struct LineCheck {
    Bridle bridle;
    LineKind kind;
    std::string name;
    double finishedCm;
    int count;
};

struct LineCutList {
    double panelAHeightCm;
    double allowanceCm;  // at each end of every line
    std::vector<CutListRow> rows;
    std::vector<LineToBuy> toBuy;   // in the order of lineKinds()
    std::vector<LineCheck> checks;  // every line of bridleLines(), in its order
};

// allowanceCm from 0 to MaximumLineAllowanceCm; anything else is a fault of
// the caller and throws std::invalid_argument.
LineCutList computeLineCutList(const KiteDimensions& record, double allowanceCm);

}  // namespace tarvel
