/*
 * Accepts the panel A height as typed: text that is not all digits rolls back to the last accepted
 * text, a value outside 0 to 800 is clamped with the field rewritten, and the height goes to the
 * consumer.
 */
#include "height_entry.h"

#include <utility>

namespace tarvel {

bool isDigitText(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

double heightValue(std::string_view digitText) {
    double value = 0;
    for (char c : digitText) value = value * 10 + (c - '0');
    return value;
}

std::optional<int> wholeHeight(std::string_view text) {
    if (text.empty() || !isDigitText(text)) return std::nullopt;
    const double value = heightValue(text);
    // Compared as a double, so a long run of digits cannot overflow int before the range check.
    if (value > MaximumHeight) return std::nullopt;
    return int(value);
}

ClampedHeight clampHeight(double value) {
    if (value <= 0) return {0, std::string()};
    if (value > MaximumHeight) return {MaximumHeight, std::to_string(MaximumHeight)};
    return {value, std::nullopt};
}

HeightEntry::HeightEntry(ReadText read, ReplaceText replace, Consumer consumer)
    : read_(std::move(read)), replace_(std::move(replace)), consumer_(std::move(consumer)) {}

void HeightEntry::textChanged() {
    // Re-entrant: a replace below runs a nested pass to its end before it
    // returns, so everything but lastAcceptedText_ stays local.
    if (!isDigitText(read_())) replace_(lastAcceptedText_);
    lastAcceptedText_ = read_();
    const ClampedHeight clamped = clampHeight(heightValue(read_()));
    // A correction runs a nested pass that reports the height too, so "900" reaches the consumer
    // as 800 twice.
    if (clamped.correction) replace_(*clamped.correction);
    consumer_(clamped.height);
}

}  // namespace tarvel
