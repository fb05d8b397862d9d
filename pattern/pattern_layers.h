#pragma once
// The layers every cutting pattern file sorts its drawing into, named as
// cutting and drawing programs list them: one name for each in every file.

namespace tarvel::pattern_layer {

constexpr const char* sewing = "SEW";
constexpr const char* cutting = "CUT";
constexpr const char* marks = "MARK";
constexpr const char* text = "TEXT";
// The roll the pieces are laid out on, where they are.
constexpr const char* roll = "ROLL";

}  // namespace tarvel::pattern_layer
