#include "window_pass.h"

#include "element_view.h"
#include "window_directory.h"

namespace tarvel {

void refreshAllWindows(const WindowDirectory& windows, const KiteDimensions& record, const QString& decimalSeparator) {
    for (ElementView* v : windows.all()) v->refreshValueFields(record, decimalSeparator);
    for (ElementView* v : windows.all()) v->copyFieldTexts(windows, CopyWhen::EveryPass);
}

}  // namespace tarvel
