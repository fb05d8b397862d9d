#include "table_fonts.h"

#include <cmath>

#include "page_font.h"

namespace tarvel {

namespace {

void installFontSubstitutions() {
    QFont::insertSubstitution("MS Sans Serif", pageFontFamily);
    QFont::insertSubstitution("Arial", pageFontFamily);
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

}  // namespace

QFont qtFont(const FontStyle& style) {
    // Once per process, before the first font of a table is made.
    static const bool substituted = [] {
        installFontSubstitutions();
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(style.face);
    // Point sizes of the tables are whole pixels at 96 dpi (9.75 pt = 13 px);
    // pixel sizes keep screen and page alike under the printer's scaling.
    font.setPixelSize(static_cast<int>(std::lround(style.points * 96 / 72)));
    font.setBold(style.bold);
    // Whole-pixel glyph advances, as the captions were fitted to their boxes.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace tarvel
