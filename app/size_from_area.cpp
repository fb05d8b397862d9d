/*
 * Turns a sail area asked for in a dialog into a whole panel A height and writes it into the
 * height field, so the field's own entry rules handle it. It also builds the line the window tells
 * afterwards. The dialog's upper bound comes from the largest sizable area, and its starting value
 * comes from the current kite.
 */
#include "size_from_area.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPlainTextEdit>
#include <cmath>
#include <stdexcept>

#include "area_sizing.h"
#include "kite_dimensions.h"
#include "main_window.h"
#include "number_dialog.h"
#include "window_pass.h"

namespace tarvel {

namespace {

// The area the field starts with: the current kite's, or 3 m² when there is none.
double startingArea(const MainWindow& window) {
    const double area = computeKiteDimensions(heightValue(window.heightEntry().lastAcceptedText())).SailArea;
    // The area is rounded to two decimals: 3.14159 becomes 314.159, then 314, then 3.14. An
    // unsizable area, or one below the dialog's minimum of 0.01, starts at 3.0 instead.
    return isSizableArea(area) && area >= 0.01 ? std::round(area * 100) / 100 : 3.0;
}

}  // namespace

QString areaChoiceText(double askedSquareMetres, int panelAHeightCm) {
    const QString separator = windowsDecimalSeparator();
    // Examples: 2.5 times 10 is 25, so it is written "2.5". 2.55 times 10 is 25.5, so it is
    // written "2.55". The 1e-9 tolerance absorbs binary error such as 0.3 × 10.
    const bool tenths = std::abs(askedSquareMetres * 10 - std::round(askedSquareMetres * 10)) < 1e-9;
    QString asked = QString::number(askedSquareMetres, 'f', tenths ? 1 : 2);
    // QString::number always writes '.', so it is swapped for the user's separator.
    asked.replace('.', separator);
    const double area = computeKiteDimensions(panelAHeightCm).SailArea;
    const QString shown =
        QString::fromStdString(displayText(area, DisplayPattern::AreaOneDecimal, separator.toStdString()));
    return QCoreApplication::translate("SizeFromArea", "%1 m²: panel A %2 cm, area %3 m²")
        .arg(asked)
        .arg(panelAHeightCm)
        .arg(shown);
}

void typeHeightForArea(MainWindow& window, double squareMetres) {
    const std::optional<int> height = heightForArea(squareMetres);
    // heightForArea gives no height for an unsizable area, and that breaks this function's
    // precondition.
    if (!height) throw std::invalid_argument("an area that cannot be sized");
    // The height is written as text, so it passes through the field like a typed one.
    window.heightField()->setPlainText(QString::number(*height));
    window.tell(areaChoiceText(squareMetres, *height));
}

void sizeFromArea(MainWindow& window) {
    // AreaHalfDisplayStep is added to largestSailArea, and the sum is cut down, not rounded, to
    // two decimals for the dialog's maximum.
    const double largest = std::floor((largestSailArea() + AreaHalfDisplayStep) * 100) / 100;
    const NumberQuestion question{QCoreApplication::translate("SizeFromArea", "Size from Area"),
                                  QCoreApplication::translate("SizeFromArea", "Sail area, m²"),
                                  QCoreApplication::translate("SizeFromArea", "m²"),
                                  0.01,
                                  largest,
                                  2,
                                  startingArea(window)};
    // A cancelled dialog gives no area, and then the field is left as it was.
    if (const std::optional<double> area = NumberDialog::ask(question, &window)) typeHeightForArea(window, *area);
}

}  // namespace tarvel
