#pragma once
// The cutting pattern as a file's content, SVG or DXF, true size in
// millimetres. The writers draw the pattern as computed; they know nothing
// of files and only write into the device they are given.

#include <QIODevice>

#include "cutting_pattern.h"

namespace tarvel {

// width and height in mm, a viewBox in mm (one user unit is one millimetre),
// sewing lines solid, cutting lines dashed, marks thin, labels as text.
// False when the device refused the content.
bool writeCuttingPatternSvg(const CuttingPattern& pattern, QIODevice& device);

// $INSUNITS millimetres, y upward; each sewing line a closed polyline on
// layer SEW and each cutting line one on CUT, marks as lines on MARK and
// labels as text on TEXT. With no seam allowance the one line is on CUT.
bool writeCuttingPatternDxf(const CuttingPattern& pattern, QIODevice& device);

}  // namespace tarvel
