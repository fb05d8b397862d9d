/*
 * Sizes a line of text from its capital height and character count under a given TextMeasure, and
 * turns that size into the box it occupies around its centre.
 */
#include "pattern_text.h"

#include <utility>

namespace tarvel {

TextExtent textExtent(double height, std::size_t characters, const TextMeasure& measure) {
    // Ten characters at 0.8 capitals each, 5 mm tall, reach 20 mm either side and 2.5 mm up and
    // down.
    return {measure.characterWidth * double(characters) * height / 2, measure.halfHeight * height};
}

TextExtent textExtent(const PatternText& text, const TextMeasure& measure) {
    return textExtent(text.height, text.text.size(), measure);
}

PatternRect textBox(const PatternText& text, const TextMeasure& measure) {
    TextExtent extent = textExtent(text, measure);
    if (text.quarterTurns % 2 != 0) std::swap(extent.halfWidth, extent.halfHeight);
    return {text.centre.x - extent.halfWidth, text.centre.y - extent.halfHeight, text.centre.x + extent.halfWidth,
            text.centre.y + extent.halfHeight};
}

}  // namespace tarvel
