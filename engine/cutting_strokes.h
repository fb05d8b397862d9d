#pragma once
// The cutting lines as they are drawn: every cut once. Where two pieces lie
// against each other they share a cut (each pair of triangles along its
// diagonal); drawn twice, a dashed line fills its own gaps and looks like
// the sewing lines beside it.

#include <vector>

#include "cutting_pattern.h"

namespace tarvel {

// A line drawn in one stroke, so that its dashes run on round its corners.
// Closed when its last point is its first.
using CuttingStroke = std::vector<PatternPoint>;

bool isClosed(const CuttingStroke& stroke);

// Each piece's cutting line in the pieces' order, less every stretch that
// the cutting line of an earlier piece already runs along: a whole outline
// (closed, from its first vertex) where nothing is shared, else the open
// runs that are left.
std::vector<CuttingStroke> cuttingStrokes(const CuttingPattern& pattern);

}  // namespace tarvel
