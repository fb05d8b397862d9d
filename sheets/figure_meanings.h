#pragma once
// The one table of what the program's figures mean, read by the screen-reader
// interface of every window (see accessibility_installation.h).

#include <vector>

#include "figure_meaning.h"

namespace tarvel {

const std::vector<FigureMeaning>& figureMeanings();

}  // namespace tarvel
