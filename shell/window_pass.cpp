/*
 * Runs one refresh over every window in a directory and gives the decimal separator that the
 * figures use.
 */
#include "window_pass.h"

#include <QLocale>

#include "window_content.h"
#include "window_directory.h"

namespace tarvel {

void refreshAllWindows(const WindowDirectory& windows, const KiteDimensions& record, const QString& decimalSeparator) {
    // Every bound field in every window is written before any copy is taken, so a copy always
    // reads the current figure, whatever order the windows joined in.
    for (WindowContent* w : windows.all()) w->refreshValueFields(record, decimalSeparator);
    for (WindowContent* w : windows.all()) w->copyCaptions(CopyWhen::EveryPass);
}

QString windowsDecimalSeparator() { return QLocale::system().decimalPoint(); }

}  // namespace tarvel
