/*
 * Turns the text of the command line's number options into values, or into a usage error that
 * names the option, its range and the text as given. Every option that allows a fraction goes
 * through the one plain-decimal reader, and the allowances also share one millimetre-step check.
 * Height and roll width take whole numbers by their own rules. Each value is returned in the unit
 * its caller uses: millimetres for the seam and hem, centimetres for the line allowance.
 */
#include "command_line_numbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "area_sizing.h"
#include "command_line_problems.h"
#include "cutting_pattern.h"
#include "height_entry.h"
#include "length_units.h"
#include "roll_layout.h"
#include "line_cut_list.h"

namespace tarvel {

namespace {

// The value of a text of digits with at most one decimal point ("1", "2.5",
// ".5", "5."); nothing for any other text.
std::optional<double> plainDecimal(const QString& text) {
    // The lookahead demands a digit either first or right after a leading point, so "" and "."
    // fail while ".5" and "5." pass; the rest allows digits, one optional point and digits, with
    // nothing before or after.
    static const QRegularExpression digitsAndPoint(QStringLiteral("\\A(?=\\.?[0-9])[0-9]*\\.?[0-9]*\\z"));
    if (!digitsAndPoint.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    // The C locale makes the point the decimal separator whatever locale the system uses.
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace

int heightFromArgument(const QString& text) {
    // The height field's own rule for a whole height, which is the plain
    // number rule without a decimal point.
    const std::optional<int> height = wholeHeight(text.toStdString());
    // wholeHeight gives nothing for text outside its rule or its range; the message states the
    // range and repeats the text unchanged.
    if (!height)
        throw UsageError{QCoreApplication::translate(
                             "CommandLine", "--height must be a whole number of centimetres from 0 to %1, not '%2'")
                             .arg(QString::number(MaximumHeight), text)};
    return *height;
}

namespace {

// An allowance in whole millimetres, or nothing when `text` is not 0 to
// `maximumMm` in millimetre steps: the one rule for every allowance.
std::optional<int> allowanceMm(const QString& text, int maximumMm = maxSeamAllowanceMm) {
    const std::optional<double> cm = plainDecimal(text);
    const double mm = cm ? millimetres(*cm) : 0;
    // The tolerance lets through a decimal that binary cannot hold exactly: "1.2" gives a product
    // a hair off 12 and becomes 12 mm, while "1.25" gives 12.5 and is refused.
    if (!cm || *cm > centimetres(maximumMm) || std::abs(mm - std::round(mm)) > 1e-9) return std::nullopt;
    return int(std::lround(mm));
}

}  // namespace

int seamAllowanceMmFromArgument(const QString& text) {
    if (const std::optional<int> mm = allowanceMm(text)) return *mm;
    throw UsageError{
        QCoreApplication::translate("CommandLine", "--seam-allowance must be 0 to 5 cm in millimetre steps, not '%1'")
            .arg(text)};
}

int hemAllowanceMmFromArgument(const QString& text) {
    if (const std::optional<int> mm = allowanceMm(text)) return *mm;
    throw UsageError{
        QCoreApplication::translate("CommandLine", "--hem-allowance must be 0 to 5 cm in millimetre steps, not '%1'")
            .arg(text)};
}

int rollWidthCmFromArgument(const QString& text) {
    // At most three digits, so toInt cannot overflow on a long run of digits; any other text
    // becomes 0 and goes through the same range check.
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{1,3}\\z"));
    const int cm = digits.match(text).hasMatch() ? text.toInt() : 0;
    if (cm >= smallestRollWidthCm && cm <= largestRollWidthCm) return cm;
    throw UsageError{QCoreApplication::translate(
                         "CommandLine", "--roll-width must be a whole number of centimetres from %1 to %2, not '%3'")
                         .arg(QString::number(smallestRollWidthCm), QString::number(largestRollWidthCm), text)};
}

double areaFromArgument(const QString& text) {
    const std::optional<double> area = plainDecimal(text);
    // isSizableArea decides what is accepted; the message shows the bound as the largest kite's
    // area plus half a display step, to two decimals.
    if (!area || !isSizableArea(*area))
        throw UsageError{
            QCoreApplication::translate("CommandLine",
                                        "--area must be a sail area in square metres above 0 and at most %1, not '%2'")
                .arg(QString::number(largestSailArea() + AreaHalfDisplayStep, 'f', 2), text)};
    return *area;
}

double lineAllowanceCmFromArgument(const QString& text) {
    // The centimetre maximum is turned into millimetres for the shared check, and the whole
    // millimetres are turned back into centimetres, so "2.5" returns 2.5.
    if (const std::optional<int> mm = allowanceMm(text, int(millimetres(MaximumLineAllowanceCm))))
        return centimetres(*mm);
    throw UsageError{
        QCoreApplication::translate("CommandLine", "--line-allowance must be 0 to 30 cm in millimetre steps, not '%1'")
            .arg(text)};
}

}  // namespace tarvel
