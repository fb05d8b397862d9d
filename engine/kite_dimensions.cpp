/*
 * Scales every kite figure from the panel A height and writes figures as the windows show them.
 * computeKiteDimensions multiplies fixed factors by the scale, then derives midpoints, spacings,
 * the area and the metre totals from those products, so the lengths must be filled before the
 * figures built on them. roundOneDecimal rounds to tenths, parseDisplayPattern maps a pattern text
 * to its enum, and displayText uses both to write a figure.
 */
#include "kite_dimensions.h"

#include <cmath>
#include <cstdio>

namespace tarvel {

KiteDimensions computeKiteDimensions(double heightCm) {
    KiteDimensions d;
    d.PanelAHeight = heightCm;
    // Scale is 1 at a 100 cm panel, so each factor below is that figure in cm at a height of 100;
    // at 150 cm, SailB is 1.5 × 50 = 75.
    d.Scale = d.PanelAHeight / 100;
    const double s = d.Scale;

    d.SailA = d.PanelAHeight;
    d.SailB = s * 50;
    d.SailC = s * 70.71;
    d.SailD = s * 70.71;
    d.SailE = s * 29.29;
    d.SailF = s * 100;
    d.SailG = s * 76.54;
    d.SailH = s * 8.7;
    d.SailI = s * 62.01;
    d.SailK = s * 2.2;
    d.SailL = s * 10;
    d.SailM = s * 8.3;
    d.SailN = s * 3.6;
    d.SailT = s * 4;
    // cm² over 10000 gives m²; at 100 cm, (100 × 50 + (70.71 + 29.29) × 70.71) / 10000 = 1.2071.
    d.SailArea = (d.PanelAHeight * d.SailB + (d.SailD + d.SailE) * d.SailC) / 10000;
    // SailB counts twice; × 2 / 100 doubles the sum and turns cm into m: at 100 cm the sum is
    // 447.25, giving 8.945 m.
    d.TotalSewingLength = (d.SailF + d.SailC + d.SailD + d.SailE + d.SailG + d.SailB + d.SailB) * 2 / 100;

    d.ClassicA1 = s * 118.22;
    d.ClassicA2 = s * 122.9;
    d.ClassicA3 = s * 122.9;
    d.ClassicA4 = s * 122.9;
    d.ClassicA5 = s * 122.9;
    d.ClassicA6 = s * 122.9;
    d.ClassicA7 = s * 122.9;
    d.ClassicA8 = s * 122.9;
    d.ClassicA9 = s * 120.82;
    d.ClassicA10 = s * 118.82;
    d.ClassicA11 = s * 112.72;
    d.ClassicA12 = s * 107.55;
    d.ClassicB1 = s * 117.57;
    d.ClassicB2 = s * 115.05;
    d.ClassicB3 = s * 111.22;
    d.ClassicB4 = s * 105.57;
    d.ClassicB5 = s * 95.72;
    d.ClassicB6 = s * 82.72;

    d.ClassicA1MidPoint = d.ClassicA1 / 2;
    d.ClassicA2MidPoint = d.ClassicA2 / 2;
    d.ClassicA3MidPoint = d.ClassicA3 / 2;
    d.ClassicA4MidPoint = d.ClassicA4 / 2;
    d.ClassicA5MidPoint = d.ClassicA5 / 2;
    d.ClassicA6MidPoint = d.ClassicA6 / 2;
    d.ClassicA7MidPoint = d.ClassicA7 / 2;
    d.ClassicA8MidPoint = d.ClassicA8 / 2;
    d.ClassicA9MidPoint = d.ClassicA9 / 2;
    d.ClassicA10MidPoint = d.ClassicA10 / 2;
    d.ClassicA11MidPoint = d.ClassicA11 / 2;
    d.ClassicA12MidPoint = d.ClassicA12 / 2;
    d.ClassicB1MidPoint = d.ClassicB1 / 2;
    d.ClassicB2MidPoint = d.ClassicB2 / 2;
    d.ClassicB3MidPoint = d.ClassicB3 / 2;
    d.ClassicB4MidPoint = d.ClassicB4 / 2;
    d.ClassicB5MidPoint = d.ClassicB5 / 2;
    d.ClassicB6MidPoint = d.ClassicB6 / 2;
    d.ClassicSpacingAA = d.PanelAHeight / 12;
    d.ClassicSpacingBB = d.SailF / 6;
    // The 828 cm is added as is, not scaled, before the sum is doubled and turned into metres.
    d.ClassicBridleTotal = (d.ClassicA1 + d.ClassicA2 + d.ClassicA3 + d.ClassicA4 + d.ClassicA5 + d.ClassicA6 +
                            d.ClassicA7 + d.ClassicA8 + d.ClassicA9 + d.ClassicA10 + d.ClassicA11 + d.ClassicA12 +
                            d.ClassicB1 + d.ClassicB2 + d.ClassicB3 + d.ClassicB4 + d.ClassicB5 + d.ClassicB6 + 828) *
                           2 / 100;

    d.CascadeAPrimary = s * 65.22;
    d.CascadeBPrimary = s * 65.22;
    d.CascadeA1 = s * 53.07;
    d.CascadeA2 = s * 57.6;
    d.CascadeA3 = s * 57.6;
    d.CascadeA4 = s * 57.6;
    d.CascadeA5 = s * 57.6;
    d.CascadeA6 = s * 57.6;
    d.CascadeA7 = s * 57.6;
    d.CascadeA8 = s * 57.6;
    d.CascadeA9 = s * 55.68;
    d.CascadeA10 = s * 53.68;
    d.CascadeA11 = s * 47.57;
    d.CascadeA12 = s * 42.4;
    d.CascadeB1 = s * 52.72;
    d.CascadeB2 = s * 50.21;
    d.CascadeB3 = s * 46.41;
    d.CascadeB4 = s * 40.79;
    d.CascadeB5 = s * 30.85;
    d.CascadeB6 = s * 18.02;

    d.CascadePrimaryMidPoint = d.CascadeAPrimary / 2;
    d.CascadeSecondaryMidPoint = d.CascadeBPrimary / 2;
    // Each pair's mean; at 100 cm, CascadeA1A2 is (53.07 + 57.6) / 2 = 55.335.
    d.CascadeA1A2 = (d.CascadeA1 + d.CascadeA2) / 2;
    d.CascadeA3A4 = (d.CascadeA3 + d.CascadeA4) / 2;
    d.CascadeA5A6 = (d.CascadeA5 + d.CascadeA6) / 2;
    d.CascadeA7A8 = (d.CascadeA7 + d.CascadeA8) / 2;
    d.CascadeA9A10 = (d.CascadeA9 + d.CascadeA10) / 2;
    d.CascadeA11A12 = (d.CascadeA11 + d.CascadeA12) / 2;
    d.CascadeB1B2 = (d.CascadeB1 + d.CascadeB2) / 2;
    d.CascadeB3B4 = (d.CascadeB3 + d.CascadeB4) / 2;
    d.CascadeB5B6 = (d.CascadeB5 + d.CascadeB6) / 2;
    d.CascadeSpacingAA = d.PanelAHeight / 12;
    d.CascadeSpacingBB = d.SailF / 6;
    // The A primary counts six times and the B primary three; the 414 cm does not scale.
    d.CascadePrimariesTotal = (d.CascadeAPrimary * 6 + d.CascadeBPrimary * 3 + 414) * 2 / 100;
    d.CascadeSecondariesTotal =
        (d.CascadeA1 + d.CascadeA2 + d.CascadeA3 + d.CascadeA4 + d.CascadeA5 + d.CascadeA6 + d.CascadeA7 + d.CascadeA8 +
         d.CascadeA9 + d.CascadeA10 + d.CascadeA11 + d.CascadeA12 + d.CascadeB1 + d.CascadeB2 + d.CascadeB3 +
         d.CascadeB4 + d.CascadeB5 + d.CascadeB6 + 414) *
        2 / 100;
    return d;
}

// 0.25 gives 2.5 tenths, which round to 2, so 0.2; 0.75 gives 7.5 tenths, which round to 8, so
// 0.8.
double roundOneDecimal(double x) {
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    return std::nearbyint(x * 10) / 10;
}

std::optional<DisplayPattern> parseDisplayPattern(std::string_view pattern) {
    if (pattern == "##0.0") return DisplayPattern::OneDecimal;
    if (pattern == "#0.0") return DisplayPattern::AreaOneDecimal;
    if (pattern == "##0") return DisplayPattern::Whole;
    return std::nullopt;
}

std::string displayText(double value, DisplayPattern pattern, std::string_view decimalSeparator) {
    // Work in tenths as a whole number so the text never rounds a second time.
    const long long tenths = std::llround(roundOneDecimal(value) * 10);
    char digits[32];
    // 2.5 writes "2" and 3.5 writes "4"; 149.96 first becomes 150.0, then "150".
    if (pattern == DisplayPattern::Whole) {
        // The value is already rounded to one decimal; "##0" rounds it to a
        // whole number (halves to even, as the display rounding does).
        std::snprintf(digits, sizeof digits, "%.0f", std::nearbyint(roundOneDecimal(value)));
        return digits;
    }
    // 75.25 gives 752 tenths: "75", then the separator, then '2'; with "," as separator that is
    // "75,2".
    std::snprintf(digits, sizeof digits, "%lld", tenths / 10);
    std::string text = digits;
    text += decimalSeparator;
    text += static_cast<char>('0' + tenths % 10);
    return text;
}

}  // namespace tarvel
