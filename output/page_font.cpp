#include "page_font.h"

#include <QCoreApplication>
#include <QFontDatabase>

namespace tarvel {

std::optional<QString> missingPageFont() {
    // The installed families themselves: asked for a face by name, the font
    // database answers with whatever stands in for it.
    if (QFontDatabase::families().contains(QString::fromLatin1(pageFontFamily))) return std::nullopt;
    return QCoreApplication::translate("PageFont", "The font %1 is not installed (package fonts-liberation)")
        .arg(QString::fromLatin1(pageFontFamily));
}

}  // namespace tarvel
