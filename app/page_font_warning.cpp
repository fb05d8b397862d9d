/*
 * Warns the user when the page face is missing.
 */
#include "page_font_warning.h"

#include <QCoreApplication>
#include <QWidget>

#include "page_font.h"
#include "warning_box.h"

namespace tarvel {

void warnIfPageFontMissing(QWidget* mainWindow) {
    const std::optional<QString> missing = missingPageFont();
    if (!missing) return;
    // The message is missingPageFont's reason, followed by what the missing face does to windows
    // and saved files.
    openWarningBox(mainWindow, mainWindow->windowTitle(),
                   QCoreApplication::translate("PageFontWarning",
                                               "%1, so the windows and the pages they print show their text in "
                                               "another font or as boxes, and no plan or tiled pattern is saved.")
                       .arg(*missing));
}

}  // namespace tarvel
