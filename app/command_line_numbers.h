#pragma once
// The numbers the command line takes, all read by one rule: digits as a
// script writes them, with a decimal point where a fraction is allowed, and
// nothing else. No sign, no group separator ("0,005" is not 5), no white
// space before or after (" 100" and "100\n" are refused alike), no exponent.
// A number that breaks the rule, or lies outside its range, is a usage error.

#include <QString>

namespace tarvel {

// --height: a whole number of centimetres, 0 to MaximumHeight.
int heightFromArgument(const QString& text);

// --area: square metres above 0, at most half a display step above the
// largest kite's area.
double areaFromArgument(const QString& text);

// --line-allowance: 0 to 30 cm in millimetre steps, returned in centimetres.
double lineAllowanceCmFromArgument(const QString& text);

// --seam-allowance: 0 to 5 cm in millimetre steps, returned in millimetres.
int seamAllowanceMmFromArgument(const QString& text);
int hemAllowanceMmFromArgument(const QString& text);

// --roll-width: a whole number of centimetres, 50 to 320.
int rollWidthCmFromArgument(const QString& text);

}  // namespace tarvel
