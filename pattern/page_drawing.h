#pragma once
// What the assembly map and the tiles' pages draw with: the mapping from the
// pattern to a page, and lines of words fitted to a width.

#include <QRectF>
#include <QStringList>
#include <QTransform>

#include "pattern_geometry.h"
#include "pattern_text_style.h"

namespace tarvel {

// Pattern millimetres, y up, to device pixels on a page whose printable
// area's top left corner is the painter's origin: `scale` millimetres of
// paper per millimetre of pattern, the pattern point `topLeft` at `at` (mm).
QTransform patternToPage(double pxPerMm, double scale, PatternPoint topLeft, QPointF at);

QRectF deviceRect(const QTransform& toDevice, const PatternRect& r);

// Lines of at most `width` pixels from `parts` joined by `separator`.
QStringList fitLines(const QStringList& parts, const QString& separator, double width, const PatternTextStyle& style);

}  // namespace tarvel
