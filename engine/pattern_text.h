#pragma once
// A line of text on the cutting pattern, and the one measure of how far it
// reaches from its centre.

#include <cstddef>
#include <string>

#include "pattern_geometry.h"

namespace tarvel {

// One line of text, centred on `centre` both ways; `height` is that of a
// capital letter, in mm. Upright, or turned a quarter counter-clockwise
// (reading upward) on a piece laid out turned.
struct PatternText {
    PatternPoint centre;
    double height = 0;
    std::string text;
    int quarterTurns = 0;  // 0 or 1
};

// How wide a character and how tall a line are taken to be, in capital
// heights. The pattern's text is measured without a font: the engine knows
// none, and a file's reader picks its own.
struct TextMeasure {
    double characterWidth = 0;  // the share of a capital height per character
    double halfHeight = 0;      // the reach above and below the centre
};

// The room the engine lays a line out in: 0.8 capital heights a character,
// one capital height tall.
constexpr TextMeasure laidOutText{0.8, 0.5};
// The most a line can cover as drawn in any sans-serif face: a capital
// height for the widest letters, and room above and below for accents and
// descenders. A page that leaves out the text beyond this leaves out none
// that shows.
constexpr TextMeasure drawnTextAtMost{1.0, 1.0};
// What a tile's page keeps its own notes clear of: as wide as drawn at most,
// not as tall.
constexpr TextMeasure tileNoteClearance{1.0, 0.75};

// Half the width and half the height of a line of text, in mm.
struct TextExtent {
    double halfWidth = 0, halfHeight = 0;
};

// A line of `characters` characters whose capitals stand `height` tall.
TextExtent textExtent(double height, std::size_t characters, const TextMeasure& measure);
TextExtent textExtent(const PatternText& text, const TextMeasure& measure);
// The box the line lies in, centred on it, turned with it.
PatternRect textBox(const PatternText& text, const TextMeasure& measure);

}  // namespace tarvel
