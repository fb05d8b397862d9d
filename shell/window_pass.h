#pragma once
// One pass over every window: bound fields first, then the copies.

#include <QString>

#include "kite_dimensions.h"

namespace tarvel {

class WindowDirectory;

void refreshAllWindows(const WindowDirectory& windows, const KiteDimensions& record, const QString& decimalSeparator);

}  // namespace tarvel
