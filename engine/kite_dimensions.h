#pragma once
// Every dimension of the Tarvel kite, scaled from the height of panel A.
// Pure standard C++: the GUI and the tests both link this without Qt.

#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// One double per quantity, in cm unless noted (m for the totals and the
// sewing length, m² for the area). Filled only by computeKiteDimensions.
struct KiteDimensions {
    double PanelAHeight = 0;
    double Scale = 0;

    double SailA = 0, SailB = 0, SailC = 0, SailD = 0, SailE = 0, SailF = 0, SailG = 0;
    double SailH = 0, SailI = 0, SailK = 0, SailL = 0, SailM = 0, SailN = 0, SailT = 0;
    double SailArea = 0;           // m²
    double TotalSewingLength = 0;  // m

    double ClassicA1 = 0, ClassicA2 = 0, ClassicA3 = 0, ClassicA4 = 0, ClassicA5 = 0, ClassicA6 = 0;
    double ClassicA7 = 0, ClassicA8 = 0, ClassicA9 = 0, ClassicA10 = 0, ClassicA11 = 0, ClassicA12 = 0;
    double ClassicB1 = 0, ClassicB2 = 0, ClassicB3 = 0, ClassicB4 = 0, ClassicB5 = 0, ClassicB6 = 0;
    double ClassicA1MidPoint = 0, ClassicA2MidPoint = 0, ClassicA3MidPoint = 0, ClassicA4MidPoint = 0;
    double ClassicA5MidPoint = 0, ClassicA6MidPoint = 0, ClassicA7MidPoint = 0, ClassicA8MidPoint = 0;
    double ClassicA9MidPoint = 0, ClassicA10MidPoint = 0, ClassicA11MidPoint = 0, ClassicA12MidPoint = 0;
    double ClassicB1MidPoint = 0, ClassicB2MidPoint = 0, ClassicB3MidPoint = 0;
    double ClassicB4MidPoint = 0, ClassicB5MidPoint = 0, ClassicB6MidPoint = 0;
    double ClassicSpacingAA = 0, ClassicSpacingBB = 0;
    double ClassicBridleTotal = 0;  // m

    double CascadeAPrimary = 0, CascadeBPrimary = 0;
    double CascadeA1 = 0, CascadeA2 = 0, CascadeA3 = 0, CascadeA4 = 0, CascadeA5 = 0, CascadeA6 = 0;
    double CascadeA7 = 0, CascadeA8 = 0, CascadeA9 = 0, CascadeA10 = 0, CascadeA11 = 0, CascadeA12 = 0;
    double CascadeB1 = 0, CascadeB2 = 0, CascadeB3 = 0, CascadeB4 = 0, CascadeB5 = 0, CascadeB6 = 0;
    double CascadePrimaryMidPoint = 0;
    double CascadeSecondaryMidPoint = 0;  // midpoint of the B primary, named after its field
    double CascadeA1A2 = 0, CascadeA3A4 = 0, CascadeA5A6 = 0, CascadeA7A8 = 0, CascadeA9A10 = 0;
    double CascadeA11A12 = 0, CascadeB1B2 = 0, CascadeB3B4 = 0, CascadeB5B6 = 0;
    double CascadeSpacingAA = 0, CascadeSpacingBB = 0;
    double CascadePrimariesTotal = 0;    // m
    double CascadeSecondariesTotal = 0;  // m
};

using Quantity = double KiteDimensions::*;

// heightCm is an accepted height, 0 to 800; it is not clamped again here.
KiteDimensions computeKiteDimensions(double heightCm);

// x × 10, nearest whole number with halves to even, ÷ 10, all in double.
double roundOneDecimal(double x);

enum class DisplayPattern {
    OneDecimal,      // "##0.0"
    AreaOneDecimal,  // "#0.0" (writes the same text as "##0.0")
    Whole,           // "##0"
};

// "##0.0", "#0.0" or "##0"; nothing for any other text.
std::optional<DisplayPattern> parseDisplayPattern(std::string_view pattern);

// roundOneDecimal(value) written in the pattern, with the user's decimal
// separator, no sign and no digit grouping.
std::string displayText(double value, DisplayPattern pattern, std::string_view decimalSeparator = ".");

}  // namespace tarvel
