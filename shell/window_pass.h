#pragma once
// One pass over every window: bound fields first, then the copies. The
// main window runs it for every edit of the height, and the plan document
// once for its record.

#include <QString>

#include "kite_dimensions.h"

namespace tarvel {

class WindowDirectory;

void refreshAllWindows(const WindowDirectory& windows, const KiteDimensions& record, const QString& decimalSeparator);

// The decimal separator the windows write their figures with: the user's own.
QString windowsDecimalSeparator();

}  // namespace tarvel
