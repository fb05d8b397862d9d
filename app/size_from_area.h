#pragma once
// The File menu's "Size from Area…": asks for a sail area and types the
// whole height whose sail area is closest into the height field, through
// the height entry rules like any typed height, then says what it chose.

#include <QString>

namespace tarvel {

class MainWindow;

// "3.0 m²: panel A 158 cm, area 3.0 m²", with the user's decimal separator:
// the area asked for (one decimal, two where it has them), the height
// chosen and the sail area it gives as the main window shows it.
QString areaChoiceText(double askedSquareMetres, int panelAHeightCm);

// The dialog, then the height typed in; nothing changes when it is cancelled.
void sizeFromArea(MainWindow& window);

// Types the height for `squareMetres` into the window's height field and
// tells of it; the area must be one that can be sized.
void typeHeightForArea(MainWindow& window, double squareMetres);

}  // namespace tarvel
