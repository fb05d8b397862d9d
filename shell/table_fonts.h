#pragma once
// The fonts the tables name, as the fonts that draw them. The tables name
// Windows faces (Arial, MS Sans Serif, Times New Roman); the first font made
// here maps them, for the whole process, to installed faces with the same
// metrics (Liberation Sans, the pages' face of page_font.h, and Liberation
// Serif).

#include <QFont>

#include "sheet_element.h"

namespace tarvel {

QFont qtFont(const FontStyle& font);

}  // namespace tarvel
